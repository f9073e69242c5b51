// The one reading of a time of day that the time controls accept from outside (set, pasted): four
// decimal digits, hours 00 to 23 and minutes 00 to 59; and the one way they turn it into the hour
// and AM/PM that they show and back.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// True and hours and minutes set when the text is such a time; false and both untouched otherwise.
bool parseTimeOfDay(const kelString& text, int32_t& hours, int32_t& minutes);

// Hours 0 to 23 as the controls show them: 12 AM for midnight, 12 PM for noon.
void toTwelveHourClock(int32_t hours, int32_t& hour12, kelString& period);
// An hour 1 to 12 with "AM" or "PM" (any case) as 24-hour "HHMM".
kelString formatTwelveHourTime(int32_t hour12, const kelString& period, int32_t minutes);
