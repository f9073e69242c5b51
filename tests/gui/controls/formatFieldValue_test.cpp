/*
 * Runs a table of stored texts through formatFieldValue and compares each result, as UTF-8, with
 * the text a field should show; the kind number picks the rule, and a row may set a mask or
 * decimals that its kind must ignore.
 */
#include <gtest/gtest.h>

#include "gui/controls/formatFieldValue.h"

TEST(FormatFieldValue, EachInputKindShowsItsDisplayForm) {
    struct Case {
        const char16_t* value;
        int32_t kind;
        // Kind 16 punctuates its digits with this empty, while kind 99 leaves "x<y>" alone despite
        // "##".
        const char16_t* mask;
        // Kind 6 cuts or pads to this count, so "7" with 3 gives "7.000"; kind 18 given 5 still
        // shows "12.34".
        int32_t decimals;
        const char* shown;
    };
    const Case cases[] = {
        // Amounts: always two places, cut rather than rounded.
        {u"12", 18, u"", 0, "12.00"},
        {u"12.5", 18, u"", 0, "12.50"},
        {u"12.345", 18, u"", 5, "12.34"},
        {u".5", 18, u"", 0, ".50"},
        {u"12.", 18, u"", 0, "12.00"},
        {u"-3.999", 18, u"", 0, "-3.99"},
        // Numbers: the given places.
        {u"12.99", 6, u"", 0, "12"},
        {u"7", 6, u"", 3, "7.000"},
        {u"1.23456", 6, u"", 2, "1.23"},
        {u"1.2", 6, u"", 4, "1.2000"},
        // Dates, stamps and times.
        {u"20250307", 7, u"", 0, "03/07/2025"},
        {u"20250307090504", 8, u"", 0, "03/07/2025-09:05:04"},
        {u"20250307090504032", 20, u"", 0, "03/07/2025-09:05:04"},
        {u"0905", 19, u"", 0, "09:05"},
        // Masks.
        {u"5551234567", 16, u"", 0, "(555) 123-4567"},
        {u"12345", 3, u"##-###", 0, "12-345"},
        {u"abcd", 15, u"", 0, "****"},
        {u"", 15, u"", 0, ""},
        // Anything else is shown as stored.
        {u"12.345", 1, u"", 2, "12.345"},
        {u"x<y>", 99, u"##", 2, "x<y>"},
    };
    for (const auto& c : cases) {
        // All rows share one expectation, so the trace tells which row failed.
        SCOPED_TRACE(kelString(c.value).toUtf8() + " kind " + std::to_string(c.kind));
        EXPECT_EQ(formatFieldValue(kelString(c.value), c.kind, kelString(c.mask), 9, c.decimals).toUtf8(),
                  c.shown);
    }
}
