// The one call of the fulfilment queue to its owner: a press changed a line. The values are the
// line's after the change; nonzero keeps it, 0 makes the queue put the count and the tick back. Only
// with a nonzero answer may the owner remove the line or its card during the call: the queue then
// touches neither again.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelFulfillmentLine;
class kelFulfillmentOrder;

class kelFulfillmentQueueListener {
public:
    virtual ~kelFulfillmentQueueListener() = default;
    virtual int32_t itemToggled(int32_t lineIndex, kelFulfillmentOrder& order, kelFulfillmentLine& line,
                                const kelString& text, int32_t quantity, int32_t done) = 0;
};
