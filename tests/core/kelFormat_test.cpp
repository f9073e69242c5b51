/*
 * Checks how numbers become text and text becomes numbers, then how the printf-like format() and
 * the digit masks build strings. Most tests walk a table of inputs with the exact text or value
 * expected, so a new case is one more row. The same rounding rules show up in several tables: ties
 * go away from zero, and a result that rounds to zero carries no minus sign. Bad or missing input
 * has a defined result throughout, such as 0 for unreadable text, and the last tests pin where
 * long output is cut.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/kelFormat.h"
#include "core/kelString.h"

// The value is scaled by the power of ten first, and that double product decides the tie: 1.005 *
// 100 is just under 100.5, so it gives 1.0. With zero or negative decimals the value comes back
// unrounded, as both 7.77 rows show.
TEST(roundDecimal, RoundsTheDoubleProductHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {2.675, 2, 2.68},  // 267.49999999999997 + 0.5 floors to 268
        {1.005, 2, 1.0},   // 100.49999999999999: not a half
        {0.005, 2, 0.01},  {-0.005, 2, -0.01}, {2.5, 1, 2.5},  {-2.345, 2, -2.35},
        {0.125, 2, 0.13},  {-0.125, 2, -0.13}, {7.77, 0, 7.77}, {7.77, -3, 7.77},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundDecimal(c.value, c.decimals), c.expected) << c.value;
    const double zero = roundDecimal(-0.004, 2);
    EXPECT_EQ(zero, 0.0);
    // -0.0 equals 0.0, so the comparison above would pass for a negative zero; the sign bit has to
    // be checked by itself.
    EXPECT_FALSE(std::signbit(zero));
    EXPECT_TRUE(std::isnan(roundDecimal(std::nan(""), 2)));
}

// At most six decimals are kept, so 2.1234567 becomes 2.123457 and -0.0000001 becomes a plain 0.
// NaN and infinity also give 0.
TEST(formatQuantity, KeepsTheFractionAndDropsTrailingZeros) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1500.75, "1500.75"}, {12.5, "12.5"}, {15.0, "15"},         {0.75, "0.75"},  {-0.25, "-0.25"},
        {1234.5, "1234.5"},   {0.0, "0"},     {-0.0000001, "0"},    {2.1234567, "2.123457"},
        {std::nan(""), "0"},  {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatQuantity(c.value).toUtf8(), c.expected) << c.value;
}

// Here zero decimals does round, unlike roundDecimal: 2.5 gives 3 and -2.5 gives -3. A decimals
// count of -1 gives six places, and 1.23456789 asked for with 8 also comes out with six.
TEST(kelStringNumbers, AmountsAndRealsAsText) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, 2, "0.00"},          {-0.004, 2, "0.00"},        {-0.0, 2, "0.00"},
        {1234.5, 2, "1234.50"},    {-2.345, 2, "-2.35"},       {0.005, 2, "0.01"},
        {-0.005, 2, "-0.01"},      {12.0, 0, "12"},            {2.5, 0, "3"},
        {-2.5, 0, "-3"},           {0.5, 0, "1"},              {1.0, -1, "1.000000"},
        {1.23456789, 8, "1.234568"}, {2.675, 2, "2.68"},       {1.005, 2, "1.00"},
        {123456789012.34, 2, "123456789012.34"}, {-1e-9, -1, "0.000000"}, {99.995, 2, "100.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(kelString(c.value, c.decimals).toUtf8(), c.expected) << c.value;
    // The arguments after the value are decimals, width and fill: "3.5" has three characters, so
    // three stars bring it to six.
    EXPECT_EQ(kelString().setDouble(3.5, 1, 6, u'*').toUtf8(), "***3.5");
}

TEST(kelStringNumbers, IntegersAsText) {
    // The minimum is written as a subtraction because 2147483648 does not fit an int32_t before
    // the minus is applied.
    EXPECT_EQ(kelString(int32_t(-2147483647 - 1)).toUtf8(), "-2147483648");
    EXPECT_EQ(kelString(int64_t(INT64_MIN)).toUtf8(), "-9223372036854775808");
    // This is above the largest int32_t, so passing it through a signed 32-bit type would print a
    // negative number.
    EXPECT_EQ(kelString(4000000000u).toUtf8(), "4000000000");
    // A literal 0 can also convert to a null pointer; this pins that it is taken as a number.
    EXPECT_EQ(kelString(0).toUtf8(), "0");
    struct Case {
        int32_t value;
        int width;
        const char* expected;
    };
    // The fill goes in front of the sign, so -5 at width 4 is "00-5", whereas format's %05d puts
    // zeros after it. Width is a minimum: 123 at width 2 is not cut, and -1 pads nothing.
    const Case cases[] = {{5, 2, "05"}, {-5, 4, "00-5"}, {123, 2, "123"}, {42, -1, "42"}};
    for (const auto& c : cases) {
        EXPECT_EQ(kelString().setInt(c.value, c.width, u'0').toUtf8(), c.expected);
        EXPECT_EQ(kelString().setLong(c.value, c.width, u'0').toUtf8(), c.expected);
    }
}

// Leading spaces, tabs and line feeds are skipped, then one sign is accepted with the digits
// directly behind it, which is why "- 3" reads as 0. Values out of range stop at the type's limit
// instead of wrapping.
TEST(kelStringNumbers, ParsingStopsAtTheFirstForeignCharacter) {
    struct Case {
        const char16_t* text;
        int32_t asInt;
        int64_t asInt64;
    };
    const Case cases[] = {
        {u"42abc", 42, 42},
        {u"  -7", -7, -7},
        {u"abc", 0, 0},
        {u"", 0, 0},
        {u"+12", 12, 12},
        {u"- 3", 0, 0},
        {u"99999999999", 2147483647, 99999999999},
        {u"-99999999999", -2147483647 - 1, -99999999999},
        {u"-2147483648", -2147483647 - 1, -2147483648LL},
        {u"99999999999999999999", 2147483647, INT64_MAX},
        {u"-99999999999999999999", -2147483647 - 1, INT64_MIN},
        {u"\t\n12", 12, 12},
    };
    for (const auto& c : cases) {
        const kelString s(c.text);
        EXPECT_EQ(s.toInt(), c.asInt) << s;
        // toLong is held to the same 32-bit expectations as toInt, so 99999999999 gives 2147483647
        // even where long has 64 bits.
        EXPECT_EQ(s.toLong(), c.asInt) << s;
        EXPECT_EQ(s.toInt64(), c.asInt64) << s;
    }
    struct Real {
        const char16_t* text;
        double expected;
    };
    // An exponent counts only when digits follow it, so "2e+" is 2 while "1e-2x" is 0.01. The
    // decimal sign is a point: "1,5" stops at the comma and gives 1.
    const Real reals[] = {
        {u"3.5e2", 350.0}, {u"1,5", 1.0},   {u"  -0.25", -0.25}, {u".5", 0.5},     {u"5.", 5.0},
        {u"2e", 2.0},      {u"2e+", 2.0},   {u"1e-2x", 0.01},   {u"abc", 0.0},    {u".", 0.0},
        {u"inf", 0.0},     {u"nan", 0.0},   {u"0x10", 0.0},     {u"1e-400", 0.0}, {u"12.345", 12.345},
    };
    for (const auto& r : reals) EXPECT_DOUBLE_EQ(kelString(r.text).toDouble(), r.expected) << kelString(r.text);
    // Beyond a double's range a number is unreadable like any other text: 0, never an infinity.
    const char16_t* outOfRange[] = {u"1e400", u"-1e400", u"1e99999999999999999999", u"9e9223372036854775807",
                                    u"1e-9223372036854775808"};
    // The exponents reach and pass the limits of int64_t, so a reader that let its exponent
    // counter wrap could return a nonzero number here.
    for (const char16_t* text : outOfRange) EXPECT_EQ(kelString(text).toDouble(), 0.0) << kelString(text);
}

// The argument's own type is known to format(), so a mismatch converts instead of misreading
// memory: %d of 3.9 gives 3, %s of 12 gives "12" and %f of the text "2.5" gives 2.500000. Wide
// text, UTF-8 text and kelString can be mixed as arguments.
TEST(kelStringFormat, DirectivesTheProgramUses) {
    struct Case {
        kelString got;
        const char* expected;
    };
    const kelString table(u"items");
    // Fixed decimals round the exact binary value, so %.2f of 2.675 is 2.67 although
    // kelString(2.675, 2) gives 2.68. True ties go away from zero: 0.5 gives 1 and 2.5 gives 3. An
    // unknown directive is copied as text, and a directive without an argument prints nothing.
    const Case cases[] = {
        {kelString().format(u"%04d%02d%02d", 2024, 3, 7), "20240307"},
        {kelString().format(u"%02d/%02d/%04d  %02d:%02d:%02d:%03d", 1, 2, 2023, 4, 5, 6, 7),
         "01/02/2023  04:05:06:007"},
        {kelString().format(u"ALTER TABLE %s add %s %s(%d)", table, u"name", "varchar", 40),
         "ALTER TABLE items add name varchar(40)"},
        {kelString().format(u"%s=%s\n", u"key", u"value"), "key=value\n"},
        {kelString().format(u"%ld", 12L), "12"},
        {kelString().format(u"%f", 1.5), "1.500000"},
        {kelString().format(u"%.2f", 2.675), "2.67"},  // exact value 2.67499999...
        {kelString().format(u"%.0f", 0.5), "1"},
        {kelString().format(u"%.0f", 1.5), "2"},
        {kelString().format(u"%.0f", 2.5), "3"},
        {kelString().format(u"%.1f", 0.25), "0.3"},
        {kelString().format(u"%.1f", -0.25), "-0.3"},
        {kelString().format(u"%.2f", -0.001), "0.00"},
        {kelString().format(u"%0.0f", 1234.5), "1235"},
        {kelString().format(u"%0.02f", 9.995), "9.99"},
        {kelString().format(u"[%5d|%-5d|%+d|% d|%05d]", 42, 42, 42, 42, -42), "[   42|42   |+42| 42|-0042]"},
        {kelString().format(u"%x %X %#x %o %u", 255, 255, 255, 8, 7u), "ff FF 0xff 10 7"},
        {kelString().format(u"%x %u", -1, int8_t(-1)), "ffffffff 255"},
        {kelString().format(u"%.3d|%.0d|%3.2d", 7, 0, 5), "007|| 05"},
        {kelString().format(u"%*d|%-*d|%.*f", 4, 7, 3, 8, 1, 0.25), "   7|8  |0.3"},
        // The most negative width asks for a left-aligned field as wide as the output allows.
        {kelString().format(u"%*d|", INT64_MIN, 5).left(3), "5  "},
        {kelString().format(u"%c%c%C", u'o', 'k', u"!"), "ok!"},
        {kelString().format(u"%.3s|%5s|%-4s|", u"abcdef", u"ab", u"ab"), "abc|   ab|ab  |"},
        {kelString().format(u"%e|%.2E|%g|%g|%g|%G", 1234.5, 0.000125, 0.0001, 1e-5, 123456789.0, 2.5e20),
         "1.234500e+03|1.25E-04|0.0001|1e-05|1.23457e+08|2.5E+20"},
        {kelString().format(u"%g|%#g|%.0e", 100.0, 1.0, 25.0), "100|1.00000|3e+01"},
        // No number text reads "inf" or "nan": such values show as the 0 they would read back as.
        {kelString().format(u"%f|%F|%5.1f|%g", std::nan(""), -HUGE_VAL, HUGE_VAL, HUGE_VAL), "0.000000|0.000000|  0.0|0"},
        {kelString(HUGE_VAL, 2), "0.00"},
        {kelString(1e308, 2).left(4), "1000"},
        {kelString().format(u"100%% %d%%", 5), "100% 5%"},
        {kelString().format(u"%d %s %f", 3.9, 12, u"2.5"), "3 12 2.500000"},
        {kelString().format(u"%k|%", 1), "%k|%"},
        {kelString().format(u"%d and %d", 1), "1 and "},
        {kelString().format(u"%s", "caf\xc3\xa9"), "café"},
        {kelString().format(u"%I64d %lld %zu", int64_t(1) << 40, 5LL, size_t(6)), "1099511627776 5 6"},
        {kelString().format(u"%.20f", 0.1), "0.10000000000000000555"},
        {kelString().format(u"%.0f", 1e300).left(4), "1000"},
        {kelString().format(u"%.3f", 5e-324), "0.000"},
    };
    // The texts were already formatted while the table was built; this loop just compares them.
    for (const auto& c : cases) EXPECT_EQ(c.got.toUtf8(), c.expected);
}

TEST(kelStringFormat, EmptyFormatLeavesTheTextAlone) {
    kelString s(u"kept");
    s.format(u"");
    EXPECT_EQ(s.toUtf8(), "kept");
    // The cast gives the null the type of a char16_t format string. The unused argument must not
    // matter either.
    s.format(static_cast<const char16_t*>(nullptr), 5);
    EXPECT_EQ(s.toUtf8(), "kept");
    s.format(kelString(u"%d-%d"), 1, 2);
    EXPECT_EQ(s.toUtf8(), "1-2");
}

TEST(kelStringFormat, OutputIsCutAtTheBufferLimit) {
    kelString big;
    // The fill has to be longer than maxFormattedLength, or nothing would be cut and the length
    // check would fail.
    big.fill(u'x', 9000);
    kelString s;
    s.format(u"%s", big);
    EXPECT_EQ(s.length(), kelString::maxFormattedLength);

    char16_t buffer[8];
    // Filling with a visible character makes a terminator that was not written show up in the
    // checks below.
    for (auto& c : buffer) c = u'#';
    // Eight places hold seven characters and the terminator, so "abcdef12345" ends after the first
    // 1. The result counts what was written, not the length the whole text would have had.
    EXPECT_EQ(formatToBuffer(buffer, u"%s%d", u"abcdef", 12345), 7);
    EXPECT_EQ(std::u16string(buffer), u"abcdef1");
    // With room for one character the terminator takes it, which leaves an empty text and a count
    // of 0.
    EXPECT_EQ(formatToBuffer(buffer, 1, u"abc"), 0);
    EXPECT_EQ(buffer[0], u'\0');
    // A width larger than the buffer is cut, not written past it.
    EXPECT_EQ(formatToBuffer(buffer, u"%100000d", 1), 7);
}

TEST(kelStringFormat, MasksTakeDigitsAndCharacters) {
    struct Case {
        const char16_t* value;
        const char16_t* mask;
        const char* expected;
    };
    // A # takes the next digit and skips other characters, so "ab12" in "#-#" gives "1-2"; a *
    // takes letters or digits as they come. When the value runs out, the places become spaces and
    // the mask's own characters still appear. Surplus digits are dropped.
    const Case cases[] = {
        {u"5551234567", u"(###) ###-####", "(555) 123-4567"},
        {u"555-123-4567", u"(###) ###-####", "(555) 123-4567"},
        {u"555", u"(###) ###-####", "(555)    -    "},
        {u"55512345678901", u"(###) ###-####", "(555) 123-4567"},
        {u"1234", u"**/**", "12/34"},
        {u"", u"**/**", "  /  "},
        {u"ab12", u"#-#", "1-2"},
        {u"abc", u"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(kelString(c.value).formatWithMask(c.mask).toUtf8(), c.expected);
}
