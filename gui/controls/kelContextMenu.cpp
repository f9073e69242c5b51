#include "gui/controls/kelContextMenu.h"

#include "gui/platform/kelPopupMenu.h"

namespace {

int32_t showAsPopup(const std::vector<kelContextMenu::Item>& items, int32_t x, int32_t y, kelWindow* owner) {
    kelPopupMenu popup;
    for (const kelContextMenu::Item& item : items) {
        if (item.separator != 0) {
            popup.addSeparator();
        } else {
            popup.addItem(item.text, item.id, item.enabled);
        }
    }
    // A popup without any window to own it answers -1; to the caller that is a dismissed menu.
    const int32_t chosen = popup.show(x, y, owner);
    return chosen > 0 ? chosen : 0;
}

} // namespace

void kelContextMenu::addItem(const kelString& text, int32_t id, int32_t enabled) {
    if (shown != 0) return;
    Item item;
    item.text = text; // the popup menu that shows it translates it, once
    item.id = id;
    item.enabled = enabled;
    items.push_back(item);
}

void kelContextMenu::addSeparator() {
    if (shown != 0) return;
    Item item;
    item.separator = 1;
    items.push_back(item);
}

int32_t kelContextMenu::show(int32_t x, int32_t y, kelWindow* owner) {
    if (shown != 0) return result;
    shown = 1;
    result = showAsPopup(items, x, y, owner);
    // A disabled item or a separator cannot be chosen.
    bool valid = false;
    for (const Item& item : items) {
        if (item.separator == 0 && item.enabled != 0 && item.id == result) valid = true;
    }
    if (!valid) result = 0;
    return result;
}
