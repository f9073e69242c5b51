// The hint that shows the whole of a text a control had to cut (a narrow column's title, a field too
// short for its value) while the pointer rests on it: a small box below the pointer that never takes
// the focus. It goes when the pointer leaves the text or the window, a button is pressed or a key is
// typed. Every window owns one; the window asks its components what the pointer is on. The same box
// tells why a typed key was refused: that typing hint has nothing to do with the pointer and stays
// until the next key or press, or until the focus moves.
#pragma once

#include <cstdint>

#include "compat/win32/Win32Types.h"
#include "core/kelString.h"

// Hidden --show--> shown (its popup window exists) --hide, or the pointer left the owner--> hidden.
class kelHoverTip {
public:
    kelHoverTip() = default;
    ~kelHoverTip();
    kelHoverTip(const kelHoverTip&) = delete;
    kelHoverTip& operator=(const kelHoverTip&) = delete;

    // The text in a box just below and right of the screen point, kept on the screen, for the owner
    // window; a tip that shows the text already stays where it is.
    void show(HWND owner, int32_t screenX, int32_t screenY, const kelString& text);
    // The same box as a typing hint, which the pointer neither keeps nor takes away.
    void showTypingHint(HWND owner, int32_t screenX, int32_t screenY, const kelString& text);
    void hide();
    bool isShown() const;
    bool isTypingHint() const { return typingHint && isShown(); }
    // What the shown tip says; empty while hidden.
    const kelString& getText() const { return text; }
    HWND getPopup() const { return popup; }

private:
    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC dc, const RECT& client);

    HWND popup = nullptr;
    HWND owner = nullptr;
    kelString text;
    bool typingHint = false;
};
