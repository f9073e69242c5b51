#include "gui/platform/Win32Placement.h"

#include <algorithm>

void placeWindowBounds(const Win32PlacementFlags& flags, bool isFrame, int32_t screenWidth, int32_t screenHeight,
                       kelRect& bounds) {
    const int32_t usable = usableScreenHeight(screenHeight);
    if (flags.maximized) {
        bounds.x = 0;
        bounds.y = 0;
        bounds.width = screenWidth;
        bounds.height = usable;
    } else {
        if (flags.fullWidth) {
            bounds.x = 0;
            bounds.width = screenWidth;
        }
        if (flags.fullHeight) {
            bounds.y = 0;
            bounds.height = isFrame ? usable - 30 : usable;
        } else {
            bounds.width = std::min(bounds.width, screenWidth);
            bounds.height = std::min(bounds.height, usable);
        }
    }
    bounds.width = std::min(bounds.width, screenWidth);
    bounds.height = std::min(bounds.height, usable);

    // A window whose centred top would crowd the top edge goes to the very top instead.
    auto centredTop = [&] {
        int32_t y = (usable - bounds.height) / 2;
        return y < 31 ? 0 : y;
    };
    if (flags.centered) {
        bounds.x = (screenWidth - bounds.width) / 2;
        bounds.y = centredTop();
    } else if (flags.centeredVertically) {
        bounds.y = centredTop();
    } else if (flags.centeredHorizontally) {
        bounds.x = (screenWidth - bounds.width) / 2;
    }
}
