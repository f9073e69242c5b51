// Placement of dialogs and the frame on screens of several sizes.
#include <gtest/gtest.h>

#include "gui/platform/Win32Placement.h"

TEST(Win32Placement, FollowsTheFlagsOnTheUsableScreen) {
    struct Case {
        const char* name;
        Win32PlacementFlags flags;
        bool frame;
        int32_t screenWidth, screenHeight;
        kelRect start, want;
    };
    const Case cases[] = {
        {"maximised", {1, 0, 0, 1, 0, 0}, false, 1280, 1024, {100, 100, 100, 100}, {0, 0, 1280, 989}},
        {"maximised frame", {1, 0, 0, 0, 0, 0}, true, 1024, 768, {100, 100, 100, 100}, {0, 0, 1024, 733}},
        {"centred too high goes to the top", {0, 0, 0, 1, 0, 0}, false, 1024, 768, {5, 5, 400, 700},
         {312, 0, 400, 700}},
        {"centred", {0, 0, 0, 1, 0, 0}, false, 1024, 768, {5, 5, 400, 300}, {312, 216, 400, 300}},
        {"full height dialog", {0, 0, 1, 0, 0, 0}, false, 1024, 768, {10, 10, 300, 200}, {10, 0, 300, 733}},
        {"full height frame", {0, 0, 1, 0, 0, 0}, true, 1024, 768, {10, 10, 300, 200}, {10, 0, 300, 703}},
        {"full width, cut to the screen", {0, 1, 0, 0, 0, 0}, false, 800, 600, {10, 10, 300, 900},
         {0, 10, 800, 565}},
        {"too large is cut", {0, 0, 0, 0, 0, 0}, false, 800, 600, {7, 8, 2000, 2000}, {7, 8, 800, 565}},
        {"vertically", {0, 0, 0, 0, 1, 0}, false, 1280, 1024, {7, 8, 200, 100}, {7, 444, 200, 100}},
        {"horizontally", {0, 0, 0, 0, 0, 1}, false, 1280, 1024, {7, 8, 200, 100}, {540, 8, 200, 100}},
        {"centred wins over the one-axis flags", {0, 0, 0, 1, 1, 1}, false, 1280, 1024, {7, 8, 200, 100},
         {540, 444, 200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kelRect bounds = c.start;
        placeWindowBounds(c.flags, c.frame, c.screenWidth, c.screenHeight, bounds);
        EXPECT_EQ(bounds.x, c.want.x);
        EXPECT_EQ(bounds.y, c.want.y);
        EXPECT_EQ(bounds.width, c.want.width);
        EXPECT_EQ(bounds.height, c.want.height);
    }
}

// Without a window manager the layer's frame (a band of 26 above, a border of 2 on the other sides) and
// the frame's menu bar (20 at the top) stay in sight: a screen-tall window starts below both and ends
// on the usable screen, one that stands clear of them keeps its place; where a manager frames the
// windows (no margins) the placement is as above.
TEST(Win32Placement, KeepsTheDrawnFrameAndTheMenuBarInSight) {
    struct Case {
        const char* name;
        Win32PlacementFlags flags;
        kelRect start, want;
    };
    const Win32ScreenMargins margins{2, 46, 2, 2};
    const Case cases[] = {
        {"maximised (Order Entry)", {1, 0, 0, 1, 0, 0}, {0, 0, 2800, 2200}, {2, 46, 1276, 719}},
        {"centred, taller than the screen (the product editor)", {0, 0, 0, 1, 0, 0}, {0, 0, 1100, 1000},
         {90, 46, 1100, 719}},
        {"centred, clear of the bar already: where it was", {0, 0, 0, 1, 0, 0}, {0, 0, 400, 300},
         {440, 232, 400, 300}},
        {"centred, its band under the bar", {0, 0, 0, 1, 0, 0}, {0, 0, 1200, 700}, {40, 46, 1200, 700}},
        {"full height", {0, 0, 1, 0, 0, 0}, {10, 10, 300, 200}, {10, 46, 300, 719}},
        {"placed at the top-left corner", {0, 0, 0, 0, 0, 0}, {0, 0, 300, 200}, {2, 46, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kelRect bounds = c.start;
        placeWindowBounds(c.flags, false, 1280, 800, bounds, margins);
        EXPECT_EQ(bounds.x, c.want.x);
        EXPECT_EQ(bounds.y, c.want.y);
        EXPECT_EQ(bounds.width, c.want.width);
        EXPECT_EQ(bounds.height, c.want.height);
        // The band above the window and the border below it are on the screen.
        EXPECT_GE(bounds.y - 26, 20);
        EXPECT_LE(bounds.y + bounds.height + 2, 800);
    }
}
