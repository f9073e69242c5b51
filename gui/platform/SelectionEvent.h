// A choice among items: combo boxes, grids, tables, calendars, the colour chart and the tab bar.
// Senders fill the command id, the source id and the texts they use.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/Event.h"

class SelectionEvent : public Event {
public:
    SelectionEvent() = default;
    SelectionEvent(const SelectionEvent&) = default;
    SelectionEvent& operator=(const SelectionEvent&) = default;
    ~SelectionEvent() override = default;

    // Room for the grids' own selection values; no sender of the toolkit fills it.
    int64_t selectionValues[2] = {};
    // The combo box puts the old and the new text here; the tab bar the selected tab's name in
    // the second.
    kelString firstSelectionText;
    kelString secondSelectionText;
};
