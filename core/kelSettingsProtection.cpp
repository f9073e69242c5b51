#include "core/kelSettingsProtection.h"

#include <sys/stat.h>

#include <string>

#include "core/kelCipher.h"
#include "core/kelIniFile.h"

namespace {

// The mark of the protected form. Base64 never holds a ':', so no stored form can be mistaken for
// another; only a clear-text password that itself begins with the mark would be.
constexpr const char16_t* protectedMark = u"kelenc1:";

} // namespace

bool isProtectedSettingsPassword(const kelString& stored) { return stored.startsWith(kelString(protectedMark), true); }

kelString protectSettingsPassword(const kelString& plain) {
    if (plain.isEmpty()) return kelString();
    std::string enciphered;
    kelCipher().encryptText(enciphered, plain);
    // Without the installation key nothing is stored: an empty password, never the clear one.
    if (enciphered.empty()) return kelString();
    return kelString(protectedMark) + kelString::fromUtf8(enciphered);
}

kelString revealSettingsPassword(const kelString& stored) {
    if (!isProtectedSettingsPassword(stored)) return stored;
    const int32_t markLength = kelString(protectedMark).length();
    kelString plain;
    kelCipher().decryptText(plain, stored.substring(markLength, stored.length() - markLength).toUtf8());
    return plain;
}

void restrictSettingsFile(const kelString& path) { restrictToOwner(path, 0600); }

void restrictToOwner(const kelString& path, int32_t mode) {
    const std::string name = path.toUtf8();
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0 && !S_ISLNK(info.st_mode) && (info.st_mode & 077) != 0)
        ::chmod(name.c_str(), static_cast<mode_t>(mode));
}

int32_t saveSettingsFile(kelIniFile& file, const kelString& path) {
    const kelString stored = file.getValue(u"Connection", u"Password");
    if (!stored.isEmpty() && !isProtectedSettingsPassword(stored))
        file.setValue(u"Connection", u"Password", protectSettingsPassword(stored));
    // The file is written as a new file of mode 0600 and renamed into place, so the password is never
    // readable by others and a failed save keeps the old file.
    return file.saveAs(path, true) ? 1 : 0;
}
