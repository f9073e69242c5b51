/*
 * Turns a stored cell text into the text shown, by its value kind. Amounts go through money, which
 * pads a plain value such as "7.5" as text and converts only the others to a number for rounding;
 * a text that is no number comes back unchanged.
 */
#include "app/reports/viewer/ReportCellText.h"

#include "core/kelDateTime.h"
#include "gui/controls/formatFieldValue.h"

namespace {

// An optional minus, digits, and at most two decimals after a point.
bool isShortDecimal(const kelString& text) {
    int32_t i = text.charAt(0) == u'-' ? 1 : 0;
    const int32_t start = i;
    while (i < text.length() && text.isDigitAt(i))
        ++i;
    // A digit is required before the point, so ".5" does not count as short and is left to the
    // rounding in money.
    if (i == start) return false;
    if (i == text.length()) return true;
    if (text.charAt(i) != u'.') return false;
    const int32_t point = i++;
    while (i < text.length() && text.isDigitAt(i))
        ++i;
    // For "12.345" the point is at 2 and i ends at 6, which makes three decimals and so false.
    return i == text.length() && i - point - 1 <= 2;
}

// A number as the database prints one: sign, digits, point, exponent.
bool isNumber(const kelString& text) {
    // The characters are checked, not their order; the flag keeps out texts without a digit, such
    // as "-" or "E".
    bool digit = false;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u'-' && c != u'+' && c != u'.' && c != u'e' && c != u'E')
            return false;
    }
    return digit;
}

kelString money(const kelString& value) {
    if (value.isEmpty()) return value;
    // By padding alone "7" becomes "7.00" and "-3.5" becomes "-3.50".
    if (isShortDecimal(value)) {
        kelString whole = value;
        kelString fraction;
        const int32_t point = value.indexOf(u".", 0, true);
        if (point >= 0) {
            whole = value.left(point);
            fraction = value.substring(point + 1, value.length() - point - 1);
        }
        fraction.padRight(2, u'0');
        return whole.append(u'.').append(fraction);
    }
    if (!isNumber(value)) return value;
    // Longer values are rounded: "12.348" becomes "12.35".
    return kelString(value.toDouble(), 2);
}

} // namespace

kelString ReportCellText(const kelString& value, int32_t valueKind) {
    switch (valueKind) {
    case 6:
    case 18:
        return money(value);
    case 7:
        // YYYYMMDD texts sort by day, so whatever sorts up to 19000101 counts as no date.
        if (value.isEmpty() || value.compareToIgnoreCase(u"19000101") <= 0) return kelString();
        return formatTextDate(value);
    default:
        return formatFieldValue(value, valueKind, kelString(), 9, 2);
    }
}
