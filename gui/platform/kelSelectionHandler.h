// What a screen implements to hear that a choice changed (combo box, grid, tab bar, colour chart).
#pragma once

#include "gui/platform/SelectionEvent.h"

class kelSelectionHandler {
public:
    virtual ~kelSelectionHandler() = default;
    virtual void selectionChanged(const SelectionEvent& event) = 0;
};
