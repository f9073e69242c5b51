#include "gui/controls/kelButtonMenu.h"

#include <algorithm>

#include "db/Translation.h"
#include "gui/controls/kelKeyedItems.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

kelButtonMenu::kelButtonMenu() {
    componentClassName = className();
}

// ---- Entries

int32_t kelButtonMenu::findItem(const kelString& key) const {
    return kelKeyedItems::find(items, key);
}

void kelButtonMenu::addItem(const kelString& imagePath, const kelString& caption, const kelString& key,
                            int32_t value, const kelColor& background, const kelColor& text) {
    kelButtonMenuItem item;
    item.separator = caption.isEmpty() ? 1 : 0;
    item.caption = translate(caption);
    item.key = key;
    if (background.isSimilar(text)) {
        item.backgroundColor = kelDrawable::getMenuButtonColor();
        item.textColor = kelDrawable::getMenuButtonTextColor();
    } else {
        item.backgroundColor = background;
        item.textColor = text;
    }
    items.push_back(item);
    repaint();
}

void kelButtonMenu::addSeparator() {
    kelButtonMenuItem item;
    item.separator = 1;
    items.push_back(item);
    repaint();
}

void kelButtonMenu::removeItem(const kelString& key) {
    const int32_t index = findItem(key);
    if (index >= 0) {
        items.erase(items.begin() + index);
        pressedItem = -1;
        // The selection stays on its entry (or goes with it).
        if (selectedItem == index)
            selectedItem = -1;
        else if (selectedItem > index)
            --selectedItem;
    }
    repaint();
}

void kelButtonMenu::removeAllItems() {
    items.clear();
    pressedItem = -1;
    selectedItem = -1;
    repaint();
}

void kelButtonMenu::setItemText(const kelString& key, const kelString& caption) {
    const int32_t index = findItem(key);
    if (index < 0) return;
    items[static_cast<size_t>(index)].caption = translate(caption);
    repaint();
}

void kelButtonMenu::setItemEnabled(const kelString& key, int32_t flag) {
    const int32_t index = findItem(key);
    if (index >= 0) items[static_cast<size_t>(index)].enabled = flag;
    repaint();
}

void kelButtonMenu::setAllItemsEnabled(int32_t flag) {
    for (kelButtonMenuItem& item : items)
        item.enabled = flag;
    repaint();
}

void kelButtonMenu::setItemHeight(int32_t pixels) {
    itemHeight = std::max(pixels, minimumItemHeight);
    repaint();
}

void kelButtonMenu::selectItem(const kelString& key) {
    if (selectable == 0) return;
    const int32_t index = findItem(key);
    if (index >= 0) selectedItem = index;
    repaint();
}

int32_t kelButtonMenu::getSelectedItem(kelString& key, kelString& caption, kelColor& background,
                                       kelColor& text) const {
    if (selectable == 0 || selectedItem < 0 || selectedItem >= getItemCount()) return 0;
    const kelButtonMenuItem& item = items[static_cast<size_t>(selectedItem)];
    key = item.key;
    caption = item.caption;
    background = item.backgroundColor;
    text = item.textColor;
    return 1;
}

kelRect kelButtonMenu::getItemBounds(int32_t index) const {
    return kelKeyedItems::boundsAt(items, index);
}

void kelButtonMenu::fireItem(int32_t index) {
    const kelButtonMenuItem& item = items[static_cast<size_t>(index)];
    fireActionEvent(kelKeyedItems::commandEvent(item.key, item.caption, getId()));
}

// ---- Scrolling

void kelButtonMenu::setScrollPosition(int64_t position) {
    const int32_t count = getItemCount();
    if (position < 0 || position >= count) return;
    firstVisible = static_cast<int32_t>(position);
    lastVisible = firstVisible + visibleCount - 1;
    if (lastVisible > count - 1) {
        lastVisible = count - 1;
        firstVisible = std::max(0, count - visibleCount);
    }
    repaint();
}

void kelButtonMenu::upKeyPressed(const KeyEvent& event) {
    if (isEnabled() == 0 || !isShowing() || firstVisible <= 0) return;
    --firstVisible;
    repaint();
}

void kelButtonMenu::downKeyPressed(const KeyEvent& event) {
    if (isEnabled() == 0 || !isShowing() || lastVisible >= getItemCount() - 1) return;
    ++firstVisible;
    repaint();
}

// ---- Mouse

void kelButtonMenu::mousePressed(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing()) return;
    setFocus(this);
    const int32_t count = getItemCount();
    if (upArea.contains(event.x, event.y)) {
        if (firstVisible > 0) {
            --firstVisible;
            repaint();
        }
        return;
    }
    if (downArea.contains(event.x, event.y)) {
        if (lastVisible < count - 1) {
            ++firstVisible;
            repaint();
        }
        return;
    }
    if (count == 0) return;
    firstVisible = std::clamp(firstVisible, 0, count - 1);
    lastVisible = std::clamp(lastVisible, firstVisible - 1, count - 1);
    for (int32_t i = firstVisible; i <= lastVisible; ++i) {
        const kelButtonMenuItem& item = items[static_cast<size_t>(i)];
        if (item.separator != 0 || !item.bounds.contains(event.x, event.y)) continue;
        if (item.enabled == 0) return;
        if (event.clickCount < 2) {
            pressedItem = i;
            selectedItem = i;
            repaint();
        } else {
            pressedItem = -1;
            fireItem(i);
        }
        return;
    }
}

void kelButtonMenu::mouseReleased(const MouseEvent& event) {
    const int32_t index = pressedItem;
    if (index < 0 || index >= getItemCount() || index < firstVisible || index > lastVisible) return;
    pressedItem = -1;
    repaint();
    if (items[static_cast<size_t>(index)].bounds.contains(event.x, event.y)) {
        repaint();
        fireItem(index);
    }
}

void kelButtonMenu::mouseDoubleClicked(const MouseEvent& event) {
    MouseEvent second = event;
    second.clickCount = 2;
    mousePressed(second);
}

// ---- Painting

void kelButtonMenu::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->fillComponentBackground(area);
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);

    const int32_t count = getItemCount();
    const int32_t line = g->getLineHeight() + 2;
    const int32_t entryHeight = std::max({minimumItemHeight, line, itemHeight}) + 5;
    upArea = kelRect(area.x + 6, area.y + 6, area.width - 12, line);
    downArea = kelRect(area.x + 6, area.getBottom() - 6 - entryHeight, area.width - 12, line);
    const int32_t listTop = upArea.getBottom() + 5;
    const int32_t listHeight = downArea.y - listTop - 4;
    visibleCount = std::max(0, listHeight / entryHeight);
    lastVisible = std::min(firstVisible + visibleCount - 1, count - 1);

    const int32_t menuEnabled = isEnabled();
    int32_t y = listTop;
    for (int32_t i = firstVisible; i <= lastVisible; ++i, y += entryHeight) {
        kelButtonMenuItem& item = items[static_cast<size_t>(i)];
        const kelRect entry(upArea.x, y, upArea.width, entryHeight);
        item.bounds = entry;
        if (isThemeRepaint()) {
            item.backgroundColor = kelDrawable::getMenuButtonColor();
            item.textColor = kelDrawable::getThemeTextColor();
        }
        if (item.separator != 0) {
            const int32_t middle = y + entryHeight / 2;
            g->drawLineWithColor(entry.x, middle, entry.getRight(), middle, kelColor(92, 92, 92));
            continue;
        }
        const int32_t enabledLook = menuEnabled != 0 && item.enabled != 0 ? 1 : 0;
        const bool selectedLook = selectable != 0 && i == selectedItem && enabledLook != 0;
        const bool pressedLook = i == pressedItem && menuEnabled != 0;
        g->drawButton(entry, item.caption, enabledLook, selectedLook || pressedLook ? 1 : 0, 0, 0,
                      kelString(), 0, item.backgroundColor, item.textColor, 0);
    }

    const kelColor blue(0, 0, 255);
    const kelColor grey(128, 128, 128);
    const kelColor frame(92, 92, 92);
    g->drawUpArrow(upArea, firstVisible > 0 ? blue : grey);
    g->drawRectWithColor(upArea, frame);
    g->drawDownArrow(downArea, lastVisible < count - 1 ? blue : grey);
    g->drawRectWithColor(downArea, frame);
    g->drawGrayBorder(area);
}
