// The icon grid on the headless display, in a dialog run over the main frame and worked with clicks
// and keys: items cut at the grid's edge or left out beyond it, overlaps drawn in list order and hit
// by the earlier item, the action event of a press, and in design mode every change asked of the
// listener first (an edge that an arrow key cannot pass asks nothing).
#include "app/restaurant_salon/components/kelIconGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/restaurant_salon/RestaurantTest.h"
#include "app/restaurant_salon/components/kelIconGridDesignListener.h"
#include "compat/win32/Display.h"
#include "gui/platform/kelTheme.h"

using namespace restauranttest;

namespace {

// Answers every question with `answer` and writes down what it was asked.
struct RecordingListener : kelIconGridDesignListener {
    // The question is written down before the answers are filled in, so the recorded text shows
    // what the grid offered: "add 4,6 [] 1x1" means four empty strings and a span of one cell. The
    // grid then gets an item two columns wide, because only columnSpan is changed and rowSpan
    // stays as it came.
    int32_t addItemRequested(int32_t row, int32_t column, kelString& key, kelString& name, kelString& actionName,
                             kelString& imagePath, kelColor& background, kelColor& foreground, int32_t& columnSpan,
                             int32_t& rowSpan) override {
        calls.push_back("add " + std::to_string(row) + "," + std::to_string(column) + " [" + u8(key) + u8(name) +
                        u8(actionName) + u8(imagePath) + "] " + std::to_string(columnSpan) + "x" +
                        std::to_string(rowSpan));
        startBackground = background;
        startForeground = foreground;
        key = u"NEW";
        name = u"T9";
        actionName = u"Table";
        columnSpan = 2;
        return answer;
    }
    // Only the name is changed. The key comes in as const, so an edit cannot give an item another
    // identity.
    int32_t editItemRequested(int32_t row, int32_t column, const kelString& key, kelString& name, kelString&,
                              kelString&, kelColor&, kelColor&, int32_t&, int32_t&) override {
        calls.push_back("edit " + std::to_string(row) + "," + std::to_string(column) + " " + u8(key));
        name = u"Renamed";
        return answer;
    }
    int32_t deleteItemRequested(int32_t row, int32_t column, const kelString& key, const kelString& name,
                                const kelString&) override {
        calls.push_back("delete " + std::to_string(row) + "," + std::to_string(column) + " " + u8(key) + " " + u8(name));
        return answer;
    }
    // Row and column are the proposed place, not the present one, and the text gives the row
    // first. Answer 0 refuses the step.
    int32_t itemMoved(int32_t row, int32_t column, const kelString& key, int32_t columnSpan, int32_t rowSpan) override {
        calls.push_back("move " + u8(key) + " to " + std::to_string(row) + "," + std::to_string(column) + " " +
                        std::to_string(columnSpan) + "x" + std::to_string(rowSpan));
        return answer;
    }
    // One list for all four questions, so a comparison also checks their order and that nothing
    // else was asked.
    std::vector<std::string> calls;
    // Read at the moment of each call, so a test can switch between consent and refusal while the
    // dialog runs.
    int32_t answer = 1;
    kelColor startBackground;
    kelColor startForeground;
};

class IconGrid : public RestaurantTest {
protected:
    // The recorder is attached in every test, so an empty action list means that nothing was
    // fired, not that nobody listened.
    IconGrid() { grid.setActionHandler(&events); }
    // doModal returns only once the dialog has closed. The steps must therefore be queued before
    // this call, and the last one has to press Escape with no item selected for design.
    void run() {
        HostDialog host(grid, 640, 540);
        host.doModal(frame.get());
    }
    // With ten columns the cell at a row and column has the index row * 10 + column, from 0 to 79;
    // the tests rely on this when they pick cells.
    void tenByEight() {
        grid.setColumnCount(10);
        grid.setRowCount(8);
        grid.setHorizontalGap(5);
        grid.setVerticalGap(5);
    }
    // Column comes before row here, the reverse of the listener's questions. The key serves as
    // name too, and the action name is "Open" plus the key, so a press on "First" must report
    // "OpenFirst".
    void addAt(const char16_t* key, int32_t column, int32_t row, int32_t columnSpan, int32_t rowSpan,
               const kelColor& background) {
        grid.addItem(key, key, kelString(u"Open") + key, column, row, columnSpan, rowSpan, kelString(), background,
                     kelColor(0, 0, 0));
    }
    // A point held as a rectangle of one pixel; only x and y are used by the callers.
    static kelRect middleOf(const kelRect& r) { return kelRect(r.x + r.width / 2, r.y + r.height / 2, 1, 1); }
    // Call it inside a step: the item's rectangle is read here and has to be the one now on the
    // screen. Moving the input clock first keeps this press from pairing with an earlier one as a
    // double click.
    void clickItem(int32_t index) {
        const kelRect p = middleOf(grid.getItem(index).rect);
        hl::AdvanceInputTime(1000);
        clickAt(p.x, p.y);
    }
    // Item and cell rectangles are passed in unshifted, so this relies on the grid and the open
    // window sharing one origin.
    static COLORREF pixel(int x, int y) { return compat::GetWindowPixel(openWindow()->getHandle(), x, y); }
    static COLORREF rgb(const kelColor& c) { return RGB(c.red, c.green, c.blue); }
    // With Shift held the arrow keys change the item's span; without it they move the item.
    static void pressShifted(int key) { hl::PressKey(key, {VK_SHIFT}); }

    kelIconGrid grid;
    corvanta::test::EventRecorder events;
    RecordingListener listener;
};

TEST_F(IconGrid, AnItemPastTheLastColumnIsCutToTheGridAndOneOutsideItIsNotDrawnOrHit) {
    tenByEight();
    const kelColor red(200, 0, 0), blue(0, 0, 200);
    // Starting at column 9 with a span of 3 it would cover columns 9, 10 and 11. Only column 9
    // exists, so a span of 1 is left.
    addAt(u"A", 9, 2, 3, 1, red);
    addAt(u"B", 10, 2, 1, 1, blue);
    grid.addItemText(u"a", u"Occupied");
    kelRect cell;
    COLORREF inside = 0;
    step([&] {
        // Row 2, column 9 is cell 29. Rectangle and colour are copied out while the window is
        // open, since the checks run after it has closed.
        cell = grid.getCells().at(2 * 10 + 9).rect;
        const kelRect p = middleOf(grid.getItem(0).rect);
        inside = pixel(p.x, p.y);
    });
    step([] { press(VK_ESCAPE); });
    run();
    EXPECT_EQ(grid.getItem(0).columnSpan, 1) << "the cut span is kept";
    EXPECT_EQ(grid.getItem(0).rect.x, cell.x);
    EXPECT_EQ(grid.getItem(0).rect.width, cell.width);
    EXPECT_EQ(grid.getItem(0).rect.height, cell.height);
    EXPECT_EQ(inside, rgb(red));
    EXPECT_EQ(grid.getItem(1).rect.width, 0) << "column 10 lies outside ten columns";
    // 10 columns by 8 rows; the item lying outside adds no cell.
    EXPECT_EQ(grid.getCells().size(), 80u);
    EXPECT_EQ(grid.getItem(0).textLines.size(), 1u) << "the key is compared ignoring case";
}

// The dashboard's floor: a one-cell table in half a screen draws its status smaller so that it reads
// whole ("Available", never "Availab"), like a table of two cells, and needs no tip; a text that does
// not fit even at the smallest size is cut and shows whole in its tip.
TEST_F(IconGrid, AnItemsTextShrinksToFitAndWhatStillDoesNotShowsWholeInItsTip) {
    tenByEight();
    grid.setButtonFaceItems(1);
    addAt(u"T1", 0, 0, 1, 1, kelColor(255, 255, 255));
    addAt(u"T2", 3, 0, 2, 1, kelColor(255, 255, 255));
    addAt(u"T3", 6, 0, 1, 1, kelColor(255, 255, 255));
    for (const char16_t* key : {u"T1", u"T2"}) grid.addItemText(key, u"Available");
    grid.addItemText(u"T3", u"Reserved for the Harbor Lights party");
    // The starting text tells a step that never ran from an item that truly has no tip, which
    // would be an empty string.
    std::vector<std::string> tips(3, "not painted");
    step([&] {
        for (int32_t i = 0; i < 3; ++i) {
            const kelRect at = middleOf(grid.getItem(i).rect);
            tips[static_cast<size_t>(i)] = u8(grid.getWholeTextAt(at.x, at.y));
        }
    });
    step([] { press(VK_ESCAPE); });
    run();
    // T1 must fit "Available" in one cell and T2 in two, so both give no tip. The tip of T3 is its
    // name and its text line joined by a blank.
    EXPECT_EQ(tips, (std::vector<std::string>{"", "", "T3 Reserved for the Harbor Lights party"}));
}

TEST_F(IconGrid, OverlappingItemsAreDrawnInListOrderAPressHitsTheEarlierOneAndAnEmptyPlaceFiresNothing) {
    tenByEight();
    const kelColor red(200, 0, 0), blue(0, 0, 200);
    // First covers columns 1 to 3 and Second columns 2 to 4, both in rows 1 and 2, so they share
    // columns 2 and 3.
    addAt(u"First", 1, 1, 3, 2, red);
    addAt(u"Second", 2, 1, 3, 2, blue);
    COLORREF overlap = 0;
    step([&] {
        // Cell 13 is row 1, column 3, which belongs to both items. The same point is used for the
        // colour and for the press, so drawing order and hit order are compared at one place.
        const kelRect cell = grid.getCells().at(1 * 10 + 3).rect;
        overlap = pixel(cell.x + cell.width / 2, cell.y + cell.height / 2);
        hl::AdvanceInputTime(1000);
        clickAt(cell.x + cell.width / 2, cell.y + cell.height / 2);
    });
    // Row 6, column 8 is covered by neither item. This press comes last so that it also has to
    // clear the clicked item left by the first.
    step([&] {
        // A gap and an empty cell: nothing.
        const kelRect empty = grid.getCells().at(6 * 10 + 8).rect;
        hl::AdvanceInputTime(1000);
        clickAt(empty.x + empty.width / 2, empty.y + empty.height / 2);
    });
    step([] { press(VK_ESCAPE); });
    run();
    EXPECT_EQ(overlap, rgb(blue)) << "the later item lies over the earlier";
    // Two presses, one event. The assertion stops the test here if there is none, before the first
    // element is read.
    ASSERT_EQ(events.actions.size(), 1u);
    const ActionEvent& e = events.actions[0];
    EXPECT_EQ(u8(e.commandText), "OpenFirst");
    EXPECT_EQ(u8(e.firstText), "First");
    EXPECT_EQ(u8(e.secondText), "First");
    EXPECT_EQ(e.getSourceId(), grid.getId());
    EXPECT_EQ(grid.getClickedItem(), -1) << "the last press hit nothing";
}

TEST_F(IconGrid, ArrowKeysProposeEachStepAndAnEdgeOrARefusalChangesNothing) {
    tenByEight();
    grid.setDesignListener(1, &listener);
    addAt(u"T1", 4, 3, 1, 1, kelColor(255, 255, 255));
    addAt(u"T2", 8, 5, 2, 1, kelColor(255, 255, 255));
    // In design mode a press on an item selects it, and the keys that follow act on the selection.
    step([&] { clickItem(0); });
    step([&] {
        press(VK_RIGHT);
        press(VK_UP);
        pressShifted(VK_DOWN);
        pressShifted(VK_UP);
    });
    // Keys reach the grid when the loop runs, so each answer is set a step before its key.
    step([&] {
        listener.answer = 0;
        press(VK_LEFT);
    });
    // A step of its own: set back in the step of the Left key, the answer would be 1 again before
    // the grid had asked about that key.
    step([&] { listener.answer = 1; });
    step([&] { clickItem(1); });
    step([&] {
        pressShifted(VK_RIGHT); // already reaches the last column
        press(VK_RIGHT);
        pressShifted(VK_LEFT);
        press(VK_ESCAPE); // ends the selection, not the dialog
    });
    // The selection is checked one step after the Escape, when the loop has delivered that key.
    // The second Escape finds nothing selected and closes the dialog.
    step([&] {
        EXPECT_EQ(grid.getSelectedItem(), -1);
        press(VK_RIGHT); // nothing selected: nothing asked
        press(VK_ESCAPE);
    });
    run();
    // T1 starts at row 3, column 4: Right gives 3,5, Up gives 2,5, Shift+Down makes it two rows
    // high and Shift+Up one again, and the refused Left asks for 2,4. T2 fills columns 8 and 9, so
    // neither Right key asks anything; only Shift+Left does, with a span of 1.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"move T1 to 3,5 1x1", "move T1 to 2,5 1x1",
                                                         "move T1 to 2,5 1x2", "move T1 to 2,5 1x1",
                                                         "move T1 to 2,4 1x1", "move T2 to 5,8 1x1"}));
    EXPECT_EQ(grid.getItem(0).column, 5) << "the refused step left it";
    EXPECT_EQ(grid.getItem(0).row, 2);
    EXPECT_EQ(grid.getItem(1).columnSpan, 1);
}

TEST_F(IconGrid, DesignModeAddsAtTheEmptyCellPressedEditsOnADoublePressAndDeletesFromTheMenu) {
    tenByEight();
    grid.setDesignListener(1, &listener);
    addAt(u"T1", 0, 0, 1, 1, kelColor(255, 255, 255));
    corvanta::test::ScriptedMenus menus;
    // One answer for each menu opened: 0 dismisses the first, 2 takes "Delete..." in the second.
    menus.answers = {0, 2};
    step([&] {
        const kelRect empty = grid.getCells().at(4 * 10 + 6).rect;
        hl::AdvanceInputTime(1000);
        clickAt(empty.x + empty.width / 2, empty.y + empty.height / 2);
    });
    step([&] {
        const kelRect p = middleOf(grid.getItem(0).rect);
        hl::AdvanceInputTime(1000);
        hl::DoubleClick(openWindow()->getHandle(), p.x, p.y);
    });
    // Item 1 is the one the first step added, so this step depends on that one having run.
    step([&] {
        const kelRect p = middleOf(grid.getItem(1).rect);
        hl::AdvanceInputTime(1000);
        hl::Click(openWindow()->getHandle(), p.x, p.y, hl::Button::Right); // dismissed
        hl::AdvanceInputTime(1000);
        hl::Click(openWindow()->getHandle(), p.x, p.y, hl::Button::Right); // "Delete..."
    });
    step([] { press(VK_ESCAPE); });
    run();
    // At least three calls are needed before the elements are read; the equality further down then
    // rules out a fourth.
    ASSERT_GE(listener.calls.size(), 3u);
    EXPECT_EQ(listener.calls[0], "add 4,6 [] 1x1");
    EXPECT_EQ(listener.calls[1], "edit 0,0 T1");
    EXPECT_EQ(listener.calls[2], "delete 4,6 NEW T9");
    EXPECT_EQ(listener.calls.size(), 3u);
    // The grid has to offer the theme's background as the new item's starting colour.
    EXPECT_TRUE(listener.startBackground.red == getThemeBackgroundColor().red &&
                listener.startBackground.green == getThemeBackgroundColor().green);
    ASSERT_EQ(menus.shown.size(), 2u);
    EXPECT_EQ(menus.shown[0], (std::vector<std::u16string>{u"Edit...", u"-", u"Delete..."}));
    // One item at first, one added, one deleted: T1 is left, with the name the listener gave it in
    // the edit.
    ASSERT_EQ(grid.getItemCount(), 1) << "the added table went again";
    EXPECT_EQ(u8(grid.getItem(0).name), "Renamed");
    EXPECT_TRUE(events.actions.empty()) << "design mode fires no item actions";
}

} // namespace
