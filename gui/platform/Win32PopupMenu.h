// The native popup behind a kelPopupMenu: made with CreatePopupMenu, shown once with TrackPopupMenu
// and destroyed right after (with every submenu attached to it).
//
// States: held and empty after construction; held and filled while items are added; released after
// show (further additions are ignored, show answers the first result again). When the popup cannot
// be made it is never held: additions are ignored and show answers 0.
#pragma once

#include <cstdint>

#include "compat/win32/Menu.h"
#include "core/kelString.h"

class Win32Menu;
class kelWindow;

class Win32PopupMenu {
public:
    Win32PopupMenu();
    virtual ~Win32PopupMenu();
    Win32PopupMenu(const Win32PopupMenu&) = delete;
    Win32PopupMenu& operator=(const Win32PopupMenu&) = delete;

    // The text is translated first; an enabled flag of 0 makes the item greyed.
    void addItem(const kelString& text, int32_t id, int32_t enabled);
    void addSeparator();
    void setMinimumWidth(int32_t pixels);
    // The submenu's title is shown unchanged; the popup owns the native submenu from then on.
    int32_t addMenu(Win32Menu& menu);
    // The chosen id, 0 when none; -1 when no window was given and there is no main window.
    int32_t show(int32_t x, int32_t y, kelWindow* window);

    HMENU getHandle() const { return handle; }
    int32_t isHeld() const { return held; }

private:
    HMENU handle = nullptr;
    int32_t held = 0;
    int32_t result = 0;
};
