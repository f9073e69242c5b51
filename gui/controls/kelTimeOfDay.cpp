#include "gui/controls/kelTimeOfDay.h"

bool parseTimeOfDay(const kelString& text, int32_t& hours, int32_t& minutes) {
    if (text.length() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = text.charAt(i);
        if (c < u'0' || c > u'9') return false;
    }
    const int32_t h = text.substring(0, 2).toInt();
    const int32_t m = text.substring(2, 2).toInt();
    if (h > 23 || m > 59) return false;
    hours = h;
    minutes = m;
    return true;
}

void toTwelveHourClock(int32_t hours, int32_t& hour12, kelString& period) {
    period = hours >= 12 ? u"PM" : u"AM";
    if (hours == 0 || hours == 12)
        hour12 = 12;
    else
        hour12 = hours > 12 ? hours - 12 : hours;
}

kelString formatTwelveHourTime(int32_t hour12, const kelString& period, int32_t minutes) {
    int32_t h = hour12;
    if (period.equalsIgnoreCase(u"PM")) {
        if (h < 12) h += 12;
    } else if (h == 12) {
        h = 0;
    }
    kelString hours(h), mins(minutes);
    hours.padLeft(2, u'0');
    mins.padLeft(2, u'0');
    return hours + mins;
}
