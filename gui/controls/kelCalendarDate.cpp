#include "gui/controls/kelCalendarDate.h"

#include <algorithm>

#include "core/kelDateTime.h"

namespace kelCalendarDate {

int32_t clampYear(int32_t year) {
    return std::clamp(year, firstYear, lastYear);
}

int32_t clampMonth(int32_t month) {
    return std::clamp(month, 1, 12);
}

int32_t clampDay(int32_t year, int32_t month, int32_t day) {
    return std::clamp(day, 1, daysInMonth(year, clampMonth(month)));
}

void clampDate(int32_t& year, int32_t& month, int32_t& day) {
    year = clampYear(year);
    month = clampMonth(month);
    day = clampDay(year, month, day);
}

const char16_t* shortMonthName(int32_t monthIndex) {
    static const char16_t* const names[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                              u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    return names[clampMonth(monthIndex + 1) - 1];
}

const char16_t* shortWeekdayName(int32_t weekday) {
    static const char16_t* const names[7] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    return names[std::clamp(weekday, 0, 6)];
}

kelString format(int32_t year, int32_t month, int32_t day) {
    kelString out;
    out.format(u"%04d%02d%02d", year, month, day);
    return out;
}

kelString formatMonth(int32_t year, int32_t month) {
    kelString out;
    out.format(u"%04d%02d", year, month);
    return out;
}

} // namespace kelCalendarDate
