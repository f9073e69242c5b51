// The context menu that controls, grids, the chrome and the screens open under the mouse. It is
// modal and synchronous: show returns the id of the chosen item (0 when none), and no command
// message reaches any window. A popup is built on the stack, filled, shown once at a screen point
// over the component's window, and let go out of scope.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/Win32PopupMenu.h"
#include "gui/platform/kelPoint.h"

class kelComponent;
class kelMenu;
class kelWindow;

class kelPopupMenu {
public:
    kelPopupMenu() = default;
    virtual ~kelPopupMenu() = default;
    kelPopupMenu(const kelPopupMenu&) = delete;
    kelPopupMenu& operator=(const kelPopupMenu&) = delete;

    // The text passes through the translation; an enabled flag of 0 greys the item, which can then
    // never be chosen. Ids only need to be non-zero and unique within the popup and its submenus.
    void addItem(const kelString& text, int32_t id, int32_t enabled = 1);
    void addSeparator();
    // The popup is at least this many pixels wide (a drop-down list as wide as its box).
    void setMinimumWidth(int32_t pixels);
    // Appends an item that opens the menu as a cascading submenu. 1 when it was inserted.
    int32_t addMenu(kelMenu& menu);
    // Shows the popup with its top-left corner at the screen point, owned by the window (the main
    // window when null). The chosen id, 0 when dismissed, -1 when there is no window at all. A
    // second call shows nothing and answers the first call's result.
    int32_t show(int32_t x, int32_t y, kelWindow* window);

    Win32PopupMenu& getPlatformPopup() { return platformPopup; }

    // The label menu of the controls layer ("Change Text", "Reset To Default Text"), which the
    // chrome components open on a right click over a text (PlatformHooks::labelTextMenu). It answers
    // non-zero when the label's stored translation changed.
    static int32_t showLabelTextMenu(kelComponent* component, const kelPoint& screenPosition,
                                     const kelString& label, int32_t showMenu);

private:
    Win32PopupMenu platformPopup;
};
