#include "gui/platform/kelTabBar.h"

#include <algorithm>

#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelPopupMenu.h"

namespace {

// Tabs narrower than this are laid out but not drawn.
constexpr int32_t smallestDrawnTab = 22;

kelColor darker(const kelColor& c, int32_t by) {
    return kelColor(std::max(0, c.red - by), std::max(0, c.green - by), std::max(0, c.blue - by));
}

} // namespace

kelTabBar::kelTabBar() {
    componentClassName = className();
}

int32_t kelTabBar::addTab(const kelString& name, int32_t tabId, int32_t, const kelString& picturePath) {
    TabEntry tab;
    tab.name = name;
    tab.label = name;
    tab.tabId = tabId;
    tab.picturePath = picturePath;
    tabs.push_back(tab);
    return static_cast<int32_t>(tabs.size()) - 1;
}

kelString kelTabBar::getSelectedTabName() const {
    return getTabName(selectedTab);
}

kelString kelTabBar::getTabName(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(tabs.size())) return kelString();
    return tabs[static_cast<size_t>(index)].name;
}

void kelTabBar::fireSelection() {
    if (selectionHandler == nullptr || selectedTab < 0 || selectedTab >= static_cast<int32_t>(tabs.size()))
        return;
    SelectionEvent event;
    event.setCommandId(tabs[static_cast<size_t>(selectedTab)].tabId);
    event.setSourceId(getId());
    event.secondSelectionText = tabs[static_cast<size_t>(selectedTab)].name;
    fireSelectionEvent(event);
}

void kelTabBar::selectTab(const kelString& name) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].name.equalsIgnoreCase(name)) continue;
        const auto index = static_cast<int32_t>(i);
        selectedTab = index;
        if (index > lastVisible) {
            lastVisible = index;
            revealFlag = 1;
        }
        if (index < firstVisible) firstVisible = index;
        repaint();
        fireSelection();
        return;
    }
}

// ---- Painting.

int32_t kelTabBar::tabWidth(kelDrawable* g, int32_t index) {
    const TabEntry& tab = tabs[static_cast<size_t>(index)];
    int32_t w = 10;
    if (tab.label.length() > 0) {
        g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(),
                   index == selectedTab, 0, 0);
        w = g->getTextWidth(tab.label) + 38;
    }
    return std::min(w, tabArea.width);
}

int32_t kelTabBar::layOut(kelDrawable* g, int32_t from, bool assign) {
    int32_t x = tabArea.x;
    int32_t last = from - 1;
    for (int32_t i = from; i < static_cast<int32_t>(tabs.size()); ++i) {
        const kelRect r(x, tabArea.y, tabWidth(g, i), tabHeight);
        if (r.getRight() > tabArea.getRight()) break;
        if (assign) tabs[static_cast<size_t>(i)].tabRect = r;
        last = i;
        x = r.getRight() + 2;
    }
    return last;
}

void kelTabBar::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    if (tabs.empty()) return;
    for (TabEntry& tab : tabs)
        tab.tabRect = kelRect();

    const int32_t band = area.getBottom() - 5;
    g->fillGradient(kelRect(area.x, band, area.width, 6), kelColor(114, 116, 118), kelColor(80, 82, 84));
    overflowRect = kelRect(area.getRight() - 29, area.y, 30, band - area.y);
    tabArea = kelRect(area.x, area.y, overflowRect.x - area.x - 1, area.height);
    tabHeight = band - area.y;

    if (revealFlag != 0) {
        revealFlag = 0;
        const int32_t wanted = lastVisible;
        int32_t from = 0;
        while (from <= wanted && layOut(g, from, false) < wanted)
            ++from;
        firstVisible = from <= wanted ? from : 0;
    }
    if (firstVisible < 0 || firstVisible >= static_cast<int32_t>(tabs.size())) firstVisible = 0;
    lastVisible = layOut(g, firstVisible, true);
    for (int32_t i = firstVisible; i <= lastVisible; ++i) {
        const TabEntry& tab = tabs[static_cast<size_t>(i)];
        drawTab(g, tab.tabRect, tab.label, i == selectedTab);
    }
    if (firstVisible > 0 || lastVisible < static_cast<int32_t>(tabs.size()) - 1) {
        const kelColor none;
        g->drawButton(overflowRect, u">>", 1, 0, 0, 0, kelString(), 0, none, none, 0);
    }
}

void kelTabBar::drawTab(kelDrawable* g, const kelRect& r, const kelString& label, bool selected) {
    if (r.width < smallestDrawnTab) return;
    const int32_t right = r.getRight(), bottom = r.getBottom();
    kelColor colour = selected ? kelColor(90, 92, 94) : kelColor(240, 240, 240);
    for (int32_t k = 0; r.y + k <= bottom; ++k) {
        const int32_t inset = std::max(0, 10 - k);
        // A line leaves out its end point: one past the right end covers it.
        g->drawLineWithColor(r.x + inset, r.y + k, right - inset + 1, r.y + k, colour);
        colour = darker(colour, 2);
    }
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), selected ? 1 : 0,
               0, 0);
    g->setTextColor(selected ? kelColor(255, 255, 255) : kelColor(0, 0, 0));
    g->drawText(label, kelRect(r.x + 4, r.y, r.width - 4, r.height), kelAlignment::centre, 1, 1);
    const kelColor outline(148, 148, 148);
    g->drawLineWithColor(r.x, bottom, r.x, r.y + 10, outline);
    g->drawLineWithColor(r.x, r.y + 10, r.x + 10, r.y, outline);
    g->drawLineWithColor(r.x + 10, r.y, right - 10, r.y, outline);
    g->drawLineWithColor(right - 10, r.y, right, r.y + 10, outline);
    g->drawLineWithColor(right, r.y + 10, right, bottom + 1, outline);
}

// ---- The mouse.

int32_t kelTabBar::tabAt(int32_t px, int32_t py) const {
    for (int32_t i = std::max(0, firstVisible); i <= lastVisible && i < static_cast<int32_t>(tabs.size());
         ++i)
        if (tabs[static_cast<size_t>(i)].tabRect.contains(px, py)) return i;
    return -1;
}

void kelTabBar::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const auto count = static_cast<int32_t>(tabs.size());
    if (!overflowRect.contains(event.x, event.y)) {
        const int32_t hit = tabAt(event.x, event.y);
        if (hit < 0 || hit == selectedTab) return;
        selectedTab = hit;
        repaint();
        fireSelection();
        return;
    }
    if (firstVisible == 0 && lastVisible >= count - 1) return;

    kelPopupMenu popup;
    for (int32_t i = firstVisible - 1; i >= 0; --i)
        popup.addItem(tabs[static_cast<size_t>(i)].label, i + 1);
    for (int32_t i = lastVisible + 1; i < count; ++i)
        popup.addItem(tabs[static_cast<size_t>(i)].label, i + 1);
    const int32_t chosen = popup.show(event.screenX, event.screenY, getWindow());
    if (chosen <= 0 || chosen > static_cast<int32_t>(tabs.size())) return;
    const int32_t from = chosen - 1;
    const TabEntry moved = tabs[static_cast<size_t>(from)];
    tabs.erase(tabs.begin() + from);
    if (from < firstVisible) --firstVisible;
    firstVisible = std::clamp(firstVisible, 0, static_cast<int32_t>(tabs.size()));
    tabs.insert(tabs.begin() + firstVisible, moved);
    selectedTab = firstVisible;
    repaint();
    fireSelection();
}

void kelTabBar::rightMousePressed(const MouseEvent& event) {
    const int32_t hit = tabAt(event.x, event.y);
    if (hit < 0) return;
    const kelString name = tabs[static_cast<size_t>(hit)].name;
    kelPopupMenu popup;
    popup.addItem(u"Rename Tab", renameCommand);
    popup.addItem(u"Change Language Text", changeLanguageTextCommand);
    const int32_t chosen = popup.show(event.screenX, event.screenY, getWindow());
    // The menu's loop may have let the screen change the tabs: the tab is found again by its key.
    auto tab = std::find_if(tabs.begin(), tabs.end(),
                            [&](const TabEntry& t) { return t.name.compareTo(name) == 0; });
    if (tab == tabs.end()) return;
    if (chosen == renameCommand) {
        if (!platformHooks().tabTextPrompt) return;
        kelString text;
        int32_t password = 0;
        if (platformHooks().tabTextPrompt(this, u"Tab (New) Name:", text, password, u"Renaming Tab", -1) != 1)
            return;
        tab = std::find_if(tabs.begin(), tabs.end(),
                           [&](const TabEntry& t) { return t.name.compareTo(name) == 0; });
        if (tab == tabs.end() || text.length() == 0) return;
        tab->label = text;
        repaint();
    } else if (chosen == changeLanguageTextCommand) {
        const kelString label = tab->label;
        if (label.length() == 0) return;
        if (kelPopupMenu::showLabelTextMenu(this, kelPoint(event.screenX, event.screenY), label, 1) != 0)
            repaint();
    }
}
