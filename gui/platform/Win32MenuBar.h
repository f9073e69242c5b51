// The native menu bar behind a kelMenuBar: made with CreateMenu, destroyed with the bar while it is
// still a menu. The window layer draws it in the top strip of the window it is attached to.
#pragma once

#include "compat/win32/Menu.h"

class Win32Menu;

class Win32MenuBar {
public:
    Win32MenuBar();
    virtual ~Win32MenuBar();
    Win32MenuBar(const Win32MenuBar&) = delete;
    Win32MenuBar& operator=(const Win32MenuBar&) = delete;

    // Appends the menu as an entry that opens it; the bar takes the native menu over. 1 when the
    // entry was inserted.
    int addMenu(Win32Menu& menu);
    HMENU getHandle() const { return handle; }

private:
    HMENU handle = nullptr;
};
