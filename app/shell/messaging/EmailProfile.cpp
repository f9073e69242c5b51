#include "app/shell/messaging/EmailProfile.h"

#include "core/kelCipher.h"
#include "core/kelEmail.h"
#include "core/kelFile.h"
#include "gui/platform/kelApplication.h"

namespace {

struct Slot {
    kelString EmailProfile::*member;
    uint32_t offset;
    uint32_t bytes;
};

const Slot slots[] = {
    {&EmailProfile::fromAddress, 0, 512}, {&EmailProfile::host, 512, 512},
    {&EmailProfile::port, 1024, 200},     {&EmailProfile::accountAddress, 1224, 512},
    {&EmailProfile::password, 1736, 512}, {&EmailProfile::mapiProfile, 2248, 512},
    {&EmailProfile::useMapi, 2760, 2},    {&EmailProfile::useSsl, 2762, 2},
};

void putText(std::array<uint8_t, EmailProfile::fileSize>& bytes, const Slot& slot, const kelString& text) {
    const uint32_t units = slot.bytes / 2;
    for (uint32_t i = 0; i < units && static_cast<int32_t>(i) < text.length(); ++i) {
        const char16_t c = text.charAt(static_cast<int32_t>(i));
        bytes[slot.offset + 2 * i] = static_cast<uint8_t>(c & 0xFF);
        bytes[slot.offset + 2 * i + 1] = static_cast<uint8_t>(c >> 8);
    }
}

kelString getText(const std::array<uint8_t, EmailProfile::fileSize>& bytes, const Slot& slot) {
    kelString text;
    for (uint32_t i = 0; i < slot.bytes / 2; ++i) {
        const char16_t c =
            static_cast<char16_t>(bytes[slot.offset + 2 * i] | (bytes[slot.offset + 2 * i + 1] << 8));
        if (c == 0) break;
        text.append(c);
    }
    return text;
}

} // namespace

std::array<uint8_t, EmailProfile::fileSize> EmailProfile::ToBytes() const {
    std::array<uint8_t, fileSize> bytes{};
    for (const Slot& slot : slots)
        putText(bytes, slot, this->*slot.member);
    return bytes;
}

void EmailProfile::FromBytes(const std::array<uint8_t, fileSize>& bytes) {
    for (const Slot& slot : slots)
        this->*slot.member = getText(bytes, slot);
}

kelString EmailProfilePath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"emailsetup.dat";
}

int32_t PasswordFitsEmailProfile(const kelString& plainPassword) {
    kelString stored = plainPassword;
    EncryptField(stored);
    return stored.length() <= EmailProfile::storedPasswordMaxLength ? 1 : 0;
}

int32_t WriteEmailSettings(const EmailProfile& profile) {
    EmailProfile stored = profile;
    if (!stored.password.isEmpty()) {
        EncryptField(stored.password);
        if (stored.password.length() > EmailProfile::storedPasswordMaxLength) return 0;
    }
    const std::array<uint8_t, EmailProfile::fileSize> bytes = stored.ToBytes();
    return kelFile::writeBytes(EmailProfilePath(), bytes.data(), EmailProfile::fileSize) ? 1 : 0;
}

int32_t LoadEmailSettings(EmailProfile& profile) {
    std::array<uint8_t, EmailProfile::fileSize> bytes{};
    const int read = kelFile::readBytes(EmailProfilePath(), bytes.data(), EmailProfile::fileSize);
    profile.FromBytes(bytes);
    if (!read) return 0;
    if (!profile.password.isEmpty()) DecryptField(profile.password);
    return 1;
}

void ApplyEmailProfile(kelEmail& email, const EmailProfile& profile) {
    email.setSettings(profile.useMapi.equalsIgnoreCase(u"Y") ? 1 : 0,
                      profile.useSsl.equalsIgnoreCase(u"Y") ? 1 : 0, profile.fromAddress, profile.host,
                      profile.port, profile.accountAddress, profile.password, profile.mapiProfile);
}
