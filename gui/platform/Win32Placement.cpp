#include "gui/platform/Win32Placement.h"

#include <algorithm>

void placeWindowBounds(const Win32PlacementFlags& flags, bool isFrame, int32_t screenWidth, int32_t screenHeight,
                       kelRect& bounds, const Win32ScreenMargins& margins) {
    const int32_t usable = usableScreenHeight(screenHeight);
    // The area the window keeps to: the usable screen less the margins.
    const int32_t left = margins.left;
    const int32_t top = margins.top;
    const int32_t width = screenWidth - margins.left - margins.right;
    const int32_t height = std::min(usable, screenHeight - margins.bottom) - margins.top;
    if (flags.maximized) {
        bounds.x = left;
        bounds.y = top;
        bounds.width = width;
        bounds.height = height;
    } else {
        if (flags.fullWidth) {
            bounds.x = left;
            bounds.width = width;
        }
        if (flags.fullHeight) {
            bounds.y = top;
            bounds.height = isFrame ? height - 30 : height;
        } else {
            bounds.width = std::min(bounds.width, screenWidth);
            bounds.height = std::min(bounds.height, usable);
        }
    }
    bounds.width = std::min(bounds.width, width);
    bounds.height = std::min(bounds.height, height);

    // Centred on the usable screen, so that a window that fits stands where it would without margins.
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
    // Never into the margins; the size above keeps the window's foot within the area then.
    bounds.x = std::max(bounds.x, left);
    bounds.y = std::max(bounds.y, top);
}
