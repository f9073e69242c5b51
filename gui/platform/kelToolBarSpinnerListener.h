// What hears the small value spinner at the right end of a toolbar: the toolbar's id and the value
// now chosen. The customer dashboard switches the theme to the named colour.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelToolBarSpinnerListener {
public:
    virtual ~kelToolBarSpinnerListener() = default;
    virtual void spinnerChanged(int32_t toolbarId, const kelString& value) = 0;
};
