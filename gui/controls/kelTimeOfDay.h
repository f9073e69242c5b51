// The one reading of a time of day that the time controls accept from outside (set, pasted): four
// decimal digits, hours 00 to 23 and minutes 00 to 59.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// True and hours and minutes set when the text is such a time; false and both untouched otherwise.
bool parseTimeOfDay(const kelString& text, int32_t& hours, int32_t& minutes);
