#include "gui/platform/kelTimer.h"

#include <chrono>

#include "compat/win32/Files.h"
#include "compat/win32/Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

namespace {

HWND mainWindowHandle() {
    kelFrame* frame = getApplication().getMainWindow();
    return frame != nullptr ? frame->getHandle() : nullptr;
}

} // namespace

kelTimer::~kelTimer() {
    stop();
    if (handle != nullptr) CloseHandle(handle);
}

void kelTimer::start(kelTimerHandler* newHandler, int32_t intervalMs, int32_t newExtra) {
    if (newHandler == nullptr) return;
    HWND window = mainWindowHandle();
    if (window == nullptr) return;
    const UINT elapse = intervalMs > 0 ? static_cast<UINT>(intervalMs) : 0;
    if (SetTimer(window, reinterpret_cast<UINT_PTR>(this), elapse, &kelTimer::timerProc) == 0) return;
    handler = newHandler;
    interval = intervalMs;
    extra = newExtra;
    stopped = 0;
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const uint64_t seconds = static_cast<uint64_t>(now / 1000);
    startTime = (seconds & 0xFFFFF) * 1000 + static_cast<uint64_t>(now % 1000);
}

void kelTimer::stop() {
    if (stopped) return;
    stopped = 1;
    if (HWND window = mainWindowHandle()) KillTimer(window, reinterpret_cast<UINT_PTR>(this));
}

void kelTimer::timerProc(HWND, UINT, UINT_PTR id, DWORD) {
    auto* timer = reinterpret_cast<kelTimer*>(id);
    if (timer == nullptr || timer->handler == nullptr || timer->stopped) return;
    try {
        timer->handler->onTimer(timer->timerId);
    } catch (...) {
        // A failing handler must not unwind through the message loop.
    }
}
