#include "records/InstallationPassword.h"

#include "core/kelIniFile.h"
#include "gui/platform/kelApplication.h"

namespace InstallationPassword {

kelString Read(const char16_t* section, const char16_t* key) {
    kelIniFile settings;
    if (!settings.load(getApplication().getSettingsFilePath())) return kelString();
    return kelApplication::revealSettingsPassword(settings.getValue(section, key));
}

int32_t Store(const char16_t* section, const char16_t* key, const kelString& password) {
    const kelString path = getApplication().getSettingsFilePath();
    if (path.isEmpty()) return 0;
    kelIniFile settings;
    settings.load(path);
    const kelString protectedPassword = kelApplication::protectSettingsPassword(password);
    if (protectedPassword.isEmpty()) return 0;
    settings.setValue(section, key, protectedPassword);
    return kelApplication::saveSettingsFile(settings, path);
}

int32_t Install(const char16_t* section, const char16_t* key, const kelString& shippedSettingsFile) {
    const kelString path = getApplication().getSettingsFilePath();
    if (path.isEmpty()) return 0;
    kelIniFile settings;
    settings.load(path);
    if (kelApplication::isProtectedSettingsPassword(settings.getValue(section, key))) return 1;
    if (!Install(settings, section, key, shippedSettingsFile)) return 0;
    return kelApplication::saveSettingsFile(settings, path);
}

int32_t Install(kelIniFile& settings, const char16_t* section, const char16_t* key, const kelString& shippedSettingsFile) {
    const kelString stored = settings.getValue(section, key);
    if (kelApplication::isProtectedSettingsPassword(stored)) return 0;
    kelString password = stored;
    if (password.isEmpty()) {
        kelIniFile shipped;
        if (!shipped.load(shippedSettingsFile)) return 0;
        password = shipped.getValue(section, key);
        if (password.isEmpty()) return 0;
    }
    const kelString protectedPassword = kelApplication::protectSettingsPassword(password);
    if (protectedPassword.isEmpty()) return 0;
    return settings.setValue(section, key, protectedPassword) != kelIniFile::valueRefused ? 1 : 0;
}

}  // namespace InstallationPassword
