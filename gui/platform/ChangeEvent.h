// The value-changed event of entry controls, passed to the control's data-change handler.
#pragma once

#include "core/kelString.h"
#include "gui/platform/Event.h"

class ChangeEvent : public Event {
public:
    ChangeEvent() = default;
    ChangeEvent(const ChangeEvent&) = default;
    ChangeEvent& operator=(const ChangeEvent&) = default;
    ~ChangeEvent() override = default;

    // Grids: the row and the column of the edited cell.
    int64_t rowValue = 0;
    int64_t columnValue = 0;
    // A text field fills only the new text; a masked field both.
    kelString oldText;
    kelString newText;
};
