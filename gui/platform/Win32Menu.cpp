/*
 * Creates the native menu, appends items in call order, and keeps the title and id that a bar or
 * popup reads on inserting it.
 */
#include "gui/platform/Win32Menu.h"

#include "gui/platform/kelMenuItem.h"

Win32Menu::Win32Menu() : handle(CreateMenu()) {}

Win32Menu::~Win32Menu() {
    // DestroyMenu frees submenus too, so an attached menu goes with its parent.
    if (attached == 0 && IsMenu(handle)) DestroyMenu(handle);
}

void Win32Menu::setTitleAndId(const kelString& menuTitle, int32_t menuId) {
    title = menuTitle;
    id = menuId;
}

void Win32Menu::addItem(const kelMenuItem& item) {
    if (!IsMenu(handle)) return;
    MENUITEMINFOW info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_TYPE | MIIM_DATA;
    info.fType = MFT_STRING;
    info.fState = item.enabled ? MFS_ENABLED : MFS_GRAYED;
    info.wID = static_cast<UINT>(item.id);
    info.dwTypeData = const_cast<LPWSTR>(item.text.getBuffer());
    info.cch = static_cast<UINT>(item.text.length());
    // TRUE means by position: with 3 items the count 3 is the slot after the last.
    InsertMenuItemW(handle, static_cast<UINT>(GetMenuItemCount(handle)), TRUE, &info);
}
