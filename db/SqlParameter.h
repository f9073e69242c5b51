// One value bound to a "?" marker of a statement. Values reach the engine only this way (or as a
// number that the layer printed itself), so no text a user typed is ever read as SQL.
#pragma once

#include "core/kelString.h"

class SqlParameter {
public:
    enum class Kind { Text, Number, Integer };

    Kind kind = Kind::Text;
    kelString text;
    double number = 0.0;
    // Kind::Integer: a 64-bit value the layer itself made (a row's NativeID).
    int64_t integer = 0;

    static SqlParameter fromText(const kelString& value);
    static SqlParameter fromInteger(int64_t value);
    // A value of a number column: the text read as a double (empty or unreadable text reads as 0) and
    // kept as it would be printed with six decimals, so that text and bound number agree.
    static SqlParameter fromNumberText(const kelString& value);
};
