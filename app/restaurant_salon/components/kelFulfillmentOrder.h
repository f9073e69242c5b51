// One card of the fulfilment queue: an order with its title and lines, and the window of lines it
// showed at the last paint. A plain value; the queue owns it.
#pragma once

#include <cstdint>
#include <vector>

#include "app/restaurant_salon/components/kelFulfillmentLine.h"
#include "core/kelString.h"
#include "gui/platform/kelRect.h"

class kelFulfillmentOrder {
public:
    // Keys compare ignoring case.
    kelString key;
    kelString title;
    std::vector<kelFulfillmentLine> lines;
    int32_t firstLine = 0;
    // The last line drawn by the latest paint; -1 before it.
    int32_t lastLine = -1;
    // Laid out by paint; the links are empty while hidden.
    kelRect card;
    kelRect previousLinesLink;
    kelRect nextLinesLink;
};
