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
