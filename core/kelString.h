// kelString, the one text type of the program: UTF-16 in char16_t (literals u"..."), contiguous and
// zero-terminated. Its ordinary equality and key order ignore the case of A-Z only; compareTo is exact.
// Number text, printf-style formatting and UTF-8 are here too (rounding policy: core/kelFormat.h).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/kelFormat.h"
#include "core/kelObject.h"
#include "core/kelUtf8.h"

class kelString : public kelObject {
public:
    // The longest text that format produces (its buffer holds one more unit for the zero).
    static constexpr int32_t maxFormattedLength = 8095;

    // Construction and assignment. A null text is an empty one; the zero character gives empty.
    kelString();
    kelString(const kelString& other);
    kelString(kelString&& other) noexcept;
    kelString(const char16_t* text);
    kelString(const char16_t* text, int32_t count);  // count units of text (no zero needed)
    explicit kelString(std::u16string_view text);
    explicit kelString(char16_t character);
    // Decimal text of an integer, '-' before negatives, no padding.
    explicit kelString(int value);
    explicit kelString(long value);
    explicit kelString(long long value);
    explicit kelString(unsigned int value);
    explicit kelString(unsigned long value);
    explicit kelString(unsigned long long value);
    kelString(char) = delete;  // a narrow character would silently become its code number
    // Fixed notation with decimals decimals (at most 6; negative means the default of 6), after
    // roundDecimal. This is how every amount is stored: kelString(x, 2).
    kelString(double value, int decimals);
    ~kelString() override;

    kelString& operator=(const kelString& other);
    kelString& operator=(kelString&& other) noexcept;
    kelString& operator=(const char16_t* text);
    kelString& operator=(char16_t character);
    kelString& operator=(int) = delete;  // catches s = 5 and s = 'a', which would store one character
    void assign(const char16_t* text);
    // The units of text in place of these, in the room this text already has.
    void assign(std::u16string_view text);
    kelString& fill(char16_t character, int count);

    // Access. Positions are 0-based code units; outside the text the answer is 0.
    int32_t length() const;
    bool isEmpty() const;
    // Never null; valid until the next change of this text.
    const char16_t* getBuffer() const;
    std::u16string_view view() const;
    char16_t charAt(int index) const;
    uint32_t charCodeAt(int index) const;
    void setCharAt(int index, char16_t character);
    char16_t upperCharAt(int index) const;
    int isLetterOrDigitAt(int index) const;
    int isDigitAt(int index) const;
    static bool isLetterOrDigit(char16_t character);
    static bool isDigit(char16_t character);
    static bool isPrintable(char16_t character);
    static char16_t toUpperChar(char16_t character);

    // Comparison. compareTo is exact (-1, 0, 1); the IgnoreCase forms fold A-Z to a-z, so '_' sorts
    // before 'a'.
    int compareTo(const char16_t* text) const;
    int compareTo(const kelString& other) const;
    int compareToIgnoreCase(const char16_t* text) const;
    int compareToIgnoreCase(const kelString& other) const;
    bool equalsIgnoreCase(const kelString& other) const;
    bool equalsIgnoreCase(const char16_t* text) const;
    // The key order of maps keyed by text (kelHashMap).
    struct LessIgnoreCase {
        bool operator()(const kelString& a, const kelString& b) const { return a.compareToIgnoreCase(b) < 0; }
    };

    // Search; with matchCase false units are compared by their upper-case forms (a-z only).
    int indexOf(const char16_t* text, int start, bool matchCase) const;
    int indexOf(const kelString& text, int start, bool matchCase) const;
    bool startsWith(const kelString& text, bool matchCase) const;
    bool endsWith(const kelString& text, bool matchCase) const;
    bool contains(const kelString& text, bool matchCase) const;
    int findAll(const kelString& text, std::vector<int32_t>& positions, bool matchCase) const;

    // Pieces; this stays unchanged.
    kelString left(int count) const;
    kelString right(int count) const;
    kelString substring(int start, int count) const;

    // In-place editing; each returns this.
    kelString& append(const kelString& other);
    kelString& append(const char16_t* text);
    kelString& append(char16_t character);
    kelString& appendText(const char16_t* text);
    kelString& appendText(const char16_t* text, int32_t count);
    kelString& operator+=(const kelString& other) { return append(other); }
    kelString& operator+=(const char16_t* text) { return append(text); }
    kelString& operator+=(char16_t character) { return append(character); }
    kelString& insert(int index, char16_t character);
    kelString& deleteCharAt(int index);
    kelString& replaceAll(const kelString& find, const kelString& replacement);
    kelString& trimLeft();
    kelString& trim();
    // Trims this in place and answers a trimmed copy without leading '0's.
    kelString stripLeadingZeros();
    kelString& padLeft(int width, char16_t character);
    kelString& padRight(int width, char16_t character);
    kelString& toUpper();
    kelString& toLower();
    kelString& capitalize();

    // Splitting; out is cleared first. tokenize splits at any of the delimiter characters (a run counts
    // as one); split splits at every occurrence of the separator text, found ignoring case, and keeps
    // empty fields.
    void tokenize(std::vector<kelString>& out, const kelString& delimiters) const;
    void split(std::vector<kelString>& out, const kelString& separator) const;

    // Numbers from text: leading white space, a sign, digits; parsing stops at the first other
    // character, an empty or non-numeric text gives 0, out-of-range integers are clamped.
    int32_t toInt() const;
    int32_t toLong() const;
    int64_t toInt64() const;
    double toDouble() const;

    // Numbers to text; a width of -1 means no padding (the pad goes before any sign: -5 in 4 is
    // "00-5").
    kelString& setInt(int32_t value, int width = -1, char16_t pad = u' ');
    kelString& setLong(int32_t value, int width = -1, char16_t pad = u' ');
    kelString& setInt64(int64_t value, int width = -1, char16_t pad = u' ');
    kelString& setDouble(double value, int decimals, int width = -1, char16_t pad = u' ');

    // printf-style formatting (see core/kelFormat.h for the directives); the text becomes the output,
    // cut at maxFormattedLength. A null or empty format leaves this unchanged.
    template <typename... Args>
    kelString& format(const char16_t* fmt, const Args&... args) {
        const std::array<kelFormatArg, sizeof...(Args)> packed{kelFormatArg(args)...};
        return formatPacked(fmt, packed.data(), static_cast<int32_t>(packed.size()));
    }
    template <typename... Args>
    kelString& format(const kelString& fmt, const Args&... args) {
        return format(fmt.getBuffer(), args...);
    }
    kelString& formatPacked(const char16_t* fmt, const kelFormatArg* args, int32_t argCount);
    // '#' takes one digit of this value (other value characters are skipped), '*' takes any one
    // character, every other mask character stays as it is; unfilled places are spaces.
    kelString& formatWithMask(const kelString& mask);

    // UTF-8. Input stops at the first zero byte; invalid sequences become U+FFFD.
    kelString& setUtf8(const char* utf8);
    kelString& setUtf8(std::string_view utf8);
    std::string toUtf8() const;
    static kelString fromUtf8(const char* utf8);
    static kelString fromUtf8(std::string_view utf8);

private:
    std::u16string text;
};

// Concatenation; an empty, null or zero-character operand adds nothing.
kelString operator+(const kelString& a, const kelString& b);
kelString operator+(const kelString& a, const char16_t* b);
kelString operator+(const kelString& a, char16_t b);
kelString operator+(const char16_t* a, const kelString& b);
kelString operator+(char16_t a, const kelString& b);

// Writes the text as UTF-8 (for logs and test messages).
std::ostream& operator<<(std::ostream& out, const kelString& text);
