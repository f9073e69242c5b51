// What a screen implements to hear that an entry control's value changed.
#pragma once

#include "gui/platform/ChangeEvent.h"

class kelDataChangeHandler {
public:
    virtual ~kelDataChangeHandler() = default;
    virtual void dataChanged(const ChangeEvent& event) = 0;
};
