// The "something was chosen" event: menu commands, buttons, text fields on Enter, button grids.
// A screen tells its controls apart by the source id.
#pragma once

#include "core/kelString.h"
#include "gui/platform/Event.h"

class ActionEvent : public Event {
public:
    ActionEvent() = default;
    ActionEvent(const ActionEvent&) = default;
    ActionEvent& operator=(const ActionEvent&) = default;
    ~ActionEvent() override = default;

    // A button-menu entry or button grid puts its key here; dashboards compare it.
    kelString commandText;
    kelString commandSecondText;
};
