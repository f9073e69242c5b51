/*
 * Owns the native bar and hangs menus on it, each passing to the bar once its insert succeeds.
 */
#include "gui/platform/Win32MenuBar.h"

#include "gui/platform/Win32Menu.h"

Win32MenuBar::Win32MenuBar() : handle(CreateMenu()) {}

Win32MenuBar::~Win32MenuBar() {
    if (IsMenu(handle)) DestroyMenu(handle);
}

int Win32MenuBar::addMenu(Win32Menu& menu) {
    if (!IsMenu(handle)) return 0;
    // getTitle returns by value; this local keeps the buffer alive until the insert below.
    const kelString title = menu.getTitle();
    MENUITEMINFOW info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
    info.fType = MFT_STRING;
    info.fState = MFS_ENABLED;
    info.wID = static_cast<UINT>(menu.getId());
    info.hSubMenu = menu.getHandle();
    info.dwTypeData = const_cast<LPWSTR>(title.getBuffer());
    info.cch = static_cast<UINT>(title.length());
    if (!InsertMenuItemW(handle, static_cast<UINT>(GetMenuItemCount(handle)), TRUE, &info)) return 0;
    // Only after a successful insert: marked earlier, a menu that failed to go in would be
    // destroyed by neither side.
    menu.attach();
    // A bar already on a window shows the new entry.
    compat::RequestMenuBarRedraw();
    return 1;
}
