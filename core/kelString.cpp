/*
 * Implements a mutable text held as UTF-16 units in one std::u16string. The public methods turn
 * null pointers into empty text, check or clamp positions, and hand comparing, searching and
 * integer reading to the local helpers, which work on views. Editing methods such as trim and
 * replaceAll change the object and return it so that calls can be chained, while left, right and
 * substring build new texts. Lengths and positions count units, so a character beyond U+FFFF takes
 * two. Case conversion and case-blind matching know ASCII letters only, whereas the letter and
 * digit tests also ask a Unicode locale.
 */
#include "core/kelString.h"

#include <charconv>
#include <climits>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <locale.h>
#include <ostream>
#include <wctype.h>

namespace {

// The two cases of an ASCII letter lie 32 apart ('a' is 97, 'A' is 65). Any other unit, accented
// letters included, comes back unchanged, so a case-blind search tells é from É.
constexpr char16_t toUpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
constexpr char16_t toLowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// Gives 0 for a null pointer, which char_traits::length may not be handed.
size_t lengthOf(const char16_t* text) {
    if (!text) return 0;
    return std::char_traits<char16_t>::length(text);
}

// The character classes follow Unicode rather than the process locale, which is usually plain "C"
// and would make every accented letter unprintable. C.UTF-8 is built into glibc.
class UnicodeClasses {
public:
    // newlocale returns null when the locale can't be had. The object stays usable then, as each
    // test falls back to ASCII ranges.
    UnicodeClasses() : locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr))) {}
    ~UnicodeClasses() {
        if (locale) freelocale(locale);
    }
    // The object owns its locale handle; a copy would free the same handle a second time.
    UnicodeClasses(const UnicodeClasses&) = delete;
    UnicodeClasses& operator=(const UnicodeClasses&) = delete;

    // Takes one unit at a time, so the two surrogates of a character beyond U+FFFF are classified
    // separately, not as the character they form.
    bool isAlnum(char16_t c) const { return locale ? iswalnum_l(wint_t(c), locale) != 0 : isAsciiAlnum(c); }
    bool isDigit(char16_t c) const { return locale ? iswdigit_l(wint_t(c), locale) != 0 : (c >= u'0' && c <= u'9'); }
    bool isPrint(char16_t c) const { return locale ? iswprint_l(wint_t(c), locale) != 0 : (c >= 0x20 && c < 0x7F); }

    static bool isAsciiAlnum(char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    }

private:
    locale_t locale;
};

// Built at the first call and kept until the program ends, so the locale is opened once and not
// for each character tested.
const UnicodeClasses& classes() {
    static const UnicodeClasses instance;
    return instance;
}

// Space, and tab to carriage return (0x09 to 0x0D). The number readers skip these in front of a
// number; trim and trimLeft remove spaces only.
bool isWhite(char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); }

// Three-way comparison shared by compareTo and compareToIgnoreCase (steps for empty texts included).
int compareUnits(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
    if (b.empty()) return a.empty() ? 0 : 1;
    if (a.empty()) return -1;
    // Runs to the longer length with 0 standing in for the missing units. "ab" against "abc" thus
    // meets 0 against 'c' and sorts first, while "ab" followed by a null character equals "ab".
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t x = i < a.size() ? a[i] : 0;
        char16_t y = i < b.size() ? b[i] : 0;
        if (ignoreCase) {
            // Folding to lower case also settles where the signs between 'Z' and 'a' sort: '_'
            // (95) comes before every letter (97 to 122).
            x = toLowerAscii(x);
            y = toLowerAscii(y);
            if (x != y) return int(x) - int(y);
        } else if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

bool sameUnit(char16_t a, char16_t b, bool matchCase) {
    return matchCase ? a == b : toUpperAscii(a) == toUpperAscii(b);
}

// Reads count units from both pointers without any check, so the caller must have made sure that
// both hold that many. A count of 0 matches.
bool sameRange(const char16_t* a, const char16_t* b, size_t count, bool matchCase) {
    for (size_t i = 0; i < count; ++i)
        if (!sameUnit(a[i], b[i], matchCase)) return false;
    return true;
}

// Finds the first match at or after start, or gives -1. An empty needle is never found, a negative
// start means 0, and a start at or past the end finds nothing.
int indexIn(std::u16string_view hay, std::u16string_view needle, int start, bool matchCase) {
    const int64_t len = int64_t(hay.size());
    const int64_t n = int64_t(needle.size());
    if (n == 0 || n > len) return -1;
    if (start < 0) start = 0;
    if (start >= len) return -1;
    // The bound keeps the needle's last unit inside hay, so the reads below need no checks of
    // their own.
    for (int64_t p = start; p + n - 1 < len; ++p) {
        if (!sameUnit(needle[0], hay[p], matchCase)) continue;
        // The needle's two ends are tested before its middle, which drops most false starts after
        // one or two comparisons.
        if (!sameUnit(needle[n - 1], hay[p + n - 1], matchCase)) continue;
        if (n > 2 && !sameRange(needle.data() + 1, hay.data() + p + 1, size_t(n - 2), matchCase)) continue;
        return int(p);
    }
    return -1;
}

// Decimal text of a 64-bit magnitude with an optional minus sign.
std::u16string decimalText(bool negative, uint64_t magnitude) {
    // The largest magnitude, 18446744073709551615, has 20 digits, and a sign makes 21, so 24 units
    // are enough. Digits are filled in from the back, as division yields the last one first.
    char16_t digits[24];
    int pos = 24;
    // The body runs at least once, so that 0 gives "0" and not an empty text.
    do {
        digits[--pos] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) digits[--pos] = u'-';
    return std::u16string(digits + pos, digits + 24);
}

std::u16string signedText(int64_t value) {
    const bool negative = value < 0;
    // The minus is taken in unsigned arithmetic because INT64_MIN has no positive counterpart in
    // int64_t and negating it there would overflow.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    return decimalText(negative, magnitude);
}

// Leading white space, sign and decimal digits, clamped to [minimum, maximum].
int64_t parseInteger(std::u16string_view s, int64_t minimum, int64_t maximum) {
    size_t i = 0;
    while (i < s.size() && isWhite(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    // The largest magnitude allowed on the side of the sign: for 32 bits 2147483648 below zero and
    // 2147483647 above.
    const uint64_t limit = negative ? uint64_t(0) - uint64_t(minimum) : uint64_t(maximum);
    uint64_t value = 0;
    bool clamped = false;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        if (clamped) continue;
        const unsigned digit = s[i] - u'0';
        // Asks whether value * 10 + digit would pass the limit without computing it, as that could
        // overflow. With limit 2147483647 and value 214748364, digit 7 compares with 214748364 and
        // is taken; digit 8 compares with 214748363 and clamps.
        if (value > (limit - digit) / 10) {
            value = limit;
            clamped = true;
        } else {
            value = value * 10 + digit;
        }
    }
    // The minimum is returned as it is, since for 64 bits its magnitude doesn't fit int64_t and
    // could not be negated there.
    if (negative) return value == uint64_t(0) - uint64_t(minimum) ? minimum : -int64_t(value);
    return int64_t(value);
}

}  // namespace

// ---- construction and assignment ----

// No room is reserved up front: short texts live inside the object, and the many texts that are
// built once and never grow would otherwise each carry 100 bytes they do not use.
kelString::kelString() = default;

kelString::kelString(const kelString& other) : text(other.text) {}

// A moved-from std::u16string holds an unspecified value; clearing it guarantees that the source
// is empty afterwards.
kelString::kelString(kelString&& other) noexcept : text(std::move(other.text)) { other.text.clear(); }

// Copies up to the first null character, and a null pointer gives an empty text. The form with a
// count below copies null characters too.
kelString::kelString(const char16_t* value) {
    if (value) text.assign(value);
}

kelString::kelString(const char16_t* value, int32_t count) {
    if (value && count > 0) text.assign(value, size_t(count));
}

kelString::kelString(std::u16string_view value) : text(value) {}

// A null character gives an empty text, not a text of one null unit; append, insert and the
// assignment of a character skip it likewise.
kelString::kelString(char16_t character) {
    if (character) text.push_back(character);
}

kelString::kelString(int value) : kelString() { text = signedText(value); }
kelString::kelString(long value) : kelString() { text = signedText(value); }
kelString::kelString(long long value) : kelString() { text = signedText(value); }
kelString::kelString(unsigned int value) : kelString() { text = decimalText(false, value); }
kelString::kelString(unsigned long value) : kelString() { text = decimalText(false, value); }
kelString::kelString(unsigned long long value) : kelString() { text = decimalText(false, value); }

kelString::kelString(double value, int decimals) : kelString() { setDouble(value, decimals, -1, u' '); }

kelString::~kelString() = default;

kelString& kelString::operator=(const kelString& other) {
    if (this != &other) text.assign(other.text);
    return *this;
}

kelString& kelString::operator=(kelString&& other) noexcept {
    // Without this test a text moved onto itself would be swapped with itself and then cleared.
    if (this != &other) {
        text.swap(other.text);
        other.text.clear();
    }
    return *this;
}

kelString& kelString::operator=(const char16_t* value) {
    assign(value);
    return *this;
}

kelString& kelString::operator=(char16_t character) {
    text.clear();
    if (character) text.push_back(character);
    return *this;
}

void kelString::assign(std::u16string_view value) { text.assign(value.data(), value.size()); }

void kelString::assign(const char16_t* value) {
    if (!value) {
        text.clear();
        return;
    }
    // The source may point into this text, so build the copy before replacing it.
    std::u16string copy(value);
    text.swap(copy);
}

kelString& kelString::fill(char16_t character, int count) {
    // The old text goes even when count is below 1, which leaves the text empty.
    text.clear();
    if (count >= 1) text.assign(size_t(count), character);
    return *this;
}

// ---- access ----

int32_t kelString::length() const { return int32_t(text.size()); }
bool kelString::isEmpty() const { return text.empty(); }
const char16_t* kelString::getBuffer() const { return text.c_str(); }
std::u16string_view kelString::view() const { return text; }

// Outside the text this gives 0, so loops may look one past the end. A null unit inside the text
// reads the same, and length tells the two apart.
char16_t kelString::charAt(int index) const {
    return (index >= 0 && index < length()) ? text[size_t(index)] : char16_t(0);
}

uint32_t kelString::charCodeAt(int index) const { return charAt(index); }

void kelString::setCharAt(int index, char16_t character) {
    if (index >= 0 && index < length()) text[size_t(index)] = character;
}

char16_t kelString::upperCharAt(int index) const { return toUpperChar(charAt(index)); }

int kelString::isLetterOrDigitAt(int index) const {
    return (index >= 0 && index < length() && isLetterOrDigit(text[size_t(index)])) ? 1 : 0;
}

int kelString::isDigitAt(int index) const {
    return (index >= 0 && index < length() && isDigit(text[size_t(index)])) ? 1 : 0;
}

bool kelString::isLetterOrDigit(char16_t c) { return classes().isAlnum(c) || UnicodeClasses::isAsciiAlnum(c); }
bool kelString::isDigit(char16_t c) { return classes().isDigit(c) || (c >= u'0' && c <= u'9'); }
bool kelString::isPrintable(char16_t c) { return classes().isPrint(c); }
char16_t kelString::toUpperChar(char16_t c) { return toUpperAscii(c); }

// ---- comparison ----

int kelString::compareTo(const char16_t* other) const {
    // A null pointer compares as an empty text, here and in the other pointer forms.
    return compareUnits(text, std::u16string_view(other ? other : u""), false);
}
int kelString::compareTo(const kelString& other) const { return compareUnits(text, other.text, false); }
int kelString::compareToIgnoreCase(const char16_t* other) const {
    return compareUnits(text, std::u16string_view(other ? other : u""), true);
}
int kelString::compareToIgnoreCase(const kelString& other) const { return compareUnits(text, other.text, true); }
bool kelString::equalsIgnoreCase(const kelString& other) const {
    // Texts of other lengths differ (names looked up among many mostly do), unless the longer one only
    // goes on with null characters, which the comparison counts as the end of a text.
    const std::u16string_view a = text, b = other.text;
    if (a.size() != b.size()) {
        const std::u16string_view rest = a.size() > b.size() ? a.substr(b.size()) : b.substr(a.size());
        if (rest.find_first_not_of(u'\0') != std::u16string_view::npos) return false;
    }
    return compareToIgnoreCase(other) == 0;
}
bool kelString::equalsIgnoreCase(const char16_t* other) const { return compareToIgnoreCase(other) == 0; }

// ---- search ----

int kelString::indexOf(const char16_t* other, int start, bool matchCase) const {
    return indexIn(text, std::u16string_view(other ? other : u""), start, matchCase);
}

int kelString::indexOf(const kelString& other, int start, bool matchCase) const {
    return indexIn(text, other.text, start, matchCase);
}

// An empty other is never a prefix; endsWith and contains also answer false for it.
bool kelString::startsWith(const kelString& other, bool matchCase) const {
    const size_t n = other.text.size();
    return n != 0 && n <= text.size() && sameRange(text.data(), other.text.data(), n, matchCase);
}

bool kelString::endsWith(const kelString& other, bool matchCase) const {
    const size_t n = other.text.size();
    return n != 0 && n <= text.size() && sameRange(text.data() + text.size() - n, other.text.data(), n, matchCase);
}

bool kelString::contains(const kelString& other, bool matchCase) const {
    const size_t n = other.text.size();
    if (n == 0 || n > text.size()) return false;
    if (n == text.size()) return sameRange(text.data(), other.text.data(), n, matchCase);
    return indexOf(other, 0, matchCase) >= 0;
}

int kelString::findAll(const kelString& other, std::vector<int32_t>& positions, bool matchCase) const {
    positions.clear();
    if (other.text.empty()) return 0;
    // The next search starts one unit after the last hit, not behind it, so overlapping hits are
    // listed: "aa" in "aaa" gives 0 and 1.
    for (int p = indexOf(other, 0, matchCase); p >= 0; p = indexOf(other, p + 1, matchCase)) positions.push_back(p);
    return int(positions.size());
}

// ---- pieces ----

kelString kelString::left(int count) const {
    if (text.empty() || count < 1) return kelString();
    return kelString(text.data(), std::min(count, length()));
}

kelString kelString::right(int count) const {
    if (text.empty() || count < 1) return kelString();
    const int n = std::min(count, length());
    return kelString(text.data() + (length() - n), n);
}

// A negative count, or one past the end, means the rest of the text, while a start outside the
// text gives an empty one. Reading behind an 8-unit mark in a text that is the mark alone has
// start 8 at length 8 and yields empty.
kelString kelString::substring(int start, int count) const {
    if (text.empty() || count == 0 || start < 0 || start >= length()) return kelString();
    const int rest = length() - start;
    const int n = (count < 0 || count > rest) ? rest : count;
    return kelString(text.data() + start, n);
}

// ---- editing ----

kelString& kelString::append(const kelString& other) {
    text.append(other.text);
    return *this;
}

kelString& kelString::append(const char16_t* value) { return appendText(value); }

kelString& kelString::append(char16_t character) {
    if (character) text.push_back(character);
    return *this;
}

kelString& kelString::appendText(const char16_t* value) {
    return appendText(value, int32_t(lengthOf(value)));
}

kelString& kelString::appendText(const char16_t* value, int32_t count) {
    if (value && count > 0) text.append(value, size_t(count));
    return *this;
}

kelString& kelString::insert(int index, char16_t character) {
    if (!character) return *this;
    // Positions are clamped, not refused: below 0 inserts in front, at or past the end appends.
    if (index < 0) index = 0;
    if (index >= length())
        text.push_back(character);
    else
        text.insert(text.begin() + index, character);
    return *this;
}

kelString& kelString::deleteCharAt(int index) {
    if (index >= 0 && index < length()) text.erase(size_t(index), 1);
    return *this;
}

// Replaces every match, ignoring ASCII case. The result grows in a string of its own and is
// swapped in last, so find or replacement may be this very text.
kelString& kelString::replaceAll(const kelString& find, const kelString& replacement) {
    if (find.text.empty() || find.text.size() > text.size()) return *this;
    std::u16string result;
    result.reserve(text.size());
    int from = 0;
    // Searching the original text after each match is the same as searching past the inserted
    // replacement, so a replacement that contains find is never matched again.
    for (int p = indexOf(find, 0, false); p >= 0; p = indexOf(find, from, false)) {
        result.append(text, size_t(from), size_t(p - from));
        result.append(replacement.text);
        from = p + find.length();
    }
    // find isn't empty, so a single match moves from past 0; still 0 means that nothing matched
    // and the text stays as it is.
    if (from == 0) return *this;
    result.append(text, size_t(from), std::u16string::npos);
    text.swap(result);
    return *this;
}

kelString& kelString::trimLeft() {
    // When only spaces are left, nothing is found and the whole text is erased.
    const size_t first = text.find_first_not_of(u' ');
    text.erase(0, first == std::u16string::npos ? text.size() : first);
    return *this;
}

kelString& kelString::trim() {
    const size_t last = text.find_last_not_of(u' ');
    text.erase(last == std::u16string::npos ? 0 : last + 1);
    return trimLeft();
}

// Besides returning the stripped copy, this trims the object itself: " 007 " becomes "007" and the
// result is "7". A text of zeros alone gives an empty result, not "0".
kelString kelString::stripLeadingZeros() {
    trim();
    const size_t first = text.find_first_not_of(u'0');
    kelString result(first == std::u16string::npos ? u"" : text.c_str() + first);
    result.trim();
    return result;
}

// Widens but never cuts: a text already at or over width stays whole, and a width below 1 does
// nothing.
kelString& kelString::padLeft(int width, char16_t character) {
    if (width >= 1 && length() < width) text.insert(0, size_t(width - length()), character);
    return *this;
}

kelString& kelString::padRight(int width, char16_t character) {
    if (width >= 1 && length() < width) text.append(size_t(width - length()), character);
    return *this;
}

kelString& kelString::toUpper() {
    for (auto& c : text) c = toUpperAscii(c);
    return *this;
}

kelString& kelString::toLower() {
    for (auto& c : text) c = toLowerAscii(c);
    return *this;
}

// Lowers the whole text before raising its first unit, so "nEW yORK" becomes "New york".
kelString& kelString::capitalize() {
    if (text.empty()) return *this;
    toLower();
    text[0] = toUpperAscii(text[0]);
    return *this;
}

// ---- splitting ----

void kelString::tokenize(std::vector<kelString>& out, const kelString& delimiters) const {
    out.clear();
    if (delimiters.text.empty()) {
        out.push_back(*this);
        return;
    }
    auto isDelimiter = [&](char16_t c) { return delimiters.text.find(c) != std::u16string::npos; };
    kelString token;
    size_t i = 0;
    while (i < text.size()) {
        if (isDelimiter(text[i])) {
            out.push_back(token);
            token.text.clear();
            while (i < text.size() && isDelimiter(text[i])) ++i;
        } else {
            token.text.push_back(text[i++]);
        }
    }
    if (!token.text.empty()) out.push_back(token);
}

// The separator is matched as a whole, ignoring ASCII case, and empty pieces are kept: "a,,b,"
// gives "a", "", "b" and "". An empty text gives no pieces, unless the separator is empty too.
void kelString::split(std::vector<kelString>& out, const kelString& separator) const {
    out.clear();
    if (separator.text.empty()) {
        out.push_back(*this);
        return;
    }
    if (text.empty()) return;
    std::vector<int32_t> hits;
    if (findAll(separator, hits, false) == 0) {
        out.push_back(*this);
        return;
    }
    out.push_back(left(hits[0]));
    for (size_t k = 0; k < hits.size(); ++k) {
        const int from = hits[k] + separator.length();
        const int to = k + 1 < hits.size() ? hits[k + 1] : length();
        out.push_back(from < to ? kelString(text.data() + from, to - from) : kelString());
    }
}

// ---- numbers ----

int32_t kelString::toInt() const { return int32_t(parseInteger(text, INT32_MIN, INT32_MAX)); }
int32_t kelString::toLong() const { return toInt(); }
int64_t kelString::toInt64() const { return parseInteger(text, INT64_MIN, INT64_MAX); }

double kelString::toDouble() const {
    // Only plain decimal notation is read (no "inf", "nan" or hexadecimal), so that typed amounts
    // can never become infinite or not-a-number.
    size_t i = 0;
    while (i < text.size() && isWhite(text[i])) ++i;
    bool negative = false;
    // The sign is kept apart and applied at the end, because from_chars does not accept a leading
    // '+'.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    std::string ascii;
    auto isDigitUnit = [&](size_t k) { return k < text.size() && text[k] >= u'0' && text[k] <= u'9'; };
    size_t digits = 0;
    while (isDigitUnit(i)) ascii.push_back(char(text[i++])), ++digits;
    if (i < text.size() && text[i] == u'.') {
        ascii.push_back('.');
        ++i;
        while (isDigitUnit(i)) ascii.push_back(char(text[i++])), ++digits;
    }
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "." or a bare
    // sign is 0. A comma ends the number: "1,234.5" reads as 1.
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        size_t k = i + 1;
        if (k < text.size() && (text[k] == u'+' || text[k] == u'-')) ++k;
        // The exponent is taken only when a digit follows it; otherwise the 'e' is treated as
        // trailing text and "5e" reads as 5.
        if (isDigitUnit(k)) {
            ascii.push_back('e');
            for (size_t m = i + 1; m < k; ++m) ascii.push_back(char(text[m]));
            while (isDigitUnit(k)) ascii.push_back(char(text[k++]));
        }
    }
    double value = 0.0;
    // from_chars always expects a '.', whatever the process locale, so a locale with a decimal
    // comma can't change what is read.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Beyond what a double holds (1e400, or 1e-400) the text is unreadable like any other: 0, never
    // an infinity that would be stored as "inf" and read back as 0 anyway.
    if (error != std::errc() || !std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

kelString& kelString::setInt(int32_t value, int width, char16_t pad) {
    text = signedText(value);
    // The sign is part of the text being padded: -5 at width 4 with pad '0' gives "00-5".
    return padLeft(width, pad);
}

kelString& kelString::setLong(int32_t value, int width, char16_t pad) { return setInt(value, width, pad); }

kelString& kelString::setInt64(int64_t value, int width, char16_t pad) {
    text = signedText(value);
    return padLeft(width, pad);
}

kelString& kelString::setDouble(double value, int decimals, int width, char16_t pad) {
    char16_t fmt[8] = u"%f";
    if (decimals >= 0) {
        fmt[1] = u'.';
        // The number of decimals is written as one digit, so it is capped at 6; 2 decimals make
        // the format "%.2f".
        fmt[2] = char16_t(u'0' + std::min(decimals, 6));
        fmt[3] = u'f';
        fmt[4] = 0;
    }
    // The value is rounded by roundDecimal before it is formatted, so that ties follow the rule
    // for money and not that of the formatter.
    const double rounded = roundDecimal(value, std::max(decimals, 0));
    // Fixed notation of a double never exceeds about 330 units plus the decimals.
    char16_t buffer[400];
    const int32_t n = formatToBuffer(buffer, fmt, rounded);
    text.assign(buffer, size_t(n));
    return padLeft(width, pad);
}

// ---- formatting ----

kelString& kelString::formatPacked(const char16_t* fmt, const kelFormatArg* args, int32_t argCount) {
    // A null or empty format leaves the text as it was; it does not clear it.
    if (!fmt || !*fmt) return *this;
    // The result is built outside the text, so an argument that points into this text can still be
    // read while it is formatted.
    char16_t buffer[maxFormattedLength + 1];
    const int32_t n = formatArgs(buffer, maxFormattedLength + 1, fmt, args, argCount);
    text.assign(buffer, size_t(n));
    return *this;
}

// '#' takes the next digit and '*' the next unit of any kind; other mask units stand as they are
// and use up no text. Mask "##-##" over "1a23" takes 1, skips a, takes 2, passes the dash, takes 3
// and gives "12-3 ". Places left unfilled stay spaces, and text beyond the mask is dropped.
kelString& kelString::formatWithMask(const kelString& mask) {
    std::u16string result = mask.text;
    for (auto& c : result)
        if (c == u'#' || c == u'*') c = u' ';
    size_t i = 0, j = 0;
    while (j < text.size() && i < mask.text.size()) {
        const char16_t m = mask.text[i];
        if (m == u'#') {
            if (isDigit(text[j])) result[i++] = text[j];
            // Moves on even when the unit was no digit, which is how signs typed between digits
            // are skipped while the mask waits at its '#'.
            ++j;
        } else if (m == u'*') {
            result[i++] = text[j++];
        } else {
            ++i;
        }
    }
    text.swap(result);
    return *this;
}

// ---- UTF-8 ----

kelString& kelString::setUtf8(const char* utf8) {
    text = utf8ToWide(utf8);
    return *this;
}

kelString& kelString::setUtf8(std::string_view utf8) {
    text = utf8ToWide(utf8);
    return *this;
}

// Returns a new string by value, so a pointer taken from its c_str() lasts only as long as that
// string is kept.
std::string kelString::toUtf8() const { return wideToUtf8(std::u16string_view(text)); }

kelString kelString::fromUtf8(const char* utf8) {
    kelString result;
    result.setUtf8(utf8);
    return result;
}

kelString kelString::fromUtf8(std::string_view utf8) {
    kelString result;
    result.setUtf8(utf8);
    return result;
}

// ---- concatenation ----

kelString operator+(const kelString& a, const kelString& b) { return kelString(a).append(b); }
kelString operator+(const kelString& a, const char16_t* b) { return kelString(a).append(b); }
kelString operator+(const kelString& a, char16_t b) { return kelString(a).append(b); }
kelString operator+(const char16_t* a, const kelString& b) { return kelString(a).append(b); }
kelString operator+(char16_t a, const kelString& b) { return kelString(a).append(b); }

std::ostream& operator<<(std::ostream& out, const kelString& value) { return out << value.toUtf8(); }
