// The built-in vertical scroll bar of a component as last laid out: the rectangles of its parts
// (zero-sized while the bar is not shown), the part a press marked and the pointer row of a thumb drag.
#pragma once

#include <cstdint>

#include "gui/platform/kelRect.h"

struct kelScrollBarState {
    kelRect track;
    kelRect thumb;
    kelRect lineUp;
    kelRect lineDown;
    kelRect pageUp;
    kelRect pageDown;
    kelRect topPart;
    kelRect bottomPart;
    int32_t shown = 0;
    // A kelComponent::ScrollPart code while a press on a part waits for its release, else -1.
    int32_t pressedPart = -1;
    // The pointer's y while the thumb is dragged, else -1.
    int32_t thumbDragY = -1;
};
