// The layout that the three-box spin controls (date selector, time selector, time field) share:
// three equal boxes side by side, and a small up and down button at the right end of each box.
#pragma once

#include <cstdint>

#include "gui/platform/kelRect.h"

// Three boxes of a third of the width each, one pixel apart.
void splitIntoThreeBoxes(const kelRect& area, kelRect& first, kelRect& second, kelRect& third);
// A 13-pixel column at the box's right end (the whole box when it is narrower), in two halves. The
// date selector's lower half sits one pixel lower (lowerShift 1), ending on the box's last row.
void layoutSpinButtons(const kelRect& box, kelRect& up, kelRect& down, int32_t lowerShift = 0);
