// The native menu behind a kelMenu: made with CreateMenu, holding the title and id of the item under
// which it hangs. It destroys the native menu with itself only while no popup or bar has taken it
// over (see attach).
#pragma once

#include <cstdint>

#include "compat/win32/Menu.h"
#include "core/kelString.h"

class kelMenuItem;

class Win32Menu {
public:
    Win32Menu();
    virtual ~Win32Menu();
    Win32Menu(const Win32Menu&) = delete;
    Win32Menu& operator=(const Win32Menu&) = delete;

    void setTitleAndId(const kelString& menuTitle, int32_t menuId);
    // Appends a string item, greyed when the item is not enabled; nothing when the handle is no menu.
    void addItem(const kelMenuItem& item);
    // The native menu now belongs to the popup or bar it was inserted into.
    void attach() { attached = 1; }

    HMENU getHandle() const { return handle; }
    kelString getTitle() const { return title; }
    int32_t getId() const { return id; }
    int32_t isAttached() const { return attached; }

private:
    HMENU handle = nullptr;
    kelString title;
    int32_t id = 0;
    int32_t attached = 0;
};
