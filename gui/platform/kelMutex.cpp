#include "gui/platform/kelMutex.h"

#include "compat/win32/Files.h"

kelMutex::~kelMutex() { close(); }

void kelMutex::setHandle(HANDLE value) {
    if (value == handle) return;
    close();
    handle = value;
}

void kelMutex::close() {
    if (handle == nullptr) return;
    CloseHandle(handle);
    handle = nullptr;
}
