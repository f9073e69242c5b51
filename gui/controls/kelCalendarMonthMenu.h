// The right-click on a month button of the day calendars: the label menu of that month's caption,
// so a shop can word the short month names its own way. Both calendars answer it alike.
#pragma once

#include "gui/platform/MouseEvent.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelRect.h"

// Shows the menu when the press is on one of the twelve month buttons, and repaints the calendar
// when the menu changed the caption.
void showCalendarMonthMenu(kelComponent* calendar, const kelRect (&monthRects)[12], const MouseEvent& event);
