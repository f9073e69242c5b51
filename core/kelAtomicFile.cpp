#include "core/kelAtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "compat/win32/Files.h"

namespace {

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr const char* randomPart = "XXXXXX";
constexpr size_t randomLength = 6;

// The name our temporary sibling of fileName takes: "." + fileName + "." + six letters or digits, the
// letters mkostemp puts in place of the X's.
bool isSiblingName(const std::string& entry, const std::string& fileName) {
    const std::string head = "." + fileName + ".";
    if (entry.size() != head.size() + randomLength || entry.compare(0, head.size(), head) != 0) return false;
    for (size_t i = head.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// A sibling that a killed save left: a file of ours with the pattern that no living writer holds
// locked. It is removed while locked here, and only when the name still leads to the file locked, so
// a writer that is just starting never loses its file unnoticed (it checks its file's links once it
// holds the lock).
void removeStaleSiblingsOf(const std::string& folder, const std::string& fileName) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!isSiblingName(entry->d_name, fileName)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid()) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat opened {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(listing);
}

// The rename is only durable once the folder's own entry list has reached the disk.
bool syncFolderPath(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return synced;
}

}  // namespace

kelAtomicFile::kelAtomicFile(const kelString& name) : target(compat::PathToUtf8(name.getBuffer())) {
    if (target.empty() || target.back() == '/') {
        errno = EINVAL;
        savedErrno = errno;
        return;
    }
    const std::string folder = folderOf(target), fileName = fileNameOf(target);
    removeStaleSiblingsOf(folder, fileName);
    // A hidden sibling in the same folder: the rename then never crosses file systems. A cleaner of
    // another process may have removed it before the lock was had; then another one is made.
    for (int attempt = 0; attempt < 3 && descriptor < 0; ++attempt) {
        temporary = folder + "/." + fileName + "." + randomPart;
        descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);  // created exclusively, mode 0600
        if (descriptor < 0) break;
        struct stat own {};
        const bool locked = ::flock(descriptor, LOCK_EX) == 0;
        if (locked && ::fstat(descriptor, &own) == 0 && own.st_nlink > 0) break;
        if (!locked) ::unlink(temporary.c_str());
        ::close(descriptor);
        descriptor = -1;
        errno = EAGAIN;
    }
    if (descriptor >= 0) lockDescriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0 || lockDescriptor < 0) {
        savedErrno = errno;
        if (descriptor >= 0) {
            ::close(descriptor);
            ::unlink(temporary.c_str());
            descriptor = -1;
        }
        temporary.clear();
    }
}

kelAtomicFile::~kelAtomicFile() {
    // The caller may still read errno about the failure that left the file uncommitted.
    const int code = errno;
    if (descriptor >= 0) ::close(descriptor);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    if (lockDescriptor >= 0) ::close(lockDescriptor);
    errno = code;
}

kelString kelAtomicFile::temporaryName() const { return kelString::fromUtf8(temporary); }

void kelAtomicFile::fail() {
    if (!failed) savedErrno = errno;
    failed = true;
}

int kelAtomicFile::write(const void* data, size_t count) {
    if (descriptor < 0 || failed) return 0;
    const char* bytes = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            fail();
            return 0;
        }
        bytes += written;
        count -= size_t(written);
    }
    return 1;
}

int kelAtomicFile::commit(bool overwrite, Durability durability) {
    if (descriptor < 0 || failed) {
        errno = savedErrno ? savedErrno : EIO;
        return 0;
    }
    // A full disk may only show when the data is written out, so the sync decides as well.
    if (durability != Durability::none && ::fsync(descriptor) != 0) fail();
    if (::close(descriptor) != 0) fail();
    descriptor = -1;
    if (failed) {
        errno = savedErrno;
        return 0;
    }
    if (overwrite) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            fail();
            errno = savedErrno;
            return 0;
        }
    } else {
        // link refuses an existing name, so a file that appeared meanwhile is never replaced.
        if (::link(temporary.c_str(), target.c_str()) != 0) {
            fail();
            errno = savedErrno;
            return 0;
        }
        ::unlink(temporary.c_str());
    }
    temporary.clear();
    ::close(lockDescriptor);
    lockDescriptor = -1;
    if (durability == Durability::fileAndFolder) syncFolderPath(folderOf(target));
    return 1;
}

int kelAtomicFile::writeFile(const kelString& name, std::string_view bytes, bool overwrite, Durability durability) {
    kelAtomicFile file(name);
    if (!file.isOpen()) return 0;
    if (!file.write(bytes.data(), bytes.size())) return 0;
    return file.commit(overwrite, durability);
}

void kelAtomicFile::removeStaleSiblings(const kelString& name) {
    const std::string path = compat::PathToUtf8(name.getBuffer());
    if (!path.empty() && path.back() != '/') removeStaleSiblingsOf(folderOf(path), fileNameOf(path));
}

int kelAtomicFile::syncFolder(const kelString& folder) {
    return syncFolderPath(compat::PathToUtf8(folder.getBuffer())) ? 1 : 0;
}
