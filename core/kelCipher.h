// The stored-text cipher of passwords, gateway credentials and payment fields: AES-128 in ECB mode over
// the text's UTF-8 bytes, zero-padded to whole blocks, stored as base64. Deterministic, so a stored
// value can be found by enciphering the searched one. The key is the installation's own: 16 random bytes
// made on first use and kept in the data folder's key file (mode 0600); nothing in the program holds it.
#pragma once

#include <cstdint>
#include <string>

#include "core/kelString.h"

class kelCipher {
public:
    // The name of the key file in the data folder.
    static constexpr const char16_t* keyFileName = u"fieldcipher.key";

    // The stored form; empty for an empty text, and empty when the installation's key cannot be had
    // (the failure is logged once per attempt), so that no clear text is ever stored in its place.
    void encryptText(std::string& out, const kelString& text);
    // The plain text up to its first zero character; meaningless (never failing) for values that were
    // not enciphered under this key; empty without a key.
    void decryptText(kelString& out, const std::string& stored);

    // The length of the stored form of the longest text of that many UTF-16 characters (each at most
    // three UTF-8 bytes): what a column that keeps such values enciphered must hold.
    static constexpr int32_t storedLength(int32_t characters) {
        const int32_t blocks = (3 * characters + 15) / 16;
        return 4 * ((16 * blocks + 2) / 3);
    }

    // The key file's full path: the data root, the application name, keyFileName.
    static kelString keyFilePath();
    // Reads the installation key, making it first when there is none. 1 on success.
    static int loadInstallationKey(uint8_t key[16]);
};

// Replace the field by its stored form (or the stored form by the plain text) and answer a copy.
kelString EncryptField(kelString& field);
kelString DecryptField(kelString& field);
