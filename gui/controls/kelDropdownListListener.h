// What the holder of a drop-down list (the combo box) hears when the list's popup ends: a choice,
// or a popup window that closed without one.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelDropdownListListener {
public:
    virtual ~kelDropdownListListener() = default;
    virtual void itemChosen(int32_t index, const kelString& text, const kelString& value) = 0;
    virtual void dropdownCancelled() = 0;
};
