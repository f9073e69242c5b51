/*
 * Reads and writes configured passwords as protected values in the application's settings file.
 * Read reveals a value, Store replaces it, and the two forms of Install bring a missing or
 * clear-text value into protected form. The Install that takes a kelIniFile changes only the
 * contents in memory, so its caller has to save them.
 */
#include "records/InstallationPassword.h"

#include "core/kelIniFile.h"
#include "core/kelSettingsProtection.h"
#include "db/DatabaseHooks.h"

namespace InstallationPassword {

kelString Read(const char16_t* section, const char16_t* key) {
    kelIniFile settings;
    if (!settings.load(ApplicationSettingsFile())) return kelString();
    return revealSettingsPassword(settings.getValue(section, key));
}

int32_t Store(const char16_t* section, const char16_t* key, const kelString& password) {
    const kelString path = ApplicationSettingsFile();
    if (path.isEmpty()) return 0;
    kelIniFile settings;
    settings.load(path);
    // Protected before setValue, so a failure returns with the file as it was.
    const kelString protectedPassword = protectSettingsPassword(password);
    if (protectedPassword.isEmpty()) return 0;
    settings.setValue(section, key, protectedPassword);
    return saveSettingsFile(settings, path);
}

int32_t Install(const char16_t* section, const char16_t* key, const kelString& shippedSettingsFile) {
    const kelString path = ApplicationSettingsFile();
    if (path.isEmpty()) return 0;
    kelIniFile settings;
    settings.load(path);
    // Checked here because the other Install answers 0 for a protected key, which would read as a
    // failure.
    if (isProtectedSettingsPassword(settings.getValue(section, key))) return 1;
    if (!Install(settings, section, key, shippedSettingsFile)) return 0;
    return saveSettingsFile(settings, path);
}

int32_t Install(kelIniFile& settings, const char16_t* section, const char16_t* key, const kelString& shippedSettingsFile) {
    const kelString stored = settings.getValue(section, key);
    if (isProtectedSettingsPassword(stored)) return 0;
    // A clear-text value already in the settings wins; the shipped file is opened only when the
    // key is empty.
    kelString password = stored;
    if (password.isEmpty()) {
        kelIniFile shipped;
        if (!shipped.load(shippedSettingsFile)) return 0;
        password = shipped.getValue(section, key);
        if (password.isEmpty()) return 0;
    }
    const kelString protectedPassword = protectSettingsPassword(password);
    if (protectedPassword.isEmpty()) return 0;
    return settings.setValue(section, key, protectedPassword) != kelIniFile::valueRefused ? 1 : 0;
}

}  // namespace InstallationPassword
