// One condition on the rows of a recordset: a column, an operator and a value. A recordset's terms
// are joined by "and" into the text after WHERE of its count and select statements.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class RecordsetFilter {
public:
    kelString column;
    // A pattern word ("contains", "startsWith", "endsWith", "%", ignoring case) or a comparison from
    // the fixed list of isKnownOperator.
    kelString op;
    kelString value;
    // Kept and copied with the term. With a raw value, numericMatch compares both sides as numbers,
    // whatever the stored form of the columns (so "10" is greater than "4").
    int32_t matchKind = 0;
    static constexpr int32_t numericMatch = 2;
    // 0: the value is a text and is bound as a parameter. 1: the value is written into the statement
    // as it stands, so it must be a number or a column name.
    int32_t rawValue = 0;
    // 1 for the term isActive <> 'N' that RecordsetOpen adds itself to hide rows marked deleted. It
    // means the same as any such term but may be written in a form the engine answers faster.
    int32_t hidesDeletedRows = 0;

    RecordsetFilter() = default;
    RecordsetFilter(const kelString& column, const kelString& op, const kelString& value, int32_t matchKind,
                    int32_t rawValue)
        : column(column), op(op), value(value), matchKind(matchKind), rawValue(rawValue) {}
    RecordsetFilter(const RecordsetFilter&) = default;
    RecordsetFilter& operator=(const RecordsetFilter&) = default;
    virtual ~RecordsetFilter() = default;

    bool isPattern() const;
    static bool isPatternOperator(const kelString& op);
    // "startsWith" or "%": the value at the column's start.
    bool isPrefixPattern() const;
    // "<", "<=", ">" or ">=".
    bool isOrderComparison() const;
    // Whether every character of the value lies below 'A' (digits, blanks and signs: dates, stamps,
    // keys of digits, amounts). No rule of letter case changes such a value, and a text that holds a
    // letter where the value holds one of these sorts above it whether its letters are folded or not
    // (folded or not, a letter is 'A' or above). So a term on it compared as stored finds the rows
    // that UPPER() on both sides finds, on every engine, and an index comparing as stored answers it.
    bool hasCaseFreeValue() const;
    // The LIKE pattern of a pattern term on that value (the term's own value, or its folded form):
    // "%" and "_" typed into the value, and the escape character itself, match as themselves, so the
    // pattern goes with likeEscape. bracketIsWildcard for an engine whose LIKE also reads "[" as one.
    static kelString likePattern(const kelString& op, const kelString& value, bool bracketIsWildcard = false);
    static constexpr const char16_t* likeEscape = u" ESCAPE '\\'";
    static bool isKnownOperator(const kelString& op);
    // A term that may be written into a statement: its column a plain name, its operator known, and a
    // raw value a number or a plain name.
    bool isValid() const;
};
