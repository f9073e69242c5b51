/*
 * Keeps a list of names and component ids beside the container's children and turns the shown flag
 * of each card on or off by name. A switch made while the panel is hidden is only noted in
 * currentName, and applyVisibility carries it out when the panel appears. Bounds are not set by
 * the switch: paint stretches the shown card over the panel and gives the others an empty
 * rectangle.
 */
#include "gui/platform/kelCardPanel.h"

#include "gui/platform/kelContainerWalkers.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"
#include "gui/platform/kelWindow.h"

kelCardPanel::kelCardPanel() {
    componentClassName = className();
    background = getThemeBackgroundColor();
    foreground = kelDrawable::getThemeTextColor();
    focusable = 0;
    removeAll();
}

// Only the lists are emptied; currentName stays until the next first card replaces it.
void kelCardPanel::removeAll() {
    children.clear();
    cards.clear();
}

void kelCardPanel::showCardComponent(kelComponent* card, int32_t flag) {
    // Cards are normally table panels, whose children follow them; any other card takes the
    // flag by the container rule instead of being treated as a panel it is not.
    if (auto* panel = dynamic_cast<IShownPanel*>(card)) {
        panel->setShown(flag);
    } else {
        applyShownFlag(card, flag);
    }
}

void kelCardPanel::addCard(const kelString& name, kelComponent* component) {
    if (component == nullptr || hasChild(component)) return;
    component->setBounds(0, 0, 0, 0);
    // Has to be read before add, while the list is still empty for the first card.
    component->setShownFlag(children.empty() ? 1 : 0);
    add(component);
    cards.emplace_back(name, component->getId());
    component->setParent(this);
    component->setParentId(getId());
    if (cards.size() == 1) showCard(name, 1);
}

void kelCardPanel::showCard(const kelString& name, int32_t) {
    // A hidden panel must not show a card, so the name is only noted; an unknown name leaves the
    // earlier choice in place.
    if (!isShowing()) {
        for (const ComponentName& card : cards) {
            if (findComponentById(card.componentId) != nullptr && card.name.equalsIgnoreCase(name)) {
                currentName = card.name;
                return;
            }
        }
        return;
    }
    setPaintEnabled(0);
    // Emptied before the names are compared, so the argument must not refer to currentName itself;
    // getCurrentCardName returns a copy and can be passed. With an unknown name every card ends up
    // hidden and currentName stays empty.
    currentName = kelString();
    for (const ComponentName& card : cards) {
        kelComponent* component = findComponentById(card.componentId);
        if (component == nullptr) continue;
        if (card.name.equalsIgnoreCase(name)) {
            currentName = card.name;
            showCardComponent(component, 1);
        } else {
            showCardComponent(component, 0);
        }
    }
    setPaintEnabled(1);
    if (kelWindow* window = getWindow()) window->repaint();
}

void kelCardPanel::applyVisibility(int32_t flag) {
    // Set before showCard runs below, since showCard asks isShowing to choose between showing a
    // card and only noting its name.
    setShownFlag(flag);
    for (const ComponentName& card : cards) {
        if (kelComponent* component = findComponentById(card.componentId)) showCardComponent(component, 0);
    }
    if (flag == 0 || cards.empty()) return;
    // The first card is the fallback when no name is current or the current one is no longer in
    // the list.
    const ComponentName* chosen = &cards.front();
    if (currentName.length() > 0) {
        for (const ComponentName& card : cards) {
            if (card.name.equalsIgnoreCase(currentName)) {
                chosen = &card;
                break;
            }
        }
    }
    if (findComponentById(chosen->componentId) != nullptr) {
        const kelString name = chosen->name;
        showCard(name, 1);
    }
}

// Hidden cards are asked too, and the first 0 ends the round, so the cards after it are not asked.
int32_t kelCardPanel::checkCards() {
    for (kelComponent* child : children) {
        if (child == nullptr || !child->getClassName().equalsIgnoreCase(tablePanelClassName())) continue;
        auto* panel = dynamic_cast<IShownPanel*>(child);
        if (panel != nullptr && panel->checkPanel() == 0) return 0;
    }
    return 1;
}

void kelCardPanel::paint(kelDrawable* g, const kelRect& area) {
    if (!isShowing()) return;
    if (isThemeRepaint()) {
        background = getThemeBackgroundColor();
        foreground = kelDrawable::getThemeTextColor();
    }
    const kelRect card(area.x - 1, area.y - 1, area.width, area.height);
    // The card shown lies one pixel up and left of the area; when it covers itself with its own
    // colour first, only the area's last column and row are left for the theme's.
    bool covered = false;
    for (kelComponent* child : children)
        covered = covered || (child != nullptr && child->isShowing() && child->coversBounds() != 0);
    if (covered && area.width > 1 && area.height > 1) {
        // For an area at 100, 50 of 200 by 100 the card covers columns 99 to 298 and rows 49 to
        // 148. That leaves column 299 and row 149; the row strip is 199 wide because the column
        // strip already holds the corner.
        g->fillThemeBackground(kelRect(area.x + area.width - 1, area.y, 1, area.height));
        g->fillThemeBackground(kelRect(area.x, area.y + area.height - 1, area.width - 1, 1));
    } else {
        g->fillThemeBackground(area);
    }
    // All bounds are set before any card is painted; the empty rectangle also makes repaint return
    // early for a hidden card.
    for (kelComponent* child : children) {
        if (child == nullptr) continue;
        if (child->isShowing()) {
            child->setBounds(card.x, card.y, card.width, card.height);
        } else {
            child->setBounds(0, 0, 0, 0);
        }
    }
    if (border != 0) g->drawRectWithColor(card, kelColor(128, 128, 128));
    for (kelComponent* child : children) {
        if (child == nullptr || !child->isShowing()) continue;
        const kelRect bounds = child->getBounds();
        if (card.contains(bounds.x, bounds.y) && card.contains(bounds.getRight(), bounds.getBottom())) {
            // Painted directly with the same drawable, as part of the paint under way, so the
            // window receives panel and card in one copy.
            child->paintNow(g);
        }
    }
}
