/*
 * Gathers the recipients and attached files of one message and checks them on the way in. The
 * three recipient methods share addRecipient and differ only in the list and the name used in the
 * error text. Each call first writes its heading to lastError and clears it on success, so a text
 * left there belongs to the latest failed call.
 */
#include "compat/mail/CkEmail.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CkEmail::addRecipient(std::vector<compat::mime::Address>& list, const char* operation, const char* name,
                           const char* address) {
    // Null becomes an empty string, so a missing name is accepted while a missing address is
    // refused below.
    std::string n = name ? name : "";
    std::string a = address ? address : "";
    lastError = std::string(operation) + ":\n";
    if (a.empty()) {
        lastError += "  The e-mail address is empty.\n";
        return false;
    }
    // A line break could end the header line early and let the rest pass as a header of its own.
    if (compat::mime::HasLineBreak(n) || compat::mime::HasLineBreak(a)) {
        lastError += "  The recipient contains a line break.\n";
        return false;
    }
    lastError.clear();
    list.push_back({n, a});
    return true;
}

bool CkEmail::AddTo(const char* friendlyName, const char* emailAddress) {
    return addRecipient(to, "AddTo", friendlyName, emailAddress);
}

bool CkEmail::AddCC(const char* friendlyName, const char* emailAddress) {
    return addRecipient(cc, "AddCC", friendlyName, emailAddress);
}

bool CkEmail::AddBcc(const char* friendlyName, const char* emailAddress) {
    return addRecipient(bcc, "AddBcc", friendlyName, emailAddress);
}

bool CkEmail::AddFileAttachment(const char* path, CkString& contentType) {
    contentType.clear();
    std::string p = path ? path : "";
    lastError = "AddFileAttachment:\n  path: " + p + "\n";
    // Not blocking, so that a FIFO or a device is refused at once instead of waited for.
    int fd = p.empty() ? -1 : ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // With an empty path open was never called and errno means nothing, so ENOENT stands in.
        lastError += std::string("  Failed to open the file: ") + std::strerror(p.empty() ? ENOENT : errno) + "\n";
        return false;
    }
    struct stat st {};
    // Asks about the open descriptor instead of the path, so the check holds for the very file
    // that is read below, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        lastError += "  The attachment is not a regular file.\n";
        return false;
    }
    std::string data;
    bool ok = true;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt a read before any data arrives; that is no error, and the read is
        // repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    // Saved before close, which may overwrite errno.
    int readError = errno;
    ::close(fd);
    if (!ok) {
        lastError += std::string("  Failed to read the file: ") + std::strerror(readError) + "\n";
        return false;
    }
    // Both separators count, so "C:\docs\a.pdf" is attached as "a.pdf". Without a separator the
    // whole path is the name.
    size_t slash = p.find_last_of("/\\");
    std::string fileName = slash == std::string::npos ? p : p.substr(slash + 1);
    std::string type = compat::mime::ContentTypeForFile(fileName);
    attachments.push_back({fileName, type, std::move(data)});
    contentType.setString(type.c_str());
    lastError.clear();
    return true;
}
