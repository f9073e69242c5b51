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

// What a window keeps in sight beside its bounds, in pixels from each edge of the screen: the frame
// that the display draws round it itself (without a window manager: the title band with its close box
// above, a border on the other sides) and, above, the menu bars of the windows it stands over. All 0
// where a window manager places the window, which keeps its own frame in sight.
struct Win32ScreenMargins {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// The screen less the task bar.
constexpr int32_t usableScreenHeight(int32_t screenHeight) { return screenHeight - 35; }

// Changes the bounds in place. A maximised window fills the usable screen less the margins, and no
// window is larger than that or starts above or left of it; a centred one that fits stands where it
// would without margins. A frame's full height stops 30 pixels short of a dialog's.
void placeWindowBounds(const Win32PlacementFlags& flags, bool isFrame, int32_t screenWidth, int32_t screenHeight,
                       kelRect& bounds, const Win32ScreenMargins& margins = {});
