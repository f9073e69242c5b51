// The grid's model through its public operations: columns, computed and lookup cells, selection and
// row removal, reset, the caption commands, sorting, and what the cache and database grids add
// (their tables, their failures, the raw form of a filter).
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "core/kelDateTime.h"
#include "gui/grids/kelGridCache.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/grids/kelGridMemory.h"
#include "support/ApplicationGuard.h"
#include "support/StatementTrace.h"

using namespace gridtest;

namespace {

// Calls the grid's model operations directly, with no frame and no painting, and checks return
// values, cells, selection and events. By the convention these tests rely on, an operation returns
// 1 when it worked and 0 when it was refused, and a cell's value comes back through an out
// parameter. Most tests fill a small grid, act on it and read it back. The grids are locals of the
// test bodies, so they are destroyed before the fixture's message boxes, event log, temporary home
// and application guard.
struct ModelTest : ::testing::Test {
    // The columns Name and Qty and n rows "row i" / i.
    void fill(kelGrid& grid, int n) {
        // The numbers after the title are the width share, the alignment (2 is right), whether the
        // cell can be edited, and the cell type: 1 is text, 2 lookup, 6 a number with two
        // decimals, 10 computed.
        grid.addColumn(k(u"Name"), k(u"Name"), 60, 0, 1, 1, kelString());
        grid.addColumn(k(u"Qty"), k(u"Qty"), 40, 2, 1, 6, kelString());
        // With n = 0 just the columns are added, which the reset test uses to make its table
        // before any row exists.
        for (int i = 0; i < n; ++i) {
            // Adding a row also selects it, so after fill(grid, 3) the selected row is 2.
            const int64_t row = grid.storeAddRow();
            grid.setCellValue(row, k(u"Name"), kelString(u"row ") + kelString(i));
            grid.setCellValue(row, k(u"Qty"), kelString(i));
        }
    }
    // Lists the names by position, which is not the order of adding once hidden columns are
    // involved.
    static std::vector<std::string> names(kelGrid& grid) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < grid.getColumnCount(); ++i) out.push_back(u8(grid.getColumn(i).name));
        return out;
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::TempHome home;
    HeadlessBoxes boxes;
    EventLog events;
};

struct Computed : kelGridComputedColumnListener {
    // Spells its arguments into the answer, so a test can tell exactly what the grid passed: grid
    // 5, row 1 and column Worked give "5/1/Worked".
    kelString computeColumnValue(int gridId, int64_t row, const kelString& column) override {
        return kelString(gridId) + u'/' + kelString(static_cast<long long>(row)) + u'/' + column;
    }
};

} // namespace

TEST_F(ModelTest, VisibleColumnsStandBeforeInvisibleOnes) {
    kelGridMemory grid;
    EXPECT_EQ(grid.getClassName().toUtf8(), "kelGrid");
    // The trailing 0 hides the column. The result is the number of columns before the call, not a
    // lasting position: Name returns 2 below, yet it is put in front of Key and Hidden and ends at
    // position 0.
    EXPECT_EQ(grid.addColumn(k(u"Key"), k(u"Key"), 0, 0, 0, 1, kelString(), 9, 2, {}, {}, 0), 0);
    EXPECT_EQ(grid.addColumn(k(u"Hidden"), k(u"Hidden"), 0, 0, 0, 1, kelString(), 9, 2, {}, {}, 0), 1);
    EXPECT_EQ(grid.addColumn(k(u"Name"), k(u"Name"), 50, 0, 1, 1, kelString()), 2);
    EXPECT_EQ(grid.addColumn(k(u"Qty"), k(u"Qty"), 50, 2, 1, 6, kelString()), 3);
    EXPECT_EQ(names(grid), (std::vector<std::string>{"Name", "Qty", "Key", "Hidden"}));
    EXPECT_EQ(grid.getVisibleColumnCount(), 2);
    // Cells follow the columns' positions; a short row reads empty beyond its cells.
    const int64_t row = grid.storeAddRow();
    // Column names match in any case. Key now stands at position 2, so the row has nothing stored
    // for Hidden at position 3.
    ASSERT_EQ(grid.setCellValue(row, k(u"key"), k(u"K1")), 1);
    // Starts as "x" so that a read which leaves it untouched cannot pass for an empty cell.
    kelString out(u"x");
    EXPECT_EQ(grid.getCellValue(row, k(u"Hidden"), out), 1);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(grid.getCellValue(row, k(u"KEY"), out), 1);
    EXPECT_EQ(u8(out), "K1");
}

TEST_F(ModelTest, ComputedCellsAskTheListenerAndTypedReadsConvert) {
    kelGridMemory grid;
    fill(grid, 2);
    grid.addColumn(k(u"Worked"), k(u"Worked"), 10, 0, 0, 10, kelString());
    kelString out(u"x");
    EXPECT_EQ(grid.getCellValue(1, k(u"worked"), out), 1) << "no listener: empty, and still 1";
    EXPECT_TRUE(out.isEmpty());
    Computed listener;
    grid.setComputedColumnListener(&listener);
    EXPECT_EQ(grid.getCellValue(1, k(u"worked"), out), 1);
    // The listener gets the column's name as it was added, "Worked", although the read asked for
    // "worked".
    EXPECT_EQ(u8(out), std::to_string(grid.getId()) + "/1/Worked");
    EXPECT_EQ(grid.getCellValue(2, k(u"worked"), out), 0) << "row past the end";

    // The boolean is 1 for Y and TRUE in any case, and "Yes" is not among them. Numbers skip
    // leading blanks and stop at the first character that does not fit, so " 42x" gives 42; an
    // integer read cuts the fraction towards zero, so "-3.75" gives -3; text without digits gives
    // 0.
    struct Case {
        const char16_t* text;
        int boolean;
        int number;
        double decimal;
    } cases[] = {{u"Y", 1, 0, 0.0},     {u"y", 1, 0, 0.0},   {u"TRUE", 1, 0, 0.0}, {u"tRuE", 1, 0, 0.0},
                 {u"Yes", 0, 0, 0.0},   {u"N", 0, 0, 0.0},   {u"", 0, 0, 0.0},     {u" 42x", 0, 42, 42.0},
                 {u"-3.75", 0, -3, -3.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(k(c.text)));
        ASSERT_EQ(grid.setCellValue(0, k(u"Name"), k(c.text)), 1);
        // No case expects -1, so an output that the read did not set fails the check.
        int flag = -1, number = -1;
        double decimal = -1;
        EXPECT_EQ(grid.getCellBool(0, k(u"Name"), flag), 1);
        EXPECT_EQ(flag, c.boolean);
        EXPECT_EQ(grid.getCellInt(0, k(u"Name"), number), 1);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(grid.getCellDouble(0, k(u"Name"), decimal), 1);
        EXPECT_DOUBLE_EQ(decimal, c.decimal);
    }
    // A read that fails must leave the caller's variable as it was; the grid has rows 0 and 1, so
    // row 5 does not exist.
    int untouched = 7;
    EXPECT_EQ(grid.getCellInt(5, k(u"Name"), untouched), 0);
    EXPECT_EQ(untouched, 7);
    EXPECT_EQ(grid.getSelectedCellInt(k(u"Qty"), untouched), 1) << "the last row added is selected";
    EXPECT_EQ(untouched, 1);
}

TEST_F(ModelTest, RemovingRowsKeepsTheSelectionOnARow) {
    kelGridMemory grid;
    // Listening starts before the rows are added, so the count of one selection event after the
    // first removal also shows that adding rows sends none.
    events.listenTo(grid);
    fill(grid, 3);
    EXPECT_EQ(grid.getSelectedRow(), 2);
    ASSERT_EQ(grid.removeRow(2), 1);
    EXPECT_EQ(grid.getSelectedRow(), 1) << "the selected last row went: the new last row";
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(events.selections[0].selectionValues[0], 1);
    EXPECT_EQ(events.selections[0].getSourceId(), grid.getId());
    // Moving the selection by this call sends no event either: the count is still 1 after the next
    // removal.
    ASSERT_EQ(grid.setSelectedRow(0), 1);
    ASSERT_EQ(grid.removeRow(1), 1);
    EXPECT_EQ(grid.getSelectedRow(), 0);
    EXPECT_EQ(events.selections.size(), 1u) << "a selection that stays on its row sends nothing";
    // Removing the last remaining row is reported, with -1 as the new selection.
    ASSERT_EQ(grid.removeRow(0), 1);
    EXPECT_EQ(grid.getSelectedRow(), -1);
    EXPECT_EQ(events.selections.back().selectionValues[0], -1);
    EXPECT_EQ(grid.removeRow(0), 0);
    EXPECT_EQ(grid.removeAllRows(), 0) << "an empty grid changes nothing";

    fill(grid, 30);
    // Rows 0 to 29 exist. 30 is one past the end, and -1, although getSelectedRow reports it for
    // no selection, is refused here as well.
    EXPECT_EQ(grid.setSelectedRow(30), 0);
    EXPECT_EQ(grid.setSelectedRow(-1), 0);
    ASSERT_EQ(grid.removeAllRows(), 1);
    EXPECT_EQ(grid.storeRowCount(), 0);
    EXPECT_EQ(grid.getSelectedRow(), -1);
    EXPECT_EQ(grid.getTopRow(), 0);
}

TEST_F(ModelTest, ResetDropsColumnsRowsAndFiltersButKeepsTheCaptionAndSort) {
    kelGridCache grid;
    grid.setTitle(k(u"Lines"));
    grid.setShowDeleteButton(1);
    fill(grid, 0); // columns only
    grid.addSortableColumn(k(u"Name"));
    // The table is made from the grid's columns, so they have to be added first; without any,
    // createTable fails.
    ASSERT_EQ(grid.createTable(), 1);
    for (int i = 0; i < 3; ++i) grid.setCellValue(grid.storeAddRow(), k(u"Name"), kelString(u"n") + kelString(i));
    ASSERT_EQ(grid.sortByColumn(k(u"Name")), 1);
    EXPECT_EQ(u8(grid.getSortColumn()), "Name");
    EXPECT_EQ(grid.isSortAscending(), 1);
    // The column is recognised in any case, so this is a second sort by Name and turns n0, n1, n2
    // into n2, n1, n0.
    ASSERT_EQ(grid.sortByColumn(k(u"NAME")), 1);
    EXPECT_EQ(grid.isSortAscending(), 0) << "the same column again turns the order round";
    kelString first;
    grid.getCellValue(0, k(u"Name"), first);
    EXPECT_EQ(u8(first), "n2");
    // Gives reset a filter to drop; without it the check for empty filters below would prove
    // nothing.
    grid.addFilter(k(u"Name"), k(u"="), k(u"n1"), 0, 0);
    ASSERT_EQ(grid.reset(), 1);
    EXPECT_EQ(grid.getColumnCount(), 0);
    EXPECT_EQ(grid.storeRowCount(), 0);
    EXPECT_TRUE(grid.getFilters().empty());
    EXPECT_EQ(grid.getSelectedRow(), -1);
    EXPECT_EQ(u8(grid.getTitle()), "Lines");
    // The sort column is kept as the last call spelled it, even though the column itself is gone.
    EXPECT_EQ(u8(grid.getSortColumn()), "NAME");

    kelGridMemory memory;
    fill(memory, 2);
    // The refused sort must not leave a sort column behind, which the next check covers.
    EXPECT_EQ(memory.sortByColumn(k(u"Name")), 0) << "memory rows cannot be re-sorted";
    EXPECT_TRUE(memory.getSortColumn().isEmpty());
}

TEST_F(ModelTest, CaptionCommandsAreKnownOnlyOnAnEnabledGrid) {
    kelGridMemory grid;
    // Each of the first three commands answers to one question and to no other, in any case.
    // "DELETE" is part of a known command but not the whole word, so it answers to none.
    struct Case {
        const char16_t* command;
        int add, edit, remove;
    } cases[] = {{u"ADDROW", 1, 0, 0}, {u"editrow", 0, 1, 0}, {u"DeleteRow", 0, 0, 1}, {u"DELETE", 0, 0, 0}};
    // Multiplying the expected answer by enabled turns every expectation to 0 on a disabled grid.
    for (int enabled : {1, 0}) {
        grid.setEnabled(enabled);
        for (const Case& c : cases) {
            EXPECT_EQ(grid.isAddRowAction(k(c.command)), c.add * enabled) << u8(k(c.command));
            EXPECT_EQ(grid.isEditRowAction(k(c.command)), c.edit * enabled) << u8(k(c.command));
            EXPECT_EQ(grid.isDeleteRowAction(k(c.command)), c.remove * enabled) << u8(k(c.command));
        }
    }
}

TEST_F(ModelTest, LookupColumnsShowEveryKeyedRowsTextAndReadOnlyTheKeysShown) {
    AppDatabase app(home.root());
    app.table(u"Employee", {u"FirstName", u"LastName"});
    // One transaction holds the 300 inserts, so they are committed together rather than row by
    // row.
    app.db->BeginTransaction();
    for (int i = 1; i <= 300; ++i) {
        app.row(u"Employee", {{u"FirstName", u"First" + std::u16string(kelString(i).view())}, {u"LastName", u"Last"}},
                u"e" + std::u16string(kelString(i).view()));
    }
    app.db->CommitTransaction();
    // Two rows that must stay out of the lookup: this one has a blank key, and the next is
    // deactivated by the UPDATE.
    app.row(u"Employee", {{u"FirstName", u"Nobody"}}, u" ");
    app.row(u"Employee", {{u"FirstName", u"Gone"}}, u"e999");
    ASSERT_EQ(app.db->Execute(kelString(u"UPDATE Employee SET isactive = 'N' WHERE keluid = 'e999'")), 1);
    app.table(u"Customer", {u"Name"});
    app.row(u"Customer", {{u"Name", u"Ann"}});

    kelGridMemory grid;
    grid.addColumn(k(u"EmployeeID"), k(u"Employee"), 50, 0, 1, 2, kelString());
    grid.addColumn(k(u"CustomerID"), k(u"Customer"), 50, 0, 1, 2, kelString());
    grid.addColumn(k(u"Note"), k(u"Note"), 50, 0, 1, 1, kelString());
    // Tracing starts after the tables are filled, so the statements it holds come from the grid's
    // work and not from the setup.
    corvanta::test::StatementTrace trace(app.db->GetNativeHandle());
    // The last argument joins the shown columns with '+'. Missing is not a column of the table and
    // drops out without leaving an extra blank: e1 shows "First1 Last". The table's name is given
    // in another case on purpose.
    grid.setLookupColumn(k(u"EmployeeID"), k(u"employee"), k(u"keluid"), k(u"FirstName+Missing+LastName"));
    grid.setLookupColumn(k(u"CustomerID"), k(u"Customer"), k(u"keluid"), k(u"Name"));
    // Note is a text column, so neither this call nor the added pair may leave it any lookup
    // values.
    grid.setLookupColumn(k(u"Note"), k(u"Customer"), k(u"keluid"), k(u"Name"));
    grid.addLookupValue(k(u"Note"), k(u"x"), k(u"y"));
    EXPECT_EQ(trace.statements(), std::vector<std::string>{}) << "nothing is read before a key is shown";

    const kelGridColumn& employee = grid.getColumn(0);
    EXPECT_EQ(u8(employee.lookupTable), "employee");
    // Key "0" has a text although this test wrote no such employee.
    ASSERT_NE(employee.lookupText(k(u"0")), nullptr);
    EXPECT_EQ(u8(*employee.lookupText(k(u"0"))), "Administrator");
    // Each key shown is one read of its row; a key shown again reads nothing more.
    const struct {
        const char16_t* key;
        const char* text;  // null: no text, the key is shown
    } shown[] = {{u"e1", "First1 Last"}, {u"E300", "First300 Last"}, {u"e150", "First150 Last"},
                 {u"e999", nullptr}, {u"e301", nullptr}, {u"", nullptr}};
    // The second pass asks for the same six keys and must read nothing, so keys without a text
    // have to be remembered as well as those with one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : shown) {
            const kelString* text = employee.lookupText(k(c.key));
            if (c.text == nullptr) {
                EXPECT_EQ(text, nullptr) << u8(k(c.key)) << " deactivated, missing or empty";
            } else {
                ASSERT_NE(text, nullptr) << u8(k(c.key)) << ": keys compare ignoring case";
                EXPECT_EQ(u8(*text), c.text);
            }
        }
        // Five of the six keys are not empty, and two reads for each make the limit of ten.
        if (pass == 0) {
            // At most the key as stored and the key in any case, each through the key column.
            EXPECT_LE(trace.statements().size(), 10u);
            // Every statement must begin with a condition on the key column, which rules out
            // reading the whole table to find one text.
            for (const std::string& text : trace.statements())
                EXPECT_EQ(text.find("SELECT * FROM employee WHERE keluid = '"), 0u) << text;
            trace.clear();
        }
    }
    EXPECT_EQ(trace.statements(), std::vector<std::string>{}) << "the answers are kept";

    // The list a user picks from: the administrator, then every keyed active row.
    const std::vector<kelProperty> pickable = employee.allLookupPairs();
    // The table holds 302 employees; without the blank key and the deactivated row 300 are left,
    // and the administrator makes 301.
    ASSERT_EQ(pickable.size(), 301u) << "the administrator and all 300 keyed rows";
    EXPECT_EQ(u8(pickable[0].name), "0");
    EXPECT_EQ(u8(pickable[0].value), "Administrator");
    const kelGridColumn& customer = grid.getColumn(1);
    const std::vector<kelProperty> customers = customer.allLookupPairs();
    ASSERT_EQ(customers.size(), 2u);
    EXPECT_EQ(u8(customers[0].name), "99999999");
    EXPECT_EQ(u8(customers[0].value), "Walk-in Customer");
    EXPECT_EQ(u8(customers[1].value), "Ann");
    ASSERT_NE(customer.lookupText(k(u"99999999")), nullptr);
    EXPECT_EQ(u8(*customer.lookupText(k(u"99999999"))), "Walk-in Customer");
    EXPECT_TRUE(grid.getColumn(2).lookupValues.empty()) << "only lookup columns take pairs";
    EXPECT_TRUE(grid.getColumn(2).allLookupPairs().empty());
}

TEST_F(ModelTest, CacheGridsMakeATableEachAndReportTheirFailures) {
    // Holds the clock still until clearClockOverride, so both tables get the same timestamp and
    // differ just in the number after it.
    kelClockReading moment;
    moment.year = 2025;
    moment.month = 1;
    moment.day = 15;
    setClockOverride(moment);
    kelGridCache none;
    // A grid without columns gets no table: the call returns 0 and tells the user in a message
    // box.
    EXPECT_EQ(none.createTable(), 0);
    EXPECT_EQ(HeadlessBoxes::shown(), "Grid contains no columns: You did not add any columns to the grid");

    kelGridCache first, second;
    for (kelGridCache* grid : {&first, &second}) grid->addColumn(k(u"Name"), k(u"Name"), 1, 0, 1, 1, kelString());
    ASSERT_EQ(first.createTable(), 1);
    ASSERT_EQ(second.createTable(), 1);
    const std::string a = u8(first.getTableName()), b = u8(second.getTableName());
    ASSERT_EQ(a.rfind("GridCacheDb20250115000000000", 0), 0u) << a;
    EXPECT_NE(a, b) << "made in the same millisecond";
    // The name is 11 letters and 17 digits of date and time, so the counter starts at character
    // 28. Both grids draw from one counter, and its value depends on how many tables were made
    // before, hence a lower bound for the first and an exact step of 1 for the second.
    EXPECT_GE(std::stoi(a.substr(28)), 99);
    EXPECT_EQ(std::stoi(b.substr(28)), std::stoi(a.substr(28)) + 1);
    const auto columns = gridCache().GetTableColumns(first.getTableName());
    // Seven columns that the grid did not add stand before its own, so Name is at index 7.
    ASSERT_EQ(columns.size(), 8u);
    EXPECT_EQ(u8(columns[7].name), "Name");
    EXPECT_EQ(columns[7].size, 100);
    clearClockOverride();

    // Drops the earlier message, so the text checked below can come just from the failed open.
    compat::headless::ClearMessageBoxRecords();
    kelGridCache closed;
    closed.addColumn(k(u"Name"), k(u"Name"), 1, 0, 1, 1, kelString());
    EXPECT_EQ(closed.open(kelString(), 1), 0) << "no table made yet";
    EXPECT_EQ(HeadlessBoxes::shown().rfind("Database Error: ", 0), 0u) << HeadlessBoxes::shown();
    EXPECT_EQ(closed.storeRowCount(), 0);
}

TEST_F(ModelTest, DatabaseGridsOpenTablesAndCompareColumnsOnlyWithColumnsOrNumbers) {
    AppDatabase app(home.root());
    app.table(u"OrderDetail", {u"Product", u"OrderQuantity", u"ShippedQuantity"});
    app.row(u"OrderDetail", {{u"Product", u"ring"}, {u"OrderQuantity", u"5"}, {u"ShippedQuantity", u"2"}});
    app.row(u"OrderDetail", {{u"Product", u"chain"}, {u"OrderQuantity", u"3"}, {u"ShippedQuantity", u"3"}});
    // This row holds the word ShippedQuantity as text, which tells a filter that compares with the
    // text from one that compares with the column of that name.
    app.row(u"OrderDetail",
            {{u"Product", u"ShippedQuantity"}, {u"OrderQuantity", u"ShippedQuantity"}, {u"ShippedQuantity", u"zzz"}});
    kelGridDatabase grid;
    // The filters below work on OrderQuantity, which is a column of the table but not of this
    // grid.
    grid.addColumn(k(u"Product"), k(u"Product"), 1, 0, 0, 1, kelString());

    EXPECT_EQ(grid.open(k(u"NoSuchTable"), kelString(), 1), 0);
    EXPECT_EQ(HeadlessBoxes::shown().rfind("Database Error: ", 0), 0u) << HeadlessBoxes::shown();
    EXPECT_EQ(grid.storeRowCount(), 0);

    // raw goes to both flags of addFilter. Compared with the column, ring passes ">" because 5 is
    // more than 2, while chain has 3 in both and passes "=". With raw 0 the same word is plain
    // text and matches the third row's OrderQuantity.
    struct Case {
        const char16_t* op;
        const char16_t* value;
        int32_t raw;
        std::vector<std::string> products;
    } cases[] = {
        // Both flags 1 with a column of the table: the other column of the same row.
        {u">", u"ShippedQuantity", 1, {"ring"}},
        {u"=", u"shippedquantity", 1, {"chain"}},
        // A number is written as it stands.
        {u"=", u"3", 1, {"chain"}},
        // Anything else is a text value, bound: it matches only that text.
        {u"=", u"ShippedQuantity OR 1=1", 1, {}},
        {u"=", u"ShippedQuantity", 0, {"ShippedQuantity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(k(c.value)));
        // One grid serves all cases, so the previous case's filter has to go before the next is
        // added.
        grid.clearFilters();
        grid.addFilter(k(u"OrderQuantity"), k(c.op), k(c.value), c.raw, c.raw);
        ASSERT_EQ(grid.open(k(u"OrderDetail"), k(u"NativeID"), 1), 1);
        std::vector<std::string> products;
        for (int64_t r = 0; r < grid.storeRowCount(); ++r) {
            kelString v;
            grid.getCellValue(r, k(u"Product"), v);
            products.push_back(u8(v));
        }
        EXPECT_EQ(products, c.products);
        // Opening selects no row, unlike adding one; it is painting that later puts the selection
        // on a row.
        EXPECT_EQ(grid.getSelectedRow(), -1);
    }
    EXPECT_EQ(u8(grid.getTableName()), "OrderDetail");
    EXPECT_EQ(app.count(u"OrderDetail"), 3);
}
