// UTF-16 text of the platform calls turned into the UTF-8 that Pango and the file system take.
#include "compat/win32/GdiInternal.h"

namespace compat::gdi {

std::string Utf8(std::u16string_view text, std::vector<int>* offsets) {
    std::string out;
    out.reserve(text.size());
    if (offsets) offsets->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (offsets) offsets->push_back(static_cast<int>(out.size()));
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
            if (offsets) offsets->push_back(static_cast<int>(out.size()));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    if (offsets) offsets->push_back(static_cast<int>(out.size()));
    return out;
}

std::u16string_view TextOf(LPCWSTR text, int count) {
    if (!text) return {};
    if (count < 0) return std::u16string_view(text);
    return std::u16string_view(text, static_cast<size_t>(count));
}

} // namespace compat::gdi
