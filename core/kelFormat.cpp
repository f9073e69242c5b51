#include "core/kelFormat.h"

#include <cmath>
#include <cstring>

#include "core/kelString.h"

double roundDecimal(double value, int decimals) {
    if (decimals < 1) return value;
    double p = 1.0;
    for (int i = 0; i < decimals; ++i) p *= 10.0;
    double r = value;
    if (value > 0)
        r = std::floor(value * p + 0.5) / p;
    else if (value < 0)
        r = std::ceil(value * p - 0.5) / p;
    return r == 0.0 ? 0.0 : r;
}

kelFormatArg::kelFormatArg(const char16_t* text) : kind(Kind::Wide), wide(text ? text : u"") {
    textLength = std::char_traits<char16_t>::length(wide);
}
kelFormatArg::kelFormatArg(std::u16string_view text) : kind(Kind::Wide), wide(text.data()), textLength(text.size()) {}
kelFormatArg::kelFormatArg(const kelString& text)
    : kind(Kind::Wide), wide(text.getBuffer()), textLength(size_t(text.length())) {}
kelFormatArg::kelFormatArg(const char* utf8) : kind(Kind::Narrow), narrow(utf8 ? utf8 : "") {
    textLength = std::strlen(narrow);
}
kelFormatArg::kelFormatArg(std::string_view utf8) : kind(Kind::Narrow), narrow(utf8.data()), textLength(utf8.size()) {}

// Placeholder engine: copies the format only.
int32_t formatArgs(char16_t* buffer, int32_t capacity, const char16_t* format, const kelFormatArg* args,
                   int32_t argCount) {
    if (!buffer || capacity < 1) return 0;
    int32_t n = 0;
    if (format)
        while (format[n] && n < capacity - 1) buffer[n] = format[n], ++n;
    buffer[n] = 0;
    return n;
}
