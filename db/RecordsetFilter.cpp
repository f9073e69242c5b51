/*
 * Decides whether a filter term may be written into a statement and turns a term's value into a
 * LIKE pattern. isValid is the gate: it joins the operator list here with the name and number
 * checks of SqlNames. No method changes the term.
 */
#include "db/RecordsetFilter.h"

#include "db/SqlNames.h"

bool RecordsetFilter::isPatternOperator(const kelString& op) {
    return op.equalsIgnoreCase(u"contains") || op.equalsIgnoreCase(u"startsWith") ||
           op.equalsIgnoreCase(u"endsWith") || op.equalsIgnoreCase(u"%");
}

bool RecordsetFilter::isKnownOperator(const kelString& op) {
    // Matched exactly, so " =" with a blank in front is refused.
    static const char16_t* const comparisons[] = {u"=", u"<>", u"!=", u"<", u"<=", u">", u">="};
    for (const char16_t* comparison : comparisons) {
        if (op.compareTo(comparison) == 0) return true;
    }
    return isPatternOperator(op);
}

bool RecordsetFilter::isPattern() const { return isPatternOperator(op); }

bool RecordsetFilter::isPrefixPattern() const { return op.equalsIgnoreCase(u"startsWith") || op.compareTo(u"%") == 0; }

bool RecordsetFilter::isOrderComparison() const {
    return op.compareTo(u"<") == 0 || op.compareTo(u"<=") == 0 || op.compareTo(u">") == 0 || op.compareTo(u">=") == 0;
}

bool RecordsetFilter::hasCaseFreeValue() const {
    // An empty value passes; "_" fails although it is no letter, since its code (0x5F) lies above
    // that of 'A'.
    for (int32_t i = 0; i < value.length(); ++i)
        if (value.charAt(i) >= u'A') return false;
    return true;
}

kelString RecordsetFilter::likePattern(const kelString& op, const kelString& value, bool bracketIsWildcard) {
    kelString pattern = value;
    // The escape character first, so that the escapes added after it stay single.
    pattern.replaceAll(kelString(u"\\"), kelString(u"\\\\"));
    pattern.replaceAll(kelString(u"%"), kelString(u"\\%"));
    pattern.replaceAll(kelString(u"_"), kelString(u"\\_"));
    if (bracketIsWildcard) pattern.replaceAll(kelString(u"["), kelString(u"\\["));
    // The wildcards come after the escaping, or they would be escaped too: "contains" with 50%
    // gives %50\%%.
    if (op.equalsIgnoreCase(u"contains") || op.equalsIgnoreCase(u"endsWith")) pattern = kelString(u"%") + pattern;
    if (!op.equalsIgnoreCase(u"endsWith")) pattern.append(u'%');
    return pattern;
}

bool RecordsetFilter::isValid() const {
    if (!isSqlIdentifier(column) || !isKnownOperator(op)) return false;
    // An empty raw value fails both checks; a bound one may be any text.
    if (rawValue != 0) return isSqlNumber(value) || isSqlIdentifier(value);
    return true;
}
