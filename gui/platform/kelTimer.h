// A repeating callback on the user-interface thread: a platform timer on the main window, so that
// the calls arrive inside whichever message loop runs, the nested loops of modal dialogs included.
// Several timers may share one handler, which tells them apart by their ids.
#pragma once

#include <cstdint>

#include "compat/win32/Win32Types.h"
#include "gui/platform/kelTimerHandler.h"

class kelTimer {
public:
    kelTimer() = default;
    virtual ~kelTimer();
    kelTimer(const kelTimer&) = delete;
    kelTimer& operator=(const kelTimer&) = delete;

    void setId(int64_t id) { timerId = id; }
    int64_t getId() const { return timerId; }

    // Nothing without a handler or before the main window exists. Starting a running timer again
    // only changes its interval.
    void start(kelTimerHandler* handler, int32_t intervalMs, int32_t extra);
    // Kills the platform timer once; a second stop does nothing.
    void stop();

    kelTimerHandler* getHandler() const { return handler; }
    int32_t getInterval() const { return interval; }
    int32_t getExtra() const { return extra; }
    uint64_t getStartTime() const { return startTime; }
    int32_t isStopped() const { return stopped; }

private:
    static void timerProc(HWND window, UINT message, UINT_PTR id, DWORD time);

    HANDLE handle = nullptr;
    kelTimerHandler* handler = nullptr;
    uint64_t startTime = 0;
    int32_t interval = 0;
    int32_t extra = 0;
    int64_t timerId = 0;
    int32_t stopped = 0;
};
