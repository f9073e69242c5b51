/*
 * Cuts the input at its first zero and hands the rest to the compat converters, so the pointer and
 * view forms agree.
 */
#include "core/kelUtf8.h"

#include <cstring>

#include "compat/Utf8.h"

std::u16string utf8ToWide(const char* utf8) {
    if (!utf8) return {};
    return compat::Utf8ToUtf16(std::string_view(utf8, std::strlen(utf8)));
}

std::u16string utf8ToWide(std::string_view utf8) {
    // A view may carry zeros inside: 'a', 0, 'b' converts as "a".
    const size_t zero = utf8.find('\0');
    if (zero != std::string_view::npos) utf8 = utf8.substr(0, zero);
    return compat::Utf8ToUtf16(utf8);
}

std::string wideToUtf8(const char16_t* text) {
    if (!text) return {};
    return compat::Utf16ToUtf8(std::u16string_view(text));
}

std::string wideToUtf8(std::u16string_view text) {
    const size_t zero = text.find(u'\0');
    if (zero != std::u16string_view::npos) text = text.substr(0, zero);
    return compat::Utf16ToUtf8(text);
}
