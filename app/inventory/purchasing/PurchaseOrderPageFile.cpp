/*
 * Writes the bytes of a page to a file in a freshly made folder and hands back the file's path.
 * Each step that fails ends in an empty path, so a caller given a path knows the write and the
 * close both succeeded.
 */
#include "app/inventory/purchasing/PurchaseOrderPageFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/kelFile.h"

namespace {

bool writeAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        // One call may take only part of the bytes, so the next starts after those already
        // written.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

kelString WritePurchaseOrderPage(const kelString& page) {
    if (page.isEmpty()) return kelString();
    // Without the private temporary folder (it may have been replaced by a link) there is no page.
    const kelString temp = kelFile::getTempFolder();
    if (temp.isEmpty()) return kelString();
    std::string folder = temp.toUtf8() + "porder-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) return kelString();
    const std::string path = folder + "/PORDER.html";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return kelString();
    const bool written = writeAll(fd, page.toUtf8());
    // Closed before either result is tested, so a failed write leaves no descriptor open.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(path.c_str());
        return kelString();
    }
    return kelString::fromUtf8(path);
}
