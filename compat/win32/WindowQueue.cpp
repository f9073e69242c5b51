// The message queue and the loop calls: GetMessageW, PeekMessageW, PostMessageW, SendMessageW,
// TranslateMessage, DispatchMessageW, IsDialogMessageW.
#include "compat/win32/WindowQueue.h"

#include <algorithm>
#include <thread>

#include "compat/win32/Backend.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

// Milliseconds cut to 32 bits wrap after about 49.7 days, so compare two values by unsigned
// subtraction and not with <.
DWORD TickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool MatchesFilter(const MSG& msg, HWND filter, UINT min, UINT max) {
    // A filter handle of -1 selects messages that belong to no window.
    if (filter == reinterpret_cast<HWND>(static_cast<intptr_t>(-1))) {
        if (msg.hwnd) return false; // thread messages only
    } else if (filter && msg.hwnd != filter) {
        return false;
    }
    // Both limits zero means no range at all, not "only message 0".
    if (min == 0 && max == 0) return true;
    return msg.message >= min && msg.message <= max;
}

void WindowQueue::postInput(const InputMessage& input) {
    // Pointer moves are merged as on the platform: only the latest position waits in the queue.
    if (input.msg.message == WM_MOUSEMOVE && !input_.empty()) {
        InputMessage& last = input_.back();
        // Only the last entry is replaced. A button or key message in between stops the merging,
        // so a press keeps its place between the moves before and after it.
        if (last.msg.message == WM_MOUSEMOVE && last.msg.hwnd == input.msg.hwnd) {
            last = input;
            return;
        }
    }
    input_.push_back(input);
}

// Drops what still waits for the window, posted messages and input alike; messages for other
// windows keep their order.
void WindowQueue::removeFor(HWND window) {
    posted_.erase(std::remove_if(posted_.begin(), posted_.end(), [&](const MSG& m) { return m.hwnd == window; }),
                  posted_.end());
    input_.erase(std::remove_if(input_.begin(), input_.end(),
                                [&](const InputMessage& m) { return m.msg.hwnd == window; }),
                 input_.end());
}

void WindowQueue::clear() {
    posted_.clear();
    input_.clear();
    quitPending_ = false;
    quitCode_ = 0;
}

// Covers posted messages, quit, input and painting. Timers are not considered.
bool WindowQueue::hasWork() {
    WindowSystem& system = WindowSystem::get();
    if (!posted_.empty() || quitPending_ || !input_.empty()) return true;
    for (auto& [h, w] : system.windows)
        if (w->visible && w->needsPaint) return true;
    return false;
}

// Looks for a message in a fixed order: posted messages, quit, input, painting, timers. A later
// source is reached only when the earlier ones have nothing that passes the filter, so a steady
// stream of posted messages holds back painting and timers. With remove false, the message found
// stays where it is.
bool WindowQueue::retrieve(MSG* msg, HWND filter, UINT min, UINT max, bool remove,
                           Clock::time_point timerCutoff) {
    WindowSystem& system = WindowSystem::get();
    if (Backend* b = system.backend()) b->pump();

    for (auto it = posted_.begin(); it != posted_.end(); ++it) {
        if (!MatchesFilter(*it, filter, min, max)) continue;
        *msg = *it;
        if (remove) {
            posted_.erase(it);
            ++taken_;
        }
        return true;
    }

    // Quit waits until no posted message matches, and it ignores the filter, so a loop that reads
    // for one window still ends.
    if (quitPending_) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(quitCode_);
        msg->time = TickCount();
        if (remove) {
            quitPending_ = false;
            ++taken_;
        }
        return true;
    }

    // Activation and WM_SETCURSOR run window procedures, which may change the queue: each turn
    // searches it afresh.
    for (;;) {
        auto it = std::find_if(input_.begin(), input_.end(),
                               [&](const InputMessage& m) { return MatchesFilter(m.msg, filter, min, max); });
        if (it == input_.end()) break;
        // A copy, because the entry is erased below and the window procedures called after that
        // may change the list.
        InputMessage taken = *it;
        *msg = taken.msg;
        // A peek must leave before the key state, activation and cursor are touched; those happen
        // once, when the message is really taken.
        if (!remove) return true;
        input_.erase(it);
        ++taken_;
        // Done before any window procedure runs, so that GetKeyState inside WM_MOUSEACTIVATE or
        // WM_SETCURSOR already includes this press.
        system.input.apply(taken);
        HWND target = taken.msg.hwnd;
        if (taken.activate && system.find(target) && system.focus != target) {
            LRESULT how = SendMessageW(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(target),
                                       MAKELPARAM(HTCLIENT, taken.msg.message));
            // The window is asked first and can decline the focus by answering, for example,
            // MA_NOACTIVATE. It may also have been destroyed while answering, so it is looked up
            // again.
            if ((how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) && system.find(target)) SetFocus(target);
        }
        if (taken.setCursor && system.find(target))
            SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                         MAKELPARAM(HTCLIENT, taken.msg.message));
        if (!system.find(target) && target) continue; // gone while being activated
        return true;
    }

    // WM_PAINT is never stored; it is made up from the needsPaint flag. The flag is not cleared
    // here, so the same window is reported again until BeginPaint, ValidateRect or the dispatch
    // clears it.
    for (HWND h : system.zorder) {
        WindowData* w = system.find(h);
        if (!w || !w->visible || !w->needsPaint) continue;
        MSG paint{};
        paint.hwnd = h;
        paint.message = WM_PAINT;
        paint.time = TickCount();
        if (!MatchesFilter(paint, filter, min, max)) continue;
        *msg = paint;
        if (remove) ++taken_;
        return true;
    }

    auto now = system.timers.now();
    // The earlier of the two times counts, so a caller can leave out timers that fall due after
    // its cutoff.
    if (system.timers.takeDue(msg, filter, remove, std::min(now, timerCutoff))) {
        if (remove) ++taken_;
        return true;
    }
    return false;
}

namespace {

std::thread::id uiThread;
bool uiThreadKnown = false;

// The first thread that asks becomes the user-interface thread for the rest of the run.
bool onUiThread() {
    if (!uiThreadKnown) {
        uiThread = std::this_thread::get_id();
        uiThreadKnown = true;
    }
    return std::this_thread::get_id() == uiThread;
}

// Waits until the queue may have something: the next timer, the desktop's next event, or the
// headless idle handler.
void waitForWork() {
    WindowSystem& system = WindowSystem::get();
    // Whatever has been drawn must reach the screen before the thread goes to sleep, or it would
    // stay unseen until the next event.
    system.presentPending();
    Backend* b = system.backend();
    if (!b) return;
    b->wait(system.timers.msUntilNextDue());
}

} // namespace

} // namespace compat::detail

using compat::detail::WindowSystem;

BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    WindowSystem& system = WindowSystem::get();
    // Errors give -1, which is nonzero: a loop that tests only for nonzero does not stop on them.
    if (!msg) return -1;
    if (!system.display()) return -1;
    // The result is not used; the call is made so that the thread running the loop is recorded as
    // the user-interface thread.
    compat::detail::onUiThread();
    if (window && window != reinterpret_cast<HWND>(static_cast<intptr_t>(-1)) && !IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    for (;;) {
        if (system.queue.retrieve(msg, window, filterMin, filterMax, true)) {
            system.presentOverdue();
            // WM_QUIT gives 0, which ends the usual message loop.
            return msg->message != WM_QUIT;
        }
        compat::detail::waitForWork();
    }
}

BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    WindowSystem& system = WindowSystem::get();
    if (!msg || !system.display()) return FALSE;
    compat::detail::onUiThread();
    if (system.queue.retrieve(msg, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0)) {
        system.presentOverdue();
        return TRUE;
    }
    // Nothing is left to handle, so a program that polls and does its own work in between still
    // gets its drawing shown.
    system.presentPending();
    return FALSE;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowSystem& system = WindowSystem::get();
    if (!system.display()) return FALSE;
    // The queue belongs to the user-interface thread; nothing else may put messages into it.
    if (!compat::detail::onUiThread()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A null window is allowed and makes a message for the thread, which DispatchMessageW delivers
    // to nobody.
    if (window && !system.find(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = compat::detail::TickCount();
    msg.pt = system.input.cursor();
    system.queue.post(msg);
    return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    compat::detail::WindowData* w = WindowSystem::get().find(window);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // The procedure is called directly and the queue is not involved. The pointer is copied first,
    // and w is not used afterwards, because the call may destroy the window.
    WNDPROC proc = w->proc;
    return proc ? proc(window, message, wParam, lParam) : 0;
}

void PostQuitMessage(int exitCode) { WindowSystem::get().queue.quit(exitCode); }

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        auto& input = WindowSystem::get().input;
        // This is the state as of the message being handled, not the keyboard of the moment; with
        // the latter, a Ctrl released early would turn Ctrl+A into a plain key.
        bool ctrl = input.keyState(VK_CONTROL) < 0;
        bool alt = input.keyState(VK_MENU) < 0;
        int c = compat::detail::ControlCharacter(static_cast<int>(msg->wParam), ctrl, alt);
        if (c != 0 && msg->hwnd) {
            MSG ch = *msg;
            ch.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
            ch.wParam = static_cast<WPARAM>(c);
            // Posted messages are taken before input, so the character is read before the next
            // key. For Ctrl+A, a WM_KEYDOWN with 65 is followed by a WM_CHAR with 1.
            WindowSystem::get().queue.post(ch);
        }
        return TRUE;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT DispatchMessageW(const MSG* msg) {
    WindowSystem& system = WindowSystem::get();
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        // Only a procedure that a live timer was set with is called: a WM_TIMER posted with any
        // other value in lParam is dropped.
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        // The window, the timer id and the procedure are all part of the check.
        if (system.timers.isRegisteredProc(msg->hwnd, msg->wParam, proc))
            proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    compat::detail::WindowData* w = system.find(msg->hwnd);
    if (!w) return 0;
    WNDPROC proc = w->proc;
    LRESULT result = proc ? proc(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
    if (msg->message == WM_PAINT) {
        // A procedure that does not validate would be asked to paint for ever.
        if (compat::detail::WindowData* after = system.find(msg->hwnd)) after->needsPaint = false;
    }
    return result;
}

BOOL IsDialogMessageW(HWND dialog, MSG* msg) {
    WindowSystem& system = WindowSystem::get();
    // Only messages addressed to the dialog itself are handled; for the rest FALSE tells the
    // caller to dispatch them.
    if (!dialog || !msg || !system.find(dialog) || msg->hwnd != dialog) return FALSE;
    if (msg->message == WM_KEYDOWN) {
        LRESULT code = SendMessageW(dialog, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
        // A dialog that answers DLGC_WANTALLKEYS gets Escape and Enter as ordinary keys instead of
        // as Cancel and OK.
        if (!(code & DLGC_WANTALLKEYS)) {
            if (msg->wParam == VK_ESCAPE) {
                SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                return TRUE;
            }
            if (msg->wParam == VK_RETURN) {
                SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                return TRUE;
            }
        }
    }
    TranslateMessage(msg);
    DispatchMessageW(msg);
    // TRUE means the message has been dispatched already; the caller must not dispatch it a second
    // time.
    return TRUE;
}

namespace compat {

int DispatchPendingMessages() {
    WindowSystem& system = WindowSystem::get();
    if (!system.display()) return 0;
    // Timers count as due only up to now: a short timer cannot keep this going for ever.
    auto cutoff = system.timers.now();
    int count = 0;
    MSG msg;
    // Messages that the handlers post are handled in this same call, so a handler that posts a new
    // one each time keeps the loop going.
    while (system.queue.retrieve(&msg, nullptr, 0, 0, true, cutoff)) {
        if (msg.message == WM_QUIT) {
            // Taking WM_QUIT cleared it from the queue. It is set again so that the program's own
            // loop sees it and ends; it is not counted.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        ++count;
    }
    system.presentPending();
    return count;
}

} // namespace compat
