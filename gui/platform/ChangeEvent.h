// The value-changed event of entry controls, passed to the control's data-change handler.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/Event.h"

class ChangeEvent : public Event {
public:
    ChangeEvent() = default;
    ChangeEvent(const ChangeEvent&) = default;
    ChangeEvent& operator=(const ChangeEvent&) = default;
    ~ChangeEvent() override = default;

    // The cell that changed, for grids and tables: its row and its column's index.
    int64_t row = 0;
    int64_t column = 0;
    // A text field fills only the new text; a masked field both.
    kelString oldText;
    kelString newText;
};
