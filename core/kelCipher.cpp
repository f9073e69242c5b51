#include "core/kelCipher.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/App_Software.h"
#include "core/kelAes.h"
#include "core/kelBase64.h"
#include "core/kelFile.h"

namespace {

// The key of the last key file read, so that a grid of enciphered rows does not read the file per field.
struct CachedKey {
    std::string path;
    uint8_t key[16] = {};
};
CachedKey cache;

bool readAll(int fd, uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const uint8_t* data, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, data + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool randomBytes(uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = getrandom(out + done, count - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// 1 read, 0 no such file, -1 a file that is not a key (it is left alone: replacing it would make
// every value stored under it unreadable).
int readKeyFile(const std::string& path, uint8_t key[16]) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT ? 0 : -1;
    struct stat st {};
    int result = -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 16 && readAll(fd, key, 16)) {
        if ((st.st_mode & 077) && st.st_uid == geteuid()) fchmod(fd, 0600);
        result = 1;
    }
    ::close(fd);
    return result;
}

// Writes a fresh key beside the final name and links it into place, so that two programs starting at
// once agree on one key: the second link fails and that program reads the first one's key.
int makeKeyFile(const std::string& path, uint8_t key[16]) {
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());  // mode 0600
    if (fd < 0) return -1;
    uint8_t fresh[16];
    bool written = randomBytes(fresh, 16) && writeAll(fd, fresh, 16) && fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    int result = -1;
    if (written) {
        if (::link(temporary.c_str(), path.c_str()) == 0) {
            std::memcpy(key, fresh, 16);
            result = 1;
        } else if (errno == EEXIST) {
            result = readKeyFile(path, key) == 1 ? 1 : -1;
        }
    }
    ::unlink(temporary.c_str());
    volatile uint8_t* wipe = fresh;
    for (int i = 0; i < 16; ++i) wipe[i] = 0;
    return result;
}

bool setUpEngine(kelAes& aes) {
    uint8_t key[16];
    if (!kelCipher::loadInstallationKey(key)) return false;
    aes.setKey(key, 128);
    volatile uint8_t* wipe = key;
    for (int i = 0; i < 16; ++i) wipe[i] = 0;
    return true;
}

} // namespace

kelString kelCipher::keyFilePath() {
    kelString drive;
    kelFile::getProgramFilesDrive(drive);
    return drive + GetSoftware()->GetApplicationName() + getPathSeparator() + keyFileName;
}

int kelCipher::loadInstallationKey(uint8_t key[16]) {
    const kelString pathText = keyFilePath();
    const std::string path = pathText.toUtf8();
    if (!pathText.startsWith(getPathSeparator(), true)) {
        // Without a data root the key would land in whatever folder the program was started from.
        kelFile::writeLog(pathText + u": the data folder of the stored-text cipher's key is unknown");
        return 0;
    }
    if (!cache.path.empty() && cache.path == path) {
        std::memcpy(key, cache.key, 16);
        return 1;
    }
    int found = readKeyFile(path, key);
    if (found == 0) {
        kelFile::createFolders(kelFile::getFolder(pathText));
        found = makeKeyFile(path, key);
    }
    if (found != 1) {
        kelFile::writeLog(pathText + u": the key of the stored-text cipher cannot be read or made");
        return 0;
    }
    cache.path = path;
    std::memcpy(cache.key, key, 16);
    return 1;
}

void kelCipher::encryptText(std::string& out, const kelString& text) {
    out.clear();
    const std::string plain = text.toUtf8();
    if (plain.empty()) return;
    kelAes aes;
    if (!setUpEngine(aes)) return;
    std::vector<uint8_t> blocks((plain.size() + 15) / 16 * 16, 0);
    std::memcpy(blocks.data(), plain.data(), plain.size());
    for (size_t i = 0; i < blocks.size(); i += 16) aes.encryptBlock(&blocks[i], &blocks[i]);
    base64EncodeToUtf8(out, blocks.data(), blocks.size());
}

void kelCipher::decryptText(kelString& out, const std::string& stored) {
    out = kelString();
    std::vector<uint8_t> bytes = base64DecodeUtf8(stored);
    if (bytes.empty()) return;
    kelAes aes;
    if (!setUpEngine(aes)) return;
    bytes.resize((bytes.size() + 15) / 16 * 16, 0);
    for (size_t i = 0; i < bytes.size(); i += 16) aes.decryptBlock(&bytes[i], &bytes[i]);
    out = kelString::fromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

kelString EncryptField(kelString& field) {
    std::string stored;
    kelCipher().encryptText(stored, field);
    field = kelString::fromUtf8(stored);
    return field;
}

kelString DecryptField(kelString& field) {
    kelString plain;
    kelCipher().decryptText(plain, field.toUtf8());
    field = plain;
    return field;
}
