// The window layer of the headless display with a main frame shown (FramedScreenTest of
// support/ScreenTest.h), for the tests that run dialogs modally over it as the program does, with
// table panels as the windows' content panes. A fixture adds its own set-up in prepare (after the
// layer is up, before the frame opens) and undoes it in release (after the frame is gone).
#pragma once

#include "TablePanelPanes.h"
#include "support/ScreenTest.h"

namespace controltest {

class FramedWindowLayer : public corvanta::test::FramedScreenTest {
protected:
    TablePanelPanes panes;
};

// Typing tests use the real keys: the on-screen keyboard stays away while they run (the test's run of
// the application, ScreenTest's, takes the setting along when it ends).
class KeysWindowLayer : public corvanta::test::FramedScreenTest {
protected:
    void prepare() override { getApplication().setOnScreenKeyboard(0); }
    TablePanelPanes panes;
};

} // namespace controltest
