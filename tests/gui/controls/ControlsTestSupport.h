// A screen for the control tests: a dialog on a native window of the headless display whose back
// buffer measures and draws text for real, one control laid out in its (table panel) content pane,
// and the platform's key state; the scripted context menus, the clipboard and the recorder of what
// the control fires are the screen-test harness's (support/ScreenTest.h).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlTestEvents.h"
#include "HeadlessTestWindow.h"
#include "TablePanelPanes.h"
#include "compat/win32/Clipboard.h"
#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelGraphics.h"
#include "support/ApplicationGuard.h"
#include "support/HeadlessDisplay.h"
#include "support/ScreenTest.h"

namespace controlstest {

using controltest::HeadlessTestWindow;

class HeadlessDialogPlatform : public IDialogPlatform {
public:
    HeadlessDialogPlatform(kelDialog& dialog, int width, int height) : native(width, height) {
        window = native.window;
        dialog.setHandle(window);
        windowSurface.getGraphic()->attachDC(native.dc);
        backBuffer.createBackBuffer(&windowSurface, width + 1, height + 1);
        ShowWindow(window, SW_SHOW);
        SetFocus(window);
    }
    ~HeadlessDialogPlatform() override { backBuffer.releaseBackBuffer(); }
    int32_t run(kelDialog*, kelComponent*, const kelString&) override { return 0; }
    int32_t close(kelDialog*) override {
        ++closes;
        return 1;
    }
    kelDrawable* getGraphics(kelDialog*) override { return &backBuffer; }
    void flushArea(int32_t x, int32_t y, int32_t w, int32_t h) override {
        windowSurface.copyFrom(&backBuffer, x, y, w, h, x, y);
    }

    // First, so that the window outlives the surfaces painting into it.
    HeadlessTestWindow native;
    HWND window = nullptr;
    kelGraphics windowSurface;
    kelGraphics backBuffer;
    int closes = 0;
};

// A dialog that lays one control out at a fixed cell and records what reaches its handlers.
class Screen : public kelDialog, public corvanta::test::EventRecorder {
public:
    Screen(int width = 400, int height = 200) {
        auto made = std::make_unique<HeadlessDialogPlatform>(*this, width, height);
        platform = made.get();
        setPlatformDialog(std::move(made));
        kelRect client;
        getClientBounds(client);
        setBounds(client.x, client.y, client.width, client.height);
    }
    // The control in a cell of the given size at (10, 10) of the client area.
    template <typename C> C& put(C& control, int32_t width, int32_t height) {
        kelTablePanel* pane = getContentPane();
        pane->setMargins(9, 9, 0, 0);
        pane->addColumn(width, -1);
        pane->addRow(height, -1);
        pane->add(&control, 0, 0, 1, 1);
        control.setActionHandler(static_cast<EventRecorder*>(this));
        control.setDataChangeHandler(this);
        repaint();
        return control;
    }
    void actionPerformed(const ActionEvent& event) override { EventRecorder::actionPerformed(event); }
    kelColor pixel(int x, int y) {
        const COLORREF c = compat::GetWindowPixel(getHandle(), x, y);
        return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    void clearRecords() {
        clear();
        setModified(0);
    }

    HeadlessDialogPlatform* platform = nullptr;
};

// A fresh headless display on a run of the application of the test's own, nobody focused, table
// panels as content panes, every popup menu answered from menuAnswers (dismissed when none is left)
// and kept in shownMenus, an empty clipboard.
struct ControlsTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(display.started());
        getApplication().setOnScreenKeyboard(0);
        setClipboard(u"");
    }
    void TearDown() override { releaseKeys(); }

    static void setClipboard(const std::u16string& text) { corvanta::test::setClipboard(text); }
    static std::u16string clipboard() { return corvanta::test::clipboardText(); }

    // Holds a modifier down as the platform reports it (the engine reads the live key state).
    void holdKey(int virtualKey) {
        compat::headless::KeyDown(virtualKey);
        compat::DispatchPendingMessages();
        held.push_back(virtualKey);
    }
    void releaseKeys() {
        for (int key : held)
            compat::headless::KeyUp(key);
        compat::DispatchPendingMessages();
        held.clear();
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::HeadlessDisplay display;
    controltest::TablePanelPanes panes;
    corvanta::test::ScriptedMenus menus;
    std::vector<int32_t>& menuAnswers = menus.answers;
    std::vector<std::vector<std::u16string>>& shownMenus = menus.shown;
    std::vector<int> held;
};

inline MouseEvent mouseAt(int32_t x, int32_t y, int32_t shift = 0) {
    MouseEvent e;
    e.x = x;
    e.y = y;
    e.screenX = x + 1000;
    e.screenY = y + 2000;
    e.clickCount = 1;
    e.shiftDown = shift;
    return e;
}

inline KeyEvent key(int32_t code, int32_t shift = 0, int32_t ctrl = 0) {
    KeyEvent e;
    e.keyCode = code;
    e.character = static_cast<char16_t>(code);
    e.shiftDown = shift;
    e.ctrlDown = ctrl;
    return e;
}

using controltest::typed;

// Types the text into any control, one keyTyped per character.
template <typename C> void typeInto(C& control, const std::u16string& text) {
    for (char16_t c : text)
        control.keyTyped(typed(c));
}

inline std::u16string str(const kelString& text) {
    return std::u16string(text.view());
}

} // namespace controlstest
