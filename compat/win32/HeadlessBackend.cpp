// The headless display: windows live in memory only, input comes from the test hooks through the
// same translation as SDL's events, and the clipboard is a text in memory.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "compat/win32/Backend.h"

namespace compat::detail {

namespace {

// Besides answering the window system, it holds the screen size and cursor id as public fields,
// which the test hooks below set and read through headless().
class HeadlessBackend : public Backend {
public:
    DisplayKind kind() const override { return DisplayKind::Headless; }
    RECT screen() override { return RECT{0, 0, width, height}; }
    void setCursor(int id) override { cursorId = id; }

    void wait(int timeoutMs) override {
        WindowSystem& system = WindowSystem::get();
        // The start-up benchmark times a whole run: the program ends as soon as its loop would
        // wait for input (or for a timer that is not due yet), after everything was painted.
        if (stopWhenIdle_ && timeoutMs != 0) {
            PostQuitMessage(0);
            return;
        }
        // The flag keeps a handler that runs a message loop of its own from being called again
        // inside itself; such an inner wait goes straight on to the timeout. The handler is copied
        // because SetIdleHandler would otherwise destroy the function while it runs.
        if (system.idleHandler && !inIdle_) {
            inIdle_ = true;
            auto handler = system.idleHandler; // it may replace itself
            handler();
            inIdle_ = false;
            // New work goes back to the loop at once. Without any, the timeout is asked for again,
            // as the handler may have changed the timers since the caller worked it out.
            if (system.queue.hasWork()) return;
            timeoutMs = system.timers.msUntilNextDue();
        }
        // A negative timeout means that no timer is due at any time, so sleeping could never end.
        if (timeoutMs < 0) {
            std::fprintf(stderr, "headless display: a message loop waits for input that cannot come (no timer, "
                                 "nothing posted, no idle handler that acts); stopping instead of hanging\n");
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    }

    bool setClipboardText(const std::u16string& text) override {
        // Setting an empty text clears the clipboard, so hasClipboardText then answers false.
        if (text.empty()) clipboard_.reset();
        else clipboard_ = text;
        return true;
    }
    bool clipboardText(std::u16string& text) override {
        // The caller's text is left as it was when there is nothing to give.
        if (!clipboard_) return false;
        text = *clipboard_;
        return true;
    }
    bool hasClipboardText() override { return clipboard_.has_value(); }

    int width = 1280;
    int height = 1024;
    int cursorId = 32512;

private:
    // Read once, when the backend is made; the variable counts as set whatever its value, even an
    // empty one.
    const bool stopWhenIdle_ = std::getenv("CORVANTA_HEADLESS_STOP_WHEN_IDLE") != nullptr;
    bool inIdle_ = false;
    std::optional<std::u16string> clipboard_;
};

// Null when the current display is of another kind, so callers must check it.
HeadlessBackend* headless() { return dynamic_cast<HeadlessBackend*>(WindowSystem::get().display()); }

WindowInput& input() {
    WindowSystem::get().display();
    return WindowSystem::get().input;
}

// Event time is a stored counter, not the real clock: hooks called in a row carry the same time
// until AdvanceInputTime moves it.
uint32_t now() { return WindowSystem::get().input.headlessTime; }

// Splits a key into its generic code, returned, and its left or right code in side. VK_RSHIFT
// gives VK_SHIFT with side VK_RSHIFT; plain VK_SHIFT counts as the left key; a key without sides
// gives side 0.
int genericKey(int vk, int* side) {
    switch (vk) {
    case VK_SHIFT:
    case VK_LSHIFT:
        *side = vk == VK_SHIFT ? VK_LSHIFT : vk;
        return VK_SHIFT;
    case VK_RSHIFT:
        *side = vk;
        return VK_SHIFT;
    case VK_CONTROL:
    case VK_LCONTROL:
        *side = VK_LCONTROL;
        return VK_CONTROL;
    case VK_RCONTROL:
        *side = vk;
        return VK_CONTROL;
    case VK_MENU:
    case VK_LMENU:
        *side = VK_LMENU;
        return VK_MENU;
    case VK_RMENU:
        *side = vk;
        return VK_MENU;
    default:
        *side = 0;
        return vk;
    }
}

} // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

} // namespace compat::detail

namespace compat::headless {

using detail::WindowInput;
using detail::WindowSystem;

void SetScreenSize(int width, int height) {
    if (auto* h = detail::headless()) {
        h->width = width;
        h->height = height;
    }
}

// Takes screen coordinates and names no window; the overload below converts from a window's client
// area first.
void MouseMove(int x, int y) { detail::input().mouseMove(nullptr, POINT{x, y}, detail::now()); }

void MouseMove(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    MouseMove(p.x, p.y);
}

static WindowInput::Button toButton(Button b) {
    // Whatever is neither Left nor Right becomes Middle.
    return b == Button::Left ? WindowInput::Left : b == Button::Right ? WindowInput::Right : WindowInput::Middle;
}

void MouseDown(Button button) {
    // The press lands where the cursor is now, so a test moves the mouse first, as Click does.
    detail::input().mouseButton(nullptr, detail::input().cursor(), toButton(button), true, detail::now());
}

void MouseUp(Button button) {
    detail::input().mouseButton(nullptr, detail::input().cursor(), toButton(button), false, detail::now());
}

void Click(HWND window, int x, int y, Button button) {
    MouseMove(window, x, y);
    MouseDown(button);
    MouseUp(button);
}

// All four button events carry the same input time, because nothing here advances it.
void DoubleClick(HWND window, int x, int y, Button button) {
    Click(window, x, y, button);
    Click(window, x, y, button);
}

void Wheel(int steps) {
    detail::input().mouseWheel(nullptr, detail::input().cursor(), steps * WHEEL_DELTA, detail::now());
}

void KeyDown(int virtualKey) {
    int side;
    int vk = detail::genericKey(virtualKey, &side);
    // Must be asked before the press is passed on. A second KeyDown without a KeyUp between them
    // is thus sent as a repeat, as a held key would be.
    bool repeat = detail::input().isDownNow(vk);
    detail::input().key(vk, side, true, repeat, detail::now());
}

void KeyUp(int virtualKey) {
    int side;
    int vk = detail::genericKey(virtualKey, &side);
    detail::input().key(vk, side, false, false, detail::now());
}

// Modifiers are released in reverse order: with Control and Shift given, Shift goes up before
// Control.
void PressKey(int virtualKey, std::initializer_list<int> modifiers) {
    for (int m : modifiers) KeyDown(m);
    KeyDown(virtualKey);
    KeyUp(virtualKey);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) KeyUp(*it);
}

// Sends characters alone, without any key going down or up.
void Text(const std::u16string& text) { detail::input().text(text, detail::now()); }

void TypeText(const std::u16string& text) {
    for (char16_t c : text) {
        int vk = 0;
        bool shift = false;
        if (c >= u'a' && c <= u'z') {
            // Letter keys have the codes of the capitals: 'c' is 2 after 'a', which gives 67, the
            // code of 'C'.
            vk = c - u'a' + 'A';
        } else if (c >= u'A' && c <= u'Z') {
            vk = c;
            shift = true;
        } else if (c >= u'0' && c <= u'9') {
            vk = c;
        } else if (c == u' ') {
            vk = VK_SPACE;
        } else if (c == u'\r' || c == u'\n') {
            // Return, Tab and Backspace go out as key presses only, with no Text call. A "\r\n"
            // pair therefore presses Return twice.
            PressKey(VK_RETURN);
            continue;
        } else if (c == u'\t') {
            PressKey(VK_TAB);
            continue;
        } else if (c == u'\b') {
            PressKey(VK_BACK);
            continue;
        }
        // Characters without a key in the table above, such as punctuation, arrive as text only.
        if (!vk) {
            Text(std::u16string(1, c));
            continue;
        }
        // The text comes while the key is still down. For 'A' the order is Shift down, A down,
        // text, A up, Shift up.
        if (shift) KeyDown(VK_SHIFT);
        KeyDown(vk);
        Text(std::u16string(1, c));
        KeyUp(vk);
        if (shift) KeyUp(VK_SHIFT);
    }
}

void CloseBox(HWND window) { detail::input().closeRequested(window); }

void UserResize(HWND window, int width, int height) { detail::input().resized(window, width, height); }

void UserActivate(HWND window) { detail::input().focusGained(window); }

void AdvanceInputTime(uint32_t milliseconds) { detail::input().headlessTime += milliseconds; }

// Moves the timers without touching the input time, so a test that needs both to pass must advance
// both.
void AdvanceTimerClock(uint32_t milliseconds) {
    WindowSystem::get().timers.advance(std::chrono::milliseconds(milliseconds));
}

// An empty function turns the idle step off, since wait tests the handler before using it.
void SetIdleHandler(std::function<void()> handler) { WindowSystem::get().idleHandler = std::move(handler); }

int CurrentCursorId() {
    auto* h = detail::headless();
    // 0 stands for a display that is not headless.
    return h ? h->cursorId : 0;
}

CaretState Caret() {
    const auto& c = WindowSystem::get().caret;
    CaretState s;
    s.window = c.window;
    // Built from position and size: a caret at 10, 20 that is 2 wide and 16 high gives 10, 20, 12,
    // 36. The result is a copy and does not follow later moves.
    s.rect = RECT{c.pos.x, c.pos.y, c.pos.x + c.width, c.pos.y + c.height};
    s.visible = c.visible();
    return s;
}

} // namespace compat::headless
