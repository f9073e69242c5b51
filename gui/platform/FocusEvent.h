// The focus moving to or away from a window or component.
#pragma once

#include "gui/platform/Event.h"

class FocusEvent : public Event {
public:
    FocusEvent() = default;
    FocusEvent(const FocusEvent&) = default;
    FocusEvent& operator=(const FocusEvent&) = default;
    ~FocusEvent() override = default;
};
