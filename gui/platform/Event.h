// The event that the window procedure and the controls build and hand to components and handlers.
// Every kind (ActionEvent, MouseEvent, ...) shares these fields; the kinds only add texts or values
// of their own. Events are plain values built on the stack of the code that fires them.
#pragma once

#include <cstdint>

#include "compat/win32/Win32Types.h"
#include "core/kelObject.h"
#include "core/kelString.h"

class Event : public kelObject {
public:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    ~Event() override = default;

    int64_t getCommandId() const { return commandId; }
    void setCommandId(int64_t id) { commandId = id; }
    int64_t getSourceId() const { return sourceId; }
    void setSourceId(int64_t id) { sourceId = id; }
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }

    // The menu or control command id, the window's id for window-procedure events, the firing
    // control's id for control events.
    int64_t commandId = 0;
    // The component that fired the event; -1 while nobody set it.
    int64_t sourceId = -1;
    // Pointer position in the window's client coordinates, and the same point on the screen.
    int32_t x = 0;
    int32_t y = 0;
    int32_t screenX = 0;
    int32_t screenY = 0;
    // Set by the firing control (a button puts its caption in the first).
    kelString firstText;
    kelString secondText;
    HWND windowHandle = nullptr;
    // Virtual-key code (key down) or typed character code (character message).
    int32_t keyCode = 0;
    // Character messages: the character after the Ctrl adjustment.
    char16_t character = 0;
    int32_t ctrlDown = 0;
    int32_t reserved = 0;
    int32_t shiftDown = 0;
    // Pointer-move events only.
    int32_t leftButtonDown = 0;
    int32_t rightButtonDown = 0;
    // Mouse events: 1 for a press, 2 for a double click.
    int32_t clickCount = 0;
    // Wheel events: the signed wheel delta (multiples of 120).
    int32_t wheelDelta = 0;
    // Focus events: the window that gains and the window that loses the focus. Kept apart from
    // clickCount and wheelDelta because a window handle does not fit in 32 bits here.
    HWND gainingWindow = nullptr;
    HWND losingWindow = nullptr;
};
