// The one operation through which a timer calls its screen or control back.
#pragma once

#include <cstdint>

class kelTimerHandler {
public:
    virtual ~kelTimerHandler() = default;
    virtual void onTimer(int64_t timerId) = 0;
};
