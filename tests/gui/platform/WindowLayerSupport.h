// Fixture for the tests of the window layer itself: a fresh headless display with the real dialog
// and frame platform parts installed, a frame and dialogs that log the calls the window procedure and
// the runners make, and a script of steps that the headless display runs whenever a loop is idle.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelFrame.h"

namespace winlayer {

// One log line per call, in the order the calls came.
using CallLog = std::vector<std::string>;

// Records the slots that the window procedure and the runners call on a window. Mouse and key
// slots are the window's own routing operations; recording them shows what the procedure delivered.
template <typename Base>
class Recording : public Base {
public:
    void actionPerformed(const ActionEvent& e) override {
        note("action", e);
        if (onAction) onAction(e);
    }
    void windowOpening(const WindowEvent& e) override {
        note("opening", e);
        if (onOpening) onOpening();
    }
    void windowOpened(const WindowEvent& e) override {
        note("opened", e);
        ++openedCount;
        if (onOpened) onOpened();
    }
    int32_t windowClosing(const WindowEvent& e) override {
        note("closing", e);
        return mayClose;
    }
    void windowClosed(const WindowEvent& e) override { note("closed", e); }
    void windowResized(const WindowEvent& e) override { note("resized", e); }
    void windowDestroyed(const WindowEvent& e) override {
        note("destroyed", e);
        Base::windowDestroyed(e);
    }
    void focusGained(const FocusEvent& e) override { note("focusGained", e); }
    void focusLost(const FocusEvent& e) override { note("focusLost", e); }
    void mousePressed(const MouseEvent& e) override { note("pressed", e); }
    void mouseReleased(const MouseEvent& e) override { note("released", e); }
    void mouseDoubleClicked(const MouseEvent& e) override { note("doubleClicked", e); }
    void rightMousePressed(const MouseEvent& e) override { note("rightPressed", e); }
    void mouseMoved(const MouseEvent& e) override { note("moved", e); }
    void mouseWheelMoved(const MouseEvent& e) override { note("wheel", e); }
    void keyTyped(const KeyEvent& e) override { note("typed", e); }
    int32_t tabKeyPressed(const KeyEvent& e) override {
        note("tab", e);
        return 1;
    }
    void upKeyPressed(const KeyEvent& e) override { note("up", e); }
    void downKeyPressed(const KeyEvent& e) override { note("down", e); }
    void pageUpKeyPressed(const KeyEvent& e) override { note("pageUp", e); }
    void pageDownKeyPressed(const KeyEvent& e) override { note("pageDown", e); }
    void leftKeyPressed(const KeyEvent& e) override { note("left", e); }
    void rightKeyPressed(const KeyEvent& e) override { note("right", e); }
    void homeKeyPressed(const KeyEvent& e) override { note("home", e); }
    void endKeyPressed(const KeyEvent& e) override { note("end", e); }
    void insertKeyPressed(const KeyEvent& e) override { note("insert", e); }
    void deleteKeyPressed(const KeyEvent& e) override { note("delete", e); }
    void backspaceKeyPressed(const KeyEvent& e) override { note("backspace", e); }
    void enterKeyPressed(const KeyEvent& e) override { note("enter", e); }
    void escapeKeyPressed(const KeyEvent& e) override { note("escape", e); }
    void f1KeyPressed(const KeyEvent& e) override { note("f1", e); }
    void f2KeyPressed(const KeyEvent& e) override { note("f2", e); }
    void f3KeyPressed(const KeyEvent& e) override { note("f3", e); }
    void f4KeyPressed(const KeyEvent& e) override { note("f4", e); }
    void f5KeyPressed(const KeyEvent& e) override { note("f5", e); }
    void f6KeyPressed(const KeyEvent& e) override { note("f6", e); }
    void f7KeyPressed(const KeyEvent& e) override { note("f7", e); }
    void f8KeyPressed(const KeyEvent& e) override { note("f8", e); }
    void f9KeyPressed(const KeyEvent& e) override { note("f9", e); }
    void f10KeyPressed(const KeyEvent& e) override { note("f10", e); }
    void f11KeyPressed(const KeyEvent& e) override { note("f11", e); }
    void f12KeyPressed(const KeyEvent& e) override { note("f12", e); }
    void shortcutPressed(uint16_t key, int32_t shift, int32_t ctrl) override {
        calls.push_back("shortcut:" + std::to_string(key) + "," + std::to_string(shift) + "," +
                        std::to_string(ctrl));
    }

    void note(const std::string& name, const Event& e) {
        calls.push_back(name);
        last = e;
        if (sharedLog != nullptr) sharedLog->push_back(tag + ":" + name);
    }
    // The calls of the given name.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name ? 1 : 0;
        return n;
    }

    CallLog calls;
    Event last;
    int openedCount = 0;
    int32_t mayClose = 1;
    std::function<void(const ActionEvent&)> onAction;
    std::function<void()> onOpening;
    std::function<void()> onOpened;
    // A log that several windows write to, each line prefixed by the window's tag.
    CallLog* sharedLog = nullptr;
    std::string tag;
};

using RecordingFrame = Recording<kelFrame>;
using RecordingDialog = Recording<kelDialog>;

class WindowLayer : public ::testing::Test {
protected:
    void SetUp() override {
        compat::ShutdownDisplay();
        setenv("CORVANTA_DISPLAY", "headless", 1);
        ASSERT_EQ(compat::InitDisplay(), "");
        kelApplication::installWindowLayer();
        getApplication().focusedComponentId = -1;
        compat::headless::SetIdleHandler([this] { runNextStep(); });
    }
    void TearDown() override {
        compat::headless::SetIdleHandler(nullptr);
        kelApplication::removeWindowLayer();
        setDatabaseExportRunner(nullptr);
        compat::ShutdownDisplay();
        compat::headless::ClearMessageBoxRecords();
    }

    // Steps run one at a time whenever a message loop has nothing to do. Without steps an idle loop
    // gets an empty message, as a real desktop always sends some, so that windowOpened comes; a loop
    // that stays idle for long fails the test instead of spinning.
    void then(std::function<void()> step) { steps.push_back(std::move(step)); }
    void runNextStep() {
        if (steps.empty()) {
            if (++idleWithoutSteps > 10000) {
                ADD_FAILURE() << "a message loop never ended";
                std::abort();
            }
            PostMessageW(nullptr, WM_NULL, 0, 0);
            return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
    int idleWithoutSteps = 0;

    // Gives the frame's native window its object without running the frame, so that messages sent
    // to it reach the window procedure.
    static void attach(kelFrame& frame) { attachWindowObject(frame.getHandle(), &frame); }
    static LRESULT send(kelWindow& w, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(w.getHandle(), message, wParam, lParam);
    }

    std::deque<std::function<void()>> steps;
};

} // namespace winlayer
