/*
 * Converts text between UTF-16 and UTF-8 one code point at a time. Towards UTF-8, NextCodePoint
 * joins surrogate pairs and AppendUtf8 encodes the result; the other way, Utf8ToUtf16 checks and
 * decodes the bytes itself and appendUtf16 splits large values into pairs. There is no shared
 * state.
 */
#include "compat/Utf8.h"

namespace compat {

namespace {
constexpr char32_t replacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(char16_t(cp));
    } else {
        // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
        // give 0xDE00.
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    }
}
} // namespace

// Requires i < text.size(), since the first unit is read unchecked. The index moves by two for a
// full pair and by one otherwise, so a loop over it always ends.
char32_t NextCodePoint(std::u16string_view text, size_t& i) {
    char32_t cp = text[i++];
    if (cp >= 0xD800 && cp <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
        return 0x10000 + ((cp - 0xD800) << 10) + (text[i++] - 0xDC00);
    }
    return (cp >= 0xD800 && cp <= 0xDFFF) ? replacement : cp;
}

// U+20AC takes the three-byte branch and becomes E2 82 AC. The value is not checked here, so
// surrogates and values above U+10FFFF must be kept out by the caller.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) AppendUtf8(out, NextCodePoint(text, i));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0F;
            if (b == 0xE0) low = 0xA0;  // no overlong forms
            if (b == 0xED) high = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F; // nothing above U+10FFFF
        } else {
            // A stray continuation byte, C0, C1 or F5 and above cannot start a sequence, so just
            // this one byte is replaced.
            out.push_back(char16_t(replacement));
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            const unsigned char c = j < n ? static_cast<unsigned char>(utf8[j]) : 0;
            const unsigned char lo = k == 0 ? low : 0x80;
            const unsigned char hi = k == 0 ? high : 0xBF;
            if (j >= n || c < lo || c > hi) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        appendUtf16(out, ok ? cp : replacement);
        // After a failure j is at the byte that did not fit, which is then read as a new start: E2
        // 82 41 gives U+FFFD and "A".
        i = j;
    }
    return out;
}

} // namespace compat
