// The layout that the three-box spin controls (date selector, time selector, time field) share:
// three equal boxes side by side, and in the time controls a small up and down button in each box.
#pragma once

#include "gui/platform/kelRect.h"

// Three boxes of a third of the width each, one pixel apart.
void splitIntoThreeBoxes(const kelRect& area, kelRect& first, kelRect& second, kelRect& third);
// A 13-pixel column at the box's right end (the whole box when it is narrower), in two halves.
void layoutTimeSpinButtons(const kelRect& box, kelRect& up, kelRect& down);
