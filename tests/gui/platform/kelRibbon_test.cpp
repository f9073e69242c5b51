// The ribbon on a frame of the headless window layer: tab headers that select (unless disabled or
// not drawn), items that fire on release over themselves, and drop-down items with their menu.
#include "ChromeWindow.h"

#include "gui/platform/kelRibbon.h"
#include "gui/platform/kelTheme.h"

using namespace chrome;

namespace {

// Places one ribbon on the frame window and records the actions it fires. The accessors read the
// ribbon's own layout, so tests click where an item really lies instead of at fixed coordinates.
class RibbonTest : public ChromeWindow {
protected:
    void SetUp() override {
        // The base fixture is set up first; the ribbon is then wired to the recorder before a test
        // can click.
        ChromeWindow::SetUp();
        ribbon.setActionHandler(&recorder);
    }
    // Uses at(), so a wrong index throws and fails the test rather than reading past the end.
    const kelRibbon::RibbonTab& tab(size_t i) const { return ribbon.getTabs().at(i); }
    const kelRibbon::RibbonItem& item(size_t t, size_t i) const { return tab(t).items.at(i); }
    void clickRect(const kelRect& r) { click(r.x + r.width / 2, r.y + r.height / 2); }

    kelRibbon ribbon;
    Recorder recorder;
};

} // namespace

TEST_F(RibbonTest, WithoutTabsOnlyTheBackgroundIsPaintedAndClicksAreIgnored) {
    applyTheme(u"silver");
    place(ribbon, 0, 0, 400, 100);
    const kelColor back = getThemeBackgroundColor();
    // Samples a grid of points and stops short of the last row and column: y runs from 0 to 98, x
    // from 0 to 390.
    for (int y = 0; y < 99; y += 7)
        for (int x = 0; x < 399; x += 13)
            ASSERT_EQ(pixel(x, y).red, back.red) << x << "," << y;
    click(20, 10);
    click(20, 60);
    EXPECT_TRUE(recorder.actions.empty());
    EXPECT_EQ(ribbon.getPressedItem(), -1);
}

TEST_F(RibbonTest, HeadersSelectTheirTabUnlessDisabledOrNotDrawn) {
    ribbon.addTab(u"Home");
    // The third argument is the enabled flag; 0 makes a tab that still takes up header space.
    ribbon.addTab(u"Off", 0);
    ribbon.addTab(u"Reports");
    ribbon.addTab(u"A tab far too wide to fit into the strip");
    place(ribbon, 0, 0, 300, 100);
    EXPECT_EQ(ribbon.getSelectedTab(), 0);
    // Headers run from the strip's left, 2 pixels apart.
    EXPECT_EQ(tab(0).headerRect.x, 1);
    EXPECT_EQ(tab(1).headerRect.x, tab(0).headerRect.getRight() + 2);
    // A header that does not fit gets width 0, which is how the layout marks it as not drawn.
    EXPECT_EQ(tab(3).headerRect.width, 0);

    clickRect(tab(2).headerRect);
    EXPECT_EQ(ribbon.getSelectedTab(), 2);
    clickRect(tab(1).headerRect);
    EXPECT_EQ(ribbon.getSelectedTab(), 2) << "a disabled tab is drawn but not selected";
    // Aims at the right end of the strip, where the fourth header would be if it were drawn.
    click(295, ribbon.getTabStripRect().y + 5);
    EXPECT_EQ(ribbon.getSelectedTab(), 2);
    EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(RibbonTest, ItemsFireOnReleaseOverThemselves) {
    ribbon.addTab(u"Home");
    ribbon.addItem(u"A", 11, u"");
    ribbon.addSeparator();
    ribbon.addItem(u"Customers and suppliers", 12, u"");
    ribbon.addItem(u"Closed", 13, u"", kelRibbon::KindButton, 0);
    // The tab name matches regardless of case, and the result is the item's index. Separators
    // count: A is 0, the separator 1, then 2 and 3, so the new item is 4. An unknown tab gives -1.
    EXPECT_EQ(ribbon.addItemToTab(u"HOME", u"Last", 14, u""), 4);
    EXPECT_EQ(ribbon.addItemToTab(u"Nowhere", u"Lost", 15, u""), -1);
    place(ribbon, 0, 0, 600, 100);

    const kelRect area = ribbon.getItemAreaRect();
    EXPECT_EQ(item(0, 0).itemRect.x, area.x + 2);
    EXPECT_EQ(item(0, 0).itemRect.width, 48) << "a short text still gets 48 pixels";
    EXPECT_EQ(item(0, 1).itemRect.width, 8);
    EXPECT_GT(item(0, 2).itemRect.width, 48);
    EXPECT_EQ(item(0, 0).itemRect.y, area.y + 4);
    // 4 pixels stay free above the item and 4 below.
    EXPECT_EQ(item(0, 0).itemRect.height, area.height - 8);

    clickRect(item(0, 2).itemRect);
    ASSERT_EQ(recorder.actions.size(), 1u);
    EXPECT_EQ(recorder.actions[0].getCommandId(), 12);
    EXPECT_EQ(recorder.actions[0].getSourceId(), ribbon.getId());
    EXPECT_EQ(str(recorder.actions[0].firstText), u"Customers and suppliers");

    // Released elsewhere: the pressed frame goes, nothing fires; a separator or a disabled item never fires.
    const kelRect a = item(0, 0).itemRect;
    // Presses 5 pixels inside the first item and lets go near the ribbon's far corner, off that
    // item.
    drag(a.x + 5, a.y + 5, 590, 90);
    EXPECT_EQ(ribbon.getPressedItem(), -1);
    clickRect(item(0, 1).itemRect);
    clickRect(item(0, 3).itemRect);
    // Still the one action from the earlier click, so none of the last three gestures fired.
    EXPECT_EQ(recorder.actions.size(), 1u);
}

TEST_F(RibbonTest, ADropDownItemOpensItsMenuBelowItselfAndFiresTheChoice) {
    ribbon.addTab(u"Home");
    ribbon.addItem(u"Print", 20, u"", kelRibbon::KindDropDown);
    // Entries are attached through the item's command id, 20, and carry ids of their own.
    ribbon.addDropDownEntry(20, u"Receipt", 201);
    ribbon.addDropDownEntry(20, u"Kitchen ticket", 202);
    ribbon.addItem(u"Empty", 21, u"", kelRibbon::KindDropDown);
    place(ribbon, 0, 0, 600, 100);

    POINT corner{};
    std::vector<std::u16string> texts;
    // The step is queued before the click because the click does not return until the menu closes;
    // the step runs while it is open. It fills corner and texts, which are checked afterwards.
    // chooseItem counts from 0, so 1 picks the second entry.
    then([&] {
        corner = menuCorner();
        texts = menuTexts();
        chooseItem(1);
    });
    clickRect(item(0, 0).itemRect);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Receipt", u"Kitchen ticket"}));
    EXPECT_EQ(corner.x, item(0, 0).itemRect.x);
    EXPECT_EQ(corner.y, item(0, 0).itemRect.getBottom());
    ASSERT_EQ(recorder.actions.size(), 1u);
    // The action carries the chosen entry's id and text, not the item's 20 and its text.
    EXPECT_EQ(recorder.actions[0].getCommandId(), 202);
    EXPECT_EQ(str(recorder.actions[0].firstText), u"Kitchen ticket");

    then([] { dismissMenu(); });
    clickRect(item(0, 0).itemRect);
    ASSERT_EQ(recorder.actions.size(), 2u);
    // Dismissing the menu still fires an action: command id 0 with the item's own text. A handler
    // has to tell this apart from a real choice.
    EXPECT_EQ(recorder.actions[1].getCommandId(), 0);
    EXPECT_EQ(str(recorder.actions[1].firstText), u"Print");

    // A drop-down item without entries does nothing.
    clickRect(item(0, 1).itemRect);
    // No step was queued for this click, so a menu opening here would wait for ever instead of
    // failing the count.
    EXPECT_EQ(recorder.actions.size(), 2u);
}
