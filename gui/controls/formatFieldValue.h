// The display text of a stored value as an entry field of the given input kind would show it, so
// that printouts show dates, times, masked numbers and amounts the way the screens do.
// The input kinds are the masked field's codes (1 plain text, 3 custom mask, 6 number, 7 date, ...).
#pragma once

#include <cstdint>

#include "core/kelString.h"

// unused is not read (the line printer passes 9); decimals counts only for kind 6 (number).
kelString formatFieldValue(const kelString& value, int32_t inputKind, const kelString& mask, int32_t unused,
                           int32_t decimals);
