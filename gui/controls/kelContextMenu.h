// The context menus that the controls open under the pointer (Copy, Paste, Select All, the label
// menu). A menu is built on the stack, filled, and shown once as a popup menu over the window; show
// answers the chosen item's id, 0 when nothing was chosen (also when there is no window to own it).
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

class kelWindow;

class kelContextMenu {
public:
    struct Item {
        kelString text;
        int32_t id = 0;
        int32_t enabled = 1;
        int32_t separator = 0;
    };

    kelContextMenu() = default;
    virtual ~kelContextMenu() = default;

    // The English text; the popup menu that shows it passes it through the translation.
    void addItem(const kelString& text, int32_t id, int32_t enabled = 1);
    void addSeparator();
    // Shows the items at the screen point over the window (the main window when null). The second and
    // later calls show nothing and answer the first call's result.
    int32_t show(int32_t x, int32_t y, kelWindow* owner);

    const std::vector<Item>& getItems() const { return items; }

private:
    std::vector<Item> items;
    int32_t shown = 0;
    int32_t result = 0;
};
