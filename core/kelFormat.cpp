/*
 * Lays numbers and texts into UTF-16 buffers from printf-style formats, and rounds quantities for
 * display. formatArgs walks the format, takes the arguments in order and passes each directive to
 * emitInteger, emitReal or emitText, which write through an Output that stops at the buffer's end.
 * A real number is first expanded into all its exact decimal digits and then rounded on those
 * digits, so a tie is judged on the value truly stored. roundDecimal works apart from this, in
 * double arithmetic.
 */
#include "core/kelFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/kelString.h"
#include "core/kelUtf8.h"

double roundDecimal(double value, int decimals) {
    // Zero or fewer decimals give the value back untouched, not rounded to a whole number.
    if (decimals < 1) return value;
    double p = 1.0;
    for (int i = 0; i < decimals; ++i) p *= 10.0;
    double r = value;
    // A value so large that it has no decimals to round (its product would overflow) stays as it is.
    if (!std::isfinite(value * p)) return value;
    // Halves go away from zero on both sides: 1.25 to one decimal becomes floor(13.0) / 10 = 1.3,
    // and -1.25 becomes -1.3. The product is itself a rounded double: 1.005 * 100 falls just below
    // 100.5, so two decimals give 1.0.
    if (value > 0)
        r = std::floor(value * p + 0.5) / p;
    else if (value < 0)
        r = std::ceil(value * p - 0.5) / p;
    // Negative zero equals 0.0 too, so -0.04 rounded to one decimal comes back as plain 0.
    return r == 0.0 ? 0.0 : r;
}

kelString formatQuantity(double value) {
    if (!std::isfinite(value)) return kelString(u"0");
    kelString text(value, 6);
    int32_t end = text.length();
    // Zeros are cut only behind a point: 2.500000 becomes 2.5 and 3.000000 becomes 3, while
    // without this test a text of 100 would shrink to 1.
    if (text.indexOf(u".", 0, true) >= 0) {
        while (end > 0 && text.charAt(end - 1) == u'0')
            --end;
        if (end > 0 && text.charAt(end - 1) == u'.') --end;
    }
    text = text.left(end);
    // A small negative value such as -0.000000 has been cut to -0 by now and loses its sign here.
    return text.compareTo(u"-0") == 0 || text.isEmpty() ? kelString(u"0") : text;
}

// Text arguments keep a pointer to the caller's characters and a length, not a copy, so the text
// must outlive the argument. A null pointer counts as an empty text.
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

namespace {

// ---- exact decimal expansion of a double ----

// value = 0.digits * 10^exponent, digits without leading or trailing zeros ("" for zero).
struct Decimal {
    std::string digits;
    // Places the point relative to the first digit: 123.5 is 1235 with exponent 3, and 0.03125 is
    // 3125 with exponent -1. Zero has exponent 0.
    int exponent = 0;
};

// Unsigned big integer in base 10^9, least significant limb first.
class BigDecimal {
public:
    explicit BigDecimal(uint64_t value) {
        // Runs at least once, so that zero too has a limb; text() relies on there being a last
        // one.
        do {
            limbs.push_back(uint32_t(value % base));
            value /= base;
        } while (value != 0);
    }
    void multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (auto& limb : limbs) {
            // Cannot overflow: a limb is below 10^9 and the factor below 2^32, so the product with
            // its carry stays under 2^63.
            const uint64_t product = uint64_t(limb) * factor + carry;
            limb = uint32_t(product % base);
            carry = product / base;
        }
        // The carry can itself be 10^9 or more and then needs two new limbs, hence a loop.
        while (carry != 0) {
            limbs.push_back(uint32_t(carry % base));
            carry /= base;
        }
    }
    // chunkFactor must be factor raised to chunk and fit 32 bits. For a count of 53 with chunks of
    // 13, four large steps and one single step do the work of 53.
    void multiplyByPower(uint32_t factor, int count, uint32_t chunkFactor, int chunk) {
        for (; count >= chunk; count -= chunk) multiply(chunkFactor);
        for (; count > 0; --count) multiply(factor);
    }
    std::string text() const {
        std::string out = std::to_string(limbs.back());
        for (size_t i = limbs.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs[i]);
            // Inner limbs need their leading zeros: the limbs 5 and 1, lowest first, read
            // 1000000005 and not 15.
            out.append(9 - part.size(), '0');
            out.append(part);
        }
        return out;
    }

private:
    static constexpr uint64_t base = 1000000000;
    std::vector<uint32_t> limbs;
};

// Every finite double is m * 2^e with an integer m below 2^53, so its decimal expansion is finite.
Decimal expand(double magnitude) {
    // Expects a finite value that is not negative; emitReal sees to both before calling.
    Decimal d;
    if (magnitude == 0.0) return d;
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // frexp gives a fraction from 0.5 up to 1, and a double has 53 significant bits, so scaling by
    // 2^53 yields a whole number with nothing lost.
    uint64_t mantissa = uint64_t(std::ldexp(fraction, 53));
    int e = binaryExponent - 53;
    // Dropping the trailing zero bits saves multiplications and leaves a negative e only for
    // values with a fraction. It ends because the mantissa is not zero.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++e;
    }
    BigDecimal number(mantissa);
    if (e >= 0) {
        number.multiplyByPower(2, e, 1u << 30, 30);
        d.digits = number.text();
        d.exponent = int(d.digits.size());
    } else {
        // m / 2^k = m * 5^k / 10^k
        number.multiplyByPower(5, -e, 1220703125u, 13);
        d.digits = number.text();
        // For 0.75 the mantissa is 3 and e is -2: 3 * 25 gives the digits 75, and 2 - 2 gives
        // exponent 0, which reads 0.75.
        d.exponent = int(d.digits.size()) + e;
    }
    const size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last + 1);
    return d;
}

// Keeps the first keep digits, rounding half away from zero on the exact value: the dropped part is
// at least a half exactly when its first digit is 5 or more.
void roundDigits(Decimal& d, int keep) {
    if (d.digits.empty()) return;
    // The rounding place lies above the first digit with at least one zero between, so the value
    // is under a tenth of that place and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    if (size_t(keep) >= d.digits.size()) return;
    // keep may be 0 here. For 0.0625 at one decimal the first digit, 6, is itself dropped and
    // rounds up to a lone 1 with exponent 0, which is 0.1.
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.erase(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
        // The carry ran through every kept digit. 9.96875 at one decimal keeps 99, which turns to
        // 00, then 100, and the exponent grows from 1 to 2: 10.0.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[size_t(i)];
        }
    }
    // Restores the rule that digits end in no zero; nothing left means zero, whose exponent must
    // be 0.
    const size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty()) d.exponent = 0;
}

char digitAt(const Decimal& d, int position) {  // position 0 is the first digit after "0."
    // Positions outside the stored digits read as 0, which supplies both the zeros after the point
    // of 0.03125 and those that pad a long precision.
    return (position >= 0 && size_t(position) < d.digits.size()) ? d.digits[size_t(position)] : '0';
}

std::string fixedText(Decimal d, int precision, bool keepPoint) {
    // exponent + precision is the number of digits that survive, counted from the first non-zero
    // one. The exponent is read again below, since a carry may have raised it.
    roundDigits(d, d.exponent + precision);
    std::string out;
    if (d.exponent <= 0 || d.digits.empty())
        out.push_back('0');
    else
        for (int i = 0; i < d.exponent; ++i) out.push_back(digitAt(d, i));
    if (precision > 0 || keepPoint) out.push_back('.');
    for (int i = 0; i < precision; ++i) out.push_back(digitAt(d, d.exponent + i));
    return out;
}

std::string exponentText(Decimal d, int precision, bool keepPoint, char letter) {
    roundDigits(d, precision + 1);
    // Decimal has its point before the first digit and this notation has it after, hence one less.
    // 1234.5 with precision 2 keeps 123 and shows as 1.23e+03.
    const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
    std::string out(1, digitAt(d, 0));
    if (precision > 0 || keepPoint) out.push_back('.');
    for (int i = 1; i <= precision; ++i) out.push_back(digitAt(d, i));
    out.push_back(letter);
    out.push_back(exponent < 0 ? '-' : '+');
    const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent has at least two digits, and three when it needs them.
    if (e.size() < 2) out.push_back('0');
    out.append(e);
    return out;
}

void stripFractionZeros(std::string& s, size_t end) {
    const size_t point = s.find('.');
    // end is where the fraction stops: the end of the text, or the exponent letter. Without a
    // point before it the zeros belong to a whole number and stay.
    if (point == std::string::npos || point >= end) return;
    size_t cut = end;
    while (cut > point + 1 && s[cut - 1] == '0') --cut;
    // No decimal is left, so the point goes as well: 2.000 becomes 2, and 1.500e+10 only shortens
    // to 1.5e+10.
    if (cut == point + 1) --cut;
    s.erase(cut, end - cut);
}

std::string generalText(const Decimal& d, int precision, bool keepPoint, bool upper) {
    if (precision == 0) precision = 1;
    // The notation is chosen by the exponent after rounding. 999999.5 with precision 6 rounds up
    // to 1000000, whose exponent 6 is no longer below the precision, so it shows as 1e+06.
    Decimal probe = d;
    roundDigits(probe, precision);
    const int exponent = probe.digits.empty() ? 0 : probe.exponent - 1;
    std::string out;
    if (exponent < precision && exponent >= -4) {
        // precision counts significant digits here, so those before the point are taken off:
        // 1234.5 with precision 6 gets 2 decimals, 1234.50, and then loses the zero.
        out = fixedText(d, precision - 1 - exponent, keepPoint);
        if (!keepPoint) stripFractionZeros(out, out.size());
    } else {
        out = exponentText(d, precision - 1, keepPoint, upper ? 'E' : 'e');
        if (!keepPoint) stripFractionZeros(out, out.find(upper ? 'E' : 'e'));
    }
    return out;
}

// ---- the output buffer ----

class Output {
public:
    Output(char16_t* buffer, int32_t capacity) : buffer(buffer), capacity(capacity) {}
    void put(char16_t c) {
        // One place is kept for the terminator that finish writes, so a capacity of 5 holds 4
        // characters. The rest is dropped without a sign, and the length counts only what was
        // stored. The capacity must be at least 1.
        if (length < capacity - 1) buffer[length++] = c;
    }
    void put(std::u16string_view s) {
        for (char16_t c : s) put(c);
    }
    void repeat(char16_t c, int count) {
        for (int i = 0; i < count; ++i) put(c);
    }
    int32_t finish() {
        buffer[length] = 0;
        return length;
    }

private:
    char16_t* buffer;
    int32_t capacity;
    int32_t length = 0;
};

// One parsed directive. A precision of -1 means none was given, which differs from 0: reals then
// take 6 decimals and texts are not cut.
struct Directive {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    int width = 0;
    int precision = -1;
};

std::u16string widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Sign, prefix and digits laid into the width: zeros go between the prefix and the digits.
void emitNumber(Output& out, const Directive& dir, std::u16string_view sign, std::u16string_view body, bool zeroAllowed) {
    const int used = int(sign.size() + body.size());
    const int pad = dir.width > used ? dir.width - used : 0;
    // Left alignment wins over zero filling. With width 6 and the zero flag, -42 becomes -00042;
    // with a prefix in sign, 0xff in width 8 becomes 0x0000ff.
    if (dir.left) {
        out.put(sign);
        out.put(body);
        out.repeat(u' ', pad);
    } else if (dir.zero && zeroAllowed) {
        out.put(sign);
        out.repeat(u'0', pad);
        out.put(body);
    } else {
        out.repeat(u' ', pad);
        out.put(sign);
        out.put(body);
    }
}

void emitText(Output& out, const Directive& dir, std::u16string_view text) {
    // For a text the precision is the largest number of UTF-16 units shown, while the width is the
    // smallest. The zero flag has no effect on texts.
    if (dir.precision >= 0 && size_t(dir.precision) < text.size()) text = text.substr(0, size_t(dir.precision));
    const int pad = dir.width > int(text.size()) ? dir.width - int(text.size()) : 0;
    if (!dir.left) out.repeat(u' ', pad);
    out.put(text);
    if (dir.left) out.repeat(u' ', pad);
}

std::u16string textOf(const kelFormatArg& a) {
    if (a.kind == kelFormatArg::Kind::Wide) return std::u16string(a.wide, a.textLength);
    return utf8ToWide(std::string_view(a.narrow, a.textLength));
}

int64_t signedOf(const kelFormatArg& a) {
    switch (a.kind) {
    case kelFormatArg::Kind::Int: return a.intValue;
    case kelFormatArg::Kind::UInt: return int64_t(a.uintValue);
    case kelFormatArg::Kind::Real:
        // Only NaN differs from itself. It and the two limits are caught first because converting
        // a real that does not fit an integer is undefined.
        if (!(a.realValue == a.realValue)) return 0;
        if (a.realValue >= 9.2233720368547758e18) return INT64_MAX;
        if (a.realValue <= -9.2233720368547758e18) return INT64_MIN;
        return int64_t(a.realValue);
    default: return kelString(textOf(a).c_str()).toInt64();
    }
}

uint64_t unsignedOf(const kelFormatArg& a) {
    if (a.kind == kelFormatArg::Kind::UInt) return a.uintValue;
    if (a.kind == kelFormatArg::Kind::Int) {
        uint64_t bits = uint64_t(a.intValue);
        // A negative number shows only the bits of its own size: -1 in 4 bytes prints as ffffffff.
        // Eight bytes skip the mask, since a shift by 64 is undefined.
        if (a.byteSize < 8) bits &= (uint64_t(1) << (8 * a.byteSize)) - 1;
        return bits;
    }
    return uint64_t(signedOf(a));
}

double realOf(const kelFormatArg& a) {
    switch (a.kind) {
    case kelFormatArg::Kind::Real: return a.realValue;
    case kelFormatArg::Kind::Int: return double(a.intValue);
    case kelFormatArg::Kind::UInt: return double(a.uintValue);
    default: return kelString(textOf(a).c_str()).toDouble();
    }
}

std::u16string digitsOf(uint64_t value, unsigned radix, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string s;
    // Runs at least once, so that zero gives the digit 0.
    do {
        s.insert(s.begin(), char16_t(set[value % radix]));
        value /= radix;
    } while (value != 0);
    return s;
}

void emitInteger(Output& out, const Directive& dir, char16_t conversion, const kelFormatArg& a) {
    std::u16string sign, body;
    std::u16string prefix;
    if (conversion == u'd' || conversion == u'i') {
        const int64_t v = signedOf(a);
        // Negated as unsigned, because the magnitude of INT64_MIN, 9223372036854775808, does not
        // fit a signed number.
        const uint64_t magnitude = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
        body = digitsOf(magnitude, 10, false);
        sign = v < 0 ? u"-" : dir.plus ? u"+" : dir.space ? u" " : u"";
    } else {
        const uint64_t v = unsignedOf(a);
        const unsigned radix = conversion == u'u' ? 10 : conversion == u'o' ? 8 : 16;
        body = digitsOf(v, radix, conversion == u'X');
        if (dir.alternate && v != 0 && radix == 16) prefix = conversion == u'X' ? u"0X" : u"0x";
        if (dir.alternate && radix == 8 && body[0] != u'0') body.insert(body.begin(), u'0');
    }
    // An integer's precision is its least number of digits: 42 with .5 becomes 00042, and 0 with
    // .0 has no digits at all. A given precision also switches off zero filling in the call below.
    if (dir.precision >= 0) {
        if (dir.precision == 0 && body == u"0") body.clear();
        if (int(body.size()) < dir.precision) body.insert(0, size_t(dir.precision) - body.size(), u'0');
    }
    emitNumber(out, dir, sign + prefix, body, dir.precision < 0);
}

void emitReal(Output& out, const Directive& dir, char16_t conversion, double value) {
    const bool upper = conversion == u'F' || conversion == u'E' || conversion == u'G';
    // No number text ever reads "inf" or "nan": such a value is shown (and stored) as the zero that
    // reading an unreadable number gives.
    if (!std::isfinite(value)) value = 0.0;
    // Taken from the sign bit, so -0.0 counts as negative at first. The test after the formatting
    // looks only at digits before an exponent letter and drops the sign if all are zero: -0.004
    // with two decimals reads 0.00.
    const bool negative = std::signbit(value);
    std::u16string sign = negative ? u"-" : dir.plus ? u"+" : dir.space ? u" " : u"";
    const int precision = dir.precision < 0 ? 6 : dir.precision;
    const Decimal d = expand(std::fabs(value));
    std::string body;
    if (conversion == u'f' || conversion == u'F')
        body = fixedText(d, precision, dir.alternate);
    else if (conversion == u'e' || conversion == u'E')
        body = exponentText(d, precision, dir.alternate, upper ? 'E' : 'e');
    else
        body = generalText(d, precision, dir.alternate, upper);
    // A value that shows as zero carries no minus sign.
    if (negative && body.find_first_of("123456789") >= body.find_first_of("eE"))
        sign = dir.plus ? u"+" : dir.space ? u" " : u"";
    // Zero filling stays allowed with a precision, which counts decimals here: -3.14159 under
    // %08.2f gives -0003.14.
    emitNumber(out, dir, sign, widen(body), true);
}

}  // namespace

int32_t formatArgs(char16_t* buffer, int32_t capacity, const char16_t* format, const kelFormatArg* args,
                   int32_t argCount) {
    if (!buffer || capacity < 1) return 0;
    Output out(buffer, capacity);
    if (!format) return out.finish();
    int32_t next = 0;
    // Once the arguments run out this answers null; a directive without its value prints nothing,
    // and a missing * width or precision counts as 0.
    auto takeArg = [&]() -> const kelFormatArg* { return next < argCount ? &args[next++] : nullptr; };
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    const char16_t* p = format;
    while (*p) {
        if (*p != u'%') {
            out.put(*p++);
            continue;
        }
        const char16_t* start = p++;
        if (*p == u'%') {
            out.put(u'%');
            ++p;
            continue;
        }
        Directive dir;
        // Flags come in any order and may repeat. A leading 0 is taken here as a flag, so it never
        // becomes part of the width.
        for (;; ++p) {
            if (*p == u'-') dir.left = true;
            else if (*p == u'+') dir.plus = true;
            else if (*p == u' ') dir.space = true;
            else if (*p == u'0') dir.zero = true;
            else if (*p == u'#') dir.alternate = true;
            else break;
        }
        // A * takes its number from the arguments before the value does: width first, then
        // precision. A negative width means left alignment with its magnitude.
        if (*p == u'*') {
            ++p;
            const kelFormatArg* a = takeArg();
            const int64_t w = a ? signedOf(*a) : 0;
            if (w < 0) dir.left = true;
            // The magnitude as unsigned: -INT64_MIN does not fit a signed 64-bit number.
            const uint64_t magnitude = w < 0 ? uint64_t(0) - uint64_t(w) : uint64_t(w);
            // Nothing wider than the buffer could be shown, so the capacity is a sufficient limit
            // and keeps the number within an int.
            dir.width = int(std::min<uint64_t>(magnitude, uint64_t(capacity)));
        } else {
            while (isDigit(*p)) dir.width = std::min(dir.width * 10 + (*p++ - u'0'), int(capacity));
        }
        if (*p == u'.') {
            ++p;
            // A point with no digits after it means precision 0, while a negative * precision
            // counts as none given.
            dir.precision = 0;
            if (*p == u'*') {
                ++p;
                const kelFormatArg* a = takeArg();
                const int64_t v = a ? signedOf(*a) : 0;
                dir.precision = v < 0 ? -1 : int(std::min<int64_t>(v, capacity));
            } else {
                while (isDigit(*p)) dir.precision = std::min(dir.precision * 10 + (*p++ - u'0'), int(capacity));
            }
        }
        // Length modifiers say nothing here: every argument knows its own size.
        for (;;) {
            if (*p == u'h' || *p == u'l' || *p == u'L' || *p == u'j' || *p == u'z' || *p == u't' || *p == u'q' ||
                *p == u'w') {
                ++p;
            } else if (*p == u'I') {
                ++p;
                // Takes the 64 or 32 of I64 and I32, which would otherwise be read as the
                // conversion. The second character is looked at only when the first matched, so
                // the format's end is not passed.
                if ((p[0] == u'6' && p[1] == u'4') || (p[0] == u'3' && p[1] == u'2')) p += 2;
            } else {
                break;
            }
        }
        const char16_t conversion = *p;
        // The format ended inside a directive, which is shown as written: 50% keeps its percent
        // sign.
        if (!conversion) {
            out.put(std::u16string_view(start, size_t(p - start)));
            break;
        }
        ++p;
        switch (conversion) {
        case u'd': case u'i': case u'u': case u'x': case u'X': case u'o':
            if (const kelFormatArg* a = takeArg()) emitInteger(out, dir, conversion, *a);
            break;
        case u'f': case u'F': case u'e': case u'E': case u'g': case u'G':
            if (const kelFormatArg* a = takeArg()) emitReal(out, dir, conversion, realOf(*a));
            break;
        case u's': case u'S':
            if (const kelFormatArg* a = takeArg()) {
                if (a->kind == kelFormatArg::Kind::Wide || a->kind == kelFormatArg::Kind::Narrow) {
                    emitText(out, dir, textOf(*a));
                } else {
                    char16_t number[64];
                    // A number under %s gets its plain form from a nested call, whose format is
                    // never %s, so it goes one level deep. 64 units are ample, as the longest
                    // 64-bit integer takes 20. Width and precision then apply to the result as to
                    // a text.
                    const kelFormatArg plain = *a;
                    const int32_t n = a->kind == kelFormatArg::Kind::Real
                                          ? formatArgs(number, 64, u"%g", &plain, 1)
                                          : formatArgs(number, 64, a->kind == kelFormatArg::Kind::Int ? u"%d" : u"%u",
                                                       &plain, 1);
                    emitText(out, dir, std::u16string_view(number, size_t(n)));
                }
            }
            break;
        case u'c': case u'C':
            if (const kelFormatArg* a = takeArg()) {
                std::u16string one;
                if (a->kind == kelFormatArg::Kind::Wide || a->kind == kelFormatArg::Kind::Narrow) {
                    one = textOf(*a).substr(0, 1);
                } else {
                    const uint64_t code = unsignedOf(*a);
                    // Codes above U+FFFF become a surrogate pair: 0x1F600 gives D83D and DE00.
                    // Zero adds no character, which keeps a terminator out of the middle of the
                    // text, and codes past 0x10FFFF show as U+FFFD.
                    if (code >= 0x10000 && code <= 0x10FFFF) {
                        one.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
                        one.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
                    } else if (code != 0) {
                        one.push_back(code < 0x10000 ? char16_t(code) : char16_t(0xFFFD));
                    }
                }
                // A precision has no meaning for one character, and .0 would make emitText drop
                // it.
                Directive plain = dir;
                plain.precision = -1;
                emitText(out, plain, one);
            }
            break;
        default:
            // Not a directive: show it as written.
            out.put(std::u16string_view(start, size_t(p - start)));
            break;
        }
    }
    return out.finish();
}
