// The records of the multi-options table: its option groups and its display lines (a bold heading
// per group followed by the group's selection lines). Plain values; painting writes the places of
// the row, the price box and the line's buttons into the lines for hit testing.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/kelRect.h"

struct kelMultiOptionsTableGroup {
    kelString name;
    // 1: several selections of the group may be ticked; 0: ticking one clears the others.
    int32_t multiSelect = 0;
};

struct kelMultiOptionsTableLine {
    // Compared ignoring case everywhere.
    kelString groupName;
    int32_t isHeading = 0;
    int32_t multiSelect = 0;
    // The caller's texts, handed back to the listener and in the ticked selections.
    kelString reference;
    kelString caption;
    kelString key;
    // Two decimals; typed in place in edit mode.
    kelString price;
    kelString note;
    // Never set on a heading.
    int32_t checked = 0;
    kelRect bounds;
    kelRect priceBox;
    // A button's place is (0, 0, 1, 1) while the button is not shown.
    kelRect addSelectionButton;
    kelRect deleteButton;
    // "Edit Group" on a heading, "Edit" on a selection line.
    kelRect editButton;
};
