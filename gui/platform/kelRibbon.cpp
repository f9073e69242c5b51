#include "gui/platform/kelRibbon.h"

#include <algorithm>

#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelPopupMenu.h"
#include "gui/platform/kelToolBar.h"

namespace {

const kelColor grey(128, 128, 128);

} // namespace

kelRibbon::kelRibbon() {
    componentClassName = className();
    setFocusable(0);
}

// ---- Filling.

int32_t kelRibbon::addTab(const kelString& name, int32_t enabled) {
    RibbonTab tab;
    tab.name = name;
    tab.enabled = enabled;
    tabs.push_back(tab);
    repaint();
    return static_cast<int32_t>(tabs.size()) - 1;
}

int32_t kelRibbon::appendItem(RibbonTab& tab, const RibbonItem& item) {
    tab.items.push_back(item);
    repaint();
    return static_cast<int32_t>(tab.items.size()) - 1;
}

int32_t kelRibbon::addItem(const kelString& text, int32_t commandId, const kelString& imagePath, int32_t kind,
                           int32_t enabled) {
    if (tabs.empty()) return -1;
    RibbonItem item;
    item.text = text;
    item.commandId = commandId;
    item.imagePath = imagePath;
    item.kind = kind;
    item.enabled = enabled;
    return appendItem(tabs.back(), item);
}

int32_t kelRibbon::addItemToTab(const kelString& tabName, const kelString& text, int32_t commandId,
                                const kelString& imagePath, int32_t kind, int32_t enabled) {
    for (RibbonTab& tab : tabs) {
        if (!tab.name.equalsIgnoreCase(tabName)) continue;
        RibbonItem item;
        item.text = text;
        item.commandId = commandId;
        item.imagePath = imagePath;
        item.kind = kind;
        item.enabled = enabled;
        return appendItem(tab, item);
    }
    return -1;
}

int32_t kelRibbon::addSeparator() {
    if (tabs.empty()) return -1;
    RibbonItem item;
    item.separator = 1;
    return appendItem(tabs.back(), item);
}

void kelRibbon::addDropDownEntry(int32_t commandId, const kelString& text, int32_t itemId, int32_t enabled) {
    for (RibbonTab& tab : tabs) {
        for (RibbonItem& item : tab.items) {
            if (item.separator != 0 || item.commandId != commandId) continue;
            item.dropDownItems.emplace_back(text, itemId, enabled);
            repaint();
            return;
        }
    }
}

// ---- Painting.

void kelRibbon::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize() - 1, 0, 0, 0);
    g->fillThemeBackground(area);
    if (tabs.empty()) return;
    if (!validSelection()) selectedTab = 0;
    for (RibbonTab& tab : tabs) {
        tab.headerRect = kelRect();
        for (RibbonItem& item : tab.items)
            item.itemRect = kelRect();
    }

    const int32_t line = g->getLineHeight();
    tabStripRect = kelRect(area.x + 1, area.y, area.width - 2, line + 10);
    if (tabStripRect.getBottom() > area.getBottom()) tabStripRect.height = area.height;
    itemAreaRect = kelRect(tabStripRect.x, tabStripRect.getBottom(), tabStripRect.width,
                           area.getBottom() - tabStripRect.getBottom());
    if (itemAreaRect.height <= 0) return;
    g->fillThemeBackground(itemAreaRect);
    g->setTextColor(kelDrawable::getThemeTextColor());

    const kelRect& items = itemAreaRect;
    int32_t x = tabStripRect.x;
    const int32_t count = static_cast<int32_t>(tabs.size());
    for (int32_t i = 0; i < count; ++i) {
        RibbonTab& tab = tabs[static_cast<size_t>(i)];
        const kelRect header(x, tabStripRect.y + 1, g->getTextWidth(tab.name) + 16, tabStripRect.height - 2);
        if (header.getRight() > tabStripRect.getRight()) break;
        tab.headerRect = header;
        g->drawText(tab.name, header, kelAlignment::centre, 1, 1);
        if (i == selectedTab) {
            // One outline around the header and the item area, open between them.
            g->drawLineWithColor(header.x, items.y, header.x, header.y, grey);
            g->drawLineWithColor(header.x, header.y, header.getRight(), header.y, grey);
            g->drawLineWithColor(header.getRight(), header.y, header.getRight(), items.y, grey);
            g->drawLineWithColor(header.getRight(), items.y, items.getRight(), items.y, grey);
            g->drawLineWithColor(items.getRight(), items.y, items.getRight(), items.getBottom(), grey);
            g->drawLineWithColor(items.getRight(), items.getBottom(), items.x, items.getBottom(), grey);
            g->drawLineWithColor(items.x, items.getBottom(), items.x, items.y, grey);
            g->drawLineWithColor(items.x, items.y, header.x, items.y, grey);
        }
        if (i < count - 1 && i + 1 != selectedTab)
            g->drawLineWithColor(header.getRight(), header.y, header.getRight(), header.getBottom(), grey);
        x = header.getRight() + 2;
    }

    RibbonTab& shown = tabs[static_cast<size_t>(selectedTab)];
    x = items.x + 2;
    for (size_t i = 0; i < shown.items.size(); ++i) {
        RibbonItem& item = shown.items[i];
        const int32_t w = item.separator != 0 ? 8 : std::max(48, g->getTextWidth(item.text) + 32);
        const kelRect r(x, items.y + 4, w, items.height - 8);
        if (r.getRight() > items.getRight()) break;
        item.itemRect = r;
        if (item.separator != 0) {
            kelToolBar::drawSeparatorMark(g, r.x + 2, r.y + 4, r.getBottom() - 4);
        } else {
            const kelRect picture(r.x, r.y, r.width, r.height - line - 4);
            kelRect drawn;
            if (item.imagePath.length() > 0 && picture.width > 0 && picture.height > 0)
                g->drawImage(item.imagePath, picture, 0, drawn, kelAlignment::centre);
            g->drawText(item.text, kelRect(r.x, r.getBottom() - 3 - line, r.width, line + 4), kelAlignment::centre, 1, 1);
            if (static_cast<int32_t>(i) == pressedItem)
                g->draw3DButton(r, 0, kelString(), kelAlignment::left);
            else
                g->drawRectWithColor(r, grey);
        }
        x = r.getRight() + 2;
    }
}

// ---- The mouse.

void kelRibbon::fireItem(int32_t commandId, const kelString& text, const MouseEvent& event) {
    ActionEvent action;
    action.setCommandId(commandId);
    action.setSourceId(getId());
    action.x = event.x;
    action.y = event.y;
    action.screenX = event.screenX;
    action.screenY = event.screenY;
    action.firstText = text;
    fireActionEvent(action);
}

void kelRibbon::mousePressed(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing()) return;
    pressedItem = -1;
    if (tabs.empty()) return;
    if (tabStripRect.contains(event.x, event.y)) {
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].enabled != 0 && tabs[i].headerRect.contains(event.x, event.y)) {
                selectedTab = static_cast<int32_t>(i);
                repaint();
                return;
            }
        }
        return;
    }
    if (!itemAreaRect.contains(event.x, event.y) || !validSelection()) return;
    RibbonTab& tab = tabs[static_cast<size_t>(selectedTab)];
    if (tab.enabled == 0) return;
    for (size_t i = 0; i < tab.items.size(); ++i) {
        RibbonItem& item = tab.items[i];
        if (item.separator != 0 || !item.itemRect.contains(event.x, event.y)) continue;
        if (item.kind != KindDropDown) {
            pressedItem = static_cast<int32_t>(i);
            repaint();
            return;
        }
        if (item.dropDownItems.empty()) return;
        // Copies: the menu's own loop may let the screen change the ribbon.
        const std::vector<kelToolbarPopupMenuItem> entries = item.dropDownItems;
        const kelString itemText = item.text;
        kelPopupMenu popup;
        for (const kelToolbarPopupMenuItem& entry : entries)
            popup.addItem(entry.text, entry.itemId, entry.enabled);
        kelPoint corner(item.itemRect.x, item.itemRect.getBottom());
        clientToScreen(corner);
        const int32_t chosen = popup.show(corner.x, corner.y, getWindow());
        kelString text = itemText;
        for (const kelToolbarPopupMenuItem& entry : entries) {
            if (chosen != 0 && entry.itemId == chosen) {
                text = entry.text;
                break;
            }
        }
        fireItem(chosen, text, event);
        return;
    }
}

void kelRibbon::mouseReleased(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing() || !validSelection()) return;
    RibbonTab& tab = tabs[static_cast<size_t>(selectedTab)];
    if (pressedItem < 0 || pressedItem >= static_cast<int32_t>(tab.items.size())) return;
    const RibbonItem item = tab.items[static_cast<size_t>(pressedItem)];
    pressedItem = -1;
    repaint();
    if (item.enabled != 0 && item.itemRect.contains(event.x, event.y))
        fireItem(item.commandId, item.text, event);
}

void kelRibbon::rightMousePressed(const MouseEvent& event) {
    pressedItem = -1;
    kelString label;
    if (tabStripRect.contains(event.x, event.y)) {
        for (const RibbonTab& tab : tabs) {
            if (tab.enabled != 0 && tab.headerRect.contains(event.x, event.y)) {
                label = tab.name;
                break;
            }
        }
    } else if (itemAreaRect.contains(event.x, event.y) && validSelection() &&
               tabs[static_cast<size_t>(selectedTab)].enabled != 0) {
        for (const RibbonItem& item : tabs[static_cast<size_t>(selectedTab)].items) {
            if (item.separator == 0 && item.itemRect.contains(event.x, event.y)) {
                label = item.text;
                break;
            }
        }
    }
    if (label.length() == 0) return;
    if (kelPopupMenu::showLabelTextMenu(this, kelPoint(event.screenX, event.screenY), label, 1) != 0)
        repaint();
}
