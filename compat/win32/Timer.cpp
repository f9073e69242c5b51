// SetTimer and KillTimer over the thread's timer table.
#include "compat/win32/Timer.h"

#include <algorithm>

#include "compat/win32/WindowQueue.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

// A timer is known by its window and id together. Setting the same pair again overwrites its
// period, procedure and due time in place, so the table holds at most one entry per pair and kill
// can stop at the first match.
UINT_PTR TimerTable::set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (!window) {
        // A thread timer keeps its id when it is set again, else it gets a new one.
        bool known = id && std::any_of(timers_.begin(), timers_.end(),
                                       [&](const Timer& t) { return !t.window && t.id == id; });
        if (!known) {
            // The counter may wrap round to 0, which callers of SetTimer read as failure, or reach
            // an id still in use; both are passed over. The first id given out is 0x7FF1.
            do {
                id = ++nextThreadId_;
            } while (id == 0 || std::any_of(timers_.begin(), timers_.end(),
                                            [&](const Timer& t) { return !t.window && t.id == id; }));
        }
    }
    auto due = now() + std::chrono::milliseconds(elapse);
    for (Timer& t : timers_) {
        if (t.window == window && t.id == id) {
            t.elapse = elapse;
            t.proc = proc;
            t.due = due;
            // A window timer may have id 0. It is stored, sent and killed as 0, but the answer is
            // 1 because 0 means failure.
            return window ? (id ? id : 1) : id;
        }
    }
    timers_.push_back(Timer{window, id, elapse, proc, due});
    return window ? (id ? id : 1) : id;
}

bool TimerTable::kill(HWND window, UINT_PTR id) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void TimerTable::killAll(HWND window) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == window; }),
                  timers_.end());
}

int TimerTable::msUntilNextDue() const {
    if (timers_.empty()) return -1;
    auto next = std::min_element(timers_.begin(), timers_.end(),
                                 [](const Timer& a, const Timer& b) { return a.due < b.due; })
                    ->due;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - now()).count();
    if (left <= 0) return 0;
    // The cast above cuts off the fraction, so one is added to keep a wait from ending early: 4.6
    // ms left counts as 4 and gives 5.
    return static_cast<int>(std::min<long long>(left + 1, 0x7FFFFFFF));
}

bool TimerTable::takeDue(MSG* msg, HWND filter, bool remove, Clock::time_point cutoff) {
    Timer* best = nullptr;
    for (Timer& t : timers_) {
        if (t.due > cutoff) continue;
        MSG probe{};
        probe.hwnd = t.window;
        probe.message = WM_TIMER;
        if (!MatchesFilter(probe, filter, 0, 0)) continue;
        // On equal due times the strict comparison keeps the timer that stands first in the table.
        if (!best || t.due < best->due) best = &t;
    }
    if (!best) return false;
    *msg = MSG{};
    msg->hwnd = best->window;
    msg->message = WM_TIMER;
    msg->wParam = best->id;
    msg->lParam = reinterpret_cast<LPARAM>(best->proc);
    msg->time = TickCount();
    // Missed turns are not made up: a 100 ms timer taken 350 ms late gives one message and is next
    // due 100 ms from now. A mere look (remove false) leaves it due.
    if (remove) best->due = now() + std::chrono::milliseconds(best->elapse);
    return true;
}

// All three must match, so a message left over from a timer since killed, or set again with
// another procedure, is refused.
bool TimerTable::isRegisteredProc(HWND window, UINT_PTR id, TIMERPROC proc) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.window == window && t.id == id && t.proc == proc; });
}

} // namespace compat::detail

using compat::detail::WindowSystem;

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    WindowSystem& system = WindowSystem::get();
    if (!system.display()) return 0;
    if (window && !system.find(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return system.timers.set(window, id, elapse, proc);
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    if (!WindowSystem::get().timers.kill(window, id)) {
        SetLastError(ERROR_TIMER_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}
