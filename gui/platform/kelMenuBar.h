// The menu bar that a top-level window carries (kelWindow::setMenuBar). A choice in it reaches the
// window as a command message, which the window procedure passes to the window's action handler as
// an ActionEvent with the low 16 bits of the item's id. The main frame attaches an empty bar after
// login; an empty bar shows nothing.
#pragma once

#include "compat/win32/Menu.h"
#include "gui/platform/Win32MenuBar.h"

class kelMenu;

class kelMenuBar {
public:
    kelMenuBar();
    virtual ~kelMenuBar() = default;
    kelMenuBar(const kelMenuBar&) = delete;
    kelMenuBar& operator=(const kelMenuBar&) = delete;

    HMENU getHandle() const { return platformBar.getHandle(); }
    // Appends the menu as an entry of the bar (titled with the menu's title); the bar owns the
    // native menu from then on. 1 when the entry was inserted.
    int addMenu(kelMenu& menu);

private:
    Win32MenuBar platformBar;
};
