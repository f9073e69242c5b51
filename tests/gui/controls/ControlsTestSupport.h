// Screens for the control tests: a dialog on a native window of the headless display whose back
// buffer reaches the window, controls placed at fixed bounds inside it, and a handler that records
// the action, selection and change events the controls fire.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "gui/platform/WindowTestSupport.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelGraphics.h"

namespace controlstest {

// The platform part of a dialog on a headless native window of the given client size.
class HeadlessDialogPlatform : public IDialogPlatform {
public:
    HeadlessDialogPlatform(kelDialog& dialog, int width, int height) {
        const char16_t* windowClass = u"CorvantaControlsTest";
        WNDCLASSEXW wc;
        if (!GetClassInfoExW(GetModuleHandleW(nullptr), windowClass, &wc)) {
            wc = WNDCLASSEXW();
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = windowClass;
            RegisterClassExW(&wc);
        }
        window = CreateWindowExW(0, windowClass, u"Test", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        dialog.setHandle(window);
        windowDC = GetDC(window);
        windowSurface.getGraphic()->attachDC(windowDC);
        backBuffer.createBackBuffer(&windowSurface, width + 1, height + 1);
        ShowWindow(window, SW_SHOW);
    }
    ~HeadlessDialogPlatform() override {
        backBuffer.releaseBackBuffer();
        if (window != nullptr) {
            ReleaseDC(window, windowDC);
            DestroyWindow(window);
        }
    }
    int32_t run(kelDialog*, kelComponent*, const kelString&) override { return 0; }
    int32_t close(kelDialog*) override { return 1; }
    kelDrawable* getGraphics(kelDialog*) override { return &backBuffer; }
    void flushArea(int32_t x, int32_t y, int32_t w, int32_t h) override {
        windowSurface.copyFrom(&backBuffer, x, y, w, h, x, y);
    }

    HWND window = nullptr;
    HDC windowDC = nullptr;
    kelGraphics windowSurface;
    kelGraphics backBuffer;
};

// Records what the controls report.
class Recorder : public kelActionHandler, public kelSelectionHandler, public kelDataChangeHandler {
public:
    void actionPerformed(const ActionEvent& event) override { actions.push_back(event); }
    void selectionChanged(const SelectionEvent& event) override { selections.push_back(event); }
    void dataChanged(const ChangeEvent& event) override { changes.push_back(event); }
    void clear() {
        actions.clear();
        selections.clear();
        changes.clear();
    }
    std::vector<ActionEvent> actions;
    std::vector<SelectionEvent> selections;
    std::vector<ChangeEvent> changes;
};

class ScreenDialog : public kelDialog {
public:
    // The client area is width x height pixels as the platform counts it.
    ScreenDialog(int width, int height) {
        auto made = std::make_unique<HeadlessDialogPlatform>(*this, width, height);
        platform = made.get();
        setPlatformDialog(std::move(made));
        kelRect client;
        getClientBounds(client);
        setBounds(client.x, client.y, client.width, client.height);
        getContentContainer()->setBounds(0, 0, client.width, client.height);
    }
    // Puts a control into the content pane at fixed bounds, as a layout would have placed it.
    template <typename C>
    C& place(C& child, int32_t x, int32_t y, int32_t w, int32_t h) {
        kelContainer* pane = getContentContainer();
        pane->add(&child);
        child.setParent(pane);
        child.setParentId(pane->getId());
        child.setBounds(x, y, w, h);
        return child;
    }
    void actionPerformed(const ActionEvent&) override {}

    HeadlessDialogPlatform* platform = nullptr;
};

inline MouseEvent mouseAt(int32_t x, int32_t y, int32_t clicks = 1) {
    MouseEvent e = testwin::mouseAt(x, y);
    e.clickCount = clicks;
    return e;
}

inline MouseEvent wheel(int32_t delta) {
    MouseEvent e;
    e.wheelDelta = delta;
    return e;
}

inline KeyEvent typed(char16_t character) {
    KeyEvent e;
    e.keyCode = character;
    e.character = character;
    return e;
}

// Every test runs on the headless display with nobody holding the focus.
struct HeadlessControls : testwin::FocusReset {
    void SetUp() override {
        testwin::FocusReset::SetUp();
        ASSERT_EQ(compat::InitDisplay(), "");
        compat::headless::ClearMessageBoxRecords();
    }
    void TearDown() override {
        compat::DispatchPendingMessages();
        testwin::FocusReset::TearDown();
    }
};

} // namespace controlstest
