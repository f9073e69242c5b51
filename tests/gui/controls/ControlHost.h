// A dialog without a native window that hosts one control for the control tests: it paints into an
// off-screen surface with real fonts (so layouts measure text as on screen), holds the focus, and
// records the selection and action events that the control fires.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlTestEvents.h"
#include "TablePanelPanes.h"
#include "core/kelDateTime.h"
#include "gui/platform/MemorySurface.h"
#include "gui/platform/WindowTestSupport.h"
#include "support/ApplicationGuard.h"
#include "support/HeadlessDisplay.h"
#include "support/ScreenTest.h"

namespace controlhost {

class SurfacePlatform : public IDialogPlatform {
public:
    explicit SurfacePlatform(int width, int height) : surface(width, height) {}
    int32_t run(kelDialog*, kelComponent*, const kelString&) override { return 0; }
    int32_t close(kelDialog*) override { return 1; }
    kelDrawable* getGraphics(kelDialog*) override { return &*surface; }
    void flushArea(int32_t, int32_t, int32_t, int32_t) override {}
    MemorySurface surface;
};

class Host : public kelDialog, public corvanta::test::EventRecorder {
public:
    Host(int width = 900, int height = 600) {
        auto made = std::make_unique<SurfacePlatform>(width, height);
        platform = made.get();
        setPlatformDialog(std::move(made));
        getContentContainer()->setBounds(0, 0, width, height);
        setBounds(0, 0, width, height);
    }
    // Puts the control on the pane at the bounds, listens to it and paints it once.
    template <typename C> C& place(C& control, int32_t x, int32_t y, int32_t w, int32_t h) {
        getContentContainer()->add(&control);
        control.setParent(getContentContainer());
        control.setParentId(getContentContainer()->getId());
        control.setBounds(x, y, w, h);
        control.setSelectionHandler(this);
        control.setActionHandler(static_cast<EventRecorder*>(this));
        control.repaint();
        return control;
    }
    void actionPerformed(const ActionEvent& event) override { EventRecorder::actionPerformed(event); }

    SurfacePlatform* platform = nullptr;
};

using controltest::pressAt;
using controltest::stopClock;
using controltest::typed;

inline MouseEvent wheelAt(const kelRect& r, int32_t delta) {
    MouseEvent e = pressAt(r);
    e.clickCount = 0;
    e.wheelDelta = delta;
    return e;
}

inline KeyEvent key(int32_t shift = 0) {
    KeyEvent e;
    e.shiftDown = shift;
    return e;
}

// Every test starts on a run of the application of its own and a fresh headless display (for the
// menus and boxes its controls open), with nobody holding the focus and the clock stopped at a known
// moment. Today is 15 January 2025 unless a test stops the clock elsewhere.
// The clock stops before the fixture's controls are made, so they start at that today.
struct ControlTest : ::testing::Test {
    corvanta::test::ApplicationGuard application;
    corvanta::test::HeadlessDisplay display;
    controltest::StoppedClock clock{2025, 1, 15};
    controltest::TablePanelPanes panes;
};

} // namespace controlhost
