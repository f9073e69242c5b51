#include "gui/controls/kelContextMenu.h"

namespace {

kelContextMenu::Runner& runner() {
    static kelContextMenu::Runner installed;
    return installed;
}

} // namespace

void kelContextMenu::setRunner(Runner menuRunner) {
    runner() = std::move(menuRunner);
}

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
    if (runner()) result = runner()(items, x, y, owner);
    // A disabled item or a separator cannot be chosen.
    bool valid = false;
    for (const Item& item : items) {
        if (item.separator == 0 && item.enabled != 0 && item.id == result) valid = true;
    }
    if (!valid) result = 0;
    return result;
}
