// A pointer event: press, release, double click, move or wheel. Built by the window procedure and
// passed on by grids and tables.
#pragma once

#include "gui/platform/Event.h"

class MouseEvent : public Event {
public:
    MouseEvent() = default;
    MouseEvent(const MouseEvent&) = default;
    MouseEvent& operator=(const MouseEvent&) = default;
    ~MouseEvent() override = default;
};
