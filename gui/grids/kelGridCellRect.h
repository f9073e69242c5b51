// Where one cell of a grid was drawn at the last paint, for the mouse handlers' hit tests.
#pragma once

#include <cstdint>

#include "gui/platform/kelRect.h"

class kelGridCellRect {
public:
    kelRect bounds;
    int64_t row = -1;
    int32_t column = -1;
    // The cell's text as it stands when the paint could not show it whole, else empty.
    kelString cutText;
};
