// The protection of the settings file, which names the database and holds its password and the
// installation's passwords: no password is kept there in clear text, and the file is readable by its
// owner only. Every reader and writer of a password key goes through these, whatever layer it is in.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelIniFile;

// The stored form is enciphered with the installation's key; a value without the form's mark is a
// password written in clear text before, and reads as it is.
kelString protectSettingsPassword(const kelString& plain);
kelString revealSettingsPassword(const kelString& stored);
bool isProtectedSettingsPassword(const kelString& stored);
// Saves a settings file readable by its owner only (mode 0600), with a clear-text Password of the
// Connection section protected first. 1 on success.
int32_t saveSettingsFile(kelIniFile& file, const kelString& path);
// Narrows the file to mode 0600 when it is open to others.
void restrictSettingsFile(const kelString& path);
// Narrows a file or folder (never a link) to the mode when its group or others have any right.
void restrictToOwner(const kelString& path, int32_t mode);
