// The table panel's column and row arithmetic, child placement, the shown state it passes down,
// and the areas its paint lays out in (titled frame, framed card).
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessTestWindow.h"
#include "compat/win32/Display.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/controls/kelLanguageLabelValuesDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/WindowTestSupport.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelGraphics.h"
#include "support/HeadlessDisplay.h"
#include "support/ScreenTest.h"

namespace {

// Pulls out the sizes alone, so a whole column layout can be compared with an expected list in one
// check and a failure prints both lists.
std::vector<int32_t> sizesOf(const std::vector<kelTablePanel::kelTablePanelColumn>& cells) {
    std::vector<int32_t> sizes;
    for (const auto& c : cells)
        sizes.push_back(c.size);
    return sizes;
}

// Overwrites the class name of a plain component and hands back its address for add(). The panel's
// height rule goes by class name, so a rule for a text field can be tested without building a real
// one.
kelComponent* named(kelComponent& c, const char16_t* className) {
    c.componentClassName = className;
    return &c;
}

// One row of the column table. The available width counts column pixels without the gaps between
// the columns, and the expected sizes stand in column order.
struct ColumnCase {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> columns; // width (-1 stretches), maximum
    int32_t available;
    std::vector<int32_t> expected;
};

} // namespace

// Shares out widths in whole pixels. In the first case 301 - 100 leaves 201 for two stretching
// columns: 100 each, and the odd pixel makes the first one 101. In the second case the share is
// 300, the bound holds one column at 280, and the 20 it gives up raise the other to 320. Where
// each stretching column has a bound, both get the plain share of 300, past the 280.
TEST(kelTablePanelLayout, ColumnSharing) {
    // When fixed columns are too wide the result may still overrun: 500 + 500 in 995 stays at
    // 1000, since the excess of 5 is half a percent and rounds to nothing. With an excess of 50
    // over 300 the columns do shrink, and 82 + 168 meets the 250 exactly.
    const ColumnCase cases[] = {
        {"leftover pixel to the first stretching column",
         {{100, -1}, {-1, -1}, {-1, -1}},
         301,
         {100, 101, 100}},
        {"a bound below the share holds", {{100, -1}, {-1, 280}, {-1, -1}}, 700, {100, 280, 320}},
        {"all stretching bounded: bounds not applied",
         {{100, -1}, {-1, 280}, {-1, 300}},
         700,
         {100, 300, 300}},
        {"fixed columns shrink by the percentage rule", {{100, -1}, {200, -1}}, 250, {82, 168}},
        {"a small excess rounds to 0 percent", {{500, -1}, {500, -1}}, 995, {500, 500}},
        {"exact fit leaves stretching at 0", {{100, -1}, {-1, -1}, {200, -1}}, 300, {100, 0, 200}},
        {"no stretching column leaves space on the right", {{50, -1}, {60, -1}}, 400, {50, 60}},
        {"share of 0 goes pixel by pixel", {{99, -1}, {-1, -1}, {-1, -1}}, 100, {99, 1, 0}},
        {"the marker itself stretches", {{2258, -1}, {10, -1}}, 110, {100, 10}},
    };
    // A new panel for each case, because columns add up on a panel and would leak into the next
    // case.
    for (const auto& c : cases) {
        kelTablePanel panel;
        for (const auto& [width, maximum] : c.columns)
            panel.addColumn(width, maximum);
        panel.addRow(10, -1);
        // One pixel lies between neighbouring columns, so three columns need two more pixels than
        // their sizes add up to. Adding the gaps here lets the table speak of column pixels alone.
        const int32_t gaps = static_cast<int32_t>(c.columns.size()) - 1;
        panel.layoutCells(0, 0, c.available + gaps, 10);
        EXPECT_EQ(sizesOf(panel.getColumns()), c.expected) << c.what;
    }
}

// Margins are given as left, top, right, bottom, and the origin passed to layoutCells() is added
// to each position. All four margins differ, so a mix-up of two sides would show in the numbers.
TEST(kelTablePanelLayout, PositionsFollowMarginsGapsAndOrigin) {
    kelTablePanel panel;
    panel.setMargins(20, 10, 30, 5);
    panel.addColumn(100, -1);
    panel.addColumn(-1, -1);
    panel.addRow(25, -1);
    // A row size of 2258 stretches just as -1 does, which is why the second row takes the height
    // that is left.
    panel.addRow(2258, -1);
    panel.layoutCells(7, 3, 400, 300);
    const auto& cols = panel.getColumns();
    const auto& rows = panel.getRows();
    // Origin 7 plus left margin 20 gives 27. The next column starts after the 100 pixels of the
    // first and the gap of one: 27 + 100 + 1 = 128.
    EXPECT_EQ(cols[0].position, 27);
    EXPECT_EQ(cols[1].position, 128);
    // The stretching column gets what the gap, both side margins and the fixed column leave: 249
    // of 400.
    EXPECT_EQ(cols[1].size, 400 - 1 - 30 - 20 - 100);
    EXPECT_EQ(rows[0].position, 13);
    EXPECT_EQ(rows[1].position, 39);
    EXPECT_EQ(rows[1].size, 300 - 1 - 5 - 10 - 25);
}

// Requests that don't fit the grid are corrected during layout, not refused: a column past the end
// becomes the last one, a span of 0 becomes 1, and a span that runs over the edge is cut to the
// columns there are.
TEST(kelTablePanelLayout, ChildrenTakeTheirCellsAndSpans) {
    kelTablePanel panel;
    for (int i = 0; i < 3; ++i)
        panel.addColumn(100, -1);
    panel.addRow(40, -1);
    panel.addRow(40, -1);
    kelComponent spanning, beyond, zeroSpan, longSpan, hidden;
    panel.add(&spanning, 0, 0, 2, 2, -1);
    panel.add(&beyond, 5, 1, 1, 1, -1);
    panel.add(&zeroSpan, 1, 0, 0, 0, -1);
    panel.add(&longSpan, 2, 0, 4, 1, -1);
    panel.add(&hidden, 0, 0, 1, 1, -1);
    hidden.setVisibleFlag(0);
    // Exactly the size of the grid: three columns of 100 with two gaps make 302, and two rows of
    // 40 with one gap make 81. Nothing has to shrink or stretch.
    panel.layoutCells(0, 0, 302, 81);

    // Gaps between spanned cells belong to the child.
    EXPECT_EQ(spanning.getBounds().width, 201);
    EXPECT_EQ(spanning.getBounds().height, 81);
    // The corrected column is kept apart from the requested one, so the original request survives
    // a layout and can be resolved again if the grid changes.
    EXPECT_EQ(beyond.getPlacement().column, 2);
    EXPECT_EQ(beyond.getPlacement().requestedColumn, 5);
    // The last column starts at 2 * 101 = 202 and the second row at 40 + 1 = 41.
    EXPECT_EQ(beyond.getX(), 202);
    EXPECT_EQ(beyond.getY(), 41);
    EXPECT_EQ(zeroSpan.getPlacement().columnSpan, 1);
    EXPECT_EQ(zeroSpan.getPlacement().rowSpan, 1);
    EXPECT_EQ(longSpan.getPlacement().columnSpan, 1);
    EXPECT_EQ(longSpan.getWidth(), 100);
    // A child whose visible flag is off ends up with no width, although its cell has room for it.
    EXPECT_EQ(hidden.getBounds().width, 0);
    EXPECT_EQ(hidden.getX(), 0);
}

// The height limit applies to certain class names, compared without regard to case, as the
// upper-case combo box shows. It only cuts: a cell of 25 leaves the control at 25. The masked
// field and the text area are not on the list and fill their cell.
TEST(kelTablePanelLayout, SingleLineControlsStandThirtyPixelsHigh) {
    struct Case {
        const char16_t* className;
        int32_t cellHeight;
        int32_t expected;
    } cases[] = {
        {u"kelTextField", 60, 30}, {u"KELCOMBOBOX", 60, 30},    {u"kelCheckBox", 31, 30},
        {u"kelSpinner", 60, 30},   {u"kelLookupField", 60, 30}, {u"kelTextField", 25, 25},
        {u"kelTextField", 30, 30}, {u"kelMaskedField", 60, 60}, {u"kelTextArea", 60, 60},
    };
    for (const auto& c : cases) {
        kelTablePanel panel;
        panel.addColumn(100, -1);
        // The second column keeps the panel out of the special case of one stretching cell with
        // one child, where no height is cut.
        panel.addColumn(100, -1);
        panel.addRow(c.cellHeight, -1);
        kelComponent child;
        panel.add(named(child, c.className), 0, 0, 1, 1, -1);
        panel.layoutCells(0, 0, 201, c.cellHeight);
        EXPECT_EQ(child.getHeight(), c.expected) << kelString(c.className).toUtf8() << " in " << c.cellHeight;
    }
}

// With one stretching column, one stretching row and one child, the child gets the area inside the
// margins whatever cell it asked for; here it asked for column 3, row 2. The width is 500 - 10 -
// 30 = 460 and the height 400 - 20 - 40 = 340.
TEST(kelTablePanelLayout, OneStretchingCellWithOneChildFillsTheInnerArea) {
    kelTablePanel panel;
    panel.setMargins(10, 20, 30, 40);
    panel.addColumn(-1, -1);
    panel.addRow(-1, -1);
    kelComponent child;
    panel.add(named(child, u"kelTextField"), 3, 2, 1, 1, -1);
    panel.layoutCells(5, 6, 500, 400);
    const kelRect b = child.getBounds();
    EXPECT_EQ(b.x, 15);
    EXPECT_EQ(b.y, 26);
    EXPECT_EQ(b.width, 460);
    EXPECT_EQ(b.height, 340); // not cut to 30: the lone child fills the cell

    // With a second child the placement rules apply again (and the text field is cut).
    kelComponent other;
    panel.add(&other, 0, 0, 1, 1, -1);
    panel.layoutCells(5, 6, 500, 400);
    EXPECT_EQ(child.getHeight(), 30);
    // The request for column 3 is now resolved against the grid, whose single column is 0.
    EXPECT_EQ(child.getPlacement().column, 0);
    EXPECT_EQ(other.getWidth(), 460);
}

// A panel without columns and rows, or one that is not shown, gives its children no width. The
// bounds set beforehand prove that layout resets them and doesn't merely leave them alone.
TEST(kelTablePanelLayout, NothingIsPlacedWithoutGridOrWhileHidden) {
    kelTablePanel panel;
    kelComponent child;
    panel.add(&child, 0, 0, 1, 1, -1);
    child.setBounds(4, 4, 50, 50);
    panel.layoutCells(3, 2, 200, 200);
    // The child collapses to the layout origin, here x = 3, instead of keeping its old place at 4.
    EXPECT_EQ(child.getX(), 3);
    EXPECT_EQ(child.getWidth(), 0);

    panel.addColumn(100, -1);
    panel.addRow(100, -1);
    panel.setShownFlag(0);
    // The grid now has a cell of 100 x 100, so a width of 0 can only come from the shown flag.
    panel.layoutCells(0, 0, 200, 200);
    EXPECT_EQ(child.getWidth(), 0);
}

// Adding null leaves the list of children as it was, and adding the same child twice neither
// doubles it nor moves it: the request from the first call stays. Callers can't use add() to
// change a placement.
TEST(kelTablePanel, AddIgnoresNullAndKeepsTheFirstPlacement) {
    kelTablePanel panel;
    kelComponent child;
    panel.add(nullptr, 0, 0, 1, 1, -1);
    panel.add(&child, 1, 2, 3, 4, -1);
    panel.add(&child, 0, 0, 1, 1, -1);
    ASSERT_EQ(panel.getChildren().size(), 1u);
    EXPECT_EQ(child.getPlacement().requestedColumn, 1);
    EXPECT_EQ(child.getPlacement().requestedRowSpan, 4);
    EXPECT_EQ(child.getParent(), &panel);
    EXPECT_EQ(child.parentId, panel.getId());
    EXPECT_EQ(panel.getClassName().compareTo(u"kelTablePanel"), 0);
    EXPECT_EQ(panel.isFocusable(), 0);
}

// The shown state travels through nested table panels down to their leaves. Hiding reaches the
// card panel and its current card too. Showing is not the mirror image, since a card panel must
// not bring up its other cards.
TEST(kelTablePanel, SetShownPassesDownByClassName) {
    kelTablePanel outer, inner;
    kelCardPanel cards;
    kelTablePanel first, second;
    kelComponent leaf, deepLeaf, firstLeaf;
    outer.add(&inner, 0, 0, 1, 1, -1);
    outer.add(&cards, 0, 0, 1, 1, -1);
    outer.add(&leaf, 0, 0, 1, 1, -1);
    inner.add(&deepLeaf, 0, 0, 1, 1, -1);
    first.add(&firstLeaf, 0, 0, 1, 1, -1);
    cards.addCard(u"First", &first);
    cards.addCard(u"Second", &second);

    outer.setShown(0);
    EXPECT_FALSE(inner.isShowing());
    EXPECT_FALSE(deepLeaf.isShowing());
    EXPECT_FALSE(leaf.isShowing());
    EXPECT_FALSE(cards.isShowing());
    EXPECT_FALSE(first.isShowing());

    outer.setShown(1);
    EXPECT_TRUE(deepLeaf.isShowing());
    EXPECT_TRUE(leaf.isShowing());
    EXPECT_TRUE(firstLeaf.isShowing());
    EXPECT_FALSE(second.isShowing()); // only the card panel's current card comes back
}

namespace {

// Counts the calls of the panelShown() hook, which a panel class overrides to act when it comes
// up.
class CountingPanel : public kelTablePanel {
public:
    void panelShown() override { ++shownCalls; }
    int shownCalls = 0;
};

} // namespace

// Hiding doesn't call the hook, while both setShown(1) and setVisible(1) do. Code in panelShown()
// therefore has to cope with running more than once in a panel's life.
TEST(kelTablePanel, PanelShownRunsOnlyWhenShown) {
    CountingPanel panel;
    panel.setShown(0);
    EXPECT_EQ(panel.shownCalls, 0);
    panel.setShown(1);
    EXPECT_EQ(panel.shownCalls, 1);
    panel.setVisible(0);
    panel.setVisible(1);
    EXPECT_EQ(panel.shownCalls, 2);
}

// paint() also does the layout, so the child has its bounds only after a paint. The title strip
// takes the measured 22 pixels over the full width, and the cells start 5 below it and 10 in from
// the left edge.
TEST(kelTablePanelPaint, TitledFrameLaysOutBelowTheTitleStrip) {
    kelGraphics g; // a surface without a device: drawing does nothing, measuring answers 22
    kelTablePanel panel;
    panel.setBorderTitle(u"SELECTED CUSTOMER");
    panel.addColumn(-1, -1);
    panel.addRow(-1, -1);
    kelComponent child;
    panel.add(&child, 0, 0, 1, 1, -1);
    panel.paint(&g, kelRect(0, 0, 300, 200));
    EXPECT_EQ(child.getBounds().x, 10);
    EXPECT_EQ(child.getBounds().y, 22 + 5);
    EXPECT_EQ(child.getBounds().width, 280);
    // 5 pixels go above the cells and 5 below them, besides the strip: 200 - 22 - 10 = 168.
    EXPECT_EQ(child.getBounds().height, 200 - 22 - 10);
    EXPECT_EQ(panel.getTitleRect().height, 22);
    EXPECT_EQ(panel.getTitleRect().width, 300);
}

// Without a title or card the cells keep one pixel free on each side: 10 + 1 = 11 for the
// position, 100 - 2 = 98 and 50 - 2 = 48 for the size.
TEST(kelTablePanelPaint, PlainAreaIsInsetByOnePixel) {
    kelGraphics g;
    kelTablePanel panel;
    panel.addColumn(-1, -1);
    panel.addRow(-1, -1);
    kelComponent child;
    panel.add(&child, 0, 0, 1, 1, -1);
    panel.paint(&g, kelRect(10, 10, 100, 50));
    EXPECT_EQ(child.getX(), 11);
    EXPECT_EQ(child.getY(), 11);
    EXPECT_EQ(child.getWidth(), 98);
    EXPECT_EQ(child.getHeight(), 48);
}

// The card keeps its own size on a larger area and is centred in it: (1024 - 620) / 2 = 202 and
// (768 - 590) / 2 = 89. Adding the 5 pixel inset gives the child's corner.
TEST(kelTablePanelPaint, FramedCardIsCentredAndNarrowed) {
    kelGraphics g;
    kelTablePanel panel;
    panel.useParentBackground();
    panel.addColumn(-1, -1);
    panel.addRow(-1, -1);
    kelComponent child;
    panel.add(&child, 0, 0, 1, 1, -1);
    panel.paint(&g, kelRect(0, 0, 1024, 768));
    // The card is 620 x 590 at (202, 89); the layout area is the card less 5 on each side.
    EXPECT_EQ(child.getX(), 207);
    EXPECT_EQ(child.getY(), 94);
    EXPECT_EQ(child.getWidth(), 610);
    EXPECT_EQ(child.getHeight(), 580);
    EXPECT_EQ(panel.isFramedCard(), 1);
}

namespace {
// Gathers what the right click led to: how many menus were shown so far, the label the dialog was
// opened for and the place of the menu.
struct MenuCall {
    int calls = 0;
    kelString label;
    kelPoint at;
};
// The translations dialog that "Change Text" opens, as far as this test needs it: the label it is
// opened for (it is never shown; the window layer's part of the dialog stands in for the window).
class SeenLabelDialog : public IDialogPlatform {
public:
    int32_t run(kelDialog* dialog, kelComponent*, const kelString&) override {
        // Other kinds of dialog may come through the same hook. The cast picks out the
        // translations dialog and leaves the recorded label alone for the rest.
        if (auto* labels = dynamic_cast<kelLanguageLabelValuesDialog*>(dialog))
            seenLabel = labels->getLabelField().getText();
        return 1;
    }
    int32_t close(kelDialog*) override { return 1; }
    kelDrawable* getGraphics(kelDialog*) override { return nullptr; }
    void flushArea(int32_t, int32_t, int32_t, int32_t) override {}
    // Static because the hook creates a new object for each dialog and hands over its ownership,
    // so the test holds no instance it could ask afterwards.
    static kelString seenLabel;
};
kelString SeenLabelDialog::seenLabel;
} // namespace

TEST(kelTablePanel, RightClickOnTheTitleOpensTheLabelMenu) {
    // The label menu is a popup over the panel's window (a dialog on a native window of the headless
    // display); "Change Text" opens the translations dialog for the label.
    corvanta::test::HeadlessDisplay display;
    ASSERT_TRUE(display.started());
    corvanta::test::HookGuard hooks{platformHooks()};
    platformHooks().dialogPlatform = [] { return std::make_unique<SeenLabelDialog>(); };
    corvanta::test::ScriptedMenus menus;
    // The scripted answer chooses "Change Text" in the menu that the click opens; without it the
    // translations dialog would not be reached.
    menus.answers = {changeTextCommand};
    // Clears what was recorded earlier, so the last record read below belongs to this click.
    compat::headless::ClearMenuRecords();
    controltest::HeadlessTestWindow native(300, 200);
    testwin::TestDialog window;
    window.setHandle(native.window);
    kelGraphics g;
    kelTablePanel panel;
    window.place(panel, 0, 0, 300, 200);
    panel.setBorderTitle(u"SELECTED CUSTOMER");
    // The title strip gets its place during paint, so the panel has to be painted before a click
    // can hit it.
    panel.paint(&g, kelRect(0, 0, 300, 200));
    // The translations dialog lays itself out in a table panel, as every window of the program does.
    platformHooks().contentPane = [] { return std::make_unique<kelTablePanel>(); };
    MenuCall menuCall;

    MouseEvent onTitle;
    onTitle.x = 150;
    onTitle.y = 10;
    // The screen position differs from the position in the panel by 1000, which shows which of the
    // two the menu is opened at.
    onTitle.screenX = 1150;
    onTitle.screenY = 510;
    panel.rightMousePressed(onTitle);
    menuCall.calls = static_cast<int>(menus.shown.size());
    menuCall.label = SeenLabelDialog::seenLabel;
    // back() on an empty list is undefined, so a menu that never came up has to end in a failed
    // check and not in a crash.
    if (!compat::headless::MenuRecords().empty()) menuCall.at.x = compat::headless::MenuRecords().back().at.x;
    EXPECT_EQ(menuCall.calls, 1);
    EXPECT_EQ(menuCall.label.compareTo(u"SELECTED CUSTOMER"), 0);
    EXPECT_EQ(menuCall.at.x, 1150);

    MouseEvent below;
    below.x = 150;
    below.y = 100;
    // y = 100 is far below the 22 pixel strip. The count is a running total, so staying at 1 means
    // that this click opened no menu.
    panel.rightMousePressed(below);
    menuCall.calls = static_cast<int>(menus.shown.size());
    EXPECT_EQ(menuCall.calls, 1);
}
