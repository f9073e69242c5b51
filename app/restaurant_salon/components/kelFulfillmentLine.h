// One line of a fulfilment card: an item line with its count or tick and its press box, or an option
// line drawn indented under the item line whose key it shares. A plain value; the queue owns it.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/kelRect.h"

class kelFulfillmentLine {
public:
    // An item line and its option lines share the key.
    kelString key;
    kelString text;
    // Count-down mode: the remaining count; 0 for option lines.
    int32_t quantity = 0;
    // 1 for an option line: no press box, not counted as an item, never pressed.
    int32_t option = 0;
    // Check-box mode: the tick; count-down mode: set when the count reaches 0.
    int32_t done = 0;
    // Laid out by paint: the line's row and the 16-pixel box at the right of an item line.
    kelRect textBox;
    kelRect pressBox;
};
