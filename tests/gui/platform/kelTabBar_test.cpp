// The tab bar on a frame of the headless window layer: selection by click and by name with its
// events, the ">>" menu of the tabs that do not fit, bringing a far tab into view, and the tab
// with an empty label.
#include "ChromeWindow.h"

#include "MemorySurface.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelTabBar.h"
#include "gui/platform/kelTheme.h"

using namespace chrome;

namespace {

// The width the bar gives a label: the default font (bold on the selected tab) and 38 pixels.
int tabWidth(const kelString& label, bool selected) {
    MemorySurface s(10, 10);
    s->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), selected ? 1 : 0,
               0, 0);
    return s->getTextWidth(label) + 38;
}

class TabBarTest : public ChromeWindow {
protected:
    void SetUp() override {
        ChromeWindow::SetUp();
        bar.setSelectionHandler(&recorder);
    }
    void add(std::initializer_list<const char16_t*> names) {
        int id = 100;
        for (const char16_t* name : names)
            bar.addTab(name, id++, 0, u"");
    }
    const kelTabBar::TabEntry& tab(size_t i) const { return bar.getTabs().at(i); }
    void clickTab(size_t i) {
        const kelRect& r = tab(i).tabRect;
        click(r.x + r.width / 2, r.y + r.height / 2);
    }
    void clickOverflow() {
        const kelRect r = bar.getOverflowRect();
        click(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::vector<std::u16string> order() const {
        std::vector<std::u16string> names;
        for (const auto& t : bar.getTabs())
            names.push_back(str(t.name));
        return names;
    }

    kelTabBar bar;
    Recorder recorder;
};

} // namespace

TEST_F(TabBarTest, TheFirstTabIsSelectedAndClickingAnotherReportsIt) {
    add({u"General", u"Business Hours", u"Printer Margins"});
    place(bar, 0, 0, 600, 35);
    EXPECT_EQ(str(bar.getSelectedTabName()), u"General");
    EXPECT_EQ(str(bar.getTabName(3)), u"");
    // Laid out from the left, 29 high above the band, 2 pixels apart, each its label plus 38.
    EXPECT_EQ(tab(0).tabRect.x, 0);
    EXPECT_EQ(tab(0).tabRect.height, 29);
    EXPECT_EQ(tab(0).tabRect.width, tabWidth(u"General", true));
    EXPECT_EQ(tab(1).tabRect.x, tab(0).tabRect.getRight() + 2);
    EXPECT_EQ(tab(1).tabRect.width, tabWidth(u"Business Hours", false));

    clickTab(0);
    EXPECT_TRUE(recorder.selections.empty()) << "the selected tab again fires nothing";
    clickTab(2);
    ASSERT_EQ(recorder.selections.size(), 1u);
    const SelectionEvent& e = recorder.selections[0];
    EXPECT_EQ(e.getCommandId(), 102);
    EXPECT_EQ(e.getSourceId(), bar.getId());
    EXPECT_EQ(str(e.secondSelectionText), u"Printer Margins");
    EXPECT_EQ(bar.getSelectedIndex(), 2);
    EXPECT_TRUE(bar.hasFocus());
    // The selected tab is drawn dark with a white label.
    const kelRect r = tab(2).tabRect;
    EXPECT_LT(pixel(r.x + 12, r.y + 2).red, 100);
}

TEST_F(TabBarTest, TabsThatDoNotFitAreOfferedByTheOverflowMenu) {
    add({u"General", u"Business Hours", u"Printer Margins", u"Station Printer", u"Taxes"});
    place(bar, 0, 0, 400, 35);
    ASSERT_LT(bar.getLastVisible(), 4);
    const int last = bar.getLastVisible();
    const kelRect overflow = bar.getOverflowRect();
    EXPECT_EQ(overflow.x, 370);
    EXPECT_EQ(overflow.width, 30);
    EXPECT_LE(tab(static_cast<size_t>(last)).tabRect.getRight(), 368);
    const kelColor back = getThemeBackgroundColor();
    EXPECT_NE(pixel(overflow.x + 15, overflow.y + 5).red, back.red) << "the >> button is drawn";

    std::vector<std::u16string> offered;
    then([&] {
        offered = menuTexts();
        chooseItem(1); // the second hidden tab
    });
    clickOverflow();
    ASSERT_EQ(offered.size(), static_cast<size_t>(4 - last));
    const std::vector<std::u16string> before{u"General", u"Business Hours", u"Printer Margins",
                                             u"Station Printer", u"Taxes"};
    for (size_t i = 0; i < offered.size(); ++i)
        EXPECT_EQ(offered[i], before[static_cast<size_t>(last) + 1 + i]);

    // The chosen tab moved to the first visible place, is selected and was reported once.
    const std::u16string chosen = before[static_cast<size_t>(last) + 2];
    EXPECT_EQ(order().front(), chosen);
    EXPECT_EQ(bar.getSelectedIndex(), 0);
    ASSERT_EQ(recorder.selections.size(), 1u);
    EXPECT_EQ(str(recorder.selections[0].secondSelectionText), chosen);

    // Dismissing the menu changes nothing.
    then([] { dismissMenu(); });
    clickOverflow();
    EXPECT_EQ(recorder.selections.size(), 1u);
    EXPECT_EQ(order().front(), chosen);
}

TEST_F(TabBarTest, SelectingByNameBringsAFarTabIntoViewAndTheMenuListsTabsOnBothSides) {
    add({u"One", u"Two", u"Three", u"Four", u"Five", u"Six", u"Seven", u"Eight"});
    place(bar, 0, 0, 300, 35);
    const int lastAtStart = bar.getLastVisible();
    ASSERT_LT(lastAtStart, 7);

    bar.selectTab(u"eight");
    ASSERT_EQ(recorder.selections.size(), 1u);
    EXPECT_EQ(str(recorder.selections[0].secondSelectionText), u"Eight");
    EXPECT_EQ(bar.getSelectedIndex(), 7);
    EXPECT_EQ(bar.getLastVisible(), 7);
    const int first = bar.getFirstVisible();
    ASSERT_GT(first, 0);
    // Just enough: the tab before the first visible one would push the last one out.
    const int right = bar.getOverflowRect().x - 2;
    EXPECT_LE(tab(7).tabRect.getRight(), right);
    // Each tab starts 2 pixels after the right edge of the one before.
    int end = -2;
    for (int i = first - 1; i <= 7; ++i)
        end += tabWidth(tab(static_cast<size_t>(i)).label, i == 7) + 1;
    EXPECT_GT(end, right);

    // Selecting again fires again; an unknown name changes nothing.
    bar.selectTab(u"EIGHT");
    EXPECT_EQ(recorder.selections.size(), 2u);
    bar.selectTab(u"Nine");
    EXPECT_EQ(recorder.selections.size(), 2u);
    EXPECT_EQ(bar.getSelectedIndex(), 7);

    // Hidden tabs before the first visible one come nearest first, then those after the last.
    bar.selectTab(u"Two");
    EXPECT_EQ(bar.getFirstVisible(), 1);
    std::vector<std::u16string> offered;
    then([&] {
        offered = menuTexts();
        dismissMenu();
    });
    clickOverflow();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), u"One");
    EXPECT_EQ(offered.back(), u"Eight");
}

TEST_F(TabBarTest, ATabWithAnEmptyLabelIsNarrowUndrawnAndStillClickable) {
    add({u"General", u"", u"Taxes"});
    place(bar, 0, 0, 600, 35);
    const kelRect r = tab(1).tabRect;
    EXPECT_EQ(r.width, 10);
    EXPECT_EQ(tab(2).tabRect.x, r.getRight() + 2);
    // Not drawn: the window background shows where it lies (above the band).
    const kelColor back = getThemeBackgroundColor();
    EXPECT_EQ(pixel(r.x + 5, r.y + 5).green, back.green);
    clickTab(1);
    ASSERT_EQ(recorder.selections.size(), 1u);
    EXPECT_EQ(recorder.selections[0].getCommandId(), 101);
    EXPECT_EQ(str(bar.getSelectedTabName()), u"");
}

TEST_F(TabBarTest, ARightClickOnATabOffersRenamingAndTheLanguageText) {
    add({u"General", u"Taxes"});
    place(bar, 0, 0, 600, 35);
    std::vector<std::u16string> offered;
    then([&] {
        offered = menuTexts();
        dismissMenu();
    });
    const kelRect r = tab(1).tabRect;
    click(r.x + 10, r.y + 10, hl::Button::Right);
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"Rename Tab", u"Change Language Text"}));
    EXPECT_EQ(str(tab(1).label), u"Taxes");
    EXPECT_TRUE(recorder.selections.empty());
    // Off the tabs there is no menu (no step is given: a menu would wait for ever).
    click(590, 10, hl::Button::Right);
}
