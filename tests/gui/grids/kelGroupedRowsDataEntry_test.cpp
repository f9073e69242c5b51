// The grouped-rows entry grid: ids and nesting of rows, cells by column name (never on headings),
// row properties, the column layout, paging, and the editing of numeric cells with replace mode,
// Tab, the arrow keys and one change event per edit.
#include "gui/grids/kelGroupedRowsDataEntry.h"

#include <string>
#include <vector>

#include "CompositeDisplaysSupport.h"
#include "gui/controls/AskDialogSupport.h"

using namespace compositetest;

namespace {

const kelColor black(0, 0, 0);
// addRow takes the row's own colour before the text colour, so cream is what the screen tests
// later read back from a heading's pixels.
const kelColor cream(250, 250, 230);

// The grid stands alone here, with no dialog and no bounds, so these tests reach only its rows,
// columns and cells. Each test gets a new grid, which is why ids start at 1 in each of them.
struct GroupedRowsModel : ::testing::Test {
    kelGroupedRowsDataEntry grid;
    // The key doubles as the label, and a parent of -1 makes a top-level row. The result is the
    // row's id, not its index: the two part as soon as a child is inserted between older rows.
    int32_t add(const char16_t* key, int32_t parent = -1) {
        return grid.addRow(kelString(key), kelString(key), parent, cream, black);
    }
    // The return value of getCell is dropped, so a refused read and an empty cell both come back
    // as an empty string. Tests that must tell them apart call getCell themselves.
    std::u16string cell(int32_t row, const char16_t* column) {
        kelString key, label, value;
        grid.getCell(row, column, key, label, value);
        return str(value);
    }
    // The list starts with a stray 99, so the comparisons also prove that getDataRows replaces
    // what the caller's vector held instead of appending to it.
    std::vector<int32_t> dataRows() {
        std::vector<int32_t> ids{99};
        grid.getDataRows(ids);
        return ids;
    }
};

} // namespace

TEST_F(GroupedRowsModel, ChildrenGoAfterTheirParentsDescendantsAndIdsAreNeverReused) {
    EXPECT_EQ(add(u"a"), 1);
    EXPECT_EQ(add(u"b"), 2);
    EXPECT_EQ(add(u"c"), 3);
    EXPECT_EQ(dataRows(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(add(u"a1", 1), 4);
    EXPECT_EQ(add(u"a2", 1), 5);
    // A grandchild goes right behind its parent a1 and so before a2, although a2 was added
    // earlier.
    EXPECT_EQ(add(u"a1x", 4), 6);
    EXPECT_EQ(add(u"a3", 1), 7);
    // No row has the id 42. The row is still added, at the end and on level 0, instead of being
    // refused.
    EXPECT_EQ(add(u"orphan", 42), 8);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < grid.getRowCount(); ++i)
        order.push_back(grid.getRow(i).id);
    // The values are ids in display order: a, a1, a1x, a2, a3, b, c, orphan. Row a3 had to pass
    // a1x and a2, the whole family of its parent, before it found its place.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 4, 6, 5, 7, 2, 3, 8}));
    EXPECT_EQ(grid.getRow(1).level, 1);
    EXPECT_EQ(grid.getRow(2).level, 2);
    EXPECT_EQ(grid.getRow(7).level, 0);
    EXPECT_EQ(dataRows(), (std::vector<int32_t>{6, 5, 7, 2, 3, 8})) << "headings 1 and 4 are left out";

    int32_t id = 0;
    // The key was added as "a", so the lookup ignores case. It returns 1 or 0 for found or not and
    // hands the id back through the second argument.
    EXPECT_EQ(grid.findRowByKey(u"A", id), 1);
    EXPECT_EQ(id, 1) << "headings are found too";
    EXPECT_EQ(grid.findRowByKey(u"zz", id), 0);

    grid.removeAllRows();
    EXPECT_EQ(grid.getRowCount(), 0);
    // Eight ids were given out before the rows were removed, and the count goes on from there. An
    // id kept from before the removal can therefore not name a new row by accident.
    EXPECT_EQ(add(u"again"), 9);
}

TEST_F(GroupedRowsModel, CellsByColumnNameNeverOnHeadings) {
    // Columns are added both before and after the rows on purpose: the child is created while the
    // grid has one column and must still answer for the three that follow.
    grid.addColumn(u"Quantity", u"Qty", 1, 6, 100);
    const int32_t parent = add(u"fuel");
    const int32_t child = add(u"regular", parent);
    grid.addColumn(u"Amount", u"Sales<br>Amount", 0, 6, 100);
    grid.addColumn(u"Total", u"GRAND<BR>total<br>", 0, 6, 100);
    grid.addColumn(u"Note", kelString(), 0, 6, 100);

    EXPECT_EQ(grid.setCell(parent, u"Quantity", u"1"), 0);
    // The three outputs start with different texts, so a refused read that cleared or changed one
    // of them would show in the joined string "klv".
    kelString key(u"k"), label(u"l"), value(u"v");
    EXPECT_EQ(grid.getCell(parent, u"Quantity", key, label, value), 0);
    EXPECT_EQ(str(key) + str(label) + str(value), u"klv") << "outputs stay on 0";

    EXPECT_EQ(grid.getCell(child, u"Amount", key, label, value), 1);
    EXPECT_EQ(str(key), u"regular");
    EXPECT_EQ(str(value), u"");
    // getRow takes an index while getCell takes an id, so index 1 is the child here. The row was
    // made with one column and has four cells after the read.
    EXPECT_EQ(grid.getRow(1).cells.size(), 4u) << "reading pads the row to every column";

    EXPECT_EQ(grid.setCell(child, u"quantity", u"12.5"), 1);
    EXPECT_EQ(cell(child, u"QUANTITY"), u"12.5");
    EXPECT_EQ(grid.setCell(child, u"Price", u"1"), 0);
    // The four columns have the indexes 0 to 3, so 4 is the first one out of range. The next check
    // does the same for a row id that was never given out.
    EXPECT_EQ(grid.setCellAt(child, 4, u"1"), 0);
    EXPECT_EQ(grid.setCellAt(77, 0, u"1"), 0);

    // A bar is put after each title line, so that empty lines can be counted: "total" followed by
    // an empty line reads "total||".
    const auto lines = [&](int32_t column) {
        std::u16string out;
        for (const kelString& line : grid.getColumn(column).titleLines)
            out += str(line) + u"|";
        return out;
    };
    // A title is split at <br> in either case. A break at the very end leaves an empty last line,
    // and an empty title still counts as one line.
    EXPECT_EQ(lines(1), u"Sales|Amount|");
    EXPECT_EQ(lines(2), u"GRAND|total||");
    EXPECT_EQ(lines(3), u"|");
}

TEST_F(GroupedRowsModel, PropertiesKeepEveryValueAndGiveTheFirst) {
    const int32_t row = add(u"regular");
    // Adding a name a second time does not overwrite it: both entries stay in the row, and the
    // lookup, which ignores case, stops at the first.
    EXPECT_EQ(grid.addRowProperty(row, u"FuelTypeID", u"first"), 1);
    EXPECT_EQ(grid.addRowProperty(row, u"FuelTypeID", u"second"), 1);
    EXPECT_EQ(grid.getRow(0).properties.size(), 2u);
    kelString value;
    EXPECT_EQ(grid.getRowProperty(row, u"fueltypeid", value), 1);
    EXPECT_EQ(str(value), u"first");
    EXPECT_EQ(grid.getRowProperty(row, u"Other", value), 0);
    // Only row 1 exists, so a property for id 5 is refused with 0.
    EXPECT_EQ(grid.addRowProperty(5, u"x", u"y"), 0);
}

namespace {

// Three columns, the first read-only; rows: a heading with two children, then data rows.
struct GroupedRowsScreen : CompositeTest {
    ScreenDialog dialog{900, 800};
    kelGroupedRowsDataEntry grid;
    Recorder events;
    int32_t lineHeight = 0;
    int32_t heading = 0, regular = 0, premium = 0, diesel = 0;

    void SetUp() override {
        CompositeTest::SetUp();
        dialog.place(grid, 10, 10, 10, 10);
        lineHeight = defaultLineHeight(dialog, grid) + 4;
        // Two title lines and ten rows to a page, with half a row to spare.
        grid.setBounds(10, 10, 700, 15 + 2 * lineHeight + 10 * lineHeight + lineHeight / 2);
        grid.setDataChangeHandler(&events);
        grid.setPaintEnabled(0);
        // The third argument decides whether a column takes edits: Price with 0 is read-only,
        // Quantity and Amount with 1 can be typed into.
        grid.addColumn(u"Price", u"Price", 0, 6, 100);
        grid.addColumn(u"Quantity", u"Qty", 1, 6, 100);
        grid.addColumn(u"Amount", u"Sales<br>Amount", 1, 6, 100);
        // The rows get the indexes 0 to 3 but the ids 1 to 4. Clicks, getRow and getCurrentRow
        // work with indexes, while setCell, getCell and the row value of an event work with ids,
        // so keep the two apart when adding tests.
        heading = grid.addRow(u"fuel", u"Fuel", -1, cream, black);
        regular = grid.addRow(u"r", u"Regular", heading, cream, black);
        premium = grid.addRow(u"p", u"Premium", heading, cream, black);
        diesel = grid.addRow(u"d", u"Diesel", -1, cream, black);
        grid.setPaintEnabled(1);
    }
    // The horizontal part comes from the column and the vertical part from the row, because a
    // child row starts further right than its parent while the columns are shared by all rows.
    // rowIndex is an index, not an id.
    const kelRect cellRect(int32_t rowIndex, int32_t column) {
        const kelRect& c = grid.getColumn(column).bounds;
        const kelRect& r = grid.getRow(rowIndex).bounds;
        return kelRect(c.x, r.y, c.width, r.height);
    }
    std::u16string cell(int32_t row, const char16_t* column) {
        kelString key, label, value;
        grid.getCell(row, column, key, label, value);
        return str(value);
    }
};

} // namespace

TEST_F(GroupedRowsScreen, ColumnsStandRightAlignedAndChildrenIndented) {
    // available = (right + 10 - 30 - (x + width / 3)) / 3 with the area less 5 on each side.
    const int32_t rx = 15, rw = 690, right = rx + rw - 1;
    // With these numbers available is (704 + 10 - 30 - (15 + 230)) / 3 = 146. The 100 asked for
    // each column is below that, so the positions that follow can use it unchanged.
    const int32_t available = std::min((right + 10 - 30 - (rx + rw / 3)) / 3, 200);
    ASSERT_GT(available, 100);
    // The columns are placed from the right edge inwards with 10 between them: the last starts at
    // 704 - 100 = 604 and the one before it at 604 - 10 - 100 = 494.
    EXPECT_EQ(grid.getColumn(2).bounds.x, right - 100);
    EXPECT_EQ(grid.getColumn(1).bounds.x, right - 100 - 10 - 100);
    EXPECT_EQ(grid.getColumn(0).width, 100);
    // The band is as tall as the longest title needs: "Sales<br>Amount" takes two lines, so the
    // columns with one line get two as well.
    EXPECT_EQ(grid.getHeaderBand().height, 2 * lineHeight);
    // The half row to spare in the bounds does not count as a row.
    EXPECT_EQ(grid.getRowsPerPage(), 10);

    EXPECT_EQ(grid.getRow(0).bounds.x, rx);
    // Each child is indented by 20. Diesel, at index 3, follows the children but has no parent, so
    // it is back at the left edge.
    EXPECT_EQ(grid.getRow(1).bounds.x, rx + 20);
    EXPECT_EQ(grid.getRow(3).bounds.x, rx);
    // A heading shows no cells: its row keeps its own colour under the columns.
    const kelRect headingCell = cellRect(0, 2);
    EXPECT_TRUE(same(pixel(dialog, headingCell.x + 10, headingCell.y + 5), cream));
    const kelRect dataCell = cellRect(1, 2);
    // An editable cell is white and a read-only one grey. The cells of this row are still empty,
    // so no text can lie under the sampled pixel.
    EXPECT_TRUE(same(pixel(dialog, dataCell.x + 10, dataCell.y + 5), kelColor(255, 255, 255)));
    const kelRect readOnly = cellRect(1, 0);
    EXPECT_TRUE(same(pixel(dialog, readOnly.x + 10, readOnly.y + 5), kelColor(241, 241, 241)));
}

TEST_F(GroupedRowsScreen, TheFirstEditReplacesAndASecondPressAppends) {
    grid.setCell(regular, u"Quantity", u"12");
    click(dialog, cellRect(1, 1));
    EXPECT_EQ(grid.getCurrentRow(), 1);
    EXPECT_EQ(grid.getCurrentColumn(), 1);
    // The first press on a cell makes it current and marks its old text for replacing, which the
    // highlight colour in the next check shows.
    EXPECT_EQ(grid.isReplaceMode(), 1);
    EXPECT_TRUE(same(pixel(dialog, cellRect(1, 1).x + 3, cellRect(1, 1).y + 5), kelColor(100, 150, 200)));
    // The 5 replaces the old 12 and ends the replace mode, the x is refused, and the 0 is
    // appended, giving "50". The refused letter raises no event, hence two events for three keys.
    typeText(dialog, u"5x0");
    EXPECT_EQ(cell(regular, u"Quantity"), u"50");
    ASSERT_EQ(events.changes.size(), 2u) << "one event per character added";
    EXPECT_EQ(events.changes[0].getSourceId(), grid.getId());
    // The event carries the row's id but the column's index, together with the column's name as
    // text.
    EXPECT_EQ(events.changes[0].rowValue, regular);
    EXPECT_EQ(events.changes[0].columnValue, 1);
    EXPECT_EQ(str(events.changes[0].firstText), u"Quantity");

    // A press on the cell that is already current turns the replace mode off, so the 1 goes behind
    // "50".
    click(dialog, cellRect(1, 1));
    EXPECT_EQ(grid.isReplaceMode(), 0);
    typeText(dialog, u"1");
    EXPECT_EQ(cell(regular, u"Quantity"), u"501");

    // Read-only cells and headings take no edit and leave the current column.
    click(dialog, cellRect(1, 0));
    // The press on the Price cell of the same row leaves Quantity current and the replace mode
    // off, so the 7 is appended to "501".
    EXPECT_EQ(grid.getCurrentColumn(), 1);
    typeText(dialog, u"7");
    EXPECT_EQ(cell(regular, u"Quantity"), u"5017");
    click(dialog, grid.getRow(0).bounds);
    // The earlier edits have already filled the recorder; without clearing it, the check for no
    // events could not hold.
    events.clear();
    typeText(dialog, u"7");
    EXPECT_TRUE(events.changes.empty()) << "the current row is a heading now";
}

TEST_F(GroupedRowsScreen, DecimalPointDeleteAndBackspace) {
    grid.setCell(premium, u"Amount", u"12.5");
    click(dialog, cellRect(2, 2));
    // The second press leaves the replace mode, so the typed point is meant to go behind "12.5"
    // and is refused, because the text already has one. A refusal raises no event.
    click(dialog, cellRect(2, 2));
    typeText(dialog, u".");
    EXPECT_EQ(cell(premium, u"Amount"), u"12.5");
    EXPECT_TRUE(events.changes.empty());

    click(dialog, cellRect(1, 2));
    dialog.deleteKeyPressed(key());
    EXPECT_EQ(cell(regular, u"Amount"), u"");
    EXPECT_EQ(events.changes.size(), 0u) << "an empty cell has nothing to delete";
    // A point alone is accepted as the text of an empty cell, so a reader of the cell can meet "."
    // before the first digit is typed.
    typeText(dialog, u".");
    EXPECT_EQ(cell(regular, u"Amount"), u".");

    click(dialog, cellRect(2, 2));
    dialog.deleteKeyPressed(key());
    EXPECT_EQ(cell(premium, u"Amount"), u"") << "Delete right after the cell became current empties it";
    // Typing ends the replace mode. From then on Delete changes nothing, and Backspace takes the
    // last character: "34" becomes "3".
    typeText(dialog, u"34");
    dialog.deleteKeyPressed(key());
    EXPECT_EQ(cell(premium, u"Amount"), u"34");
    dialog.backspaceKeyPressed(key());
    EXPECT_EQ(cell(premium, u"Amount"), u"3");

    // Left, Right and Escape end the replace mode, so Backspace takes one character.
    grid.setCell(premium, u"Amount", u"789");
    // Going to another cell and back makes the Amount cell newly current and so puts it in replace
    // mode. Without this detour the check after Escape would prove nothing, as the mode was
    // already off.
    click(dialog, cellRect(1, 2));
    click(dialog, cellRect(2, 2));
    dialog.escapeKeyPressed(key());
    EXPECT_EQ(grid.isReplaceMode(), 0);
    dialog.backspaceKeyPressed(key());
    EXPECT_EQ(cell(premium, u"Amount"), u"78");
}

// A day sheet's cell that shows its zero default: a click on it, even on the current cell, selects
// it, so "3450.00" typed is 3450.00 (not "0.00345000"); Ctrl+A selects a cell for replacing; a
// letter or a second point is told below the grid.
TEST_F(GroupedRowsScreen, AZeroDefaultIsReplacedCtrlASelectsAndRefusalsAreTold) {
    grid.setCell(premium, u"Amount", u"0.00");
    click(dialog, cellRect(2, 2));
    // For other amounts a second press turns the replace mode off. On "0.00" it stays on, so the 3
    // typed next replaces the zero and the rest is appended to it.
    click(dialog, cellRect(2, 2));
    EXPECT_EQ(grid.isReplaceMode(), 1);
    typeText(dialog, u"3450.00");
    EXPECT_EQ(cell(premium, u"Amount"), u"3450.00");

    click(dialog, cellRect(2, 2));
    EXPECT_EQ(grid.isReplaceMode(), 0) << "a real amount is appended to";
    // The 1 passed to typed stands for the Ctrl key. The same letter without it would be refused
    // as text.
    dialog.keyTyped(typed(u'A', 1));
    EXPECT_EQ(grid.isReplaceMode(), 1);
    EXPECT_EQ(cell(premium, u"Amount"), u"3450.00") << "Ctrl+A types nothing";
    // The 1 replaces "3450.00", then "2.5" is appended, and the last point is refused with a
    // message while the cell keeps "12.5".
    typeText(dialog, u"12.5.");
    EXPECT_EQ(cell(premium, u"Amount"), u"12.5");
    EXPECT_EQ(str(dialog.getHoverTip().getText()), u"The number already has its decimal point.");
    dialog.keyTyped(typed(u'x'));
    EXPECT_EQ(str(dialog.getHoverTip().getText()), u"Only digits and one decimal point can be typed here.");
    EXPECT_EQ(cell(premium, u"Amount"), u"12.5");
}

TEST_F(GroupedRowsScreen, TabWalksTheEditableCellsAndSkipsHeadings) {
    click(dialog, cellRect(1, 2));
    // The start is the last editable cell of row 1, so Tab moves to the first editable column of
    // the next row: column 1, since column 0 is read-only. The cell it reaches is ready for
    // replacing, as after a first press.
    EXPECT_EQ(grid.tabKeyPressed(key()), 1);
    EXPECT_EQ(grid.getCurrentRow(), 2);
    EXPECT_EQ(grid.getCurrentColumn(), 1);
    EXPECT_EQ(grid.isReplaceMode(), 1);
    EXPECT_EQ(grid.tabKeyPressed(key()), 1);
    EXPECT_EQ(grid.getCurrentColumn(), 2);
    EXPECT_EQ(grid.tabKeyPressed(key()), 1);
    EXPECT_EQ(grid.getCurrentRow(), 3);
    EXPECT_EQ(grid.getCurrentColumn(), 1);
    // This step goes from column 1 to column 2 of the last row, so that the next Tab has nowhere
    // left to go.
    grid.tabKeyPressed(key());
    EXPECT_EQ(grid.tabKeyPressed(key()), 0) << "the last cell of the last row leaves the grid";
    // key(1) is Tab with Shift, which walks backwards. The refused Tab before it left row 3,
    // column 2 current, so this leads to column 1 and the next one to the last column of row 2.
    EXPECT_EQ(grid.tabKeyPressed(key(1)), 1);
    EXPECT_EQ(grid.getCurrentColumn(), 1);
    EXPECT_EQ(grid.tabKeyPressed(key(1)), 1);
    EXPECT_EQ(grid.getCurrentRow(), 2);
    EXPECT_EQ(grid.getCurrentColumn(), 2);

    // Up and Down keep the column and skip the heading.
    dialog.upKeyPressed(key());
    EXPECT_EQ(grid.getCurrentRow(), 1);
    // Above row 1 there is only the heading, so the key finds no row to go to and the current cell
    // stays.
    dialog.upKeyPressed(key());
    EXPECT_EQ(grid.getCurrentRow(), 1);
    dialog.downKeyPressed(key());
    dialog.downKeyPressed(key());
    EXPECT_EQ(grid.getCurrentRow(), 3);
    EXPECT_EQ(grid.getCurrentColumn(), 2);

    kelGroupedRowsDataEntry single;
    single.addColumn(u"Qty", u"Qty", 1, 6, 100);
    single.addRow(u"a", u"a", -1, cream, black);
    single.addRow(u"b", u"b", -1, cream, black);
    EXPECT_EQ(single.setCurrentCell(0, 0), 1);
    // There is a second row below, but Tab still returns 0, so a grid with one editable column
    // does not hold the focus for as many presses as it has rows.
    EXPECT_EQ(single.tabKeyPressed(key()), 0) << "one editable column: Tab is not the grid's";
}

TEST_F(GroupedRowsScreen, PagingClearsTheCurrentCellAndEndShowsTheLastPage) {
    grid.setPaintEnabled(0);
    grid.removeAllRows();
    std::vector<int32_t> ids;
    for (int i = 0; i < 60; ++i)
        ids.push_back(grid.addRow(kelString(i), kelString(u"Row ") + kelString(i), -1, cream, black));
    grid.setPaintEnabled(1);
    // The last row is an inclusive index: ten rows to a page show 0 to 9.
    EXPECT_EQ(grid.getLastRow(), 9);

    click(dialog, cellRect(3, 1));
    dialog.pageDownKeyPressed(key());
    EXPECT_EQ(grid.getFirstRow(), 10);
    EXPECT_EQ(grid.getCurrentRow(), -1);
    typeText(dialog, u"9");
    EXPECT_TRUE(events.changes.empty()) << "no cell is current after paging";

    dialog.endKeyPressed(key());
    // End shows a full last page and not just a remainder: 60 rows less 10 to a page make 50 the
    // first row.
    EXPECT_EQ(grid.getFirstRow(), 50);
    EXPECT_EQ(grid.getLastRow(), 59);
    wheel(dialog, grid.getBounds(), 120);
    // One wheel notch of 120 moves the view by a single row, upwards for a positive value.
    EXPECT_EQ(grid.getFirstRow(), 49);
    dialog.homeKeyPressed(key());
    EXPECT_EQ(grid.getFirstRow(), 0);

    // Down from the last row of the page makes the next row current and scrolls it into view.
    click(dialog, cellRect(9, 2));
    dialog.downKeyPressed(key());
    EXPECT_EQ(grid.getCurrentRow(), 10);
    // The view moves only as far as needed, by one row, and not by a page: rows 1 to 10 are shown
    // and the new current row is the last of them.
    EXPECT_EQ(grid.getFirstRow(), 1);
    EXPECT_EQ(grid.getLastRow(), 10);

    // Refilled with fewer rows after scrolling, the grid shows its rows from the top again.
    dialog.endKeyPressed(key());
    // End left row 50 at the top. If that position outlived the removal, the single new row would
    // lie above the view and stay hidden.
    grid.removeAllRows();
    grid.addRow(u"only", u"Only", -1, cream, black);
    EXPECT_EQ(grid.getFirstRow(), 0);
    EXPECT_EQ(grid.getLastRow(), 0);
}

namespace {

struct GroupedRowsInput : askdialogs::AskDialogs {};

// The store sales dialog in small: quantity times price gives the amount on every change.
class SalesDialog : public kelDialog, public kelDataChangeHandler {
public:
    void windowOpening(const WindowEvent&) override {
        setSize(600, 300);
        compositetest::fillContentPane(*this, grid, 10);
        grid.setDataChangeHandler(this);
        grid.setTitle(u"Store Sales");
        grid.addColumn(u"Price", u"Price", 0, 6, 100);
        grid.addColumn(u"Quantity", u"Qty", 1, 6, 100);
        grid.addColumn(u"Amount", u"Sales<br>Amount", 0, 6, 100);
        row = grid.addRow(u"k1", u"Coffee", -1, kelColor(255, 255, 255), kelColor(0, 0, 0));
        grid.setCell(row, u"Price", u"1.25");
    }
    // The event names the row by id, and that is all the dialog needs to read price and quantity
    // and write the amount. The counter is raised before the source check, so it counts events
    // from elsewhere too.
    void dataChanged(const ChangeEvent& event) override {
        ++changes;
        if (event.getSourceId() != grid.getId()) return;
        kelString key, label, price, quantity;
        grid.getCell(static_cast<int32_t>(event.rowValue), u"Price", key, label, price);
        grid.getCell(static_cast<int32_t>(event.rowValue), u"Quantity", key, label, quantity);
        // Writing a cell from code raises no change event. The test relies on it when it counts
        // two events for two digits, and it keeps this method from calling itself without end.
        grid.setCell(static_cast<int32_t>(event.rowValue), u"Amount",
                     kelString(price.toDouble() * quantity.toDouble(), 2));
    }
    void actionPerformed(const ActionEvent&) override {}
    kelGroupedRowsDataEntry grid;
    int32_t row = 0;
    int changes = 0;
};

} // namespace

TEST_F(GroupedRowsInput, TypedDigitsRecomputeTheRowThroughTheChangeEvents) {
    SalesDialog dialog;
    // The steps are handed over before doModal starts and run while the dialog is open. They read
    // the bounds only then, because the grid gets its columns and its row in windowOpening.
    then([&] {
        const kelRect& c = dialog.grid.getColumn(1).bounds;
        const kelRect& r = dialog.grid.getRow(0).bounds;
        clickAt(c.x + c.width / 2, r.y + r.height / 2);
    });
    then([&] { compat::headless::TypeText(u"12"); });
    then([&] {
        kelString key, label, amount;
        dialog.grid.getCell(dialog.row, u"Amount", key, label, amount);
        // The amount is worked out after each digit: 1 gives 1.25 and 12 gives 12 * 1.25 = 15.00.
        // The total of two changes shows one event per digit.
        EXPECT_EQ(str(amount), u"15.00");
        EXPECT_EQ(dialog.changes, 2);
        press(VK_BACK);
    });
    then([&] {
        kelString key, label, amount;
        dialog.grid.getCell(dialog.row, u"Amount", key, label, amount);
        // Backspace leaves "1" as the quantity, so deleting goes through the same event and brings
        // the amount back to 1.25.
        EXPECT_EQ(str(amount), u"1.25");
        // doModal returns only when the dialog closes, so the last step has to close it.
        dialog.close();
    });
    dialog.doModal(frame.get());
}
