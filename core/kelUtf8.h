// Conversions between the UTF-16 text of kelString and the UTF-8 bytes used by SQLite, Cairo, curl and
// files. Invalid input is never rejected: each broken sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

// Stops at the first zero byte; a null pointer gives an empty text.
std::u16string utf8ToWide(const char* utf8);
std::u16string utf8ToWide(std::string_view utf8);
// Stops at the first zero unit; a null pointer gives an empty string.
std::string wideToUtf8(const char16_t* text);
std::string wideToUtf8(std::u16string_view text);
