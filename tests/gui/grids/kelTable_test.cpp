// The table's model and rows over a real SQLite database: the column rules of addColumn, cells read
// through the recordset (read-only for the application database), the current cell and its one
// SelectionEvent per row change, lookup texts, filters (dropped by every open, good or failed),
// sorting, walking the rows and the scroll position.
#include "TableTestSupport.h"

using namespace tabletest;

namespace {

using Column = kelTable::ListBaseColumn;

// The rows are picked so that filters can tell them apart: "An" begins two first names, "B" begins
// all three last names, "111" is in the telephones of Ann and Bob, and Boston is the city of two
// rows.
struct TableModel : TableScreen {
    // Three customers and one deactivated one.
    void fewCustomers() {
        data->table(u"Customer", {u"FirstName", u"LastName", u"Telephone", u"City", u"Balance"});
        data->row(u"Customer", {{u"FirstName", u"Ann"},
                                {u"LastName", u"Baker"},
                                {u"Telephone", u"5551112222"},
                                {u"City", u"Boston"}});
        data->row(u"Customer", {{u"FirstName", u"Andy"},
                                {u"LastName", u"Bell"},
                                {u"Telephone", u"5553334444"},
                                {u"City", u"Austin"}});
        data->row(u"Customer", {{u"FirstName", u"Bob"},
                                {u"LastName", u"Baxter"},
                                {u"Telephone", u"5551119999"},
                                {u"City", u"Boston"}});
        // Written with plain SQL because this row needs isactive 'N'. The helper has to stay void,
        // since a failing ASSERT_EQ returns from the function it stands in; that ends this helper
        // only, and the calling test goes on.
        ASSERT_EQ(data->db->Execute(
                      k(u"INSERT INTO Customer(keluid, isactive, FirstName) VALUES('gone', 'N', 'Ann')")),
                  1);
    }
};

} // namespace

// The columns are added in an order that differs from the one they end up in, and several ask for
// settings that their type then overrules. The later checks go by the final places: Due 0, Kind 1,
// Phone 2, Pick 3, Note 4, Key 5.
TEST_F(TableModel, ColumnsFollowTheirTypeRulesAndVisibleOnesStandFirst) {
    EXPECT_EQ(u8(table.getClassName()), "kelTable");
    EXPECT_EQ(table.border, 1);
    EXPECT_EQ(table.isScrollable(), 1);
    EXPECT_EQ(table.compareItems(0, 1), 0);
    // The last argument, 0, makes the column invisible, and the width of 30 asked for is dropped
    // with it. Key is added first so that every later column has an invisible one to step in front
    // of.
    EXPECT_EQ(table.addColumn(k(u"Key"), k(u"Key"), 30, 0, 1, 1, kelString(), 9, 2, {}, {}, 0), 0);
    EXPECT_EQ(table.getColumn(0).relativeWidth, 0) << "an invisible column has no share of the width";
    // A visible column goes in front of the invisible one; the answer is still the last index.
    EXPECT_EQ(table.addColumn(k(u"Due"), k(u"Due"), 10, 2, 1, 7, kelString()), 1);
    // Each visible column goes behind the visible ones and before Key, so the answer is one more
    // than the new column's own place: Kind gets 2 but stands at 1, between Due at 0 and Key at 2.
    // Code that needs the place has to ask findColumn and not keep the answer of addColumn.
    EXPECT_EQ(table.addColumn(k(u"Kind"), k(u"Kind"), 10, 0, 1, 5, kelString()), 2);
    EXPECT_EQ(table.addColumn(k(u"Phone"), k(u"Phone"), 10, 0, 1, 16, kelString()), 3);
    EXPECT_EQ(table.addColumn(k(u"Pick"), k(u"Pick"), 10, 0, 1, 17, kelString()), 4);
    EXPECT_EQ(table.addColumn(k(u"Note"), k(u"Note"), 10, 0, 1, 1, kelString(), 9, 2, {}, {}, 1, 0, 0, 1, 1),
              5);
    ASSERT_EQ(table.getColumnCount(), 6);
    EXPECT_EQ(table.visibleColumnCount(), 5);
    const std::vector<std::string> order{"Due", "Kind", "Phone", "Pick", "Note", "Key"};
    for (int32_t i = 0; i < 6; ++i) {
        kelString name;
        ASSERT_EQ(table.getColumnName(i, name), 1);
        EXPECT_EQ(u8(name), order[static_cast<size_t>(i)]);
    }
    // Six columns have the indexes 0 to 5, so 6 is the first one past the end.
    kelString none;
    EXPECT_EQ(table.getColumnName(6, none), 0);
    // Column names are matched without regard to case, here as in the cell, sort and lookup calls
    // further down. A name that is not there gives -1, which must not be used as an index.
    EXPECT_EQ(table.findColumn(k(u"PHONE")), 2);
    EXPECT_EQ(table.findColumn(k(u"Nope")), -1);

    // Due was added with alignment 2 and editable 1. Its type, 7, overrules both, so neither
    // argument reaches the stored column.
    const Column& due = table.getColumn(0);
    EXPECT_EQ(due.datePicker, 1);
    EXPECT_EQ(due.editable, 0);
    EXPECT_EQ(due.alignment, 0) << "a date picker puts its text on the left";
    EXPECT_EQ(table.getColumn(1).type, Column::typePlain) << "type 5 is stored as 11";
    EXPECT_EQ(table.getColumn(1).editable, 1);
    // The mask comes from type 16.
    EXPECT_EQ(u8(table.getColumn(2).format), "(###) ###-####");
    EXPECT_EQ(table.getColumn(2).editable, 1);
    EXPECT_EQ(table.getColumn(3).editable, 0) << "a button column is never typed into";
    EXPECT_EQ(table.getColumn(4).showTotal, 1);
    EXPECT_EQ(table.getColumn(4).total, 0.0);
    EXPECT_EQ(u8(table.getColumn(4).checkedText), "Y");
    EXPECT_EQ(u8(table.getColumn(4).uncheckedText), "N");
}

TEST_F(TableModel, CellsAreReadThroughTheRecordsetAndNeverWritten) {
    fewCustomers();
    addCustomerColumns(table);
    EXPECT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.isFromApplicationDatabase(), 1);
    EXPECT_EQ(table.getRowCount(), 3) << "the deactivated row is left out";

    // The text is filled before each refused read, so the test sees that getCellValue empties it.
    // A caller that ignores the answer 0 gets no text left over from an earlier cell. With three
    // rows, -1 and 3 are the nearest indexes outside on either side.
    kelString value(u"x");
    EXPECT_EQ(table.getCellValue(-1, k(u"FirstName"), value), 0);
    EXPECT_TRUE(value.isEmpty());
    value = k(u"x");
    EXPECT_EQ(table.getCellValue(3, k(u"FirstName"), value), 0);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(table.getCellValue(2, k(u"select"), value), 1);
    EXPECT_EQ(u8(value), "Select") << "a button column gives its title";
    EXPECT_EQ(table.getCellValue(0, k(u"keluid"), value), 1) << "an invisible column is read like any other";
    EXPECT_FALSE(value.isEmpty());
    EXPECT_EQ(table.getCellValue(0, k(u"lastupdatedate"), value), 1)
        << "any column of the recordset, not only ours";
    EXPECT_EQ(table.getCellValue(0, k(u"NoSuchColumn"), value), 0);

    // The text is read first and compared with itself afterwards, so the check does not depend on
    // which customer stands in row 1. The events are cleared so that a change found later can only
    // come from setCellValue.
    const std::string before = cell(1, u"City");
    events.clear();
    EXPECT_EQ(table.setCellValue(1, k(u"City"), k(u"Paris")), 0);
    EXPECT_EQ(cell(1, u"City"), before);
    EXPECT_TRUE(events.changes.empty());
}

// Being editable belongs to the column, being read-only to the source of the rows. The cell does
// go into editing here, and the keys are refused after that; isCurrentCellEditable answering 1 is
// therefore no promise that a value can be written.
TEST_F(TableModel, AnEditableColumnOfTheApplicationDatabaseTakesNoTyping) {
    fewCustomers();
    table.addColumn(k(u"City"), k(u"City"), 20, 0, 1, 1, kelString());
    table.addColumn(k(u"Ok"), k(u"Ok"), 20, 0, 1, 4, kelString());
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    const kelRect city = cellRect(1, u"City");
    // The first press makes the cell current and the second, on the cell that is now current,
    // starts editing.
    table.mousePressed(controltest::pressAt(city));
    table.mousePressed(controltest::pressAt(city));
    EXPECT_EQ(table.isCurrentCellEditable(), 1) << "the second click starts editing";
    table.keyTyped(controltest::typed(u'z'));
    table.backspaceKeyPressed(KeyEvent());
    table.deleteKeyPressed(KeyEvent());
    table.mousePressed(controltest::pressAt(cellRect(1, u"Ok")));
    table.mousePressed(controltest::pressAt(cellRect(1, u"Ok")));
    EXPECT_EQ(cell(1, u"City"), "Austin");
    EXPECT_EQ(cell(1, u"Ok"), "");
    EXPECT_TRUE(events.changes.empty()) << "rows of the application database are read-only";
}

// An event stands for a change of row, not for a call. The count runs: none for the column change,
// one for row 2, none for the three refused cells, then one each for rows 0, 1 and 2 while
// walking, and none for the step past the end, which makes 4.
TEST_F(TableModel, TheCurrentCellFiresOneSelectionPerRowChange) {
    fewCustomers();
    addCustomerColumns(table);
    table.open(k(u"Customer"), 0);
    events.clear();
    table.setCurrentCell(0, 2);
    EXPECT_TRUE(events.selections.empty()) << "another column of the same row";
    table.setCurrentCell(2, 2);
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(events.selections[0].selectionValues[0], 2);
    EXPECT_EQ(events.selections[0].getSourceId(), table.getId());
    EXPECT_EQ(events.selections[0].getCommandId(), table.getId());
    // Row 3 is past the last row, column 99 past the last column and row -1 before the first. Each
    // refused call leaves the whole position as it was: the second does not move to row 1 although
    // that row exists.
    table.setCurrentCell(3, 2);
    table.setCurrentCell(1, 99);
    table.setCurrentCell(-1, 0);
    int64_t row = -1;
    EXPECT_EQ(table.getCurrentRow(row), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(events.selections.size(), 1u);

    // moveFirst and moveNext walk the rows one SelectionEvent at a time and stop on the last.
    EXPECT_EQ(table.moveFirst(row), 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(table.moveNext(row), 1);
    EXPECT_EQ(table.moveNext(row), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(table.moveNext(row), 0);
    EXPECT_EQ(table.getCurrentRow(row), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(events.selections.size(), 4u);

    // With no rows the answer is 0 and the row is set to -1, so the 2 from the table above does
    // not survive in the variable.
    kelTable empty;
    EXPECT_EQ(empty.getCurrentRow(row), 0);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(empty.moveFirst(row), 0);
}

// The three sales cover the three ways a key can go: 7 is among the choices from the start, 8
// becomes an employee later and is found by a second read, and 9 is not found even then.
TEST_F(TableModel, LookupColumnsShowTheTextOfTheirKey) {
    data->table(u"Employee", {u"EmployeeNo", u"FirstName", u"LastName"});
    data->row(u"Employee", {{u"EmployeeNo", u"7"}, {u"FirstName", u"Eve"}, {u"LastName", u"Stone"}});
    data->table(u"Sale", {u"identityemployeeno", u"Amount"});
    data->row(u"Sale", {{u"identityemployeeno", u"7"}, {u"Amount", u"1.00"}});
    data->row(u"Sale", {{u"identityemployeeno", u"8"}, {u"Amount", u"2.00"}});
    data->row(u"Sale", {{u"identityemployeeno", u"9"}, {u"Amount", u"3.00"}});
    table.addColumn(k(u"identityemployeeno"), k(u"Clerk"), 20, 0, 0, 2, kelString());
    table.addColumn(k(u"Amount"), k(u"Amount"), 20, 2, 0, 6, kelString());
    ASSERT_EQ(table.open(k(u"Sale"), 0), 1);
    EXPECT_EQ(
        table.setColumnLookup(k(u"nope"), k(u"Employee"), k(u"EmployeeNo"), k(u"FirstName+LastName"), 3), 0);
    ASSERT_EQ(table.setColumnLookup(k(u"IDENTITYEMPLOYEENO"), k(u"Employee"), k(u"EmployeeNo"),
                                    k(u"FirstName+LastName"), 3),
              1);
    const Column& clerk = table.getColumn(0);
    EXPECT_EQ(clerk.lookupFlag, 3);
    ASSERT_EQ(clerk.choices.size(), 1u);

    kelString text;
    // These keys give a fixed text with no such employee in the table.
    for (const char16_t* administrator : {u"0", u"", u"-1"}) {
        ASSERT_EQ(table.getLookupText(k(u"IdentityEmployeeNo"), kelString(administrator), text), 1);
        EXPECT_EQ(u8(text), "Administrator");
    }
    ASSERT_EQ(table.getLookupText(k(u"identityemployeeno"), k(u"7"), text), 1);
    EXPECT_EQ(u8(text), "Eve Stone") << "display columns joined by one blank";
    EXPECT_EQ(cell(2, u"identityemployeeno"), "7") << "the cell itself is the key";

    // An employee added after the choices were read is found by reading them again; a key nobody has
    // shows itself and is remembered, so it is not looked for again.
    data->row(u"Employee", {{u"EmployeeNo", u"8"}, {u"FirstName", u"Max"}, {u"LastName", u"Ray"}});
    ASSERT_EQ(table.getLookupText(k(u"identityemployeeno"), k(u"8"), text), 1);
    EXPECT_EQ(u8(text), "Max Ray");
    ASSERT_EQ(table.getLookupText(k(u"identityemployeeno"), k(u"9"), text), 1);
    EXPECT_EQ(u8(text), "9");
    EXPECT_EQ(table.getColumn(0).extraKeys.size(), 1u);
    // Employee 9 now exists, but the key is already in extraKeys, so the choices are not read
    // again and the key goes on showing itself.
    data->row(u"Employee", {{u"EmployeeNo", u"9"}, {u"FirstName", u"Late"}, {u"LastName", u"Comer"}});
    table.getLookupText(k(u"identityemployeeno"), k(u"9"), text);
    EXPECT_EQ(u8(text), "9");
    EXPECT_EQ(table.getLookupText(k(u"missing"), k(u"9"), text), 0);

    // Painted, each clerk shows the text.
    table.repaint();
    // Painting reads the choices no further: the second read found employees 7 and 8, and a third
    // one would have found 9 as well and made it 3.
    EXPECT_EQ(table.getColumn(0).choices.size(), 2u);
}

TEST_F(TableModel, FiltersServeTheNextOpenOnlyWhetherItSucceedsOrFails) {
    fewCustomers();
    addCustomerColumns(table);
    // The filters are joined by "and". "An" leaves Ann and Andy, "B" keeps both, and "111" is in
    // 5551112222 but not in 5553334444, so only Ann Baker is left. Bob's number has "111" too, but
    // his first name rules him out.
    table.addFilter(k(u"FirstName"), k(u"StartsWith"), k(u"An"), 0, 0);
    table.addFilter(k(u"LastName"), k(u"StartsWith"), k(u"B"), 0, 0);
    table.addFilter(k(u"Telephone"), k(u"Contains"), k(u"111"), 0, 0);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.getRowCount(), 1) << "all three filters";
    EXPECT_EQ(cell(0, u"LastName"), "Baker");
    EXPECT_TRUE(table.getFilters().empty());
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.getRowCount(), 3) << "every active row once the filters were used";

    // A search that fails drops its filters all the same: the next search, with filters of its own or
    // none, never narrows by those of the one before it.
    struct Case {
        const char* name;
        const char16_t* column;
        const char16_t* table;
    };
    const Case cases[] = {
        {"the table is not there", u"City", u"NoSuchTable"},
        {"the database refuses a term", u"City; DROP", u"Customer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // If these filters outlived the failed open, the next one would show it: in the first case
        // only Bob is in Boston and begins with "B", which gives 1 row and not 3, and in the
        // second the refused term would make that open fail too.
        table.addFilter(k(c.column), k(u"="), k(u"Boston"), 0, 0);
        table.addFilter(k(u"FirstName"), k(u"StartsWith"), k(u"B"), 0, 0);
        EXPECT_EQ(table.open(k(c.table), 1), 0);
        // A failed open leaves the table empty; the rows of the search before it are not kept.
        EXPECT_EQ(table.isFromApplicationDatabase(), 0);
        EXPECT_EQ(table.getRowCount(), 0);
        EXPECT_TRUE(table.getFilters().empty());
        ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
        EXPECT_EQ(table.getRowCount(), 3) << "every active row";
        // The failed search asks for Andy in Austin and the next one for Boston. Filters of both
        // together would match nobody, so the 2 rows, Ann and Bob, show that only the new one was
        // used.
        table.addFilter(k(u"FirstName"), k(u"StartsWith"), k(u"Andy"), 0, 0);
        table.addFilter(k(c.column), k(u"="), k(u"Austin"), 0, 0);
        EXPECT_EQ(table.open(k(c.table), 1), 0);
        table.addFilter(k(u"City"), k(u"="), k(u"Boston"), 0, 0);
        ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
        EXPECT_EQ(table.getRowCount(), 2) << "only the new search's own filter";
    }
    // The helper inserted four rows; the deactivated one is not in this count.
    EXPECT_EQ(data->count(u"Customer"), 3);
}

TEST_F(TableModel, ANewSearchStartsAtItsFirstRow) {
    customers(300);
    addCustomerColumns(table);
    table.addFilter(k(u"City"), k(u"="), k(u"Austin"), 0, 0);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.getRowCount(), 75);
    // Row 60 lies beyond the first page, so the repaint has to scroll to it. It is also a valid
    // row among the 300 of the next search, so a position carried over would raise no error and
    // only these checks would notice it.
    table.setCurrentCell(60, 2);
    table.repaint();
    EXPECT_GT(table.getFirstVisibleRow(), 0);
    int64_t row = -1;
    events.clear();
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.getRowCount(), 300);
    table.getCurrentRow(row);
    EXPECT_EQ(row, 0) << "not the row the last search had reached";
    EXPECT_EQ(table.getFirstVisibleRow(), 0);
    EXPECT_EQ(table.getCurrentColumn(), 0);
}

// The second argument of sortByColumn is 1 for ascending and 0 for descending. A refused sort
// leaves the column name empty and the direction at its starting 'D', so 'D' alone does not mean
// that anything is sorted.
TEST_F(TableModel, SortingGoesThroughTheRecordsetAndKeepsItsStateOnFailure) {
    addCustomerColumns(table);
    EXPECT_EQ(table.sortByColumn(k(u"LastName"), 1, 0), 0) << "no rows";
    customers(50);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.sortByColumn(k(u"Select"), 1, 0), 0) << "a button column";
    EXPECT_EQ(table.sortByColumn(k(u"Nope"), 1, 0), 0);
    EXPECT_TRUE(table.getSortColumn().isEmpty());
    EXPECT_EQ(table.getSortDirection(), u'D');

    // Scrolled away from the top first, so that the return to row 0 after the sort can be seen.
    table.setScrollPosition(30);
    ASSERT_EQ(table.sortByColumn(k(u"lastname"), 1, 0), 1);
    // The name is kept as the caller wrote it and not as the column spells it, so it has to be
    // compared without regard to case.
    EXPECT_EQ(u8(table.getSortColumn()), "lastname");
    EXPECT_EQ(table.getSortDirection(), u'A');
    EXPECT_EQ(table.getFirstVisibleRow(), 0);
    int64_t row = -1;
    table.getCurrentRow(row);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(cell(0, u"LastName"), "L00000");
    EXPECT_EQ(cell(49, u"LastName"), "L00049");
    ASSERT_EQ(table.sortByColumn(k(u"LastName"), 0, 0), 1);
    EXPECT_EQ(table.getSortDirection(), u'D');
    EXPECT_EQ(cell(0, u"LastName"), "L00049");
    // The order outlives a new open, which does not apply it again.
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    // After a new open the sort column and direction tell of the last sort asked for, not of the
    // order the rows are in.
    EXPECT_EQ(table.getSortDirection(), u'D');
    EXPECT_EQ(cell(0, u"FirstName"), "F00050") << "the recordset's own order again";
}

TEST_F(TableModel, TheScrollPositionShowsAWholePageAndMovesTheCurrentRow) {
    customers(100);
    addCustomerColumns(table);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    const int32_t page = table.getPageSize();
    ASSERT_GT(page, 5);
    EXPECT_EQ(table.getScrollPageSize(), page);
    EXPECT_EQ(table.getScrollRowCount(), 51) << "the first paint's bar: the rows the open found";
    // The full count comes in after the open, not during it; until settle has let it run, the bar
    // goes by 51 rows.
    settle();
    EXPECT_EQ(table.getScrollRowCount(), 100) << "counted a moment later: every row";
    // Row 99 exists, but the page is kept full, so the top row is held at 100 less the page: with
    // a page of 12 that would be row 88, showing 88 to 99.
    table.setScrollPosition(99);
    EXPECT_EQ(table.getFirstVisibleRow(), 100 - page);
    EXPECT_EQ(table.getLastVisibleRow(), 99);
    EXPECT_EQ(table.getScrollPosition(), 100 - page);
    int64_t row = -1;
    table.getCurrentRow(row);
    EXPECT_EQ(row, 100 - page) << "scrolling makes the top row of the page current";
    // Rows outside 0 to 99 are ignored: -1 does not take the table to its first row.
    for (int64_t outside : {int64_t(-1), int64_t(100), int64_t(5000)}) {
        table.setScrollPosition(outside);
        EXPECT_EQ(table.getFirstVisibleRow(), 100 - page);
    }
    table.setScrollPosition(10);
    EXPECT_EQ(table.getFirstVisibleRow(), 10);
    EXPECT_EQ(table.getLastVisibleRow(), 10 + page - 1);

    // Fewer rows than a page: all of them, from the first.
    table.addFilter(k(u"FirstName"), k(u"StartsWith"), k(u"F0000"), 0, 0);
    // Numbers have five digits, so "F0000" matches F00001 to F00009, which is 9 rows.
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    ASSERT_EQ(table.getRowCount(), 9);
    table.setScrollPosition(8);
    EXPECT_EQ(table.getFirstVisibleRow(), 0);
    EXPECT_EQ(table.getLastVisibleRow(), 8);
}

// The rows come from the table's own cache and not from the application database, so here it is
// the missing mask that refuses the keys and not a read-only source.
TEST_F(TableModel, AMaskedColumnWithoutAMaskKeepsItsText) {
    kelDatabaseCache& cache = table.getCache();
    ASSERT_EQ(cache.CreateTable(k(u"Codes")), 1);
    ASSERT_EQ(cache.AddColumn(k(u"Codes"), k(u"Code"), k(u"varchar"), 80, 20), 1);
    int32_t handle = 0;
    ASSERT_EQ(cache.RecordsetNew(handle), 1);
    ASSERT_EQ(cache.RecordsetOpen(handle, k(u"Codes"), kelString(), 1), 1);
    ASSERT_EQ(cache.RecordsetAddNew(handle), 1);
    ASSERT_EQ(cache.RecordsetSetValue(handle, k(u"Code"), k(u"AB-1")), 1);
    kelString key;
    ASSERT_EQ(cache.RecordsetUpdate(handle, key), 1);
    // Closed once the row is stored by RecordsetUpdate; the table then opens the cached table for
    // itself.
    cache.RecordsetClose(handle);
    table.addColumn(k(u"Code"), k(u"Code"), 20, 0, 1, 3, kelString());
    ASSERT_EQ(table.openCache(k(u"Codes"), 1), 1);
    const kelRect code = cellRect(0, u"Code");
    // One press is enough, where row 1 of the customers needed two: the table stands on its first
    // cell after opening, so this press already falls on the current cell.
    table.mousePressed(controltest::pressAt(code));
    ASSERT_EQ(table.isCurrentCellEditable(), 1);
    table.keyTyped(controltest::typed(u'7'));
    table.backspaceKeyPressed(KeyEvent());
    table.deleteKeyPressed(KeyEvent());
    EXPECT_EQ(cell(0, u"Code"), "AB-1") << "no place to fill, and nothing cut away";
    EXPECT_TRUE(events.changes.empty());
}
