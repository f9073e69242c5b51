// Fixture for the standard dialogs on the real window layer of the headless display: a main frame,
// the ask function run as a test calls it, and steps that act on the open dialog as a user would
// (clicks, typing, keys) whenever its modal loop has nothing to do. Message boxes are answered with
// their default button and recorded. What a user does to the open dialog (DialogInput) serves the
// folders' dialog fixtures, which are made of the same parts (support/ScreenTest.h's FramedScreenTest,
// a stopped clock, table panels as content panes) with their own data.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ControlTestEvents.h"
#include "TablePanelPanes.h"
#include "compat/win32/Display.h"
#include "compat/win32/MessageBox.h"
#include "core/kelDateTime.h"
#include "gui/platform/kelDialog.h"
#include "support/ScreenTest.h"

namespace askdialogs {

namespace hl = compat::headless;

// What a user does to the dialog that is open now, and what it showed.
struct DialogInput {
    // The dialog that is open now, as the given class (null when another one is).
    template <typename D> static D* open() { return dynamic_cast<D*>(windowObjectOf(GetActiveWindow())); }
    static kelWindow* openWindow() { return windowObjectOf(GetActiveWindow()); }
    // A click in the middle of a control of the open dialog.
    static void click(kelComponent& c, int clicks = 1) {
        HWND window = openWindow()->getHandle();
        const int x = c.getX() + c.getWidth() / 2, y = c.getY() + c.getHeight() / 2;
        if (clicks == 2)
            hl::DoubleClick(window, x, y);
        else
            hl::Click(window, x, y);
    }
    static void clickAt(int x, int y) { hl::Click(openWindow()->getHandle(), x, y); }
    // Clicks into the field, selects what it holds and types the text over it.
    static void typeInto(kelComponent& field, const std::u16string& text) {
        click(field);
        hl::PressKey(VK_END);
        hl::PressKey(VK_HOME, {VK_SHIFT});
        hl::PressKey(VK_DELETE);
        hl::TypeText(text);
    }
    static void press(int virtualKey) { hl::PressKey(virtualKey); }

    // The boxes shown so far, as "title: text" lines.
    static std::string boxes() { return corvanta::test::messageBoxes(); }
    static std::u16string str(const kelString& text) { return std::u16string(text.view()); }
};

// Today is 15 January 2025 unless a test stops the clock elsewhere.
class AskDialogs : public corvanta::test::FramedScreenTest, public DialogInput {
protected:
    controltest::StoppedClock clock{2025, 1, 15};
    controltest::TablePanelPanes panes;
};

} // namespace askdialogs
