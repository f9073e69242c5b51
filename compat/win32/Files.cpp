// POSIX under the Win32 file functions. A file handle owns its descriptor; a find handle owns its
// directory stream and the name pattern it filters with.
#include "compat/win32/Files.h"

#include "compat/Utf8.h"
#include "compat/win32/Shell.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>

namespace {

// CreateFileW makes one of these for each successful open and hands it out as a HANDLE; the read,
// write, seek and size calls get it back through asFile, and CloseHandle ends it. The file offset
// and the flock belong to the open descriptor, so both last exactly as long as the handle does.
struct FileObject : compat::KernelObject {
    int fd = -1;
    ~FileObject() override {
        // CloseHandle sets fd to -1 before it deletes the object, so the descriptor is not closed
        // a second time here.
        if (fd >= 0) ::close(fd);
    }
};

// The state of one search between FindFirstFileW and FindClose. The position in the folder lives
// in the directory stream, so each call goes on where the last one stopped. The folder keeps its
// trailing '/', so that an entry name can be appended to it directly.
struct FindObject : compat::KernelObject {
    DIR* dir = nullptr;
    std::string folder;
    std::string pattern;
    ~FindObject() override {
        if (dir) closedir(dir);
    }
};

// Must run before any other call that can change errno, such as the close on a failure path.
void setErrno() { SetLastError(static_cast<DWORD>(errno)); }

BOOL fail(int code) {
    SetLastError(static_cast<DWORD>(code));
    return FALSE;
}

// Answers null for a null or invalid handle and for a live object of another kind, which the
// callers report as EBADF. The handle must have been made from a KernelObject pointer, as
// CreateFileW does with its cast: the cast back names that same base, and only then can
// dynamic_cast find the real type.
FileObject* asFile(HANDLE h) {
    if (!h || h == INVALID_HANDLE_VALUE) return nullptr;
    return dynamic_cast<FileObject*>(static_cast<compat::KernelObject*>(h));
}

FindObject* asFind(HANDLE h) {
    if (!h || h == INVALID_HANDLE_VALUE) return nullptr;
    return dynamic_cast<FindObject*>(static_cast<compat::KernelObject*>(h));
}



std::u16string utf8ToUtf16(const char* s) { return compat::Utf8ToUtf16(s ? s : ""); }

// 1601-01-01 to 1970-01-01 in 100 ns units.
constexpr int64_t epochDifference = 116444736000000000LL;

// Turns seconds and nanoseconds since 1970 into 100 ns ticks since 1601. One second and 500 ns
// give 10000000 + 5 + 116444736000000000 = 116444736010000005, which is then split into two 32-bit
// halves. The sum is formed signed, so times before 1970 come out right too.
FILETIME toFileTime(const struct timespec& ts) {
    uint64_t ticks = static_cast<uint64_t>(static_cast<int64_t>(ts.tv_sec) * 10000000LL + ts.tv_nsec / 100 +
                                           epochDifference);
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
    ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return ft;
}

int64_t ticksOf(const FILETIME* ft) {
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    return static_cast<int64_t>((static_cast<uint64_t>(ft->dwHighDateTime) << 32) | ft->dwLowDateTime);
}

// Reads on from the stream's position to the next entry that matches and can be examined, and
// fills data from it. Both find calls share it. On false, data is left as it was.
bool fillFindData(FindObject* find, WIN32_FIND_DATAW* data) {
    while (struct dirent* entry = readdir(find->dir)) {
        if (fnmatch(find->pattern.c_str(), entry->d_name, FNM_CASEFOLD) != 0) continue;
        std::string full = find->folder + entry->d_name;
        struct stat st {};
        // stat follows a symbolic link and so describes its target; lstat takes over for a link
        // whose target is missing, so that the link is still listed. An entry that fails both, for
        // example one deleted since readdir, is passed over.
        if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0) continue;
        *data = WIN32_FIND_DATAW{};
        data->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        data->ftCreationTime = toFileTime(st.st_ctim);
        data->ftLastAccessTime = toFileTime(st.st_atim);
        data->ftLastWriteTime = toFileTime(st.st_mtim);
        uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
        data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
        data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
        compat::Utf8ToWide(entry->d_name, data->cFileName, MAX_PATH);
        return true;
    }
    return false;
}

std::string homeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead. An empty result means
    // that neither knows a folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const struct passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

} // namespace

namespace compat {

// Decodes UTF-16 by hand so that the separator can be changed in the same pass. Null gives an
// empty string, which the callers either refuse or pass on to a system call that fails with
// ENOENT.
std::string PathToUtf8(LPCWSTR path) {
    std::string out;
    if (!path) return out;
    for (const char16_t* p = path; *p; ++p) {
        uint32_t cp = *p;
        // Looking at p[1] stays inside the string, since at the last unit it is the closing zero,
        // which is no low surrogate. The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600, and the extra step skips its second half.
        if (cp >= 0xD800 && cp <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        } else if (cp == u'\\') {
            cp = u'/';
        }
        compat::AppendUtf8(out, cp);
    }
    return out;
}

void Utf8ToWide(const char* text, LPWSTR buffer, DWORD size) {
    if (!buffer || size == 0) return;
    std::u16string wide = utf8ToUtf16(text ? text : "");
    // Leaves room for the zero: with size 4, "hello" is cut to "hel". The result is terminated
    // whenever size is not 0.
    size_t n = wide.size() < size ? wide.size() : size - 1;
    std::memcpy(buffer, wide.data(), n * sizeof(char16_t));
    buffer[n] = 0;
}

} // namespace compat

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPVOID, DWORD creationDisposition,
                   DWORD, HANDLE) {
    std::string name = compat::PathToUtf8(fileName);
    if (name.empty()) {
        SetLastError(ENOENT);
        return INVALID_HANDLE_VALUE;
    }
    // Close-on-exec also matters for the lock: a flock stays held while any copy of the descriptor
    // is open, so a program started from here could otherwise keep the file locked after
    // CloseHandle.
    int flags = O_CLOEXEC;
    bool reads = desiredAccess & GENERIC_READ, writes = desiredAccess & GENERIC_WRITE;
    // Asking for neither access opens the file for reading.
    flags |= (reads && writes) ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    switch (creationDisposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    // O_TRUNC is left out here and for TRUNCATE_EXISTING; the ftruncate below does that work.
    case CREATE_ALWAYS: flags |= O_CREAT; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: break;
    default: SetLastError(EINVAL); return INVALID_HANDLE_VALUE;
    }
    // Files the program makes hold its records: readable by their owner only.
    int fd = ::open(name.c_str(), flags, 0600);
    if (fd < 0) {
        setErrno();
        return INVALID_HANDLE_VALUE;
    }
    struct stat st {};
    // A read-only open of a folder succeeds on POSIX, so folders are turned away here.
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        SetLastError(EISDIR);
        return INVALID_HANDLE_VALUE;
    }
    // Sharing either reading or writing is enough for the shared lock. LOCK_NB makes a conflict
    // fail at once instead of waiting for the other holder, and the conflict is reported as EBUSY.
    int lock = (shareMode & (FILE_SHARE_READ | FILE_SHARE_WRITE)) ? LOCK_SH : LOCK_EX;
    if (flock(fd, lock | LOCK_NB) != 0) {
        // The code is taken before the close, which may overwrite errno.
        int code = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        SetLastError(static_cast<DWORD>(code));
        return INVALID_HANDLE_VALUE;
    }
    // Emptying only after the lock is held, so a refused open never destroys another's file.
    if (creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING) {
        if (ftruncate(fd, 0) != 0) {
            setErrno();
            ::close(fd);
            return INVALID_HANDLE_VALUE;
        }
    }
    auto* file = new FileObject;
    file->fd = fd;
    SetLastError(0);
    return static_cast<compat::KernelObject*>(file);
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD bytesToRead, DWORD* bytesRead, LPVOID) {
    if (bytesRead) *bytesRead = 0;
    FileObject* file = asFile(handle);
    if (!file) return fail(EBADF);
    auto* out = static_cast<char*>(buffer);
    DWORD total = 0;
    // A single read may deliver less than was asked, so the loop goes on until the count is met or
    // the file ends. An interrupted read is repeated. On an error the bytes already read are still
    // reported, and the file offset has moved past them.
    while (total < bytesToRead) {
        ssize_t n = ::read(file->fd, out + total, bytesToRead - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            setErrno();
            if (bytesRead) *bytesRead = total;
            return FALSE;
        }
        if (n == 0) break;  // end of file: success with fewer bytes, as on the platform
        total += static_cast<DWORD>(n);
    }
    if (bytesRead) *bytesRead = total;
    return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD bytesToWrite, DWORD* bytesWritten, LPVOID) {
    if (bytesWritten) *bytesWritten = 0;
    FileObject* file = asFile(handle);
    if (!file) return fail(EBADF);
    const auto* in = static_cast<const char*>(buffer);
    DWORD total = 0;
    // A partial write continues with the rest: if 4096 of 10000 bytes are taken, the next call
    // offers the remaining 5904. After an error bytesWritten tells how much had already gone out.
    while (total < bytesToWrite) {
        ssize_t n = ::write(file->fd, in + total, bytesToWrite - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            setErrno();
            if (bytesWritten) *bytesWritten = total;
            return FALSE;
        }
        total += static_cast<DWORD>(n);
    }
    if (bytesWritten) *bytesWritten = total;
    return TRUE;
}

BOOL SetFilePointerEx(HANDLE handle, LARGE_INTEGER distance, LARGE_INTEGER* newPosition, DWORD moveMethod) {
    FileObject* file = asFile(handle);
    if (!file) return fail(EBADF);
    int whence = moveMethod == FILE_BEGIN ? SEEK_SET : moveMethod == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    // The offset is signed, so it can move backwards from the current position or the end; a
    // result before the start of the file is refused by lseek and leaves the position unchanged.
    off_t result = ::lseek(file->fd, static_cast<off_t>(distance.QuadPart), whence);
    if (result < 0) {
        setErrno();
        return FALSE;
    }
    if (newPosition) newPosition->QuadPart = result;
    return TRUE;
}

BOOL GetFileSizeEx(HANDLE handle, LARGE_INTEGER* size) {
    FileObject* file = asFile(handle);
    if (!file || !size) return fail(EBADF);
    struct stat st {};
    if (fstat(file->fd, &st) != 0) {
        setErrno();
        return FALSE;
    }
    size->QuadPart = st.st_size;
    return TRUE;
}

BOOL CloseHandle(HANDLE object) {
    if (!object || object == INVALID_HANDLE_VALUE) return fail(EBADF);
    auto* kernel = static_cast<compat::KernelObject*>(object);
    if (FileObject* file = dynamic_cast<FileObject*>(kernel)) {
        // The descriptor is taken out of the object and closed here rather than in the destructor,
        // which could not report a failed close. The handle is gone even when this answers FALSE
        // and must not be closed again.
        int fd = file->fd;
        file->fd = -1;
        delete file;
        if (::close(fd) != 0) {
            setErrno();
            return FALSE;
        }
        return TRUE;
    }
    // Other kinds of object release what they hold in their own virtual destructors.
    delete kernel;
    return TRUE;
}

BOOL DeleteFileW(LPCWSTR fileName) {
    std::string name = compat::PathToUtf8(fileName);
    if (::unlink(name.c_str()) != 0) {
        setErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists) {
    std::string from = compat::PathToUtf8(existingFileName), to = compat::PathToUtf8(newFileName);
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        setErrno();
        return FALSE;
    }
    struct stat st {};
    if (fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
        // st starts zeroed, so after a failed fstat it is no folder and errno supplies the code.
        int code = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(in);
        return fail(code);
    }
    // With failIfExists the creation itself fails on an existing name, so there is no gap between
    // a check and the open. A new file takes the source's permission bits, less the umask; an
    // existing one keeps its own.
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC),
                     st.st_mode & 0777);
    if (out < 0) {
        setErrno();
        ::close(in);
        return FALSE;
    }
    char buffer[65536];
    bool ok = true;
    int code = 0;
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            code = errno;
            break;
        }
        if (n == 0) break;
        // Each block is written out completely before the next read, since write may take only
        // part of it. The inner break leaves only this loop; ok carries the failure to the outer
        // one.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                ok = false;
                code = errno;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    ::close(in);
    // Some file systems report a failed write only at close, so its result counts, but it does not
    // replace an earlier error.
    if (::close(out) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) return fail(code);
    return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR pathName, LPVOID) {
    std::string name = compat::PathToUtf8(pathName);
    // Makes only the last folder of the path: a missing parent fails with ENOENT and an existing
    // name with EEXIST.
    if (::mkdir(name.c_str(), 0777) != 0) {
        setErrno();
        return FALSE;
    }
    return TRUE;
}

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* findData) {
    std::string text = compat::PathToUtf8(pattern);
    size_t slash = text.rfind('/');
    std::string folder = slash == std::string::npos ? std::string("./") : text.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    if (name.empty() || !findData) {
        SetLastError(ENOENT);
        return INVALID_HANDLE_VALUE;
    }
    if (name == "*.*") name = "*";  // the platform's "every name", also names without a dot
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        setErrno();
        return INVALID_HANDLE_VALUE;
    }
    auto* find = new FindObject;
    find->dir = dir;
    find->folder = folder;
    find->pattern = name;
    // No match is a failure of the whole call, so the search is deleted here and the caller has no
    // handle to close.
    if (!fillFindData(find, findData)) {
        delete find;
        SetLastError(ENOENT);
        return INVALID_HANDLE_VALUE;
    }
    return static_cast<compat::KernelObject*>(find);
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* findData) {
    FindObject* find = asFind(handle);
    if (!find || !findData) return fail(EBADF);
    // The end of the folder is reported as FALSE with ENOENT. The handle stays open and still
    // needs FindClose.
    if (!fillFindData(find, findData)) return fail(ENOENT);
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    FindObject* find = asFind(handle);
    if (!find) return fail(EBADF);
    delete find;
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime) {
    if (!fileTime || !localFileTime) return fail(EINVAL);
    int64_t ticks = ticksOf(fileTime);
    time_t seconds = static_cast<time_t>((ticks - epochDifference) / 10000000LL);
    struct tm local {};
    if (!localtime_r(&seconds, &local)) return fail(EINVAL);
    // tm_gmtoff is the zone's offset in seconds at that very moment, summer time included. One
    // hour ahead of UTC adds 3600 * 10000000 ticks; the fraction of a second is untouched.
    uint64_t shifted = static_cast<uint64_t>(ticks + static_cast<int64_t>(local.tm_gmtoff) * 10000000LL);
    localFileTime->dwLowDateTime = static_cast<DWORD>(shifted & 0xFFFFFFFFu);
    localFileTime->dwHighDateTime = static_cast<DWORD>(shifted >> 32);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
    if (!fileTime || !systemTime) return fail(EINVAL);
    int64_t ticks = ticksOf(fileTime) - epochDifference;
    int64_t seconds = ticks / 10000000LL, rest = ticks % 10000000LL;
    // Division rounds toward zero, so a time before 1970 can leave a negative rest. One tick
    // before 1970 gives seconds 0 and rest -1, corrected to -1 and 9999999, which is 23:59:59.999
    // on 31 December 1969.
    if (rest < 0) {
        rest += 10000000LL;
        --seconds;
    }
    time_t t = static_cast<time_t>(seconds);
    struct tm parts {};
    if (!gmtime_r(&t, &parts)) return fail(EINVAL);
    systemTime->wYear = static_cast<WORD>(parts.tm_year + 1900);
    systemTime->wMonth = static_cast<WORD>(parts.tm_mon + 1);
    systemTime->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    systemTime->wDay = static_cast<WORD>(parts.tm_mday);
    systemTime->wHour = static_cast<WORD>(parts.tm_hour);
    systemTime->wMinute = static_cast<WORD>(parts.tm_min);
    systemTime->wSecond = static_cast<WORD>(parts.tm_sec);
    systemTime->wMilliseconds = static_cast<WORD>(rest / 10000);
    return TRUE;
}

DWORD GetLogicalDriveStringsW(DWORD bufferLength, LPWSTR buffer) {
    std::u16string list = u"/";
    list += u'\0';
    std::string home = homeFolder();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    // A home folder of "/" would repeat the first root, and an unknown one has nothing to list.
    if (!home.empty() && home != "/") {
        list += utf8ToUtf16(home.c_str());
        list += u'/';
        list += u'\0';
    }
    // For the home "/home/u" the list holds 2 + 9 = 11 units, counting the zero after each root.
    // The buffer then needs 12, and that is also the answer when it is smaller.
    DWORD needed = static_cast<DWORD>(list.size());  // without the closing zero
    if (!buffer || bufferLength < needed + 1) return needed + 1;
    std::memcpy(buffer, list.data(), list.size() * sizeof(char16_t));
    buffer[list.size()] = 0;
    return needed;
}

DWORD FormatMessageW(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPWSTR buffer, DWORD size, LPVOID) {
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer || size == 0) return 0;
    char text[256];
    // This form of strerror_r may return a fixed string and leave text unused, so only the
    // returned pointer is read.
    const char* message = strerror_r(static_cast<int>(messageId), text, sizeof text);
    compat::Utf8ToWide(message, buffer, size);
    // Counted in the buffer, so that a message cut to fit gives the length actually written.
    DWORD n = 0;
    while (buffer[n]) ++n;
    return n;
}

DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) {
    const std::string folder = compat::DataRoot() + "/temp";
    std::string prefix;
    for (size_t i = 0; i <= folder.size(); ++i) {
        // Makes each missing folder from the top down: for "/a/b/temp" it tries "/a", "/a/b" and
        // "/a/b/temp". The empty prefix before a leading '/' is skipped, and a name that already
        // exists is accepted.
        if ((i == folder.size() || folder[i] == '/') && !prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 &&
            errno != EEXIST) {
            setErrno();
            return 0;
        }
        if (i < folder.size()) prefix += folder[i];
    }
    struct stat st {};
    // EEXIST above may also have meant a plain file or a symbolic link; lstat does not follow
    // links, so both end here with ENOTDIR.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetLastError(ENOTDIR);
        return 0;
    }
    // Caches and exports lie here: nobody else may read them.
    ::chmod(folder.c_str(), 0700);
    std::u16string wide = utf8ToUtf16(folder.c_str());
    wide += u'/';
    const DWORD needed = static_cast<DWORD>(wide.size());
    if (!buffer || bufferLength < needed + 1) return needed + 1;
    std::memcpy(buffer, wide.data(), wide.size() * sizeof(char16_t));
    buffer[wide.size()] = 0;
    return needed;
}

UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName) {
    // tempFileName carries no size, so the caller must provide MAX_PATH units.
    if (!pathName || !tempFileName || unique != 0) {
        SetLastError(EINVAL);
        return 0;
    }
    std::u16string folder = pathName;
    if (folder.empty() || (folder.back() != u'/' && folder.back() != u'\\')) folder += u'/';
    std::u16string start;
    for (int i = 0; prefix && prefix[i] && i < 3; ++i) start += prefix[i];
    // A random first number keeps two programs from walking the same names one after the other.
    static std::mt19937 numbers(std::random_device{}());
    // Gives a start from 1 to 0xFFFF, never 0, because 0 is the answer for failure.
    UINT number = (numbers() & 0xFFFFu) | 1u;
    // The step runs through 1 to 0xFFFF and wraps: 0xFFFE goes to 0xFFFF, and 0xFFFF % 0xFFFF + 1
    // is 1. The 0xFFFF attempts thus try every number once.
    for (int attempt = 0; attempt < 0xFFFF; ++attempt, number = number % 0xFFFFu + 1u) {
        char hex[8];
        snprintf(hex, sizeof hex, "%X", number);
        std::u16string name = folder + start + utf8ToUtf16(hex) + u".TMP";
        // At most 259 units pass, which leaves one for the closing zero.
        if (name.size() >= MAX_PATH) {
            SetLastError(ENAMETOOLONG);
            return 0;
        }
        const std::string path = compat::PathToUtf8(name.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Only a taken name moves on to the next number; other errors, such as a missing
            // folder, would recur for every name.
            if (errno == EEXIST) continue;
            setErrno();
            return 0;
        }
        ::close(fd);
        // The empty file is left in place, which keeps the name reserved for the caller. The copy
        // includes the closing zero.
        std::memcpy(tempFileName, name.c_str(), (name.size() + 1) * sizeof(char16_t));
        return number;
    }
    SetLastError(EEXIST);
    return 0;
}
