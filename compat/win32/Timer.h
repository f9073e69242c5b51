// The timers of the user-interface thread. A due timer becomes a WM_TIMER message only when the
// queue has nothing else, one at a time per timer, as on the platform; its next turn is counted
// from the moment its message is taken.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "compat/win32/Window.h"

namespace compat::detail {

class TimerTable {
public:
    using Clock = std::chrono::steady_clock;

    UINT_PTR set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
    bool kill(HWND window, UINT_PTR id);
    void killAll(HWND window);
    void clear() {
        timers_.clear();
        offset_ = {};
    }
    bool empty() const { return timers_.empty(); }

    // The timers' clock: the steady clock, ahead by what the headless display's tests advanced it.
    Clock::time_point now() const { return Clock::now() + offset_; }
    void advance(std::chrono::milliseconds by) { offset_ += by; }
    // Milliseconds until the next timer is due (0 when one is), -1 without timers.
    int msUntilNextDue() const;
    // The most overdue timer matching the filter as a WM_TIMER message, due at or before `cutoff`.
    bool takeDue(MSG* msg, HWND filter, bool remove, Clock::time_point cutoff);
    // Whether a WM_TIMER's procedure is the one a live timer was set with: nothing else is called.
    bool isRegisteredProc(HWND window, UINT_PTR id, TIMERPROC proc) const;

private:
    struct Timer {
        HWND window = nullptr;
        UINT_PTR id = 0;
        UINT elapse = 0;
        TIMERPROC proc = nullptr;
        Clock::time_point due;
    };
    std::vector<Timer> timers_;
    UINT_PTR nextThreadId_ = 0x7FF0;
    Clock::duration offset_{};
};

} // namespace compat::detail
