// UTF-8 <-> UTF-16 for every layer: the platform calls take UTF-16, while Pango, SQLite, curl and the file
// system take UTF-8. Broken input is never rejected: each broken sequence becomes one U+FFFD, so the bytes
// after it are read afresh (the Unicode standard's recommended practice).
#pragma once

#include <string>
#include <string_view>

namespace compat {

// The code point that starts at text[i]; i moves past it. A lone surrogate half gives U+FFFD.
char32_t NextCodePoint(std::u16string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t codePoint);

// Whole views, zero units included.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

} // namespace compat
