#include "core/kelAtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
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

// The rename is only durable once the folder's own entry list has reached the disk.
bool syncFolder(const std::string& folder) {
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
    // A hidden sibling in the same folder: the rename then never crosses file systems.
    temporary = folderOf(target) + "/." + fileNameOf(target) + ".XXXXXX";
    descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);  // created exclusively, mode 0600
    if (descriptor < 0) {
        savedErrno = errno;
        temporary.clear();
    }
}

kelAtomicFile::~kelAtomicFile() {
    // The caller may still read errno about the failure that left the file uncommitted.
    const int code = errno;
    if (descriptor >= 0) ::close(descriptor);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    errno = code;
}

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

int kelAtomicFile::commit(bool overwrite) {
    if (descriptor < 0 || failed) {
        errno = savedErrno ? savedErrno : EIO;
        return 0;
    }
    // A full disk may only show when the data is written out, so the sync decides as well.
    if (::fsync(descriptor) != 0) fail();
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
    syncFolder(folderOf(target));
    return 1;
}

int kelAtomicFile::writeFile(const kelString& name, std::string_view bytes, bool overwrite) {
    kelAtomicFile file(name);
    if (!file.isOpen()) return 0;
    if (!file.write(bytes.data(), bytes.size())) return 0;
    return file.commit(overwrite);
}
