// One choice of a drop-down button of the toolbar or the ribbon: its text, the id it fires and
// whether it can be chosen.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelToolbarPopupMenuItem {
public:
    kelToolbarPopupMenuItem(const kelString& itemText, int32_t id, int32_t isEnabled = 1)
        : text(itemText), itemId(id), enabled(isEnabled) {}
    virtual ~kelToolbarPopupMenuItem() = default;

    kelString text;
    int32_t itemId = 0;
    int32_t enabled = 1;
};
