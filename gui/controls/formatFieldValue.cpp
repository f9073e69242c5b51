/*
 * Chooses the formatting of a stored text by its input kind and returns a new text. Numbers and
 * amounts are handled as characters and never converted, so long values lose no digits to floating
 * point. A kind without a case comes back as it is.
 */
#include "gui/controls/formatFieldValue.h"

#include "core/kelDateTime.h"

namespace {

// Numbers and amounts are cut, never rounded: a printout must not show more than was stored.
kelString withDecimals(const kelString& value, bool amount, int32_t decimals) {
    kelString whole = value;
    // These zeros serve a value without a point: "5" gives "5.00" as an amount and "5.0" as a
    // number with one decimal.
    kelString fraction(u"00");
    const int dot = value.indexOf(u".", 0, true);
    if (dot >= 0) {
        whole = value.left(dot);
        fraction = value.substring(dot + 1, value.length() - dot - 1);
    }
    if (amount) {
        if (fraction.length() < 3)
            fraction.padRight(2, u'0');
        else
            fraction = fraction.left(2);
    } else if (decimals < 1) {
        fraction = kelString();
    } else if (fraction.length() > decimals) {
        fraction = fraction.left(decimals);
    } else {
        fraction.padRight(decimals, u'0');
    }
    if (!fraction.isEmpty()) whole.append(u'.').append(fraction);
    return whole;
}

} // namespace

kelString formatFieldValue(const kelString& value, int32_t inputKind, const kelString& mask, int32_t unused,
                           int32_t decimals) {
    switch (inputKind) {
    case 7:
        return formatTextDate(value);
    case 8:
    case 20:
        return formatTextTimestamp(value);
    case 19:
        return formatTextTime(value);
    case 3: {
        kelString text = value;
        return text.formatWithMask(mask);
    }
    case 15: {
        kelString hidden;
        return hidden.fill(u'*', value.length());
    }
    // The layout is fixed here; the mask argument is read for kind 3 only.
    case 16: {
        kelString text = value;
        return text.formatWithMask(kelString(u"(###) ###-####"));
    }
    case 6:
        return withDecimals(value, false, decimals);
    // An amount gets two places through the flag; the 2 passed here is not read.
    case 18:
        return withDecimals(value, true, 2);
    default:
        return value;
    }
}
