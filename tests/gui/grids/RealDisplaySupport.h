// What the grids' real-display tests share: a content pane that paints its children where they were
// placed, the frame that a test drives step by step with real X input, and counts of the pixels where
// two screen dumps differ, or where a dump differs from the window's own pixels.
#pragma once

#include <string>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "gui/platform/kelContainer.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"
#include "support/Wait.h"
#include "support/XDisplay.h"

namespace gridtest {

// Paints the children where they were placed (the frame's content pane of these tests).
class PlacingPane : public kelContainer {
public:
    void paint(kelDrawable* g, const kelRect&) override {
        for (kelComponent* child : children)
            child->paintNow(g);
    }
};

// A frame that a test drives with real X input: once it is open a timer calls onTimer every 50 ms,
// where the test takes its next step; finish ends the run, with what went wrong when anything did.
class DrivenFrame : public kelFrame, public kelTimerHandler {
public:
    void actionPerformed(const ActionEvent&) override {}
    void windowOpened(const WindowEvent&) override {
        deadline.restart();
        driver.start(this, 50, 0);
    }

    // Makes the pane the frame's content and puts the component on it, at its place.
    void placeOnPane(kelComponent& component, int32_t x, int32_t y, int32_t width, int32_t height) {
        setContentPane(&pane);
        pane.add(&component);
        component.setParent(&pane);
        component.setBounds(x, y, width, height);
    }
    // Notes where the client area's corner stands on the screen.
    void readOrigin() {
        POINT p{0, 0};
        ClientToScreen(getHandle(), &p);
        origin = {p.x, p.y};
    }
    void finish(const std::string& error) {
        failure = error;
        driver.stop();
        step = 99;
        PostMessageW(getHandle(), WM_CLOSE, 0, 0);
    }

    PlacingPane pane;
    kelTimer driver;
    compat::WindowPixels window;
    std::string display, shotPath, failure;
    POINT origin{0, 0};
    int step = 0;
    // The whole run on the display, however many timer ticks it takes.
    corvanta::test::Deadline deadline{std::chrono::seconds(30)};
};

// The pixels of the screen rectangle that differ between the two dumps.
inline int differing(const corvanta::test::XScreenshot& a, const corvanta::test::XScreenshot& b, const kelRect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            n += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
    return n;
}

// The pixels of the screen rectangle `onScreen` of the dump that differ from the window's own pixels,
// the rectangle's corner standing at (windowX, windowY) in the window.
inline int differingFromWindow(const corvanta::test::XScreenshot& shot, const kelRect& onScreen,
                               const compat::WindowPixels& window, int windowX, int windowY) {
    int n = 0;
    for (int y = 0; y < onScreen.height; ++y) {
        for (int x = 0; x < onScreen.width; ++x) {
            const uint32_t argb = window.at(windowX + x, windowY + y);
            const corvanta::test::XScreenshot::Rgb expected{int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF),
                                                            int(argb & 0xFF)};
            n += shot.pixel(onScreen.x + x, onScreen.y + y) == expected ? 0 : 1;
        }
    }
    return n;
}

} // namespace gridtest
