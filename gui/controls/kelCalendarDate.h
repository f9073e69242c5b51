// The date rules that the date selector and the three calendars share: a selected date never names
// a day its month does not have, and its year stays within the years that the stored eight-digit
// date text can carry and the program accepts (1900 to 9999).
#pragma once

#include <cstdint>

#include "core/kelString.h"

namespace kelCalendarDate {

constexpr int32_t firstYear = 1900;
constexpr int32_t lastYear = 9999;

int32_t clampYear(int32_t year);
int32_t clampMonth(int32_t month);
// The day limited to 1 .. the days of that month of that year.
int32_t clampDay(int32_t year, int32_t month, int32_t day);
// Brings year, month (1 to 12) and day into range, in that order.
void clampDate(int32_t& year, int32_t& month, int32_t& day);
// "Jan" to "Dec" for 0 to 11, "Sun" to "Sat" for 0 to 6: the captions all the calendars show.
const char16_t* shortMonthName(int32_t monthIndex);
const char16_t* shortWeekdayName(int32_t weekday);
// "YYYYMMDD" ("%04d%02d%02d").
kelString format(int32_t year, int32_t month, int32_t day);
// "YYYYMM".
kelString formatMonth(int32_t year, int32_t month);

} // namespace kelCalendarDate
