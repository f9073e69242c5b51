// Turns what the display reports (pointer, buttons, wheel, keys, text, focus, close box, size)
// into Win32 messages for the right window. Both back ends feed it, so headless tests see exactly
// the messages that SDL's events give: signed client coordinates, wheel steps of 120, double
// clicks as DOWN, UP, DBLCLK, UP, Ctrl codes in WM_CHAR. A disabled window gets no input.
#pragma once

#include <cstdint>
#include <string>

#include "compat/win32/Window.h"

namespace compat::detail {

struct InputMessage;

class WindowInput {
public:
    enum Button { Left = 0, Right = 1, Middle = 2 };

    // `hint` is the window the desktop delivered the event to; null lets the layer find the window
    // under the point (headless).
    void mouseMove(HWND hint, POINT screen, uint32_t time);
    void mouseButton(HWND hint, POINT screen, Button button, bool down, uint32_t time);
    void mouseWheel(HWND hint, POINT screen, int delta, uint32_t time);
    void key(int vk, int sideVk, bool down, bool repeat, uint32_t time);
    void text(const std::u16string& text, uint32_t time);
    void closeRequested(HWND window);
    void focusGained(HWND window);
    void focusLost(HWND window);
    void resized(HWND window, int width, int height);
    void moved(HWND window, int x, int y);

    // The key state as of the message being handled (GetKeyState) and as the keyboard is now.
    SHORT keyState(int vk) const;
    bool isDownNow(int vk) const { return (async_[vk & 0xFF] & 0x80) != 0; }
    void apply(const InputMessage& taken);
    POINT cursor() const { return cursor_; }
    void reset();

    uint32_t headlessTime = 0; // the clock of injected events

private:
    HWND route(HWND hint, POINT screen, bool* disabled);
    WPARAM mouseKeys() const;
    void setAsync(int vk, int sideVk, bool down);

    uint8_t sync_[256] = {};
    uint8_t async_[256] = {};
    POINT cursor_;
    struct LastDown {
        HWND window = nullptr;
        int button = -1;
        uint32_t time = 0;
        POINT screen;
    } lastDown_;
};

// The Win32 character of a key pressed with the given modifiers that text input does not give:
// Ctrl codes (Ctrl+A is 1), Enter, Tab, Escape and Backspace. 0 when the key has none.
int ControlCharacter(int vk, bool ctrl, bool alt);

} // namespace compat::detail
