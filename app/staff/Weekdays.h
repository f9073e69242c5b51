// The seven days of an employee's working week as the schedules store them (DayNumber 1 "Sunday" to
// 7 "Saturday"), and each day's opening hours in the business settings, from which a new employee's
// week is made.
#pragma once

#include <array>
#include <cstdint>

#include "core/kelString.h"

class BusinessSettings;

struct Weekday {
    int32_t number;
    const char16_t* name;
};

// Sunday to Saturday.
const std::array<Weekday, 7>& Weekdays();
// The number of the day of that name, ignoring case; 0 when no day has it.
int32_t WeekdayNumber(const kelString& name);
// The day's (1 to 7) opening and closing time in the settings as "HHMM": each hour and minute read as
// a whole number, leading zeros and all, and written with two digits ("09" and "0" give "0900").
// Both empty for a number outside 1 to 7.
void BusinessHoursOf(const BusinessSettings& settings, int32_t dayNumber, kelString& start, kelString& end);
