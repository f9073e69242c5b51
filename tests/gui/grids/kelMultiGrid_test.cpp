// The multigrid: its line invariant (spacers, titles, headers, rows by position over the whole grid
// column), cells and lookups by name and key, paging against the longest grid column, selection and
// the Add and Edit commands with the "Nothing selected" box, and the printout on the "PDF" printer.
#include "gui/grids/kelMultiGrid.h"

#include <string>
#include <vector>

#include "CompositeDisplaysSupport.h"
#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Print.h"
#include "gui/controls/AskDialogSupport.h"
#include "support/TempHome.h"

using namespace compositetest;

namespace {

const kelColor titleBlue(51, 102, 152);
const kelColor white(255, 255, 255);

struct Command {
    int32_t gridId;
    std::u16string command;
    std::u16string title;
    int32_t tableId;
    int32_t row;
};

// Keeps each command as a value of its own with plain strings, so a test can compare them after
// the call has returned and see their order and number.
class CommandRecorder : public kelMultiGridListener {
public:
    void commandClicked(int32_t gridId, const kelString& command, const kelString& tableTitle,
                        int32_t tableId, int32_t row) override {
        commands.push_back({gridId, str(command), str(tableTitle), tableId, row});
    }
    std::vector<Command> commands;
};

// What a grid column holds, one letter per line: S spacer, T title, H header, R row.
std::string kinds(const kelMultiGrid& grid, int32_t column) {
    std::string out;
    for (const kelMultiGridLine& line : grid.getColumn(column).lines)
        out += line.isSpacer ? 'S' : line.isTitle ? 'T' : line.isHeader ? 'H' : 'R';
    return out;
}

struct MultiGridModel : ::testing::Test {
    kelMultiGrid grid;
    // By default a table has neither an Add nor an Edit button, and its Edit would need a selected
    // row. The result is the table's id, or -1 when the grid refuses it.
    int32_t table(int32_t column, const char16_t* title, int32_t add = 0, int32_t edit = 0,
                  int32_t needs = 1) {
        return grid.addTable(column, kelString(title), add, edit, needs, titleBlue, white);
    }
};

} // namespace

TEST_F(MultiGridModel, TablesStackWithOneSpacerAndTitlesAreUniquePerGridColumn) {
    EXPECT_EQ(grid.addColumn(50), 0);
    EXPECT_EQ(grid.addColumn(50), 1);
    const int32_t payments = table(0, u"Payments");
    EXPECT_EQ(payments, 1);
    // Titles are compared without case inside one grid column. The refusal here and the one for
    // the grid column 2, which does not exist, use up no id: the next table gets 2.
    EXPECT_EQ(table(0, u"payments"), -1);
    EXPECT_EQ(table(2, u"Returns"), -1);
    EXPECT_EQ(table(1, u"payments"), 2) << "another grid column may hold the same title";
    const int32_t refunds = table(0, u"Refunds");
    EXPECT_EQ(refunds, 3);
    // The spacer belongs between two tables, so the first table of a grid column has none above
    // it.
    EXPECT_EQ(kinds(grid, 0), "TST");
    EXPECT_EQ(grid.getColumn(0).lines[1].tableId, refunds);

    // Rows before the first column: the header still goes right under the title.
    const int32_t first = grid.addRow(payments, u"p1", 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(grid.addTableColumn(payments, u"Date", 0, 30), 0);
    EXPECT_EQ(grid.addTableColumn(payments, u"Amount", 2, 70), 1);
    // A name that exists already, in whatever case, gives back its index, 1, and the new alignment
    // and width are dropped.
    EXPECT_EQ(grid.addTableColumn(payments, u"AMOUNT", 4, 5), 1);
    kelMultiGridTable copy;
    int32_t column = -1;
    ASSERT_EQ(grid.findTable(payments, column, copy), 1);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(copy.columns[1].alignment, 2) << "the first settings stay";
    EXPECT_EQ(copy.columns[1].relativeWidth, 70);
    EXPECT_EQ(grid.addTableColumn(99, u"Date", 0, 1), -1);
    EXPECT_EQ(kinds(grid, 0), "THRST");

    // A new row goes after the table's last row, before the next table's spacer; positions count
    // every line of the grid column.
    EXPECT_EQ(grid.addRow(payments, u"p2", 0), 3);
    grid.addTableColumn(refunds, u"Amount", 2, 1);
    // Title, header and two rows of the first table, the spacer, then title and header of the
    // second come before it, so the position is 7. A position is not a row number within the
    // table.
    EXPECT_EQ(grid.addRow(refunds, u"r1", 0), 7);
    EXPECT_EQ(kinds(grid, 0), "THRRSTHR");
    EXPECT_EQ(grid.addRow(42, u"x", 0), -1);

    int32_t from = 0, to = 0;
    // Both ends of the range are included, so a table with one row gives the same position twice.
    EXPECT_EQ(grid.getRowRange(payments, from, to), 1);
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 3);
    // Id 2 is the table in the other grid column that has only its title.
    EXPECT_EQ(grid.getRowRange(2, from, to), 0) << "a table without rows";
    // The longest grid column counts, with its spacers, titles and headers: 8 lines here against
    // the single title next to it.
    EXPECT_EQ(grid.getMaxLineCount(), 8);
}

TEST_F(MultiGridModel, CellsAreAddressedByColumnNameAndRowsByKey) {
    grid.addColumn(100);
    const int32_t summary = table(0, u"Summary");
    const int32_t rentals = table(0, u"Rentals");
    grid.addTableColumn(summary, u"Item", 0, 50);
    grid.addTableColumn(summary, u"Qty", 4, 20);
    grid.addTableColumn(summary, u"Total", 2, 30);
    grid.addTableColumn(rentals, u"Item", 0, 1);
    const int32_t row = grid.addRow(summary, u"ABC", 0);
    // The lines are now title, header and row of the summary, a spacer, then title, header and row
    // of the rentals: row is 2 and rental is 6.
    const int32_t rental = grid.addRow(rentals, u"r", 0);

    grid.setCell(summary, row, u"total", u"12.50");
    const kelMultiGridLine& line = grid.getColumn(0).lines[static_cast<size_t>(row)];
    // Writing the third cell fills the row up to all three columns, and the cells passed over are
    // empty texts.
    ASSERT_EQ(line.cells.size(), 3u);
    EXPECT_EQ(str(line.cells[0]), u"");
    // The text starts with a value that must go: a read puts the cell's text into it even when the
    // cell is empty, and a refused read empties it as well. Old text can therefore never pass for
    // a cell's content.
    kelString text(u"stale");
    grid.getCell(summary, row, u"TOTAL", text);
    EXPECT_EQ(str(text), u"12.50");
    grid.getCell(summary, row, u"Qty", text);
    EXPECT_EQ(str(text), u"");

    // Lines of another table, title lines and unknown names give nothing and take nothing.
    grid.setCell(summary, rental, u"Item", u"lost");
    grid.setCell(summary, 0, u"Item", u"lost");
    grid.setCell(summary, row, u"Price", u"lost");
    text = u"stale";
    grid.getCell(summary, rental, u"Item", text);
    EXPECT_EQ(str(text), u"");
    text = u"stale";
    grid.getCell(summary, 0, u"Item", text);
    EXPECT_EQ(str(text), u"");

    int32_t found = -1;
    EXPECT_EQ(grid.findRow(summary, u"abc", found), 1);
    EXPECT_EQ(found, row);
    // The key "r" exists, but in the other table, and findRow looks only in the one it is given.
    // Unlike getCell, a failed lookup leaves its output as it was, which the -7 shows.
    found = -7;
    EXPECT_EQ(grid.findRow(summary, u"r", found), 0);
    EXPECT_EQ(found, -7);
}

TEST_F(MultiGridModel, RemovingRowsKeepsTitleAndHeaderAndIdsAreNeverReused) {
    grid.addColumn(100);
    const int32_t fuel = table(0, u"Fuel");
    grid.addTableColumn(fuel, u"Type", 0, 1);
    for (int i = 0; i < 3; ++i)
        grid.addRow(fuel, kelString(i), 0);
    // Only the rows go. The table keeps its id, title and header and can be filled again without
    // being set up anew.
    grid.removeAllRows(fuel);
    EXPECT_EQ(kinds(grid, 0), "TH");
    EXPECT_EQ(grid.getSelectedLine(), -1);
    EXPECT_EQ(grid.getFirstLine(), 0);
    // A last line of -1 with a first line of 0 stands for an empty view, so a loop from first to
    // last runs no times.
    EXPECT_EQ(grid.getLastLine(), -1);
    EXPECT_EQ(table(0, u"Store"), fuel + 1);
}

namespace {

// The grid on a screen, 10 lines to a page: 25 lines in the longest grid column are three pages.
struct MultiGridScreen : CompositeTest {
    ScreenDialog dialog{900, 700};
    kelMultiGrid grid;
    CommandRecorder listener;
    int32_t lineHeight = 0;
    int32_t purchases = 0, sales = 0, summary = 0;

    void SetUp() override {
        CompositeTest::SetUp();
        dialog.place(grid, 0, 0, 10, 10);
        lineHeight = defaultLineHeight(dialog, grid) + 4;
        // Caption band 54, lines of 10, the paging bar reserve, and a little to spare.
        grid.setBounds(10, 10, 800, 54 + 10 * lineHeight + lineHeight + 24 + lineHeight / 2);
        grid.setPaintEnabled(0);
        grid.setTitle(u"Gas Station");
        grid.setListener(&listener);
        grid.addColumn(35);
        grid.addColumn(65);
        // The three numbers are Add button, Edit button and whether Edit needs a selected row. The
        // tables cover the cases: purchases has both buttons and needs a row, sales edits without
        // one, and the summary has no buttons.
        purchases = grid.addTable(0, u"Purchases", 1, 1, 1, titleBlue, white);
        sales = grid.addTable(0, u"Sales", 0, 1, 0, titleBlue, white);
        summary = grid.addTable(1, u"Summary", 0, 0, 1, titleBlue, white);
        for (int32_t t : {purchases, sales, summary}) {
            grid.addTableColumn(t, u"Name", 0, 60);
            grid.addTableColumn(t, u"Amount", 2, 40);
        }
        // addRow returns the new line's position and setCell uses it at once. A position kept for
        // later would be wrong as soon as a line went in above it in the same grid column.
        for (int i = 0; i < 3; ++i)
            grid.setCell(purchases, grid.addRow(purchases, kelString(u"p") + kelString(i), 0), u"Name",
                         kelString(u"Purchase ") + kelString(i));
        grid.addRow(sales, u"s0", 0);
        // The last argument of 1 makes this a shaded row, which the test on selection colours
        // uses.
        grid.addRow(summary, u"balance", 1);
        grid.setPaintEnabled(1);
    }
    // Grows the summary to n lines in all.
    void growSummaryTo(int32_t lines) {
        grid.setPaintEnabled(0);
        while (static_cast<int32_t>(grid.getColumn(1).lines.size()) < lines)
            grid.addRow(summary, u"", 0);
        grid.setPaintEnabled(1);
    }
    // The reference points into the grid's own list of lines, so ask for it again after rows were
    // added or removed.
    const kelMultiGridLine& line(int32_t column, int32_t position) {
        return grid.getColumn(column).lines[static_cast<size_t>(position)];
    }
    // Only grid column 0 is searched, so this works for purchases and sales but not for the
    // summary.
    kelRect editButton(int32_t tableId) {
        kelMultiGridTable t;
        grid.getTableInColumn(0, tableId, t);
        return t.editButton;
    }
};

} // namespace

TEST_F(MultiGridScreen, PagesCountTheLongestGridColumn) {
    growSummaryTo(25);
    ASSERT_EQ(grid.getLinesPerPage(), 10);
    EXPECT_EQ(grid.getShownPage(), 1);
    // The left grid column has only 9 lines and would fit on one page. The 25 lines of the right
    // one decide, and 25 lines at 10 to a page make three pages.
    EXPECT_EQ(grid.getShownPageCount(), 3);
    EXPECT_EQ(grid.getLastLine(), 9);

    click(dialog, grid.getNextPageButton());
    EXPECT_EQ(grid.getFirstLine(), 10);
    EXPECT_EQ(grid.getShownPage(), 2);
    click(dialog, grid.getLastPageButton());
    // The last page is shown full, from 25 - 10 = 15, and not from 20. Going back from there takes
    // away ten lines and gives 5, so views need not start at a multiple of ten.
    EXPECT_EQ(grid.getFirstLine(), 15);
    EXPECT_EQ(grid.getShownPage(), 3);
    dialog.downKeyPressed(key());
    EXPECT_EQ(grid.getFirstLine(), 15) << "Down on the last page changes nothing";
    click(dialog, grid.getPrevPageButton());
    EXPECT_EQ(grid.getFirstLine(), 5);
    click(dialog, grid.getFirstPageButton());
    EXPECT_EQ(grid.getFirstLine(), 0);
    dialog.upKeyPressed(key());
    EXPECT_EQ(grid.getFirstLine(), 0);
    // A negative wheel value moves down, by one line for each 120.
    wheel(dialog, grid.getBounds(), -120);
    EXPECT_EQ(grid.getFirstLine(), 1);
    EXPECT_EQ(grid.getShownPage(), 2) << "a view between page starts counts as the next page";
    dialog.pageDownKeyPressed(key());
    // A page down adds ten to wherever the view stands, so 1 becomes 11 and not 10.
    EXPECT_EQ(grid.getFirstLine(), 11);
    dialog.endKeyPressed(key());
    dialog.homeKeyPressed(key());
    EXPECT_EQ(grid.getFirstLine(), 0);
    // Three notches up at the top have nowhere to go, and the first line stays at 0 instead of
    // turning negative.
    wheel(dialog, grid.getBounds(), 360);
    EXPECT_EQ(grid.getFirstLine(), 0);
}

TEST_F(MultiGridScreen, WhenEverythingFitsThereAreNoPageButtons) {
    // The longest grid column has 9 lines and the page 10. The page count is then 0, not 1, and a
    // button that is not shown has a width of 0.
    EXPECT_EQ(grid.getShownPageCount(), 0);
    EXPECT_EQ(grid.getNextPageButton().width, 0);
    EXPECT_EQ(grid.getPrintButton().x, grid.getX() + grid.getWidth() - 1 - 82);
    // Where the buttons would be, a press only takes the focus.
    click(dialog, grid.getX() + 200, grid.getY() + grid.getHeight() - lineHeight / 2 - 2);
    EXPECT_EQ(grid.getFirstLine(), 0);
}

TEST_F(MultiGridScreen, LinesAreLaidOutInTheirGridColumns) {
    const kelMultiGridColumn& left = grid.getColumn(0);
    const kelMultiGridColumn& right = grid.getColumn(1);
    EXPECT_EQ(left.bounds.x, 10);
    // The shares are percentages of the grid's width: 35 of 800 is 280.
    EXPECT_EQ(left.bounds.width, 35 * 800 / 100);
    EXPECT_EQ(right.bounds.x, 10 + 280);
    // The last grid column takes what is left up to the right edge, 10 + 800 - 1 = 809, so it is
    // 519 wide and not the 520 its share of 65 would give.
    EXPECT_EQ(right.bounds.width, 809 - 290);
    // Lines are set in by 20 on each side of their grid column, which gives x = 30 and a width of
    // 240 in the left one.
    EXPECT_EQ(line(0, 0).bounds.x, 30);
    EXPECT_EQ(line(0, 0).bounds.y, 10 + 54);
    EXPECT_EQ(line(0, 1).bounds.y, 10 + 54 + lineHeight);
    EXPECT_EQ(line(0, 0).bounds.width, 280 - 40);

    // Edit sits at the right end of the title line, Add to its left.
    kelMultiGridTable t;
    grid.getTableInColumn(0, purchases, t);
    EXPECT_EQ(t.editButton.x, line(0, 0).bounds.getRight() - 50);
    // Each button is 50 wide and one pixel is left between the two.
    EXPECT_EQ(t.addButton.x, t.editButton.x - 1 - 50);
    grid.getTableInColumn(1, summary, t);
    // The summary was added without an Edit button, and the empty rectangle says so: there is
    // nothing to draw or to hit.
    EXPECT_EQ(t.editButton.width, 0);
}

TEST_F(MultiGridScreen, AHeadingNarrowerThanItsShareTakesItsRoomFromTheOthers) {
    grid.setPaintEnabled(0);
    const int32_t adjustments = grid.addTable(1, u"Adjustments", 0, 1, 0, titleBlue, white);
    grid.addTableColumn(adjustments, u"Product", 0, 90);
    grid.addTableColumn(adjustments, u"Adjustment Amount", 2, 10);
    grid.setPaintEnabled(1);
    kelMultiGridTable t;
    ASSERT_TRUE(grid.getTableInColumn(1, adjustments, t));
    ASSERT_EQ(t.columns.size(), 2u);
    // A tenth of the 479 pixels would cut the heading ("ustment Amount "); it gets what it needs.
    EXPECT_GE(t.columns[1].bounds.width, 115);
    // Product pays for the wider heading: it gets less than its 431 pixels, and the two columns
    // still stand next to each other with one pixel between them.
    EXPECT_LT(t.columns[0].bounds.width, 479 * 90 / 100);
    EXPECT_EQ(t.columns[1].bounds.x, t.columns[0].bounds.getRight() + 1);
    // The tables that fit keep their shares.
    ASSERT_TRUE(grid.getTableInColumn(1, summary, t));
    // The widths are settled table by table, so the summary in the same grid column still gives
    // its first column 479 * 60 / 100 = 287 pixels.
    EXPECT_EQ(t.columns[0].bounds.width, 479 * 60 / 100);
}

TEST_F(MultiGridScreen, RowsAreSelectedAndTheButtonsReachTheListener) {
    // Positions in the left column: 0 title, 1 header, 2..4 purchases, 5 spacer, 6 title, 7 header,
    // 8 the sale.
    click(dialog, line(0, 3).bounds);
    EXPECT_EQ(grid.getSelectedLine(), 3);
    EXPECT_EQ(grid.getSelectedColumn(), 0);

    kelMultiGridTable t;
    grid.getTableInColumn(0, purchases, t);
    click(dialog, t.addButton);
    click(dialog, t.editButton);
    ASSERT_EQ(listener.commands.size(), 2u);
    EXPECT_EQ(listener.commands[0].command, u"Add");
    // Add is not about an existing row, so it reports -1 even though row 3 is selected at that
    // moment.
    EXPECT_EQ(listener.commands[0].row, -1);
    EXPECT_EQ(listener.commands[0].gridId, grid.getId());
    EXPECT_EQ(listener.commands[1].command, u"Edit");
    EXPECT_EQ(listener.commands[1].title, u"Purchases");
    EXPECT_EQ(listener.commands[1].tableId, purchases);
    // Edit reports the selected line's position in the grid column, counted with title and header,
    // which is what getCell and setCell take.
    EXPECT_EQ(listener.commands[1].row, 3);

    ASSERT_EQ(kinds(grid, 0), "THRRRSTHR");
    // Sales needs no selection; a double click on its row edits it; the summary has no Edit, so a
    // double click there only selects.
    click(dialog, editButton(sales));
    ASSERT_EQ(listener.commands.size(), 3u);
    // Row 3 is still selected, but it belongs to purchases. The sales table needs no selection, so
    // its command goes out with -1 instead of a row of another table.
    EXPECT_EQ(listener.commands[2].row, -1);
    doubleClick(dialog, line(0, 8).bounds);
    ASSERT_EQ(listener.commands.size(), 4u);
    EXPECT_EQ(listener.commands[3].row, 8);
    // Position 2 is the balance row. The command count stays at 4 while the selection moves over
    // to the right grid column.
    doubleClick(dialog, line(1, 2).bounds);
    EXPECT_EQ(listener.commands.size(), 4u);
    EXPECT_EQ(grid.getSelectedLine(), 2);
    EXPECT_EQ(grid.getSelectedColumn(), 1);

    // Header and spacer lines take no selection.
    click(dialog, line(0, 1).bounds);
    click(dialog, line(0, 5).bounds);
    // Both presses fell in the left grid column, so a selection still in column 1 shows that they
    // neither moved nor cleared it.
    EXPECT_EQ(grid.getSelectedColumn(), 1);
}

TEST_F(MultiGridScreen, EditNeedsASelectedRowOfItsOwnTable) {
    struct Case {
        const char* what;
        int32_t column;
        int32_t position; // -1: nothing selected
    } cases[] = {
        {"nothing selected", 0, -1}, {"a row of another table", 0, 8}, {"another grid column", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        compat::headless::ClearMessageBoxRecords();
        // The summary is emptied and given its one row again, which lands at position 2, the line
        // the third case presses.
        grid.removeAllRows(summary);
        grid.addRow(summary, u"balance", 1);
        if (c.position >= 0) click(dialog, line(c.column, c.position).bounds);
        // In all three cases the button of purchases is pressed with no row of purchases selected,
        // so the listener must hear nothing and exactly one box with an OK button must appear.
        click(dialog, editButton(purchases));
        ASSERT_EQ(compat::headless::MessageBoxRecords().size(), 1u);
        const auto& box = compat::headless::MessageBoxRecords()[0];
        EXPECT_EQ(box.title, u"Nothing selected");
        EXPECT_EQ(box.text, u"Please select the item you wish to edit");
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
        EXPECT_TRUE(listener.commands.empty());
    }

    // A table without rows: nothing at all.
    compat::headless::ClearMessageBoxRecords();
    grid.removeAllRows(purchases);
    click(dialog, editButton(purchases));
    EXPECT_TRUE(compat::headless::MessageBoxRecords().empty());
    EXPECT_TRUE(listener.commands.empty());
}

TEST_F(MultiGridScreen, AShadedRowStaysGreyWhenSelected) {
    const kelMultiGridLine& balance = line(1, 2);
    ASSERT_EQ(balance.isShaded, 1);
    // The shading wins over the highlight: the selection is recorded, but the row's colour does
    // not show it. The ordinary row pressed next does take the highlight colour.
    click(dialog, balance.bounds);
    EXPECT_EQ(grid.getSelectedLine(), 2);
    EXPECT_TRUE(same(pixel(dialog, balance.bounds.x + 5, balance.bounds.y + 5), kelColor(241, 241, 241)));
    click(dialog, line(0, 2).bounds);
    EXPECT_TRUE(same(pixel(dialog, line(0, 2).bounds.x + 5, line(0, 2).bounds.y + 5),
                     kelDrawable::getHighlightColor()));
}

TEST_F(MultiGridScreen, AddingARowAboveTheSelectionKeepsTheSameLineSelected) {
    click(dialog, line(0, 8).bounds);
    // The new row goes in at position 5, behind the three purchases, and pushes the sale from 8 to
    // 9. The selection has to move along, or Edit would be given a different line.
    grid.addRow(purchases, u"p3", 0);
    EXPECT_EQ(grid.getSelectedLine(), 9);
    // A selection in the other grid column did not move.
    click(dialog, line(1, 2).bounds);
    grid.addRow(purchases, u"p4", 0);
    // Positions are counted per grid column, so a row added on the left must not shift a selection
    // on the right.
    EXPECT_EQ(grid.getSelectedLine(), 2);
}

namespace {

struct MultiGridPrint : MultiGridScreen {
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(MultiGridPrint, ThePrintButtonPrintsEveryGridColumnUnderTheCaption) {
    grid.setCell(summary, 2, u"Name", u"Balance due");
    grid.setCell(summary, 2, u"Amount", u"99.95");
    // The answer has to be ready before the press, because the print dialog is asked for while the
    // click is being handled.
    compat::ScriptPrintDialogAnswer(u"PDF");
    click(dialog, grid.getPrintButton());

    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const auto& job = compat::PrintJobRecords()[0];
    EXPECT_EQ(job.printer, u"PDF");
    EXPECT_EQ(job.pages, 1);
    const std::string text = corvanta::test::pdfText(job.pdfPath);
    // The order proves the layout on paper: the caption, then the left grid column with both its
    // tables, and only then the right one.
    const std::vector<std::string> order = {"Gas Station", "Purchases",   "Name",
                                            "Purchase 0",  "Purchase 2",  "Sales",
                                            "Summary",     "Balance due", "99.95"};
    size_t at = 0;
    for (const std::string& piece : order) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " in order, in:\n" << text;
        // Each search starts behind the last match, so a text that stands in the wrong place is
        // not found, and a word that occurs several times, such as "Name", cannot match too early.
        at = found + piece.size();
    }
    EXPECT_EQ(text.find("Print"), std::string::npos) << "no buttons on paper";
    EXPECT_EQ(text.find("Edit"), std::string::npos);

    // A cancelled print dialog prints nothing.
    compat::ScriptPrintDialogCancel();
    click(dialog, grid.getPrintButton());
    // The records are not cleared in between, so a count that stays at 1 means the cancelled
    // dialog added no job.
    EXPECT_EQ(compat::PrintJobRecords().size(), 1u);
}

TEST_F(MultiGridPrint, LongContentGoesOnMorePages) {
    grid.setPaintEnabled(0);
    for (int i = 0; i < 150; ++i)
        grid.setCell(sales, grid.addRow(sales, kelString(i), 0), u"Name", kelString(u"Sale ") + kelString(i));
    grid.setPaintEnabled(1);
    // print() called from code asks through the same dialog as the button, so it needs a prepared
    // answer too.
    compat::ScriptPrintDialogAnswer(u"PDF");
    grid.print();
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_GT(compat::PrintJobRecords()[0].pages, 1);
    const std::string text = corvanta::test::pdfText(compat::PrintJobRecords()[0].pdfPath);
    EXPECT_NE(text.find("Sale 149"), std::string::npos);
    // The left grid column is printed to its end, over as many pages as it takes, before the right
    // one begins. The last sale therefore comes before the summary's title.
    EXPECT_LT(text.find("Sale 149"), text.find("Summary"));
}

namespace {

struct MultiGridInput : askdialogs::AskDialogs {
    corvanta::test::TempHome home;
};

// Only sizes and places the grid when the window opens. The test adds the columns and tables to
// the public grid before that.
class GridDialog : public kelDialog {
public:
    void windowOpening(const WindowEvent&) override {
        setSize(700, 500);
        compositetest::fillContentPane(*this, grid, 10);
    }
    void actionPerformed(const ActionEvent&) override {}
    kelMultiGrid grid;
};

} // namespace

// The Edit button on the real window layer, pressed by the mouse, with nothing selected and then
// with a row of its table selected.
TEST_F(MultiGridInput, EditWithoutASelectionShowsTheBoxThenEditsTheSelectedRow) {
    GridDialog dialog;
    CommandRecorder listener;
    dialog.grid.setListener(&listener);
    dialog.grid.addColumn(100);
    const int32_t expenses = dialog.grid.addTable(0, u"E X P E N S E S", 0, 1, 1, titleBlue, white);
    dialog.grid.addTableColumn(expenses, u"Expense", 0, 1);
    dialog.grid.setCell(expenses, dialog.grid.addRow(expenses, u"e1", 0), u"Expense", u"Rent");
    // The button's place is asked for anew in each step, because the grid is laid out only once
    // the dialog is open.
    const auto editAt = [&] {
        kelMultiGridTable t;
        dialog.grid.getTableInColumn(0, expenses, t);
        return t.editButton;
    };
    then([&] {
        const kelRect edit = editAt();
        // Without a caption the lines start below the Print button, which would cover this Edit.
        EXPECT_GT(edit.y, dialog.grid.getPrintButton().getBottom());
        clickAt(edit.x + 10, edit.y + 5);
    });
    then([&] {
        EXPECT_EQ(boxes(), "Nothing selected: Please select the item you wish to edit");
        EXPECT_TRUE(listener.commands.empty());
        const kelRect row = dialog.grid.getColumn(0).lines[2].bounds;
        clickAt(row.x + 10, row.y + row.height / 2);
    });
    then([&] {
        const kelRect edit = editAt();
        clickAt(edit.x + 10, edit.y + 5);
    });
    then([&] { press(VK_ESCAPE); });
    then([&] { dialog.close(); });
    dialog.doModal(frame.get());
    // Edit was pressed twice but only one command arrived: the first press ended in the box, and
    // the second passed on position 2.
    ASSERT_EQ(listener.commands.size(), 1u);
    EXPECT_EQ(listener.commands[0].command, u"Edit");
    EXPECT_EQ(listener.commands[0].title, u"E X P E N S E S");
    EXPECT_EQ(listener.commands[0].row, 2);
}
