// A key event: a key going down (virtual-key code) or a typed character. Built by the window
// procedure and passed on by controls that forward keys.
#pragma once

#include "gui/platform/Event.h"

class KeyEvent : public Event {
public:
    KeyEvent() = default;
    KeyEvent(const KeyEvent&) = default;
    KeyEvent& operator=(const KeyEvent&) = default;
    ~KeyEvent() override = default;
};
