// A menu that hangs as a cascading submenu in a popup menu (kelPopupMenu::addMenu) or as an entry of
// a menu bar (kelMenuBar::addMenu). Its title is the text of the item it hangs under, shown unchanged.
// Once attached, the native menu belongs to the popup or bar, so the kelMenu object may go out of
// scope before the popup is shown and its items still answer with their ids.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/Win32Menu.h"
#include "gui/platform/kelMenuItem.h"

class kelMenu {
public:
    kelMenu(const kelString& title, int32_t id);
    virtual ~kelMenu() = default;
    kelMenu(const kelMenu&) = delete;
    kelMenu& operator=(const kelMenu&) = delete;

    // Appends the item at the end (nothing when the native menu could not be made).
    void add(const kelMenuItem& item);

    Win32Menu& getPlatformMenu() { return platformMenu; }
    kelString getTitle() const { return platformMenu.getTitle(); }
    int32_t getId() const { return platformMenu.getId(); }

private:
    Win32Menu platformMenu;
};
