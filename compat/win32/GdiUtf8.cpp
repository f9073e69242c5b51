// UTF-16 text of the platform calls turned into the UTF-8 that Pango and the file system take.
#include "compat/win32/GdiInternal.h"

#include "compat/Utf8.h"

namespace compat::gdi {

std::string Utf8(std::u16string_view text, std::vector<int>* offsets) {
    std::string out;
    out.reserve(text.size());
    if (offsets) offsets->clear();
    for (size_t i = 0; i < text.size();) {
        const size_t first = i;
        const char32_t cp = NextCodePoint(text, i);
        // Every UTF-16 unit maps to the byte offset of its code point, so Pango's byte positions can be
        // turned back into the caller's character positions.
        if (offsets)
            for (size_t unit = first; unit < i; ++unit) offsets->push_back(static_cast<int>(out.size()));
        AppendUtf8(out, cp);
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
