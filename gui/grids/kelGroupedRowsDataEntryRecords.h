// The records of the grouped-rows entry grid: its columns (addressed by name, some editable with
// numeric entry) and its labelled rows (addressed by id, nested under heading rows), each with its
// cells and named properties. Plain values; painting writes their places into them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelProperty.h"
#include "gui/platform/kelRect.h"

struct kelGroupedRowsDataEntryColumn {
    kelRect bounds;
    kelString name;
    // The title split at every "<br>"; at least one line.
    std::vector<kelString> titleLines;
    int32_t editable = 0;
    // 6: digits and one decimal point, the only kind that takes typed characters.
    int32_t entryType = 6;
    int32_t preferredWidth = 100;
    int32_t width = 0;
};

struct kelGroupedRowsDataEntryRow {
    int32_t id = 0;
    // 0 without parent, the parent's level + 1 for a child.
    int32_t level = 0;
    // Set once a child row is added under it: it shows its label only and has no cells.
    int32_t isHeading = 0;
    kelColor background;
    kelColor textColor;
    kelRect bounds;
    kelString key;
    kelString label;
    std::vector<kelString> cells;
    // Names may repeat; lookups take the first.
    std::vector<kelProperty> properties;
};
