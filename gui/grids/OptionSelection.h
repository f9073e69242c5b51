// One chosen product option, as the options table hands out its ticked selections and as the option
// dialogs pass them on to the sale screen in lists. A plain copyable value without virtual calls.
#pragma once

#include <cstdint>

#include "core/kelString.h"

struct OptionSelection {
    kelString GroupName;
    // The selection's reference text, which the option dialogs fill with the option's name.
    kelString OptionName;
    // The caller's key of the selection (the keluid of its option row).
    kelString OptionKey;
    // 1 in every list of ticked selections that the options table fills.
    int32_t IsChecked = 0;
    // The group's flag: 1 when several of its selections may be ticked.
    int32_t IsMultiSelect = 0;
    // The price as the table shows it (two decimals), read back as a number.
    double Price = 0.0;
    kelString Note;
};
