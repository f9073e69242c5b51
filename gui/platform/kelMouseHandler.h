// What a screen implements to hear clicks that a control passes on (grids, tables).
#pragma once

#include "gui/platform/MouseEvent.h"

class kelMouseHandler {
public:
    virtual ~kelMouseHandler() = default;
    virtual void mouseClicked(const MouseEvent& event) = 0;
};
