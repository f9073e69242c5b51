// The thread's last-error code. The stand-in calls store POSIX errno values here.
#include "compat/win32/Win32Types.h"

namespace {
thread_local DWORD lastError = 0;
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }
