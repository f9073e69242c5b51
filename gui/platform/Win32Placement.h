// Where a dialog or the frame goes on the screen, from the window's placement flags: maximised,
// full width or height, centred. The usable height leaves 35 pixels for the desktop's task bar.
#pragma once

#include <cstdint>

#include "gui/platform/kelRect.h"

struct Win32PlacementFlags {
    int32_t maximized = 0;
    int32_t fullWidth = 0;
    int32_t fullHeight = 0;
    int32_t centered = 0;
    int32_t centeredVertically = 0;
    int32_t centeredHorizontally = 0;
};

// The screen less the task bar.
constexpr int32_t usableScreenHeight(int32_t screenHeight) { return screenHeight - 35; }

// Changes the bounds in place. A frame's full height stops 30 pixels short of a dialog's.
void placeWindowBounds(const Win32PlacementFlags& flags, bool isFrame, int32_t screenWidth, int32_t screenHeight,
                       kelRect& bounds);
