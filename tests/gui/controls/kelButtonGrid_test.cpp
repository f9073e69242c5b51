// The touch button grid: pages and the page strip, paging by keys, strip buttons and wheel, the
// ActionEvents of its buttons, item lookup by key, and refilling after removals.
#include "gui/controls/kelButtonGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ListControlsSupport.h"
#include "gui/platform/kelDrawable.h"

using namespace listtest;

namespace {

// Gives the text as a standard string that owns its characters and can be compared with a u""
// literal.
std::u16string str(const kelString& s) {
    return std::u16string(s.view());
}

// Compares the three channels one by one.
bool same(const kelColor& a, const kelColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

} // namespace

// Places a grid of 400 by 300 in a dialog of 600 by 500 and records the actions it sends. Tests
// reach the grid directly for keys and wheel, and through the dialog for mouse presses, so the
// dialog's own dispatch is part of what they check.
struct ButtonGrid : ListControls {
    void SetUp() override {
        // The base is set up before the dialog exists and torn down after it is gone, so the
        // windows live entirely within it.
        ListControls::SetUp();
        dialog = std::make_unique<ScreenDialog>(600, 500);
        grid = std::make_unique<kelButtonGrid>();
        dialog->place(*grid, 0, 0, 400, 300);
        grid->setActionHandler(&events);
    }
    void TearDown() override {
        // The grid goes before the dialog it was placed in, and both go while the recorder they
        // report to still exists.
        grid.reset();
        dialog.reset();
        ListControls::TearDown();
    }
    // Adds buttons whose captions and keys are numbered from "from", so fill(1, 16) appends the
    // key "16". Keys stay unique only while the ranges of several calls do not overlap. Painting
    // is held back until the last button is in.
    void fill(int count, int from = 0) {
        grid->setPaintEnabled(0);
        for (int i = from; i < from + count; ++i)
            grid->addItem(kelString(u"Button ") + kelString(i), kelString(i), kelString(), kelColor(),
                          kelColor());
        grid->setPaintEnabled(1);
    }
    // Uses the bounds the grid reports at that moment, so it follows paging. The button has to be
    // on the shown page.
    void clickOn(int32_t index) {
        const kelRect r = grid->getItemBounds(index);
        dialog->mousePressed(pressAt(r));
        dialog->mouseReleased(pressAt(r));
    }
    void clickIn(const kelRect& r) {
        dialog->mousePressed(pressAt(r));
        dialog->mouseReleased(pressAt(r));
    }
    std::unique_ptr<ScreenDialog> dialog;
    std::unique_ptr<kelButtonGrid> grid;
    Recorder events;
};

TEST_F(ButtonGrid, ThePageStripShowsOnlyWhenTheButtonsOverflowAPage) {
    // The grid shows 4 by 4 buttons, so 16 fill the page exactly and there is no need for the
    // strip.
    fill(16);
    // A strip button that is not shown reports a rectangle of width 0; the tests below read it the
    // same way.
    for (const kelRect& r : {grid->getRowUpRect(), grid->getRowDownRect(), grid->getPageUpRect(),
                             grid->getPageDownRect(), grid->getFirstPageRect(), grid->getLastPageRect()})
        EXPECT_EQ(r.width, 0);
    EXPECT_EQ(grid->getLastVisible(), 15);
    // One pixel of strip: four rows of 62 with their gaps fill the 280 pixels between the margins.
    EXPECT_EQ(grid->getItemBounds(15).getBottom(), 288);

    // The 17th button brings the strip. The page still holds 16 buttons, so the rows have to give
    // up the height for it.
    fill(1, 16);
    EXPECT_EQ(grid->getLastVisible(), 15);
    const kelRect rowDown = grid->getRowDownRect();
    // The strip is laid out from the right in steps of 31: row down at 368, page down at 337 and
    // last page at 306.
    EXPECT_EQ(rowDown.x, 399 - 31);
    EXPECT_EQ(rowDown.y, 270);
    EXPECT_EQ(rowDown.height, 30);
    EXPECT_EQ(grid->getPageDownRect().x, rowDown.x - 31);
    EXPECT_EQ(grid->getLastPageRect().x, rowDown.x - 62);
    // On the first page there is nothing to go back to, so the backward buttons are missing while
    // the forward ones show.
    EXPECT_EQ(grid->getRowUpRect().width, 0);
    EXPECT_EQ(grid->getFirstPageRect().width, 0);
    // The last row has to end at 260 at the latest, which keeps 10 pixels free above the strip at
    // 270.
    EXPECT_LT(grid->getItemBounds(15).getBottom(), 270 - 10 + 1);

    // One row down moves the view by the 4 columns. Buttons 4 to 16 are then shown, 13 of them, so
    // forward paging ends here.
    clickIn(rowDown);
    EXPECT_EQ(grid->getFirstVisible(), 4);
    EXPECT_GT(grid->getRowUpRect().width, 0);
    EXPECT_EQ(grid->getRowDownRect().width, 0); // the last button shows
    // Paging is the grid's own business: a click on the strip must not reach the action handler.
    EXPECT_TRUE(events.actions.empty());
}

TEST_F(ButtonGrid, PagingEndsOnAFullLastPage) {
    fill(20);
    const KeyEvent none;
    // A whole page down would start at button 16. The view stops at 20 - 16 = 4 instead, so that
    // the last page is full.
    grid->pageDownKeyPressed(none);
    EXPECT_EQ(grid->getFirstVisible(), 4);
    EXPECT_EQ(grid->getLastVisible(), 19);
    grid->pageUpKeyPressed(none);
    EXPECT_EQ(grid->getFirstVisible(), 0);
    grid->endKeyPressed(none);
    EXPECT_EQ(grid->getFirstVisible(), 4);
    grid->homeKeyPressed(none);
    EXPECT_EQ(grid->getFirstVisible(), 0);
    // Moves by one row of 4, which in a grid of 20 is already the last position; the second press
    // therefore changes nothing.
    grid->downKeyPressed(none);
    EXPECT_EQ(grid->getFirstVisible(), 4);
    grid->downKeyPressed(none); // the last button shows already
    EXPECT_EQ(grid->getFirstVisible(), 4);
    grid->upKeyPressed(none);
    EXPECT_EQ(grid->getFirstVisible(), 0);

    // With 40 buttons the last full page starts at 40 - 16 = 24. From there a page up gives 8, a
    // row up gives 4, and the first-page button returns to 0.
    fill(20, 20);
    clickIn(grid->getPageDownRect());
    EXPECT_EQ(grid->getFirstVisible(), 16);
    clickIn(grid->getLastPageRect());
    EXPECT_EQ(grid->getFirstVisible(), 24);
    EXPECT_EQ(grid->getLastVisible(), 39);
    clickIn(grid->getPageUpRect());
    EXPECT_EQ(grid->getFirstVisible(), 8);
    clickIn(grid->getRowUpRect());
    EXPECT_EQ(grid->getFirstVisible(), 4);
    clickIn(grid->getFirstPageRect());
    EXPECT_EQ(grid->getFirstVisible(), 0);
}

TEST_F(ButtonGrid, TheWheelMovesOneRowPerNotch) {
    fill(40);
    struct Case {
        int32_t delta;
        int32_t first;
    } cases[] = {{-60, 0}, {-60, 4}, {-240, 12}, {120, 8}, {-1200, 24}, {600, 4}, {480, 0}};
    // The position carries over from case to case, so their order matters. Two turns of -60 add up
    // to one notch and move a row to 4; -240 is two rows, to 12. The turn of -1200 is held at 24,
    // 600 goes back five rows to 4, and 480 is held at 0.
    for (const Case& c : cases) {
        grid->mouseWheelMoved(wheel(c.delta));
        EXPECT_EQ(grid->getFirstVisible(), c.first) << c.delta;
    }
}

TEST_F(ButtonGrid, AButtonFiresItsKeyWhenReleasedOverIt) {
    // The keys cover both forms of a command: "1001" is also delivered as the number 1001, while
    // "Coffee" is no number and gives the id 0 beside its text.
    grid->addItem(u"Espresso", u"1001", u"", kelColor(), kelColor());
    grid->addItem(u"Latte", u"Coffee", u"", kelColor(), kelColor());
    grid->addItem(u"Mocha", u"A1", u"", kelColor(), kelColor());

    clickOn(0);
    clickOn(1);
    // Guards the indexing below: the test ends here if a click was lost.
    ASSERT_EQ(events.actions.size(), 2u);
    EXPECT_EQ(str(events.actions[0].commandText), u"1001");
    EXPECT_EQ(events.actions[0].getCommandId(), 1001);
    EXPECT_EQ(str(events.actions[0].firstText), u"Espresso");
    EXPECT_EQ(events.actions[0].getSourceId(), grid->getId());
    EXPECT_EQ(str(events.actions[1].commandText), u"Coffee");
    EXPECT_EQ(events.actions[1].getCommandId(), 0);
    EXPECT_TRUE(grid->hasFocus());

    // Pressed on one button and released on another: nothing.
    events.clear();
    dialog->mousePressed(pressAt(grid->getItemBounds(0)));
    // Remembered from the press until the release, which sets it back to -1 even if it happens
    // over another button.
    EXPECT_EQ(grid->getPressedIndex(), 0);
    dialog->mouseReleased(pressAt(grid->getItemBounds(2)));
    EXPECT_TRUE(events.actions.empty());
    EXPECT_EQ(grid->getPressedIndex(), -1);

    // The number counts the actions of a whole double click, made of press, release, double click
    // and release. By default the second click sends nothing; with either setting it sends a
    // second action.
    struct Case {
        int32_t clickOnPress;
        int32_t actionOnPress;
        size_t events;
    } doubleClicks[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 2}};
    for (const Case& c : doubleClicks) {
        events.clear();
        grid->setClickOnPress(c.clickOnPress);
        // The last case leaves this at 1, and the check after the loop depends on it.
        grid->setActionOnPress(c.actionOnPress);
        const MouseEvent at = pressAt(grid->getItemBounds(2));
        dialog->mousePressed(at);
        dialog->mouseReleased(at);
        dialog->mouseDoubleClicked(at);
        dialog->mouseReleased(at);
        EXPECT_EQ(events.actions.size(), c.events) << c.clickOnPress << c.actionOnPress;
    }
    // With action on press the button keeps its pressed look until the next press.
    EXPECT_EQ(grid->getPressedIndex(), 2);
}

TEST_F(ButtonGrid, ARightClickOffersTheLabelMenuOfTheCaption) {
    fill(3);
    // The right press goes to the dialog like any other, and the menu is recorded instead of
    // waiting for a choice.
    MouseEvent at = pressAt(grid->getItemBounds(1));
    dialog->rightMousePressed(at);
    ASSERT_EQ(shownMenus.size(), 1u);
    EXPECT_EQ(shownMenus[0], (std::vector<std::u16string>{u"Change Text", u"Reset To Default Text"}));
    // Lies in the margin at the lower right corner of the grid, so the count of menus must stay at
    // one.
    dialog->rightMousePressed(pressAt(395, 295)); // beside the buttons: nothing
    EXPECT_EQ(shownMenus.size(), 1u);
    EXPECT_TRUE(events.actions.empty());
}

TEST_F(ButtonGrid, AGridThatTakesNoFocusLeavesItWhereItWas) {
    fill(3);
    // Only the focus is refused. The click must still send its action, as the count below shows.
    grid->setFocusable(0);
    clickOn(1);
    EXPECT_FALSE(grid->hasFocus());
    EXPECT_EQ(events.actions.size(), 1u);
}

TEST_F(ButtonGrid, ItemsAreFoundByKeyIgnoringCase) {
    const auto folder = std::filesystem::temp_directory_path() / "corvanta-grid-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / "latte.gif";
    // A few bytes are enough, because the grid keeps a picture's path only if the file exists.
    std::ofstream(picture) << "GIF89a";
    const kelString picturePath = kelString::fromUtf8(picture.string());

    // "A1" and "a1" are the same key when case is ignored, yet both buttons are kept. Lookups and
    // changes then go to the one added first.
    grid->addItem(u"Mocha", u"A1", picturePath, kelColor(250, 250, 250), kelColor(240, 240, 240));
    grid->addItem(u"Chai", u"a1", u"/nowhere/chai.gif", kelColor(200, 0, 0), kelColor(255, 255, 255));
    kelString caption, image;
    kelColor back, text;
    ASSERT_EQ(grid->getItem(u"a1", caption, image, back, text), 1);
    EXPECT_EQ(str(caption), u"Mocha"); // the first of the two keys
    EXPECT_EQ(str(image), str(picturePath));
    EXPECT_TRUE(same(back, kelDrawable::getMenuButtonColor())); // similar colours: the theme's
    EXPECT_TRUE(same(text, kelDrawable::getMenuButtonTextColor()));
    // An unknown key answers 0 and writes none of the outputs, so they still hold the values of
    // the lookup before.
    EXPECT_EQ(grid->getItem(u"B2", caption, image, back, text), 0);
    EXPECT_EQ(str(caption), u"Mocha"); // untouched

    // Changes the button in place. Its colours of 10 and 15 are too close to read, so both are
    // replaced, here by the component colours and not by the menu button colours that addItem
    // uses.
    grid->setItem(u"A1", u"Mocha Grande", u"/nowhere/x.gif", kelColor(10, 10, 10), kelColor(15, 15, 15));
    grid->getItem(u"A1", caption, image, back, text);
    EXPECT_EQ(str(caption), u"Mocha Grande");
    EXPECT_TRUE(image.isEmpty()); // a picture that does not exist is not kept
    EXPECT_TRUE(same(back, kelDrawable::getComponentBackgroundColor()));
    EXPECT_TRUE(same(text, kelDrawable::getComponentForegroundColor()));

    // Property names ignore case as keys do, so the second call overwrites 3.50 with 3.75. The
    // call for the unknown key "zz" has no effect, and reading from it gives an empty text.
    grid->setItemProperty(u"a1", u"Price", u"3.50");
    grid->setItemProperty(u"A1", u"PRICE", u"3.75");
    grid->setItemProperty(u"zz", u"Price", u"1.00");
    EXPECT_EQ(str(grid->getItemProperty(u"A1", u"price")), u"3.75");
    EXPECT_TRUE(grid->getItemProperty(u"A1", u"Size").isEmpty());
    EXPECT_TRUE(grid->getItemProperty(u"zz", u"Price").isEmpty());

    // Takes away only the first of the two buttons with this key, which brings "Chai" to light
    // under the same key.
    grid->removeItem(u"A1");
    ASSERT_EQ(grid->getItem(u"A1", caption, image, back, text), 1);
    EXPECT_EQ(str(caption), u"Chai");
    grid->removeItem(u"nothing");
    EXPECT_EQ(grid->getItemCount(), 1);
    std::filesystem::remove_all(folder);
}

TEST_F(ButtonGrid, RemovalsBringTheFirstShownButtonBackWithinTheItems) {
    fill(40);
    grid->endKeyPressed(KeyEvent());
    ASSERT_EQ(grid->getFirstVisible(), 24);
    // The view stood at 24 and has to return to 0; otherwise the ten buttons added next would lie
    // before the first shown one.
    grid->removeAllItems();
    EXPECT_EQ(grid->getFirstVisible(), 0);
    fill(10); // refilled: the first page shows the new buttons
    EXPECT_EQ(grid->getLastVisible(), 9);

    // Adds the keys 10 to 39 to the ten already there, which makes 40 buttons again and puts the
    // last page back at 24.
    fill(30, 10);
    grid->endKeyPressed(KeyEvent());
    ASSERT_EQ(grid->getFirstVisible(), 24);
    grid->setPaintEnabled(0);
    // Removes from the middle of the keys to the end, one at a time, so the view is adjusted along
    // the way and not once for the final count.
    for (int i = 20; i < 40; ++i)
        grid->removeItem(kelString(i));
    grid->setPaintEnabled(1);
    EXPECT_EQ(grid->getItemCount(), 20);
    // When the 24th button went, the view moved back to the last full page of the 24 then left.
    EXPECT_EQ(grid->getFirstVisible(), 8);
    EXPECT_EQ(grid->getLastVisible(), 19);

    grid->removeItem(u"19"); // still within the items: the view stays
    EXPECT_EQ(grid->getFirstVisible(), 8);
}

TEST_F(ButtonGrid, AnEmptyGridPaintsEmptyCellsAndIgnoresPresses) {
    // A count of 0 leaves the 4 columns as they are, so with two rows the page size checked at the
    // end is 8.
    grid->setColumns(0); // ignored
    grid->setRows(2);
    grid->repaint();
    // With no buttons the last visible index is -1, one before the first, so a loop from the first
    // to the last visible does not run.
    EXPECT_EQ(grid->getLastVisible(), -1);
    // Falls inside the grid but on no button, so nothing may be held down or sent.
    dialog->mousePressed(pressAt(100, 100));
    dialog->mouseReleased(pressAt(100, 100));
    EXPECT_EQ(grid->getPressedIndex(), -1);
    EXPECT_TRUE(events.actions.empty());
    EXPECT_EQ(grid->getPageSize(), 8);
}

TEST_F(ButtonGrid, AButtonWithoutItsPictureCentresItsCaptionOnTheWholeButton) {
    // One narrow column of buttons, as the dashboards' task buttons; the picture is not shipped.
    grid->setColumns(1);
    grid->setRows(2);
    grid->setBounds(0, 0, 150, 120);
    grid->addItem(u"Returns / No Receipt", u"NoReceipt", u"/nowhere/returnsnoreceipt.gif", kelColor(), kelColor());
    grid->addItem(u"Layaway", u"Layaway", kelString(), kelColor(), kelColor());
    grid->repaint();
    // The first button names a picture that does not exist and the second has none. Both must come
    // out alike, without room kept for a picture.
    for (int32_t index : {0, 1}) {
        SCOPED_TRACE(index);
        const kelRect cell = grid->getItemBounds(index);
        ASSERT_GT(cell.width, 0);
        int first = -1, last = -1;
        // The scan stays a few pixels inside the cell, so the button's border and shadow are not
        // taken for text.
        for (int x = cell.x + 2; x < cell.getRight() - 1; ++x)
            for (int y = cell.y + 3; y < cell.getBottom() - 6; ++y) {
                const COLORREF c = compat::GetWindowPixel(dialog->getHandle(), x, y);
                // Treats a pixel as part of the caption when its three channels add up to less
                // than 300: a grey of 90 counts with 270, a grey of 100 does not.
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 300) continue;
                // Columns are scanned from left to right, so the first hit is the left edge of the
                // caption and the latest hit its right edge.
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << "no caption shown";
        EXPECT_GT(first - cell.x, 3) << "the caption starts inside the button";
        // Compares the space on the left with the space on the right. Two pixels of difference are
        // allowed, for rounding and for the shape of the letters.
        EXPECT_LE(std::abs((first - cell.x) - (cell.getRight() - last)), 2) << "centred on the whole button";
    }
}

// With its picture, a button's caption goes beside it; a caption that the room beside the picture
// would cut, but the whole button holds, is shown whole and centred, without the picture.
TEST_F(ButtonGrid, ACaptionTooLongForTheRoomBesideItsPictureIsShownWholeWithoutIt) {
    // Needs a picture that really exists, since a missing one is dropped and both captions would
    // then be centred.
    const kelString picture = kelString::fromUtf8(
        (std::filesystem::path(CORVANTA_TESTS_DIR).parent_path() / "assets" / "images" / "ok.gif").string());
    grid->setColumns(1);
    grid->setRows(2);
    grid->setBounds(0, 0, 150, 120);
    grid->addItem(u"Layaway", u"Short", picture, kelColor(), kelColor());
    grid->addItem(u"Toggle Item Taxable", u"Long", picture, kelColor(), kelColor());
    grid->repaint();
    struct Shown {
        int first = -1, last = -1; // the dark (caption) columns
        bool green = false;        // the picture's tick
    };
    // Finds the edges of the caption as the test above does, and also tells whether the picture
    // was drawn, by looking for its green.
    auto shown = [&](const kelRect& cell) {
        Shown s;
        for (int x = cell.x + 2; x < cell.getRight() - 1; ++x)
            for (int y = cell.y + 3; y < cell.getBottom() - 6; ++y) {
                const COLORREF c = compat::GetWindowPixel(dialog->getHandle(), x, y);
                // Green has to lead both red and blue by more than 60, so greys and the caption's
                // smoothed edges do not pass for the picture.
                if (GetGValue(c) > GetRValue(c) + 60 && GetGValue(c) > GetBValue(c) + 60) s.green = true;
                // The distance between the strongest and the weakest channel keeps coloured pixels
                // out of the caption. A dark green of 0, 50, 0 adds up to only 50, but its spread
                // of 50 is above 40, so it is skipped.
                const int spread = std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) -
                                   std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 300 || spread > 40) continue;
                if (s.first < 0) s.first = x;
                s.last = x;
            }
        return s;
    };
    const kelRect shortCell = grid->getItemBounds(0);
    const Shown beside = shown(shortCell);
    EXPECT_TRUE(beside.green) << "the short caption's button shows its picture";
    // More than 24 pixels from the left edge leaves room for the picture; a caption without one
    // may start after 3.
    EXPECT_GT(beside.first - shortCell.x, 24) << "its caption stands beside the picture";

    const kelRect longCell = grid->getItemBounds(1);
    const Shown whole = shown(longCell);
    EXPECT_FALSE(whole.green) << "the long caption's button leaves its picture out";
    ASSERT_GE(whole.first, 0);
    EXPECT_GT(whole.first - longCell.x, 3) << "the caption starts inside the button";
    // The same comparison of left and right space as for buttons without a picture, with one more
    // pixel allowed.
    EXPECT_LE(std::abs((whole.first - longCell.x) - (longCell.getRight() - whole.last)), 3) << "centred whole";
}

// The pixels of a rectangle of the dialog, row by row.
static std::vector<COLORREF> pixelsOf(kelDialog& dialog, const kelRect& r) {
    // Two results can be compared only if their rectangles have the same size, as the colours are
    // kept without their positions.
    std::vector<COLORREF> out;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            out.push_back(compat::GetWindowPixel(dialog.getHandle(), x, y));
    return out;
}

// The retail home grid has seven tasks in eight slots: the eighth slot shows the grid's background
// only, so nothing there looks like a button.
TEST_F(ButtonGrid, AnEmptySlotDrawsNothing) {
    grid->setColumns(2);
    grid->setRows(1);
    fill(1);
    const kelRect button = grid->getItemBounds(0);
    ASSERT_GT(button.width, 0);
    // The empty slot has no item to ask for its bounds, so its place is worked out from the button
    // to its left, past the gap between them.
    const kelRect slot(button.getRight() + 11, button.y, button.width, button.height);
    const std::vector<COLORREF> shown = pixelsOf(*dialog, slot);
    // Taken from the margin in the corner, where no button or slot is drawn.
    const COLORREF background = compat::GetWindowPixel(dialog->getHandle(), 2, 2);
    // Counts the pixels equal to the background and wants the whole slot. The cast matches the
    // signed count to the unsigned size.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), background), static_cast<long>(shown.size()));
    // A press there does nothing.
    clickIn(slot);
    EXPECT_TRUE(events.actions.empty());
}

// Captions are drawn as they stand ("Fish & Chips" shows its "&"); a grid written with mnemonic
// marks (the on-screen keyboard's "&&" key) shows the one "&" that a plain caption "&" shows.
TEST_F(ButtonGrid, AnAmpersandShowsAsItselfAndMarkedCaptionsShowItOnce) {
    grid->setColumns(1);
    grid->setRows(1);
    // Draws one caption in a grid of a single cell, so each call fills the same rectangle and the
    // pixels of two calls can be compared directly. The old button is removed first, because item
    // 0 would otherwise remain the earlier caption.
    auto captionPixels = [&](const char16_t* caption, int32_t marks) {
        grid->removeAllItems();
        grid->setMnemonicCaptions(marks);
        grid->addItem(caption, u"k", kelString(), kelColor(), kelColor());
        grid->repaint();
        return pixelsOf(*dialog, grid->getItemBounds(0));
    };
    // With marks on, "&&" stands for one "&" and must match the plain caption pixel by pixel.
    EXPECT_EQ(captionPixels(u"&&", 1), captionPixels(u"&", 0));
    // With marks off, both characters are drawn, so the picture has to differ from that of a
    // single one.
    EXPECT_NE(captionPixels(u"&&", 0), captionPixels(u"&", 0));
    // The same caption in both modes: with marks on, the lone "&" is read as a mark and not drawn
    // as it stands, which makes the pictures differ.
    EXPECT_NE(captionPixels(u"Fish & Chips", 0), captionPixels(u"Fish & Chips", 1)) << "the plain caption keeps its &";
}
