// The message queue of the user-interface thread: posted messages first, then WM_QUIT, then input
// from the display, then paints and timers, the order in which GetMessageW hands them out. Input
// messages carry the key or button change that GetKeyState reports once they are taken.
#pragma once

#include <chrono>
#include <deque>

#include "compat/win32/Window.h"

namespace compat::detail {

struct InputMessage {
    MSG msg;
    uint8_t vk = 0;     // the key or button whose state changes when the message is taken
    uint8_t sideVk = 0; // its left or right variant (VK_LSHIFT ...)
    bool down = false;
    bool activate = false;  // a press that activates its window when taken
    bool setCursor = false; // WM_SETCURSOR goes to the window first
};

class WindowQueue {
public:
    using Clock = std::chrono::steady_clock;

    void post(const MSG& msg) { posted_.push_back(msg); }
    void postInput(const InputMessage& input);
    void quit(int code) {
        quitPending_ = true;
        quitCode_ = code;
    }
    void removeFor(HWND window);
    void clear();

    // One message for the filter, in queue order; false when there is none. Does not wait.
    bool retrieve(MSG* msg, HWND filter, UINT min, UINT max, bool remove,
                  Clock::time_point timerCutoff = Clock::time_point::max());
    bool hasWork(); // anything retrievable now, timers aside
    uint64_t taken() const { return taken_; }

private:
    std::deque<MSG> posted_;
    std::deque<InputMessage> input_;
    bool quitPending_ = false;
    int quitCode_ = 0;
    uint64_t taken_ = 0;
};

bool MatchesFilter(const MSG& msg, HWND filter, UINT min, UINT max);
DWORD TickCount();

} // namespace compat::detail
