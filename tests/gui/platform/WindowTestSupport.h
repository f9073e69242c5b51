// Windows for the component-framework tests: a dialog whose platform part keeps a back buffer and
// counts what reaches the screen, components that record the calls the window routes to them, and
// helpers to build mouse and key events as the window procedure does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelGraphics.h"
#include "support/ApplicationGuard.h"

namespace testwin {

// The platform part of a test dialog: the back buffer that components paint into (a surface
// without a device until the drawing back end has one), and a log of flushed rectangles.
class RecordingDialogPlatform : public IDialogPlatform {
public:
    int32_t run(kelDialog* dialog, kelComponent* parent, const kelString& title) override {
        ++runs;
        shownTitle = title;
        if (parent == nullptr) return 0;
        WindowEvent opening;
        opening.setCommandId(dialog->getId());
        dialog->windowOpening(opening);
        return 1;
    }
    int32_t close(kelDialog* dialog) override {
        WindowEvent closing;
        closing.setCommandId(dialog->getId());
        if (dialog->windowClosing(closing) == 0) return 0;
        ++closes;
        return 1;
    }
    kelDrawable* getGraphics(kelDialog*) override { return &backBuffer; }
    void flushArea(int32_t x, int32_t y, int32_t w, int32_t h) override {
        flushes.push_back(kelRect(x, y, w, h));
    }

    kelGraphics backBuffer;
    std::vector<kelRect> flushes;
    kelString shownTitle;
    int runs = 0;
    int closes = 0;
};

class TestDialog : public kelDialog {
public:
    TestDialog() {
        auto made = std::make_unique<RecordingDialogPlatform>();
        platform = made.get();
        setPlatformDialog(std::move(made));
        pane()->setBounds(0, 0, 400, 300);
        setBounds(0, 0, 400, 300);
    }
    kelContainer* pane() { return getContentContainer(); }
    // Adds a child to the content pane at the given bounds, as a layout would have placed it.
    template <typename C>
    C& place(C& child, int32_t x, int32_t y, int32_t w, int32_t h, kelContainer* into = nullptr) {
        kelContainer* container = into != nullptr ? into : pane();
        container->add(&child);
        child.setParent(container);
        child.setParentId(container->getId());
        child.setBounds(x, y, w, h);
        return child;
    }
    void actionPerformed(const ActionEvent& event) override { actions.push_back(event.getCommandId()); }
    void okPressed() override { ++oks; }
    void cancelPressed() override { ++cancels; }
    int32_t windowClosing(const WindowEvent&) override { return mayClose; }

    RecordingDialogPlatform* platform = nullptr;
    std::vector<int64_t> actions;
    int oks = 0;
    int cancels = 0;
    int32_t mayClose = 1;
};

// A component that logs every call the window routes to it.
class Probe : public kelComponent {
public:
    explicit Probe(const char* probeName = "") : name(probeName) {}
    void paint(kelDrawable*, const kelRect& area) override {
        ++paints;
        lastArea = area;
    }
    void mousePressed(const MouseEvent&) override { log.push_back("press"); }
    void mouseReleased(const MouseEvent&) override { log.push_back("release"); }
    void mouseDoubleClicked(const MouseEvent&) override { log.push_back("double"); }
    void rightMousePressed(const MouseEvent&) override { log.push_back("right"); }
    void mouseMoved(const MouseEvent&) override { log.push_back("move"); }
    void mouseWheelMoved(const MouseEvent&) override { log.push_back("wheel"); }
    void keyTyped(const KeyEvent& e) override {
        log.push_back("typed:" + std::string(1, static_cast<char>(e.character)));
    }
    void upKeyPressed(const KeyEvent&) override { log.push_back("up"); }
    void downKeyPressed(const KeyEvent&) override { log.push_back("down"); }
    void pageUpKeyPressed(const KeyEvent&) override { log.push_back("pageup"); }
    void pageDownKeyPressed(const KeyEvent&) override { log.push_back("pagedown"); }
    void leftKeyPressed(const KeyEvent&) override { log.push_back("left"); }
    void rightKeyPressed(const KeyEvent&) override { log.push_back("rightkey"); }
    void homeKeyPressed(const KeyEvent&) override { log.push_back("home"); }
    void endKeyPressed(const KeyEvent&) override { log.push_back("end"); }
    void insertKeyPressed(const KeyEvent&) override { log.push_back("insert"); }
    void deleteKeyPressed(const KeyEvent&) override { log.push_back("delete"); }
    void backspaceKeyPressed(const KeyEvent&) override { log.push_back("backspace"); }
    void enterKeyPressed(const KeyEvent&) override { log.push_back("enter"); }
    void escapeKeyPressed(const KeyEvent&) override { log.push_back("escape"); }
    int32_t takesEscapeKey() const override { return holdsEscape; }
    void f5KeyPressed(const KeyEvent&) override { log.push_back("f5"); }
    int32_t tabKeyPressed(const KeyEvent&) override {
        log.push_back("tab");
        return keepsTab;
    }
    void focusGained(const FocusEvent& e) override {
        log.push_back("gained");
        lastFocusCommand = e.getCommandId();
        focusedWhenGained = hasFocus();
    }
    void focusLost(const FocusEvent&) override {
        log.push_back("lost");
        focusedWhenLost = hasFocus();
    }
    void windowResized(const WindowEvent&) override { log.push_back("resized"); }
    std::string last() const { return log.empty() ? std::string() : log.back(); }
    void clear() { log.clear(); }

    std::string name;
    std::vector<std::string> log;
    int paints = 0;
    kelRect lastArea;
    int32_t keepsTab = 0;
    int32_t holdsEscape = 0;
    int64_t lastFocusCommand = 0;
    bool focusedWhenGained = false;
    bool focusedWhenLost = true;
};

inline MouseEvent mouseAt(int32_t x, int32_t y) {
    MouseEvent e;
    e.x = x;
    e.y = y;
    e.clickCount = 1;
    return e;
}

inline KeyEvent keyEvent(int32_t code = 0, int32_t shift = 0) {
    KeyEvent e;
    e.keyCode = code;
    e.character = static_cast<char16_t>(code);
    e.shiftDown = shift;
    return e;
}

// Every test starts with nobody holding the focus, on a run of the application of its own.
struct FocusReset : ::testing::Test {
    corvanta::test::ApplicationGuard application;
};

} // namespace testwin
