/*
 * Finds the window each pointer, key or text event belongs to, builds the message and puts it into
 * the queue. Two key tables are kept: async_ changes as soon as an event arrives, while sync_
 * changes when the queue hands the message out and calls apply. When a button or key has no window
 * to go to, no message will do that, so sync_ is changed on the spot. Size, position and focus
 * changes bypass the queue and act on the window at once.
 */
#include "compat/win32/WindowInput.h"

#include <cstdlib>
#include <cstring>

#include "compat/win32/WindowQueue.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

namespace {

WindowSystem& ws() { return WindowSystem::get(); }

MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, uint32_t time, POINT screen) {
    MSG m;
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = time;
    m.pt = screen;
    return m;
}

} // namespace

int ControlCharacter(int vk, bool ctrl, bool alt) {
    if (ctrl && !alt) {
        // 'A' (65) gives 1 and 'Z' (90) gives 26.
        if (vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
        switch (vk) {
        case VK_OEM_4:
            return 27;
        case VK_OEM_5:
            return 28;
        case VK_OEM_6:
            return 29;
        case VK_RETURN:
            // Ctrl turns Enter into a line feed (10 instead of 13) and Backspace into 127 instead
            // of 8.
            return 10;
        case VK_BACK:
            return 127;
        case VK_SPACE:
            return 32;
        }
        return 0;
    }
    // Alt alone and Ctrl+Alt (AltGr) have no control character; AltGr characters arrive through
    // text.
    if (ctrl || alt) return 0;
    switch (vk) {
    case VK_RETURN:
        return 13;
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    case VK_ESCAPE:
        return 27;
    }
    return 0;
}

void WindowInput::reset() {
    std::memset(sync_, 0, sizeof sync_);
    std::memset(async_, 0, sizeof async_);
    cursor_ = POINT{};
    lastDown_ = LastDown{};
    headlessTime = 0;
}

SHORT WindowInput::keyState(int vk) const {
    uint8_t b = sync_[vk & 0xFF];
    // Bit 0x8000 makes the SHORT negative while the key is down, which is why callers test for <
    // 0. Bit 0 is the toggle state.
    return static_cast<SHORT>(((b & 0x80) ? 0x8000 : 0) | (b & 0x01));
}

// Bit 0x80 is "down" and bit 0x01 the toggle, which flips only when the key goes from up to down,
// so auto-repeat leaves it alone. From 0x00, a press gives 0x81, a repeat 0x81, a release 0x01,
// the next press 0x80 and its release 0x00. Key 0 stands for "no key" and is ignored.
static void change(uint8_t* table, int vk, bool down) {
    if (!vk) return;
    uint8_t& b = table[vk & 0xFF];
    if (down) {
        if (!(b & 0x80)) b ^= 0x01; // toggles on each press
        b |= 0x80;
    } else {
        b &= static_cast<uint8_t>(~0x80);
    }
}

// Called when the queue removes an input message, so that keyState answers for the message being
// handled even if the keyboard has moved on since.
void WindowInput::apply(const InputMessage& taken) {
    change(sync_, taken.vk, taken.down);
    change(sync_, taken.sideVk, taken.down);
}

void WindowInput::setAsync(int vk, int sideVk, bool down) {
    change(async_, vk, down);
    change(async_, sideVk, down);
}

WPARAM WindowInput::mouseKeys() const {
    WPARAM k = 0;
    if (isDownNow(VK_LBUTTON)) k |= MK_LBUTTON;
    if (isDownNow(VK_RBUTTON)) k |= MK_RBUTTON;
    if (isDownNow(VK_MBUTTON)) k |= MK_MBUTTON;
    if (isDownNow(VK_SHIFT)) k |= MK_SHIFT;
    if (isDownNow(VK_CONTROL)) k |= MK_CONTROL;
    return k;
}

HWND WindowInput::route(HWND hint, POINT screen, bool* disabled) {
    *disabled = false;
    WindowSystem& s = ws();
    // A live capture window takes the event wherever the pointer is, and its visible and enabled
    // flags are not looked at.
    if (s.capture && s.find(s.capture)) return s.capture;
    HWND h = hint ? hint : s.windowAt(screen);
    WindowData* w = s.find(h);
    if (!w || !w->visible) return nullptr;
    if (!w->enabled) *disabled = true;
    return h;
}

void WindowInput::mouseMove(HWND hint, POINT screen, uint32_t time) {
    cursor_ = screen;
    bool disabled;
    HWND target = route(hint, screen, &disabled);
    WindowData* w = ws().find(target);
    if (!w || disabled) return;
    InputMessage m;
    m.msg = makeMessage(target, WM_MOUSEMOVE, mouseKeys(),
                        MAKELPARAM(screen.x - w->rect.left, screen.y - w->rect.top), time, screen);
    // While a window has the capture, no WM_SETCURSOR is sent for the move.
    m.setCursor = ws().capture == nullptr;
    ws().queue.postInput(m);
}

void WindowInput::mouseButton(HWND hint, POINT screen, Button button, bool down, uint32_t time) {
    cursor_ = screen;
    static const int buttonKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    static const UINT downMessages[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    int vk = buttonKeys[button];
    // This must come before mouseKeys, so that a press carries its own button flag and a release
    // no longer does.
    setAsync(vk, 0, down);
    bool disabled;
    HWND target = route(hint, screen, &disabled);
    WindowData* w = ws().find(target);
    if (!w || disabled) {
        change(sync_, vk, down); // the state still follows the button
        // A press on a window that a modal popup disabled brings that popup forward.
        if (w && disabled && down) ws().activateModalFor(target);
        return;
    }
    UINT message;
    if (down) {
        // The second press must hit the same window with the same button, soon enough and close
        // enough. The times are unsigned, so their difference stays right when the clock wraps.
        bool doubleClick = (w->cls->style & CS_DBLCLKS) && lastDown_.window == target &&
                           lastDown_.button == button && time - lastDown_.time <= GetDoubleClickTime() &&
                           std::abs(screen.x - lastDown_.screen.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                           std::abs(screen.y - lastDown_.screen.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        if (doubleClick) {
            // The messages of a button are consecutive: down, up (+1), double click (+2).
            message = downMessages[button] + 2;
            // Forgetting the press makes a third quick click a plain press instead of a second
            // double click.
            lastDown_ = LastDown{};
        } else {
            message = downMessages[button];
            lastDown_ = LastDown{target, button, time, screen};
        }
    } else {
        message = downMessages[button] + 1;
    }
    InputMessage m;
    m.msg = makeMessage(target, message, mouseKeys(),
                        MAKELPARAM(screen.x - w->rect.left, screen.y - w->rect.top), time, screen);
    m.vk = static_cast<uint8_t>(vk);
    m.down = down;
    m.activate = down && ws().capture == nullptr && !(w->exStyle & WS_EX_NOACTIVATE);
    m.setCursor = down && ws().capture == nullptr;
    ws().queue.postInput(m);
}

void WindowInput::mouseWheel(HWND hint, POINT screen, int delta, uint32_t time) {
    cursor_ = screen;
    bool disabled;
    HWND target = route(hint, screen, &disabled);
    if (!ws().find(target) || disabled || delta == 0) return;
    InputMessage m;
    // The wheel step sits in the high word as a signed 16-bit value: -120 becomes 0xFF88. Unlike
    // the other mouse messages, this one carries screen coordinates.
    m.msg = makeMessage(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(mouseKeys()), delta),
                        MAKELPARAM(screen.x, screen.y), time, screen);
    ws().queue.postInput(m);
}

void WindowInput::key(int vk, int sideVk, bool down, bool repeat, uint32_t time) {
    setAsync(vk, sideVk, down);
    HWND target = ws().focus;
    WindowData* w = ws().find(target);
    if (!w || !w->enabled) {
        change(sync_, vk, down);
        change(sync_, sideVk, down);
        return;
    }
    bool alt = isDownNow(VK_MENU);
    bool ctrl = isDownNow(VK_CONTROL);
    // Alt without Ctrl makes a system key, as do F10 and Alt itself. AltGr counts as Ctrl+Alt, so
    // the characters typed with it stay ordinary keys.
    bool system = (alt && !ctrl) || vk == VK_F10 || vk == VK_MENU;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // The low word is a repeat count of 1; bit 29 says Alt is down, bit 30 that the key was down
    // before, bit 31 that it is being released. A release without Alt gives 0xC0000001. setAsync
    // has already run, so the release of Alt itself has bit 29 clear.
    uint32_t bits = 1;
    if (alt) bits |= 1u << 29;
    if (repeat || !down) bits |= 1u << 30;
    if (!down) bits |= 1u << 31;
    InputMessage m;
    m.msg = makeMessage(target, message, static_cast<WPARAM>(vk), static_cast<LPARAM>(bits), time, cursor_);
    m.vk = static_cast<uint8_t>(vk);
    m.sideVk = static_cast<uint8_t>(sideVk);
    m.down = down;
    ws().queue.postInput(m);
}

void WindowInput::text(const std::u16string& text, uint32_t time) {
    HWND target = ws().focus;
    WindowData* w = ws().find(target);
    if (!w || !w->enabled) return;
    // Characters typed with Ctrl come from the keys themselves (TranslateMessage); with the left
    // Alt they are menu keys. AltGr (right Alt) characters are text.
    bool ctrl = isDownNow(VK_CONTROL);
    bool leftAlt = isDownNow(VK_LMENU);
    bool rightAlt = isDownNow(VK_RMENU);
    if (ctrl && !leftAlt && !rightAlt) return;
    if (leftAlt && !ctrl) return;
    // One message per UTF-16 unit: a character outside the basic plane arrives as two WM_CHARs,
    // its high and low surrogate.
    for (char16_t c : text) {
        InputMessage m;
        m.msg = makeMessage(target, WM_CHAR, c, 1, time, cursor_);
        ws().queue.postInput(m);
    }
}

void WindowInput::closeRequested(HWND window) {
    WindowData* w = ws().find(window);
    if (!w) return;
    if (!w->enabled) {
        ws().activateModalFor(window);
        return;
    }
    InputMessage m;
    // The close box only queues a system command; the window's procedure decides whether the
    // window really closes.
    m.msg = makeMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0, TickCount(), cursor_);
    ws().queue.postInput(m);
}

void WindowInput::focusGained(HWND window) {
    WindowData* w = ws().find(window);
    if (!w || (w->exStyle & WS_EX_NOACTIVATE)) return;
    if (!w->enabled) {
        ws().activateModalFor(window);
        return;
    }
    if (ws().focus != window) SetFocus(window);
}

void WindowInput::focusLost(HWND window) {
    // Focus may already have moved to another of our windows; clearing it then would take it from
    // the new one.
    if (ws().focus == window) SetFocus(nullptr);
}

void WindowInput::resized(HWND window, int width, int height) {
    WindowData* w = ws().find(window);
    if (!w) return;
    // The stored origin is kept and only the size changes; moved does the reverse.
    RECT r{w->rect.left, w->rect.top, w->rect.left + width, w->rect.top + height};
    ws().setRect(window, r, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, true);
}

void WindowInput::moved(HWND window, int x, int y) {
    WindowData* w = ws().find(window);
    if (!w) return;
    RECT r{x, y, x + w->clientWidth(), y + w->clientHeight()};
    ws().setRect(window, r, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, true);
}

} // namespace compat::detail
