// Event builders and the stopped clock that the control and dialog fixtures share: presses at a
// point or in the middle of a rectangle, typed characters, and today fixed at a known date so that
// calendars and date fields start where a test expects them.
#pragma once

#include <cstdint>

#include "core/kelDateTime.h"
#include "gui/platform/KeyEvent.h"
#include "gui/platform/MouseEvent.h"
#include "gui/platform/kelRect.h"

namespace controltest {

inline MouseEvent pressAt(int32_t x, int32_t y, int32_t clicks = 1) {
    MouseEvent e;
    e.x = x;
    e.y = y;
    e.clickCount = clicks;
    return e;
}

// The middle of a rectangle.
inline MouseEvent pressAt(const kelRect& r, int32_t clicks = 1) {
    return pressAt(r.x + r.width / 2, r.y + r.height / 2, clicks);
}

inline KeyEvent typed(char16_t c, int32_t ctrl = 0) {
    KeyEvent e;
    e.character = c;
    e.keyCode = c;
    e.ctrlDown = ctrl;
    return e;
}

// Today becomes the date at ten in the morning until clearClockOverride.
inline void stopClock(int32_t year, int32_t month, int32_t day) {
    kelClockReading moment;
    moment.year = year;
    moment.month = month;
    moment.day = day;
    moment.hour = 10;
    setClockOverride(moment);
}

// A fixture's part: today stopped at the date (ten in the morning) while the part lives. Made before
// the fixture's controls, it is the today they start at.
class StoppedClock {
public:
    StoppedClock(int32_t year, int32_t month, int32_t day) { stopClock(year, month, day); }
    ~StoppedClock() { clearClockOverride(); }
    StoppedClock(const StoppedClock&) = delete;
    StoppedClock& operator=(const StoppedClock&) = delete;
};

} // namespace controltest
