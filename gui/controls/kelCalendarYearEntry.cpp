#include "gui/controls/kelCalendarYearEntry.h"

#include "gui/controls/kelCalendarDate.h"

int32_t kelCalendarYearEntry::afterDigit(char16_t c, int32_t year) const {
    if (c < u'0' || c > u'9') return -1;
    const int32_t current = shown(year);
    if (current >= 1000) return -1;
    return current * 10 + (c - u'0');
}

int32_t kelCalendarYearEntry::afterBackspace(int32_t year) const {
    const int32_t current = shown(year);
    return current > 0 ? current / 10 : -1;
}

int32_t kelCalendarYearEntry::type(int32_t value) {
    typed = value;
    return value >= kelCalendarDate::firstYear && value <= kelCalendarDate::lastYear ? 1 : 0;
}

int32_t kelCalendarYearEntry::end() {
    if (typed < 0) return 0;
    typed = -1;
    return 1;
}
