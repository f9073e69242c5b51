// The customer search of the "Main" card over a real SQLite table of 10,000 customers, driven through
// the window as the user drives it: the first page and its layout, the built-in scroll bar (parts and
// thumb), sorting by a header double click, resizing a column by dragging its header edge, the
// "Select" button and the row double click, the cell menu, the label menu on the titles, the totals
// row, the wheel, and the table menu's exports and printout on the "PDF" printer.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TableTestSupport.h"
#include "core/kelExcel.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelFileBrowser.h"
#include "gui/grids/kelRowExport.h"
#include "support/FakeMailProgram.h"
#include "support/Utf16Text.h"
#include "support/Wait.h"

using namespace tabletest;
namespace fs = std::filesystem;

namespace {

constexpr int kCustomers = 10000;

struct CustomerSearch : TableScreen {
    void SetUp() override {
        TableScreen::SetUp();
        // The rows and the columns have to be there before open(), which runs the search over
        // them.
        customers(kCustomers);
        addCustomerColumns(table);
        ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
        // Lets the table finish counting the rows beyond the first ones, so the tests start with
        // all 10,000 rows known.
        settle();
    }
    // Gives a reference into the table's column, whose rectangle changes when the columns are laid
    // out again. A test that needs the place from before a resize copies it first.
    const kelRect& header(const char16_t* column) const {
        return table.getColumn(table.findColumn(kelString(column))).headerRect;
    }
    int64_t current() {
        // Starts at -1, which is no row, so a call that sets nothing cannot be taken for row 0.
        int64_t row = -1;
        table.getCurrentRow(row);
        return row;
    }
    // Stops at the first pixel of the colour. An empty rectangle has no pixel to look at and gives
    // false.
    bool anyPixel(const kelRect& r, const kelColor& colour) const {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                if (same(pixel(x, y), colour)) return true;
        return false;
    }
};

using corvanta::test::splitText;
const auto readUtf16Le = corvanta::test::readUtf16LeFile;

} // namespace

TEST_F(CustomerSearch, OpeningShowsTheFirstPageLaidOutByTheFont) {
    // The table's own graphics is set to the default font, so the text widths measured here can be
    // compared with those the table lays out by.
    kelDrawable* g = table.getGraphics(&table);
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
    // The first paint of an open lays out the rows the open found, a page and one more; the others
    // are counted a moment later and the next paint lays them all out.
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.getRowsFound(), 51);
    // The column is as wide as the number after the last found row with an M behind it, kept
    // between 30 and 80 pixels. With 51 rows found that is "52M"; once all 10,000 are counted it
    // is "10001M", so the column can grow after the first paint.
    EXPECT_EQ(table.getRowNumberRect().width, std::clamp(g->getTextWidth(k(u"52M")), 30, 80));
    EXPECT_EQ(table.getScrollBar().shown, 1);
    EXPECT_EQ(table.getLastVisibleRow(), table.getPageSize() - 1);
    settle();
    EXPECT_EQ(table.getRowsFound(), kCustomers);
    EXPECT_EQ(table.getRowCount(), kCustomers);
    EXPECT_EQ(table.getScrollBar().shown, 1);
    const int32_t numberWidth = std::clamp(g->getTextWidth(k(u"10001M")), 30, 80);

    // The framework's scroll bar takes the right 21 pixels; the table draws into the rest.
    const kelRect area(10, 10, 760 - 21, 420);
    // The inner area starts 6 pixels in from the left and the top and is 8 smaller each way, which
    // leaves 2 at the right and the bottom. From 739 by 420 at (10, 10) it comes to 731 by 412 at
    // (16, 16).
    const kelRect inner(area.x + 6, area.y + 6, area.width - 8, area.height - 8);
    const int32_t bodyTop = inner.y + boldLine + 2;
    EXPECT_EQ(table.getRowNumberRect().x, inner.x);
    EXPECT_EQ(table.getRowNumberRect().width, numberWidth);
    EXPECT_EQ(table.getRowNumberRect().y, bodyTop) << "under the caption band of the bold font";
    const kelRect& h = table.getHeaderRect();
    EXPECT_EQ(h.x, inner.x + numberWidth - 1) << "the row numbers and the header share one pixel column";
    EXPECT_EQ(h.getRight(), inner.getRight() - 1);
    EXPECT_EQ(h.height, line + line / 5);
    EXPECT_EQ(table.getRowHeight(), line + 2);
    EXPECT_EQ(table.getDataRect().y, h.getBottom() + 2);
    EXPECT_EQ(table.getDataRect().getBottom(), inner.getBottom());
    // Whole rows are counted and a cut-off one is not: a data area 340 high with rows of 19 gives
    // 17, and 17 pixels stay over.
    EXPECT_EQ(table.getPageSize(), table.getDataRect().height / (line + 2));
    EXPECT_EQ(static_cast<int32_t>(table.getRowRects().size()), table.getPageSize());
    EXPECT_EQ(table.isTotalsRowShown(), 0);
    EXPECT_EQ(table.getTotalsRect().width, 0);
    EXPECT_EQ(table.getLastVisibleRow(), table.getPageSize() - 1);

    // Widths in proportion to 8, 20, 20, 16, 16 and 12; the key column is not drawn; the last one
    // reaches the right edge.
    const int32_t shares[] = {8, 20, 20, 16, 16, 12};
    int32_t x = h.x;
    for (int32_t c = 0; c < 6; ++c) {
        const kelRect& r = table.getColumn(c).headerRect;
        EXPECT_EQ(r.x, x) << c;
        if (c < 5) {
            EXPECT_EQ(r.width, shares[c] * h.width / 92) << c;
        }
        x = r.getRight() + 1;
    }
    EXPECT_EQ(table.getColumn(5).headerRect.getRight(), h.getRight());
    EXPECT_EQ(table.getLastColumn(), 5);
    EXPECT_EQ(table.getColumn(6).headerRect.width, 0);

    // The current row is highlighted, the others are not; the menu button sits at the top left.
    const kelRect first = cellRect(0, u"City");
    const kelRect second = cellRect(1, u"City");
    EXPECT_TRUE(same(pixel(first.getRight() - 1, first.y + 1), kelDrawable::getHighlightColor()));
    EXPECT_TRUE(same(pixel(second.getRight() - 1, second.y + 1), kelDrawable::getComponentBackgroundColor()));
    EXPECT_EQ(table.getMenuButtonRect().x, 20);
    EXPECT_EQ(table.getMenuButtonRect().y, 20);
    EXPECT_EQ(table.getMenuButtonRect().width, 16);
    EXPECT_EQ(cell(0, u"FirstName"), "F10000") << "the recordset's order: the newest row first";
}

TEST_F(CustomerSearch, TheBuiltInScrollBarPagesThroughEveryRow) {
    const int64_t page = table.getPageSize();
    // Held by reference on purpose: the parts move as the table scrolls, and each click below must
    // use where they are by then.
    const kelScrollBarState& bar = table.getScrollBar();
    click(bar.lineDown);
    EXPECT_EQ(table.getFirstVisibleRow(), 1);
    EXPECT_EQ(current(), 1) << "scrolling makes the top row current";
    click(bar.pageDown);
    EXPECT_EQ(table.getFirstVisibleRow(), 1 + page);
    click(bar.bottomPart);
    // The last page is a full one. With 17 rows to a page the view starts at row 9983 and ends at
    // row 9999.
    EXPECT_EQ(table.getFirstVisibleRow(), kCustomers - page);
    EXPECT_EQ(table.getLastVisibleRow(), kCustomers - 1);
    EXPECT_EQ(table.getCellRect(kCustomers - 1, 1).y, table.getRowRects().back().y);
    click(bar.topPart);
    EXPECT_EQ(table.getFirstVisibleRow(), 0);

    // The thumb dragged to the end of the track shows the last page.
    const kelRect thumb = bar.thumb;
    moveTo(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
    buttonDown();
    moveTo(thumb.x + thumb.width / 2, bar.track.getBottom());
    buttonUp();
    EXPECT_EQ(table.getFirstVisibleRow(), kCustomers - page);
    EXPECT_EQ(table.getLastVisibleRow(), kCustomers - 1);
    EXPECT_EQ(current(), kCustomers - page);
    // The newest customer comes first, so the last row holds the very first one.
    EXPECT_EQ(cell(kCustomers - 1, u"FirstName"), "F00001");
    // and half way down it shows the middle.
    moveTo(bar.thumb.x + 5, bar.thumb.y + bar.thumb.height / 2);
    buttonDown();
    moveTo(bar.thumb.x + 5, bar.track.y + bar.track.height / 2);
    buttonUp();
    // The allowance is 500 rows either way. One pixel of the track stands for many rows, about 33
    // if the track is 300 pixels long, so the middle cannot be hit exactly.
    EXPECT_NEAR(static_cast<double>(table.getFirstVisibleRow()), kCustomers / 2.0, kCustomers / 20.0);
}

TEST_F(CustomerSearch, KeysAndTheWheelMoveTheCurrentRowAndKeepItOnThePage) {
    const int64_t page = table.getPageSize();
    // No click comes before the keys in this test, so the table is given the focus by hand.
    table.setFocus(&table);
    key(VK_END);
    EXPECT_EQ(current(), kCustomers - 1);
    EXPECT_EQ(table.getFirstVisibleRow(), kCustomers - page);
    // The current row goes up by a page and becomes the top row. With 17 rows to a page it moves
    // from 9999 to 9982, while the view, which started at 9983, scrolls by just one row.
    key(VK_PRIOR);
    EXPECT_EQ(current(), kCustomers - 1 - page);
    EXPECT_EQ(table.getFirstVisibleRow(), kCustomers - 1 - page);
    key(VK_HOME);
    EXPECT_EQ(current(), 0);
    // Starting at row 0, as many steps as the page has rows lead to the first row below the page,
    // since the page ends at row page - 1.
    for (int i = 0; i < page; ++i)
        key(VK_DOWN);
    EXPECT_EQ(current(), page);
    EXPECT_EQ(table.getFirstVisibleRow(), 1) << "the page follows the row down by one";
    key(VK_NEXT);
    EXPECT_EQ(current(), 2 * page);
    EXPECT_EQ(table.getLastVisibleRow(), 2 * page);
    key(VK_UP);
    EXPECT_EQ(current(), 2 * page - 1);

    // Half a notch does nothing yet; the second half makes one step.
    MouseEvent half;
    half.x = cellRect(current(), u"City").x + 5;
    half.y = table.getDataRect().y + 5;
    // A notch is 120, so -60 is half of one. The table adds the halves up: after the second event
    // the sum is -120 and the current row goes down by one. The 360 below is three notches the
    // other way.
    half.wheelDelta = -60;
    table.mouseWheelMoved(half);
    EXPECT_EQ(current(), 2 * page - 1);
    table.mouseWheelMoved(half);
    EXPECT_EQ(current(), 2 * page);
    half.wheelDelta = 360;
    table.mouseWheelMoved(half);
    EXPECT_EQ(current(), 2 * page - 3);
}

TEST_F(CustomerSearch, AHeaderDoubleClickSortsOneWayThenTheOther) {
    // The arrow is found by its colour inside the column's arrow rectangle. Column 2 is the last
    // name, column 1 the first name.
    const kelColor arrow = kelDrawable::getHeaderTextColor();
    doubleClick(header(u"LastName"));
    EXPECT_EQ(u8(table.getSortColumn()), "LastName");
    EXPECT_EQ(table.getSortDirection(), u'A');
    EXPECT_EQ(cell(0, u"LastName"), "L00000");
    EXPECT_EQ(cell(kCustomers - 1, u"LastName"), "L09999");
    EXPECT_TRUE(anyPixel(table.getColumn(2).sortArrowRect, arrow));
    EXPECT_FALSE(anyPixel(table.getColumn(1).sortArrowRect, arrow));
    doubleClick(header(u"LastName"));
    EXPECT_EQ(table.getSortDirection(), u'D');
    EXPECT_EQ(cell(0, u"LastName"), "L09999");
    // The third double click returns to ascending: the direction alternates and there is no
    // unsorted state in between.
    doubleClick(header(u"LastName"));
    EXPECT_EQ(table.getSortDirection(), u'A');
    // Another column starts ascending; the button column is no sort key.
    doubleClick(header(u"City"));
    EXPECT_EQ(u8(table.getSortColumn()), "City");
    EXPECT_EQ(table.getSortDirection(), u'A');
    EXPECT_EQ(cell(0, u"City"), "Austin");
    // Austin is the city of every fourth customer, so 2,500 rows tie for the first place. The one
    // with the lowest number, 4, comes first.
    EXPECT_EQ(cell(0, u"FirstName"), "F00004") << "equal cities keep one order";
    // The button column ignores the double click, so the sort stays on City. The arrow over the
    // last name has been gone since City took the sort over.
    doubleClick(header(u"Select"));
    EXPECT_EQ(u8(table.getSortColumn()), "City");
    EXPECT_FALSE(anyPixel(table.getColumn(2).sortArrowRect, arrow));
}

TEST_F(CustomerSearch, DraggingAHeaderEdgeResizesTheColumnsInProportion) {
    const kelRect first = header(u"FirstName");
    const int32_t edge = first.getRight();
    const int32_t midY = first.y + first.height / 2;
    // One pixel inside the edge already counts as being on it; 5 pixels from the column's left
    // side does not.
    moveTo(edge - 1, midY);
    EXPECT_EQ(hl::CurrentCursorId(), 32644) << "the resize shape over an edge";
    moveTo(first.x + 5, midY);
    EXPECT_EQ(hl::CurrentCursorId(), 32512);

    const int32_t widthBefore = first.width;
    const int32_t lastBefore = header(u"Balance").width;
    moveTo(edge, midY);
    buttonDown();
    EXPECT_EQ(table.isResizing(), 1);
    moveTo(edge + 40, midY);
    EXPECT_EQ(table.getResizeX(), edge + 40);
    EXPECT_TRUE(same(pixel(edge + 40, table.getDataRect().y + 3), kelColor(0, 0, 255))) << "the drag line";
    buttonUp();
    EXPECT_EQ(table.isResizing(), 0);
    // The new width is turned into a share and back into pixels, so rounding can move it by a
    // pixel or two.
    EXPECT_NEAR(header(u"FirstName").width, widthBefore + 40, 2);
    EXPECT_LT(header(u"Balance").width, lastBefore) << "the columns after it give the room";
    EXPECT_EQ(header(u"Balance").getRight(), table.getHeaderRect().getRight());
    EXPECT_NEAR(header(u"FirstName").x, first.x, 1) << "the widths are shared out again at every paint";

    // Dragged to 4 pixels right of its left edge: it stops at 5 while moving and 10 on release.
    const kelRect now = header(u"FirstName");
    moveTo(now.getRight(), midY);
    buttonDown();
    moveTo(now.x + 4, midY);
    EXPECT_EQ(table.getResizeX(), now.x + 5);
    buttonUp();
    // A column from its left edge to 10 pixels further on is 11 wide with both ends counted. The 2
    // again allows for rounding.
    EXPECT_NEAR(header(u"FirstName").width, 11, 2);
}

TEST_F(CustomerSearch, SelectCallsTheListenerAndARowDoubleClickTheMouseHandler) {
    // Drops what was recorded before this point, so the counts below belong to the clicks of this
    // test.
    events.clear();
    // One press does three things: it tells the button listener, makes row 3 current and reports
    // one selection with that row as its first value. The current column does not follow to the
    // button.
    click(cellRect(3, u"Select"));
    ASSERT_EQ(buttons.clicks.size(), 1u);
    EXPECT_EQ(buttons.clicks[0].row, 3);
    EXPECT_EQ(buttons.clicks[0].column, "Select");
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(table.getCurrentColumn(), 0) << "the column stays where it was";
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(events.selections[0].selectionValues[0], 3);

    doubleClick(cellRect(5, u"City"));
    ASSERT_EQ(events.clicks.size(), 1u);
    EXPECT_EQ(events.clicks[0].clickCount, 2);
    EXPECT_EQ(events.clicks[0].getSourceId(), table.getId());
    EXPECT_EQ(current(), 5);
    // Rows run from the newest customer down, so row 5 is customer 10000 - 5 = 9995.
    EXPECT_EQ(cell(current(), u"keluid"), "c9995") << "the screen reads the customer's key from the row";

    // Without a listener the button only selects the row.
    table.setListener(nullptr);
    // The count of recorded button clicks must still be 1 after this, although the row changes.
    click(cellRect(2, u"Select"));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(buttons.clicks.size(), 1u);
}

TEST_F(CustomerSearch, TheCellMenuShowsCopiesAndCannotPasteIntoTheDatabase) {
    const kelRect phone = cellRect(2, u"Telephone");
    // The answer has to be in place before the right click, because the menu opens and is answered
    // within it.
    menuAnswers = {kelTable::showFullValueCommand};
    click(phone.x + 5, phone.y + 3, hl::Button::Right);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], (std::vector<std::string>{"Show full cell value", "-", "Copy", "Paste"}));
    POINT origin{phone.x + 5, phone.y + 3};
    // The click is given in window coordinates while the menu is opened at a place on the screen,
    // so the point is converted before the two are compared.
    ClientToScreen(window(), &origin);
    const std::pair<int32_t, int32_t> screenPoint{origin.x, origin.y};
    EXPECT_EQ(menuPoints[0], screenPoint);
    EXPECT_EQ(current(), 2) << "the right click selects the row first";
    EXPECT_EQ(boxes(), "Full Cell Value: 5550009998") << "the stored text, not the formatted one";

    menuAnswers = {kelTable::copyCommand};
    click(phone.x + 5, phone.y + 3, hl::Button::Right);
    kelString copied;
    ASSERT_TRUE(pasteFromClipboard(copied));
    EXPECT_EQ(u8(copied), "5550009998");

    // Puts a number on the clipboard that differs from the cell's own. Otherwise a paste that went
    // through would leave the same text and not be noticed.
    ASSERT_TRUE(copyToClipboard(k(u"5559999999")));
    menuAnswers = {kelTable::pasteCommand};
    click(phone.x + 5, phone.y + 3, hl::Button::Right);
    EXPECT_EQ(cell(2, u"Telephone"), "5550009998");
    EXPECT_TRUE(events.changes.empty());

    // On a title the label menu, which no cell menu follows.
    menus.clear();
    const kelRect title = header(u"City");
    click(title.x + 5, title.y + 3, hl::Button::Right);
    // Four pixels above the row numbers lies the caption band. It opens the same label menu as the
    // column title, and the count of two shows that neither click brought up a second menu.
    click(table.getRowNumberRect().x + 200, table.getRowNumberRect().y - 4, hl::Button::Right);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0], (std::vector<std::string>{"Change Text", "Reset To Default Text"}));
    EXPECT_EQ(menus[1], menus[0]);
}

// Built on TableScreen and not on CustomerSearch, because the balance column must be set up with
// its total and the filter added before the table is opened.
TEST_F(TableScreen, TheTotalsRowShowsTheBalanceOfEveryRow) {
    customers(kCustomers);
    addCustomerColumns(table, 1);
    table.addFilter(k(u"City"), k(u"="), k(u"Austin"), 0, 0);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    // Austin is every fourth customer: 4, 8 ... 10000 cents.
    const int32_t balance = table.findColumn(k(u"Balance"));
    // The 2,500 balances are 4, 8, 12 and so on in cents: 4 * (1 + ... + 2500) = 4 * 3126250 =
    // 12505000 cents, or 125050.00. The total is read straight after open(), without settle(), and
    // still covers more than the first page.
    EXPECT_NEAR(table.getColumn(balance).total, 4 * (2500.0 * 2501.0 / 2.0) / 100.0, 0.001);
    EXPECT_EQ(table.isTotalsRowShown(), 1);
    const kelRect& t = table.getTotalsRect();
    EXPECT_EQ(t.height, line + 4);
    EXPECT_EQ(t.getBottom(), table.getBodyRect().getBottom() - 1);
    // The totals row takes its height from the data area, which ends where it starts. The page
    // size is worked out from what remains.
    EXPECT_EQ(table.getDataRect().getBottom(), t.y);
    EXPECT_EQ(table.getPageSize(), table.getDataRect().height / (line + 2));
    EXPECT_EQ(table.setColumnTotal(k(u"Nope"), 1), 0);
    // The printout leaves a totalled column's cells empty.
    table.addFilter(k(u"FirstName"), k(u"="), k(u"F00008"), 0, 0);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    compat::ScriptPrintDialogAnswer(u"PDF");
    table.print(0, 0);
    const std::string text = printed();
    EXPECT_NE(text.find("F00008"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.08"), std::string::npos) << text;
}

TEST_F(CustomerSearch, TheTableMenuPrintsTheSearchOnThePdfPrinter) {
    // Matches L00000 to L00009, ten customers.
    table.addFilter(k(u"LastName"), k(u"StartsWith"), k(u"L0000"), 0, 0);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    ASSERT_EQ(table.getRowCount(), 10);
    // Puts the current row away from the top, so that the return to row 0 is a selection of its
    // own. That one and the nine steps to row 9 make the ten events counted below.
    table.setCurrentCell(4, 1);
    events.clear();
    compat::ScriptPrintDialogAnswer(u"PDF");
    menuAnswers = {kelTable::printCommand};
    click(table.getMenuButtonRect());
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], (std::vector<std::string>{"Export to Excel",
                                                  "Export to Text (Pipe Delimited Text File)", "Print"}));
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_EQ(compat::PrintJobRecords()[0].printer, u"PDF");
    EXPECT_EQ(events.selections.size(), 10u) << "back to the first row, then one step per row";
    EXPECT_EQ(current(), 9) << "printing leaves the last row current";

    const std::string text = printed();
    std::vector<std::string> order{"01/15/2025", "SEARCH RESULTS", "Select",
                                   "First Name", "Last Name",      "City"};
    for (int i = 0; i < 10; ++i) {
        order.push_back("Select");
        order.push_back(cell(i, u"FirstName"));
        order.push_back(cell(i, u"LastName"));
        order.push_back(cell(i, u"Telephone"));
    }
    // Each piece is looked for behind the end of the one before it, so the loop checks the order
    // of the printed text and not just that the pieces occur.
    size_t at = 0;
    for (const std::string& piece : order) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " in order, in:\n" << text;
        at = found + piece.size();
    }
    // The invisible key column has no share of the page.
    EXPECT_EQ(text.find(cell(0, u"keluid")), std::string::npos);

    // A cancelled print dialog ends the printout at once.
    compat::ClearPrintDialogScript();
    compat::ScriptPrintDialogCancel();
    const size_t dialogs = compat::PrintDialogRecords().size();
    table.print(0, 0);
    EXPECT_EQ(compat::PrintDialogRecords().size(), dialogs + 1) << "asked once, not once per row";
    EXPECT_EQ(compat::PrintJobRecords().size(), 1u);
}

TEST_F(CustomerSearch, ExportsToWorkbooksWriteTheVisibleColumnsOfEveryRow) {
    const fs::path folder = home.root() / "exports";
    fs::create_directories(folder);
    // The folder dialog opens at the folder used last, so Return in the next step picks this one
    // without any typing.
    kelFileBrowser::setLastFolder(kelString::fromUtf8(folder.string()));
    hl::ScriptMessageBoxAnswer(IDNO);
    // Queued before the menu click, because the click does not come back until the folder dialog
    // it leads to has been answered.
    then([] { press(VK_RETURN); });
    menuAnswers = {kelTable::exportToExcelCommand};
    table.setCurrentCell(7, 2);
    click(table.getMenuButtonRect());
    EXPECT_EQ(boxes(), "View output file: Would you like the program to automatically open the exported file | Export "
                       "completed: 2 file(s) exported to folder: " +
                           folder.string() + "/");
    EXPECT_EQ(current(), 7) << "the export leaves the table as it was";
    // A workbook takes 5,000 rows, so 10,000 rows fill two exactly and no empty third one may
    // appear.
    EXPECT_FALSE(fs::exists(folder / "output_3.xls"));

    const std::vector<std::string> titles{"Select",    "First Name", "Last Name",
                                          "Telephone", "City",       "Balance"};
    for (int book = 1; book <= 2; ++book) {
        SCOPED_TRACE(book);
        kelExcel workbook;
        ASSERT_TRUE(workbook.load(
            kelString::fromUtf8((folder / ("output_" + std::to_string(book) + ".xls")).string())));
        const kelString sheet = workbook.getSheetName(0);
        // 5,000 data rows and one row of titles.
        EXPECT_EQ(workbook.getRowCount(sheet), 5001);
        EXPECT_EQ(workbook.getColumnCount(sheet), 6) << "no invisible column";
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(u8(workbook.getCellText(sheet, 0, c)), titles[static_cast<size_t>(c)]);
        // Book 1 ends with table row 4999 and book 2 with row 9999. In the sheet that is row 5000
        // both times, since row 0 holds the titles.
        const int64_t row = (book - 1) * 5000 + 4999; // the last sheet row
        EXPECT_EQ(u8(workbook.getCellText(sheet, 5000, 0)), "Select");
        EXPECT_EQ(u8(workbook.getCellText(sheet, 5000, 1)), cell(row, u"FirstName"));
        EXPECT_EQ(u8(workbook.getCellText(sheet, 5000, 3)), cell(row, u"Telephone"))
            << "stored, not formatted";
        // The shown balance is parsed into a number and written out again before the comparison,
        // because the workbook holds a number and not the table's text.
        EXPECT_EQ(u8(workbook.getCellText(sheet, 5000, 5)),
                  u8(kelString(kelString::fromUtf8(cell(row, u"Balance")).toDouble(), 5)))
            << "a decimal column is a number";
    }
}

TEST_F(CustomerSearch, TheTextExportEscapesSeparatorsAsTheImportReadsThem) {
    // Customer c10000 is row 0 and gets a city with both characters that need escaping, a pipe and
    // one backslash. Customer c9999 is row 1 and gets an empty first name. The table is opened
    // again below to read the changed rows.
    ASSERT_EQ(data->db->Execute(k(u"UPDATE Customer SET City = 'Fort|Worth\\West' WHERE keluid = 'c10000'")),
              1);
    ASSERT_EQ(data->db->Execute(k(u"UPDATE Customer SET FirstName = '' WHERE keluid = 'c9999'")), 1);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    const fs::path folder = home.root() / "exports";
    fs::create_directories(folder);
    // A file of that name exists already, and the export must replace it. If it were appended to,
    // the text would not begin with the titles.
    std::ofstream(folder / "TableData_Piped.txt") << "an older export";
    kelFileBrowser::setLastFolder(kelString::fromUtf8(folder.string()));
    // Takes the place of the desktop's opener and records its arguments. It must be set up before
    // the export, which starts the program after the Yes.
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    hl::ScriptMessageBoxAnswer(IDYES);
    then([] { press(VK_RETURN); });
    menuAnswers = {kelTable::exportToTextCommand};
    click(table.getMenuButtonRect());
    const fs::path file = folder / "TableData_Piped.txt";
    EXPECT_EQ(boxes(),
              "View output file: File(s) saved as : " + file.string() + "\nWould you like to open it now?");
    // The opener runs as a process of its own, so its arguments may turn up a little later. They
    // are polled every 25 milliseconds for up to ten seconds.
    const bool opened = corvanta::test::waitFor(
        [&] { return opener.arguments() == std::vector<std::string>{file.string()}; }, std::chrono::seconds(10),
        std::chrono::milliseconds(25));
    EXPECT_TRUE(opened) << "the desktop's opener, started with the path as its one argument";

    const std::u16string text = readUtf16Le(file);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], u'S') << "no byte-order mark";
    const std::vector<std::u16string> lines = splitText(text, u"\r\n");
    // The titles, 10,000 rows and an empty piece at the end: the last row closes with a line break
    // too, and splitting there leaves nothing behind it.
    ASSERT_EQ(lines.size(), static_cast<size_t>(kCustomers + 2));
    EXPECT_TRUE(lines.back().empty());
    EXPECT_EQ(lines[0], u"Select|First Name|Last Name|Telephone|City|Balance");
    // A pipe inside a value is written as \p and a backslash is doubled. Without the second rule a
    // stored \p could not be told from an escaped pipe when the file is read back.
    EXPECT_EQ(lines[1], u"Select|F10000|L00000|5550010000|Fort\\pWorth\\\\West|100.00");
    EXPECT_EQ(splitText(lines[2], u"|")[1], u"") << "an empty cell is an empty field";
    // A pipe left unescaped in any value would give its line a seventh field.
    for (size_t i = 1; i <= static_cast<size_t>(kCustomers); ++i)
        ASSERT_EQ(splitText(lines[i], u"|").size(), 6u) << i;
    EXPECT_EQ(u8(kelRowExport::unescapePipedField(kelString(splitText(lines[1], u"|")[4]))), "Fort|Worth\\West");
}

TEST_F(CustomerSearch, ExportsWithoutRowsOrFolderWriteNothing) {
    const fs::path folder = home.root() / "exports";
    fs::create_directories(folder);
    kelFileBrowser::setLastFolder(kelString::fromUtf8(folder.string()));
    // Escape leaves the folder dialog without a choice. The export then ends with no message and
    // no file.
    then([] { press(VK_ESCAPE); });
    table.exportToPipeText();
    EXPECT_EQ(boxes(), "");
    EXPECT_TRUE(fs::is_empty(folder));

    table.addFilter(k(u"City"), k(u"="), k(u"Nowhere"), 0, 0);
    // A search that finds no rows still counts as opened and answers 1, so the result of open()
    // does not tell whether there is anything to export.
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    table.exportToExcel();
    table.exportToPipeText();
    table.print(0, 0);
    // Three calls and two messages: both exports report that there is no data, while print() ends
    // in silence and starts no job.
    EXPECT_EQ(boxes(), "Nothing to export: No data to export | Nothing to export: No data to export");
    EXPECT_TRUE(compat::PrintJobRecords().empty());
    // A table without rows ignores the menu button.
    click(table.getMenuButtonRect());
    EXPECT_TRUE(menus.empty());
}
