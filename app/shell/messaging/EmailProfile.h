// The business's e-mail account, its e-mail profile: sender, SMTP server and port, the account's
// address and password, the SSL choice and a MAPI alternative. It is kept in the data folder's
// "emailsetup.dat", one record of exactly 2764 bytes without header, version or checksum; every
// sender of e-mail reads it with LoadEmailSettings and sets up its kelEmail with ApplyEmailProfile.
//
// The record, at these byte offsets, texts UTF-16LE and zero-filled after their end (a text ends at
// its first zero unit or at the end of its slot):
//      0  512  sender address ("From Email")
//    512  512  SMTP server ("Server/Host")
//   1024  200  port, as text
//   1224  512  account address, the SMTP user name
//   1736  512  password: enciphered (EncryptField) in the file, plain in memory; empty for none
//   2248  512  MAPI profile name
//   2760    2  use-MAPI flag, "Y" or "N"
//   2762    2  use-SSL flag, "Y" or "N"
#pragma once

#include <array>
#include <cstdint>

#include "core/kelString.h"

class kelEmail;

struct EmailProfile {
    static constexpr uint32_t fileSize = 2764;
    // What the password slot holds at most: its enciphered form must fit, terminator included.
    static constexpr int32_t storedPasswordMaxLength = 255;

    kelString fromAddress;
    kelString host;
    kelString port;
    kelString accountAddress;
    kelString password;
    kelString mapiProfile;
    kelString useMapi;
    kelString useSsl;

    // The file's bytes of the record as it stands (the password as the record holds it), and back.
    std::array<uint8_t, fileSize> ToBytes() const;
    void FromBytes(const std::array<uint8_t, fileSize>& bytes);
};

// The data folder's "emailsetup.dat".
kelString EmailProfilePath();
// 1 when the password's enciphered form fits its slot.
int32_t PasswordFitsEmailProfile(const kelString& plainPassword);
// Writes the profile with its password enciphered; 1 when all 2764 bytes were written. 0, writing
// nothing, for a password that does not fit its slot.
int32_t WriteEmailSettings(const EmailProfile& profile);
// Reads the profile, its password deciphered: 1 when all 2764 bytes were read; 0 otherwise, and the
// record then holds what part of the file there was and must not be used.
int32_t LoadEmailSettings(EmailProfile& profile);
// Hands the profile to the sender: MAPI or SMTP, SSL, sender, host, port, user, password, MAPI profile.
void ApplyEmailProfile(kelEmail& email, const EmailProfile& profile);
