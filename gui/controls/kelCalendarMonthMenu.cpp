#include "gui/controls/kelCalendarMonthMenu.h"

#include "gui/controls/kelCalendarDate.h"
#include "gui/controls/kelLabelTextMenu.h"

void showCalendarMonthMenu(kelComponent* calendar, const kelRect (&monthRects)[12], const MouseEvent& event) {
    for (int32_t m = 0; m < 12; ++m) {
        if (!monthRects[m].contains(event.x, event.y)) continue;
        if (showLabelTextMenu(calendar, kelPoint(event.screenX, event.screenY),
                              kelCalendarDate::shortMonthName(m), 1) != 0)
            calendar->repaint();
        return;
    }
}
