// A holder for an operating-system handle that closes it when it goes: the component base and the
// application object each embed one.
#pragma once

#include "compat/win32/Win32Types.h"

class kelMutex {
public:
    kelMutex() = default;
    virtual ~kelMutex();
    kelMutex(const kelMutex&) = delete;
    kelMutex& operator=(const kelMutex&) = delete;

    // Takes over the handle; one held before is closed first.
    void setHandle(HANDLE value);
    HANDLE getHandle() const { return handle; }
    // Closes the handle when one is held; safe to call again.
    void close();

private:
    HANDLE handle = nullptr;
};
