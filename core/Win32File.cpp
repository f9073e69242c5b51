#include "core/Win32File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "compat/win32/Files.h"
#include "compat/win32/Shell.h"
#include "core/kelAtomicFile.h"
#include "core/kelFile.h"
#include "core/kelTextFile.h"

namespace {

const DWORD openAccess = GENERIC_READ | GENERIC_WRITE;
const DWORD openFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS;

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

int lastSeparator(const kelString& path) {
    for (int i = path.length() - 1; i >= 0; --i)
        if (isSeparator(path.charAt(i))) return i;
    return -1;
}

kelString systemErrorText(DWORD code) {
    WCHAR buffer[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, buffer, 512,
                   nullptr);
    return kelString(buffer);
}

kelString twoDigits(int value, int width) { return kelString().setInt(value, width, u'0'); }

// "MM/DD/YYYY  hh:mm:ss:mmm" in local time.
kelString modifiedText(const FILETIME& written) {
    FILETIME local;
    SYSTEMTIME t;
    if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &t)) return kelString();
    return twoDigits(t.wMonth, 2) + u"/" + twoDigits(t.wDay, 2) + u"/" + twoDigits(t.wYear, 4) + u"  " +
           twoDigits(t.wHour, 2) + u":" + twoDigits(t.wMinute, 2) + u":" + twoDigits(t.wSecond, 2) + u":" +
           twoDigits(t.wMilliseconds, 3);
}

// Folders the program makes hold its data (customers, sales, settings): only their owner may enter.
void makeFolder(const kelString& prefix) {
    if (prefix.length() == 0 || prefix.charAt(prefix.length() - 1) == u':') return;
    ::mkdir(compat::PathToUtf8(prefix.getBuffer()).c_str(), 0700);  // an existing folder is no error here
}

// The whole file under the name, replacing it in one step; a failure is logged like a failed open.
int replaceWhole(const kelString& name, std::string_view bytes) {
    if (kelAtomicFile::writeFile(name, bytes) == 1) return 1;
    kelFile::writeLog(name + u": " + systemErrorText(static_cast<DWORD>(errno)));
    return 0;
}

} // namespace

Win32File::~Win32File() { close(); }

int Win32File::openWith(const kelString& name, uint32_t shareMode, uint32_t disposition) {
    // A second open replaces the first; closing it here keeps its descriptor from leaking.
    close();
    handle = CreateFileW(name.getBuffer(), openAccess, shareMode, nullptr, disposition, openFlags, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return 1;
    kelFile::writeLog(name + u": " + systemErrorText(GetLastError()));
    return 0;
}

int Win32File::create(const kelString& name, int failIfExists) {
    return openWith(name, FILE_SHARE_READ | FILE_SHARE_WRITE, failIfExists ? CREATE_NEW : CREATE_ALWAYS);
}

int Win32File::open(const kelString& name, int createIfMissing) {
    return openWith(name, FILE_SHARE_READ | FILE_SHARE_WRITE, createIfMissing ? OPEN_ALWAYS : OPEN_EXISTING);
}

int Win32File::openExclusive(const kelString& name, int createIfMissing) {
    return openWith(name, 0, createIfMissing ? OPEN_ALWAYS : OPEN_EXISTING);
}

int Win32File::close() {
    if (!handle || handle == INVALID_HANDLE_VALUE) return 0;
    BOOL ok = CloseHandle(handle);
    handle = nullptr;
    return ok ? 1 : 0;
}

int64_t Win32File::getSize() {
    if (!handle || handle == INVALID_HANDLE_VALUE) return -1;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle, &size)) return -1;
    return size.QuadPart;
}

int Win32File::seek(int64_t position) {
    if (!handle || handle == INVALID_HANDLE_VALUE) return 0;
    LARGE_INTEGER distance, result;
    distance.QuadPart = position;
    SetLastError(0);
    if (!SetFilePointerEx(handle, distance, &result, FILE_BEGIN)) return 0;
    if (result.QuadPart == -1 && GetLastError() != 0) return 0;
    return 1;
}

int Win32File::rewind() { return seek(0); }

int Win32File::write(const void* data, uint32_t count) {
    if (!handle || handle == INVALID_HANDLE_VALUE) return 0;
    DWORD written = 0;
    if (!WriteFile(handle, data, count, &written, nullptr)) return 0;
    return written == count ? 1 : 0;
}

int Win32File::read(void* buffer, uint32_t count) {
    if (buffer && count) std::memset(buffer, 0, count);
    if (!handle || handle == INVALID_HANDLE_VALUE) return 0;
    DWORD got = 0;
    if (!ReadFile(handle, buffer, count, &got, nullptr)) return 0;
    return got == count ? 1 : 0;
}

int Win32File::exists(const kelString& name) {
    // A folder opens for reading on this platform, but it is no file.
    int fd = ::open(compat::PathToUtf8(name.getBuffer()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    bool file = fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return file ? 1 : 0;
}

void Win32File::deleteFile(const kelString& name) { DeleteFileW(name.getBuffer()); }

int Win32File::copyFile(const kelString& from, const kelString& to, int failIfExists,
                        kelAtomicFile::Durability durability) {
    const std::string source = compat::PathToUtf8(from.getBuffer()), target = compat::PathToUtf8(to.getBuffer());
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return 0;
    struct stat from_ {}, to_ {};
    const bool targetThere = ::stat(target.c_str(), &to_) == 0;
    // A copy onto the file itself (by its own name, a link or another path) would only destroy it,
    // and one that may not replace the target is not made at all when the target is there already.
    if (::fstat(in, &from_) != 0 || S_ISDIR(from_.st_mode) ||
        (targetThere && to_.st_dev == from_.st_dev && to_.st_ino == from_.st_ino) ||
        (targetThere && failIfExists)) {
        ::close(in);
        return 0;
    }
    // The copy is made beside the target and renamed over it: a failed copy leaves the old target.
    kelAtomicFile out(to);
    bool ok = out.isOpen();
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = out.write(buffer, static_cast<size_t>(n)) == 1;
    }
    ::close(in);
    return ok && out.commit(!failIfExists, durability) ? 1 : 0;
}

int Win32File::readBytes(const kelString& name, void* buffer, uint32_t count) {
    Win32File file;
    if (!file.open(name, 0)) return 0;
    int ok = file.rewind() && file.read(buffer, count);
    file.close();
    return ok;
}

int Win32File::writeBytes(const kelString& name, const void* data, uint32_t count) {
    // The record files are rewritten whole: a kill or a full disk keeps the old file.
    return replaceWhole(name, std::string_view(static_cast<const char*>(data), count));
}

int32_t Win32File::readTextFile(const kelString& name, kelString& text, int32_t maxChars) {
    kelTextFile file;
    if (!file.open(name, "rt")) return 0;  // reading needs no write permission
    std::u16string chars;
    int c;
    // At least one character is read, whatever maxChars says.
    do {
        if ((c = file.readChar()) < 0) break;
        chars += static_cast<char16_t>(c);
    } while (static_cast<int32_t>(chars.size()) < maxChars);
    text = kelString(std::u16string_view(chars));
    return static_cast<int32_t>(chars.size());
}

int Win32File::writeTextFile(const kelString& name, const kelString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.length()));
    for (int i = 0; i < text.length(); ++i) {
        char16_t c = text.charAt(i);
        // A text that cannot be written whole is not written at all: the old file stays.
        if (c > 0xFF) return 0;
        if (c == u'\n') bytes += '\r';
        bytes += static_cast<char>(c);
    }
    return replaceWhole(name, bytes);
}

kelString Win32File::getFileName(const kelString& path) {
    int slash = lastSeparator(path);
    return slash < 0 ? path : path.substring(slash + 1, -1);
}

kelString Win32File::getExtension(const kelString& path) {
    int dot = -1;
    for (int i = path.length() - 1; i >= 0 && dot < 0; --i)
        if (path.charAt(i) == u'.') dot = i;
    return dot < 0 ? kelString() : path.substring(dot + 1, -1);
}

kelString Win32File::getFolder(const kelString& path) {
    int slash = lastSeparator(path);
    return slash < 0 ? kelString() : path.left(slash + 1);
}

int Win32File::createFolders(const kelString& path) {
    // Only a dot in the last element marks a file: folders such as ~/.local hold dots of their own.
    const int last = lastSeparator(path);
    bool namesFile = false;
    for (int i = last + 1; i < path.length(); ++i)
        if (path.charAt(i) == u'.') namesFile = true;
    kelString prefix;
    for (int i = 0; i < path.length(); ++i) {
        char16_t c = path.charAt(i);
        if (isSeparator(c)) makeFolder(prefix);
        prefix.append(c);
    }
    if (!namesFile) makeFolder(prefix);
    return 1;
}

void Win32File::getProgramFilesDrive(kelString& drive) {
    WCHAR buffer[MAX_PATH + 1] = {};
    drive = kelString();
    if (!SHGetSpecialFolderPathW(nullptr, buffer, CSIDL_PROGRAM_FILES, FALSE)) return;
    drive = kelString(buffer);
    if (drive.length() == 0 || drive.charAt(drive.length() - 1) != u'/') drive.append(u'/');
}

kelString Win32File::getTempFolder() {
    kelString folder;
    getProgramFilesDrive(folder);
    folder.append(u"temp");
    createFolders(folder);
    // Report pages and exports lie here: nobody else may read them. A link put in its place could point
    // the mode change, and the files, anywhere: it is refused, and so is anything but our own folder.
    const std::string name = compat::PathToUtf8(folder.getBuffer());
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return kelString();
    if ((info.st_mode & 0777) != 0700 && ::chmod(name.c_str(), 0700) != 0) return kelString();
    folder.append(u'/');
    return folder;
}

int Win32File::listDrives(std::vector<kelFileEntry>& out) {
    out.clear();
    WCHAR buffer[1023] = {};
    if (!GetLogicalDriveStringsW(1023, buffer)) return 1;
    for (const WCHAR* p = buffer; *p && p < buffer + 1023;) {
        kelString root(p);
        kelFileEntry entry;
        entry.setFolder(1);
        entry.setName(root);
        entry.setPath(root);
        out.push_back(entry);
        p += root.length() + 1;
    }
    return 1;
}

int Win32File::listFolder(std::vector<kelFileEntry>& out, const kelString& folder, const kelString& extension) {
    out.clear();
    kelString base = folder;
    if (base.length() && !isSeparator(base.charAt(base.length() - 1))) base.append(getPathSeparatorChar());
    kelString pattern = base + (extension.length() ? u"*." + extension : kelString(u"*.*"));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.getBuffer(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        kelString name(found.cFileName);
        if (name.compareTo(u".") == 0 || name.compareTo(u"..") == 0) continue;
        kelFileEntry entry;
        entry.setName(name);
        entry.setFolder((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0);
        entry.setModified(modifiedText(found.ftLastWriteTime));
        entry.setSize(found.nFileSizeLow);
        entry.setPath(base + name);
        out.push_back(entry);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return 1;
}

int Win32File::browseForFile(kelComponent* owner, std::vector<kelString>& out, int mustExist, const kelString& title,
                             const kelString& initialFile, const kelString& defaultExtension,
                             const kelString& initialFolder) {
    out.clear();
    constexpr DWORD nameLength = 520;
    WCHAR name[nameLength] = {};
    if (initialFile.length()) {
        int n = initialFile.length() < int(nameLength) ? initialFile.length() : int(nameLength) - 1;
        std::memcpy(name, initialFile.getBuffer(), size_t(n) * sizeof(WCHAR));
    }
    OPENFILENAMEW dialog;
    dialog.hwndOwner = kelFile::windowOf(owner);
    dialog.lpstrFilter = nullptr;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name;
    dialog.nMaxFile = nameLength;
    dialog.lpstrInitialDir = initialFolder.length() ? initialFolder.getBuffer() : nullptr;
    dialog.lpstrTitle = title.length() ? title.getBuffer() : u"Please select or enter a file name";
    dialog.lpstrDefExt = defaultExtension.length() ? defaultExtension.getBuffer() : nullptr;
    dialog.Flags = OFN_LONGNAMES | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_PATHMUSTEXIST |
                   (mustExist ? OFN_FILEMUSTEXIST : OFN_EXTENSIONDIFFERENT);
    if (!GetOpenFileNameW(&dialog)) return 0;
    name[nameLength - 1] = 0;
    out.push_back(kelString(name));
    return 1;
}
