// What every field that holds a number takes as it is typed, stated once for the masked field's
// engine, the entry field in its number mode and the grids' numeric cells: digits, one decimal point
// (none in a count of whole things), no more decimals than the field keeps, a number no larger than
// the field's bound and, where the field allows it, a leading minus. A refused key is told, never
// dropped without a word: the field shows the reason just below itself.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComponent;
class kelWindow;

class kelNumberEntry {
public:
    enum class Refusal { None, NotANumber, SecondPoint, TooManyDecimals, TooLarge };

    // The bounds a field has unless it states its own: a count of whole things (notes, coins, units,
    // days) or a quantity up to 99,999, which a shop's stock and a till's drawer stay far below; any
    // other number, an amount above all, up to 9,999,999.99, so that a line of the largest quantity
    // at the largest price is still counted exactly in whole cents.
    static constexpr double largestCount = 99999;
    static constexpr double largestAmount = 9999999.99;

    struct Rules {
        // The decimals the field keeps; below 0 any count. The first digit after the point is always
        // taken (the masked field's rule), so that 0 still lets one follow it: a field for whole
        // numbers says so with `whole`, which takes no point at all.
        int32_t decimalPlaces = 2;
        bool whole = false;
        // A "-" in front (an adjustment, a correction).
        bool negative = false;
        // The largest number (either side of zero) the field takes; 0 for the bound of its kind.
        double maximum = 0;
    };

    // Whether `c` may go in at `caret` of `text` (the text as it is after a selection was removed).
    static Refusal check(const kelString& text, int32_t caret, char16_t c, const Rules& rules);
    // The reason for the user ("Only digits and one decimal point can be typed here.").
    static kelString refusalText(Refusal refusal, const Rules& rules);
    // The largest number the field takes: its own maximum, else the bound of its kind.
    static double bound(const Rules& rules);
    // The maximum of a field that a question's range (with its decimals, 0 for a whole number) may
    // widen past the bound of its kind, never narrow: a number inside the bound but outside the range
    // is the question's to refuse, with its own message.
    static double boundForRange(double minimum, double maximum, int32_t decimals);
    // A number that is all zeros ("0", "0.00", ".0"), as a form presets an amount or a count: the
    // value that the first key typed into the field replaces.
    static bool isZeroDefault(const kelString& text);
    // Shows the reason below the component, in its window's hint; nothing for Refusal::None.
    static void tell(kelComponent& field, Refusal refusal, const Rules& rules);

    // Whether an entry stands for a number: empty (taken as 0) or a plain decimal number, a whole one
    // when `whole`.
    static bool holdsNumber(const kelString& entry, bool whole);
    // The box that refuses an entry which is not a number; the field is named by its caption ("Price:"
    // is "Price"), or not at all when it has none.
    static kelString notANumberText(const kelString& caption, const kelString& entry, bool whole);
    // The check before a screen uses what its number fields hold: 1 when every shown and enabled
    // number field of the owner's window (an entry field in number mode, a masked field for amounts) holds a
    // number or nothing; else the box for the first that does not, over the window and titled as it
    // is, with the focus then on that field, and 0. What was typed stays, so that nothing that is not
    // a number is ever taken as another number.
    static int32_t checkFields(kelComponent& owner);
};
