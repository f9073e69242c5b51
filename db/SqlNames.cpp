/*
 * Tests text character by character against two fixed ASCII forms, so a letter such as é does not
 * pass, and an empty text fails both.
 */
#include "db/SqlNames.h"

namespace {
bool isAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

bool isSqlIdentifier(const kelString& name) {
    const int32_t n = name.length();
    if (n == 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        const char16_t c = name.charAt(i);
        // A digit may not come first: a1 passes, 1a does not.
        const bool ok = isAsciiLetter(c) || c == u'_' || (i > 0 && isAsciiDigit(c));
        if (!ok) return false;
    }
    return true;
}

bool isSqlNumber(const kelString& value) {
    const int32_t n = value.length();
    int32_t i = 0;
    if (i < n && value.charAt(i) == u'-') ++i;
    int32_t digits = 0;
    while (i < n && isAsciiDigit(value.charAt(i))) ++i, ++digits;
    if (i < n && value.charAt(i) == u'.') {
        ++i;
        int32_t fraction = 0;
        while (i < n && isAsciiDigit(value.charAt(i))) ++i, ++fraction;
        // A point needs a digit after it but none before it: "5." fails, ".5" passes.
        if (fraction == 0) return false;
        digits += fraction;
    }
    // "-" has no digits and "1e5" stops at the e, so both fail.
    return digits > 0 && i == n;
}
