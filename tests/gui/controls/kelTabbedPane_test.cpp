// The tabbed pane on a frame of the headless window layer: tabs and pages added together, the page
// of the clicked tab shown before the screen hears of it, the page check over its table-panel
// pages, and the shown flag passed to the current page only.
#include "gui/platform/ChromeWindow.h"

#include "gui/controls/kelTabbedPane.h"
#include "gui/platform/kelContainerWalkers.h"

using namespace chrome;

namespace {

// A page that answers the page check as told.
class Page : public kelTablePanel {
public:
    int32_t checkPanel() override { return agrees; }
    int32_t agrees = 1;
};

// A screen that looks at the pages when it hears of the switch.
struct Screen : kelSelectionHandler {
    void selectionChanged(const SelectionEvent& e) override {
        events.push_back(e);
        secondShowingThen = second != nullptr && second->isShowing();
    }
    std::vector<SelectionEvent> events;
    kelComponent* second = nullptr;
    bool secondShowingThen = false;
};

class TabbedPaneTest : public ChromeWindow {
protected:
    void clickTab(size_t i) {
        const kelRect& r = tabs.getTabBar().getTabs().at(i).tabRect;
        click(r.x + r.width / 2, r.y + r.height / 2);
    }
    kelTabbedPane tabs;
    Page hours, margins, printer;
};

} // namespace

TEST_F(TabbedPaneTest, TabsAndPagesAreAddedTogetherAndTheFirstPageShows) {
    EXPECT_EQ(str(tabs.getClassName()), u"kelTabbedPane");
    EXPECT_TRUE(tabs.getClassName().equalsIgnoreCase(tabbedPaneClassName()));
    EXPECT_EQ(tabs.addTab(u"Nothing", 1, nullptr, 0, u""), -1);
    EXPECT_TRUE(tabs.getTabBar().getTabs().empty());
    EXPECT_TRUE(tabs.getCardPanel().getCards().empty());

    EXPECT_EQ(tabs.addTab(u"Business Hours", 7, &hours, 0, u""), 0);
    EXPECT_EQ(tabs.addTab(u"Printer Margins", 8, &margins, 0, u""), 1);
    EXPECT_TRUE(hours.isShowing());
    EXPECT_FALSE(margins.isShowing());
    kelString name;
    tabs.getTabName(name, 1);
    EXPECT_EQ(str(name), u"Printer Margins");
    tabs.getTabName(name, 2);
    EXPECT_EQ(name.length(), 0);
    EXPECT_EQ(tabs.hasPages(), 1);
    EXPECT_EQ(tabs.selectSourceTab(), -1); // nothing attaches a tab-index source
}

TEST_F(TabbedPaneTest, ClickingATabShowsItsPageBeforeTheScreenHearsOfIt) {
    tabs.addTab(u"Business Hours", 7, &hours, 0, u"");
    tabs.addTab(u"Printer Margins", 8, &margins, 0, u"");
    Screen screen;
    screen.second = &margins;
    tabs.setSelectionHandler(&screen);
    place(tabs, 0, 0, 600, 400);
    // The bar takes the top 35 pixels; the pages start two pixels below.
    EXPECT_EQ(tabs.getTabBar().getHeight(), 35);
    EXPECT_GE(tabs.getCardPanel().getY(), 37);

    clickTab(1);
    EXPECT_TRUE(margins.isShowing());
    EXPECT_FALSE(hours.isShowing());
    ASSERT_EQ(screen.events.size(), 1u);
    EXPECT_TRUE(screen.secondShowingThen);
    EXPECT_EQ(screen.events[0].getCommandId(), 8);
    EXPECT_EQ(str(screen.events[0].secondSelectionText), u"Printer Margins");

    // Without a screen listening, the page still switches.
    tabs.setSelectionHandler(nullptr);
    clickTab(0);
    EXPECT_TRUE(hours.isShowing());
    EXPECT_EQ(screen.events.size(), 1u);
}

TEST_F(TabbedPaneTest, ThePageCheckAsksEveryTablePanelPage) {
    tabs.addTab(u"Business Hours", 7, &hours, 0, u"");
    tabs.addTab(u"Printer Margins", 8, &margins, 0, u"");
    tabs.addTab(u"Station Printer", 9, &printer, 0, u"");
    EXPECT_EQ(tabs.checkPanel(), 1);
    margins.agrees = 0;
    EXPECT_EQ(tabs.checkPanel(), 0);
}

TEST_F(TabbedPaneTest, HidingAndShowingThePaneKeepsTheCurrentPage) {
    tabs.addTab(u"Business Hours", 7, &hours, 0, u"");
    tabs.addTab(u"Printer Margins", 8, &margins, 0, u"");
    place(tabs, 0, 0, 600, 400);
    clickTab(1);
    applyShownFlag(&tabs, 0);
    EXPECT_FALSE(margins.isShowing());
    EXPECT_FALSE(tabs.getTabBar().isShowing());
    applyShownFlag(&tabs, 1);
    EXPECT_TRUE(margins.isShowing());
    EXPECT_FALSE(hours.isShowing());
    EXPECT_TRUE(tabs.getTabBar().isShowing());
}
