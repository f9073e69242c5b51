// The screen-test harness: what a test of a screen, a dialog or a control on the headless display
// needs, in one place. ScreenTest starts a fresh headless display with the real window layer (its
// hooks put back afterwards) on a run of the application of the test's own (ApplicationGuard), runs
// scripted steps whenever a modal loop is idle, and FramedScreenTest
// adds a shown main frame. Around them: windows that log the calls they get, one recorder of action,
// change and selection events, the message boxes shown, popup menus answered from a script or by
// input, and the clipboard. Fixtures of a folder (tests/gui/...) build on these.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ApplicationGuard.h"
#include "EnvironmentGuard.h"
#include "HookGuard.h"
#include "compat/CompatHooks.h"
#include "compat/win32/Clipboard.h"
#include "compat/win32/Display.h"
#include "compat/win32/Menu.h"
#include "compat/win32/Window.h"
#include "core/CoreHooks.h"
#include "core/kelUtilities.h"
#include "db/DatabaseHooks.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelFrame.h"

namespace corvanta::test {

// ---- Events.

// Records what the components it listens to fire.
class EventRecorder : public kelActionHandler, public kelSelectionHandler, public kelDataChangeHandler {
public:
    void actionPerformed(const ActionEvent& event) override { actions.push_back(event); }
    void selectionChanged(const SelectionEvent& event) override { selections.push_back(event); }
    void dataChanged(const ChangeEvent& event) override { changes.push_back(event); }
    void clear() {
        actions.clear();
        selections.clear();
        changes.clear();
    }
    // Makes this the component's action, selection and change handler.
    void listenTo(kelComponent& component) {
        component.setActionHandler(this);
        component.setSelectionHandler(this);
        component.setDataChangeHandler(this);
    }
    std::vector<ActionEvent> actions;
    std::vector<SelectionEvent> selections;
    std::vector<ChangeEvent> changes;
};

// ---- Windows that log the calls they get.

// One log line per call, in the order the calls came.
using CallLog = std::vector<std::string>;

// Records the slots that the window procedure and the runners call on a window. Mouse and key slots
// are the window's own routing operations; recording them shows what the procedure delivered.
template <typename Base> class Recording : public Base {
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
        for (const auto& c : calls)
            n += c == name ? 1 : 0;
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

// ---- The clipboard.

inline void setClipboard(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    if (!text.empty()) {
        ASSERT_TRUE(copyToClipboard(kelString(text)));
    }
}

inline std::u16string clipboardText() {
    kelString text;
    pasteFromClipboard(text);
    return std::u16string(text.view());
}

// ---- Message boxes (answered with their default button unless scripted, compat/win32/Display.h).

// The boxes shown so far, as "title: text" lines joined by " | ".
inline std::string messageBoxes() {
    std::string out;
    for (const auto& r : compat::headless::MessageBoxRecords())
        out += (out.empty() ? "" : " | ") + kelString(r.title).toUtf8() + ": " + kelString(r.text).toUtf8();
    return out;
}

// ---- Popup menus.

// The item texts of a menu as it was shown, "-" for a separator.
inline std::vector<std::u16string> menuTexts(const std::vector<compat::MenuItemView>& items) {
    std::vector<std::u16string> texts;
    for (const auto& item : items)
        texts.push_back(item.separator ? std::u16string(u"-") : item.text);
    return texts;
}

// A menu open for input: its item texts (level 0 is the popup, then its open submenus), its window's
// top-left corner on the screen, a click on an item, and Escape.
inline std::vector<std::u16string> openMenuTexts(size_t level = 0) {
    std::vector<std::u16string> texts;
    auto menus = compat::OpenMenus();
    if (menus.size() > level)
        for (const auto& item : menus[level].items)
            texts.push_back(item.text);
    return texts;
}
inline POINT openMenuCorner() {
    RECT r{};
    auto menus = compat::OpenMenus();
    if (!menus.empty()) GetWindowRect(menus[0].window, &r);
    return POINT{r.left, r.top};
}
inline void chooseOpenMenuItem(size_t item, size_t level = 0) {
    auto menus = compat::OpenMenus();
    ASSERT_GT(menus.size(), level);
    const RECT& r = menus[level].items.at(item).rect;
    compat::headless::Click(menus[level].window, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
inline void dismissOpenMenu() {
    compat::headless::PressKey(VK_ESCAPE);
}

// Answers every popup menu while it lives, without a menu window: with the function when one is
// given, else with the next of `answers` (0, dismissed, when none is left). The item texts of each
// popup are kept in `shown`.
class ScriptedMenus {
public:
    using Answer = std::function<int32_t(const std::vector<std::u16string>& texts)>;
    explicit ScriptedMenus(Answer answer = nullptr) : answerWith(std::move(answer)) {
        compat::headless::SetStandingMenuAnswer([this](const compat::headless::MenuRecord& menu) {
            const std::vector<std::u16string> texts = menuTexts(menu.items);
            shown.push_back(texts);
            if (answerWith) return static_cast<int>(answerWith(texts));
            if (answers.empty()) return 0;
            const int32_t next = answers.front();
            answers.erase(answers.begin());
            return static_cast<int>(next);
        });
    }
    ~ScriptedMenus() { compat::headless::SetStandingMenuAnswer(nullptr); }
    ScriptedMenus(const ScriptedMenus&) = delete;
    ScriptedMenus& operator=(const ScriptedMenus&) = delete;

    std::vector<int32_t> answers;
    std::vector<std::vector<std::u16string>> shown;

private:
    Answer answerWith;
};

// ---- The fixtures.

// A fresh headless display with the real window layer installed, nobody focused, and a script of
// steps that runs one step whenever a message loop has nothing to do. Every hook table, the
// application's state and the display variable are put back as they were when the test ends.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        compat::ShutdownDisplay();
        compat::headless::ClearMessageBoxRecords();
        environment.set("CORVANTA_DISPLAY", "headless");
        ASSERT_EQ(compat::InitDisplay(), "");
        kelApplication::installWindowLayer();
        getApplication().focusedComponentId = -1;
        compat::headless::SetIdleHandler([this] { runNextStep(); });
    }
    void TearDown() override {
        compat::headless::SetIdleHandler(nullptr);
        compat::ShutdownDisplay();
        compat::headless::ClearMessageBoxRecords();
        getApplication().focusedComponentId = -1;
    }

    // Steps run one at a time whenever a message loop has nothing to do. Without steps an idle loop
    // gets an empty message, as a real desktop always sends some, so that windowOpened comes and
    // timers are served; a loop that stays idle without steps for idleLimit (a loop waiting for
    // something that never comes) fails the test instead of spinning for good.
    void then(std::function<void()> step) { steps.push_back(std::move(step)); }
    void runNextStep() {
        const auto now = std::chrono::steady_clock::now();
        if (steps.empty()) {
            if (!idleSince) idleSince = now;
            if (now - *idleSince > idleLimit) {
                ADD_FAILURE() << "a message loop stayed idle without steps for "
                              << std::chrono::duration_cast<std::chrono::seconds>(idleLimit).count()
                              << " s and never ended";
                std::abort();
            }
            PostMessageW(nullptr, WM_NULL, 0, 0);
            return;
        }
        idleSince.reset();
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
    // A step that lets the loop go on (timers, paints) until `ready` holds, or `limit` has passed,
    // and then does `work`. Each of its turns leaves the loop something to do, its last one too: the
    // steps after it follow, also when no timer of the program is left to wake the loop.
    void thenWhen(std::function<bool()> ready, std::function<void()> work,
                  std::chrono::seconds limit = std::chrono::seconds(20)) {
        waitThen(std::move(ready), std::move(work), std::chrono::steady_clock::now() + limit, false);
    }
    static constexpr std::chrono::seconds idleLimit{60};
    std::optional<std::chrono::steady_clock::time_point> idleSince;

    void waitThen(std::function<bool()> ready, std::function<void()> work,
                  std::chrono::steady_clock::time_point deadline, bool first) {
        auto turn = [this, ready, work, deadline] {
            if (!ready() && std::chrono::steady_clock::now() < deadline)
                waitThen(ready, work, deadline, true);
            else
                work();
            PostMessageW(nullptr, WM_NULL, 0, 0);
        };
        if (first)
            steps.push_front(std::move(turn));
        else
            steps.push_back(std::move(turn));
    }

    // Gives the frame's native window its object without running the frame, so that messages sent
    // to it reach the window procedure.
    static void attach(kelFrame& frame) { attachWindowObject(frame.getHandle(), &frame); }
    static LRESULT send(kelWindow& w, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(w.getHandle(), message, wParam, lParam);
    }

    ApplicationGuard application;
    EnvironmentGuard environment;
    HookGuard<CompatHooks, CoreHooks, DatabaseHooks, PlatformHooks> hooks{compatHooks(), coreHooks(),
                                                                          databaseHooks(), platformHooks()};
    std::deque<std::function<void()>> steps;
};

// ScreenTest with a main frame shown, for the tests that run dialogs modally over it as the program
// does. A fixture adds its own set-up in prepare (after the layer is up, before the frame opens) and
// undoes it in release (after the frame is gone).
class FramedScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        prepare();
        frame = std::make_unique<RecordingFrame>();
        attach(*frame);
        ShowWindow(frame->getHandle(), SW_SHOW);
        compat::DispatchPendingMessages();
    }
    void TearDown() override {
        frame.reset();
        release();
        ScreenTest::TearDown();
    }
    virtual void prepare() {}
    virtual void release() {}

    std::unique_ptr<RecordingFrame> frame;
};

} // namespace corvanta::test
