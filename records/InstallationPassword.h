// Passwords that the installation configures rather than the program (the default administrator
// password, the default employee password): one key of the settings file each, kept enciphered like
// the database password; a value written there in clear text is read as it stands. The shipped
// settings file gives each its value as shipped.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelIniFile;

namespace InstallationPassword {

// The password of the key in the application's settings file; empty when there is none.
kelString Read(const char16_t* section, const char16_t* key);
// Stores the password enciphered; 0 (and nothing stored rather than the clear text) without the
// installation's key or a settings file path. 1 on success.
int32_t Store(const char16_t* section, const char16_t* key, const kelString& password);
// Start-up: a settings file without the key gets the value of the shipped settings file, and a value
// written in clear text is stored enciphered. 1 when the settings file holds the key afterwards.
int32_t Install(const char16_t* section, const char16_t* key, const kelString& shippedSettingsFile);
// The same on the settings file's contents in memory (start-up saves them once, after all were
// installed). 1 when the settings were changed; 0 when the key was protected already, or there is
// nothing to install, or no installation key to encipher with.
int32_t Install(kelIniFile& settings, const char16_t* section, const char16_t* key, const kelString& shippedSettingsFile);

}  // namespace InstallationPassword
