// A home panel that shows figures of the dashboard's selected customer: told when the selection
// changes, or when an action on the customer may have changed them.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class CustomerChangeListener {
public:
    virtual ~CustomerChangeListener() = default;
    virtual void CustomerChanged(const kelString customerKey, const kelString text, int32_t walkIn) = 0;
};
