// A life-cycle call of a window (opening, opened, closing, closed, resized, destroyed).
#pragma once

#include "gui/platform/Event.h"

class WindowEvent : public Event {
public:
    WindowEvent() = default;
    WindowEvent(const WindowEvent&) = default;
    WindowEvent& operator=(const WindowEvent&) = default;
    ~WindowEvent() override = default;
};
