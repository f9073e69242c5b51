// The event of a component's drag-and-drop path (press and release processing).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/Event.h"

class DragDropEvent : public Event {
public:
    DragDropEvent() = default;
    DragDropEvent(const DragDropEvent&) = default;
    DragDropEvent& operator=(const DragDropEvent&) = default;
    ~DragDropEvent() override = default;

    // The press sets both to -1.
    int32_t firstValue = 0;
    int32_t secondValue = 0;
    kelString dragText;
};
