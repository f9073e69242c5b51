// Several pages in one place with a row of tabs above them: a layout panel made of a tab bar and a
// card panel tied together by the tab names (each title is both the tab's name and its page's card
// name, so titles must be unique within a pane). Clicking a tab shows its page, then passes the tab
// bar's selection event on to the pane's own selection handler. The pages belong to the screen that
// made them; the pane only shows them.
#pragma once

#include "gui/controls/kelTabbedPaneListener.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelSelectionHandler.h"
#include "gui/platform/kelTabBar.h"

class kelTabbedPane : public kelTablePanel, public kelSelectionHandler, public kelTabbedPaneListener {
public:
    // An object that names the tab to bring to the front by its index (nothing attaches one yet).
    class TabIndexSource {
    public:
        virtual ~TabIndexSource() = default;
        virtual int32_t getTabIndex() = 0;
    };

    kelTabbedPane();
    ~kelTabbedPane() override;

    // 1 only when every page that is a table panel agrees to be left.
    int32_t checkPanel() override { return cards.checkCards(); }
    int32_t hasPages() override { return 1; }
    void selectionChanged(const SelectionEvent& event) override;
    int32_t selectSourceTab() override;

    // The new tab's index (0 for the first), -1 and nothing added for a null page. The integer is
    // not used; the text is kept with the tab.
    int32_t addTab(const kelString& title, int32_t tabId, kelComponent* page, int32_t unused,
                   const kelString& text);
    void getTabName(kelString& name, int32_t index) const { name = tabBar.getTabName(index); }
    void setTabIndexSource(TabIndexSource* source) { tabIndexSource = source; }

    kelTabBar& getTabBar() { return tabBar; }
    kelCardPanel& getCardPanel() { return cards; }

    static kelString className() { return tabbedPaneClassName(); }

private:
    kelTabBar tabBar;
    kelCardPanel cards;
    TabIndexSource* tabIndexSource = nullptr;
};
