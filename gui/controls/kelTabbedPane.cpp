#include "gui/controls/kelTabbedPane.h"

#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

kelTabbedPane::kelTabbedPane() {
    componentClassName = className();
    background = getThemeBackgroundColor();
    foreground = kelDrawable::getThemeTextColor();
    addColumn(stretch, -1);
    addRow(35, -1);
    addRow(2, -1);
    addRow(stretch, -1);
    add(&tabBar, 0, 0, 1, 1);
    add(&cards, 0, 2, 1, 1);
    tabBar.setSelectionHandler(this);
}

kelTabbedPane::~kelTabbedPane() {
    tabBar.setSelectionHandler(nullptr);
}

int32_t kelTabbedPane::addTab(const kelString& title, int32_t tabId, kelComponent* page, int32_t unused,
                              const kelString& text) {
    if (page == nullptr) return -1;
    const int32_t index = tabBar.addTab(title, tabId, unused, text);
    if (index < 0) return index;
    cards.addCard(title, page);
    repaint();
    return index;
}

void kelTabbedPane::selectionChanged(const SelectionEvent& event) {
    cards.showCard(tabBar.getSelectedTabName(), 1);
    if (selectionHandler != nullptr) fireSelectionEvent(event);
}

int32_t kelTabbedPane::selectSourceTab() {
    if (tabIndexSource == nullptr) return -1;
    const int32_t index = tabIndexSource->getTabIndex();
    if (index < 0) return -1;
    tabBar.selectTab(tabBar.getTabName(index));
    return index;
}
