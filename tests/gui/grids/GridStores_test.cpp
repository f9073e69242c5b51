// The store contract of the grid, run once against each of the three stores: rows in memory, rows in a
// table of the grid cache, rows of a table of the application database (a real SQLite file). Where
// the stores differ on purpose, a capability of the store says so.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "GridTestSupport.h"
#include "gui/grids/kelGridCache.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/grids/kelGridMemory.h"
#include "support/ApplicationGuard.h"

using namespace gridtest;

namespace {

// The store under test, as the parameter of the suite. The fixture builds its grid from it, and a
// test reads it again where the stores are meant to answer differently.
enum class Store { Memory, Cache, Database };

// Gives each run a readable suffix in place of an index. Test names must be unique and may hold
// only letters, digits and underscores, so a new store needs its own case here rather than the
// default.
std::string storeName(const ::testing::TestParamInfo<Store>& info) {
    switch (info.param) {
    case Store::Memory: return "Memory";
    case Store::Cache: return "Cache";
    default: return "Database";
    }
}

// Holds one grid of the store under test behind the base class, so that one test body can run
// against all three. SetUp only builds the grid. A test calls fill to open the store with rows,
// and reopen to see what outlives the open list.
class StoreContract : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override {
        switch (GetParam()) {
        case Store::Memory: grid = std::make_unique<kelGridMemory>(); break;
        case Store::Cache: grid = std::make_unique<kelGridCache>(); break;
        case Store::Database: grid = std::make_unique<kelGridDatabase>(); break;
        }
        grid->addColumn(k(u"Name"), k(u"Name"), 50, 0, 1, 1, kelString());
        grid->addColumn(k(u"Qty"), k(u"Qty"), 50, 2, 1, 1, kelString());
        // Made for every store, though only the database grid opens it. Its column names match the
        // grid's, which is how cells find their values.
        app.table(u"Items", {u"Name", u"Qty"});
    }
    bool isDatabase() const { return GetParam() == Store::Database; }

    using Rows = std::vector<std::pair<std::u16string, std::u16string>>;
    // The store opened with the rows, by default (pear, 3), (apple, 1), (fig, 2).
    void fill(const Rows& rows = {{u"pear", u"3"}, {u"apple", u"1"}, {u"fig", u"2"}}) {
        // Database rows are inserted by plain statements before the open, so the tests start from
        // rows the grid did not write. AppDatabase numbers the keys, so the default rows get k1,
        // k2 and k3.
        if (isDatabase()) {
            for (const auto& [name, qty] : rows) app.row(u"Items", {{u"Name", name}, {u"Qty", qty}});
            ASSERT_EQ(asDatabase().open(k(u"Items"), k(u"NativeID"), 1), 1);
            return;
        }
        // A cache grid needs its table first, since a store that is not open answers storeAddRow
        // with -1.
        if (GetParam() == Store::Cache) {
            ASSERT_EQ(asCache().createTable(), 1);
        }
        // Memory and cache rows go through the grid's own calls: add, set both cells, commit. Each
        // row is committed before the next is added, so no row is left in the making when a test
        // starts.
        for (const auto& [name, qty] : rows) {
            const int64_t row = grid->storeAddRow();
            ASSERT_GE(row, 0);
            ASSERT_EQ(grid->setCellValue(row, k(u"Name"), kelString(name)), 1);
            ASSERT_EQ(grid->setCellValue(row, k(u"Qty"), kelString(qty)), 1);
            ASSERT_EQ(grid->storeCommitRow(), 1);
        }
    }
    // Reads one column through the store, top to bottom, so the result shows both the values and
    // the order in which the store lists its rows.
    std::vector<std::string> column(const char16_t* name = u"Name") {
        std::vector<std::string> out;
        for (int64_t r = 0; r < grid->storeRowCount(); ++r) {
            kelString v;
            grid->storeGetCell(r, kelString(name), v);
            out.push_back(u8(v));
        }
        return out;
    }
    // These casts are unchecked. Call each only when the parameter names that store, or the grid
    // is used as a type it is not.
    kelGridDatabase& asDatabase() { return static_cast<kelGridDatabase&>(*grid); }
    kelGridCache& asCache() { return static_cast<kelGridCache&>(*grid); }
    // Opens the store again as a screen does after a save (memory rows stay as they are).
    void reopen() {
        // The open is repeated with the same table and key, while filters and a distinct clause
        // set on the grid beforehand take effect here.
        if (isDatabase()) {
            ASSERT_EQ(asDatabase().open(k(u"Items"), k(u"NativeID"), 1), 1);
        } else if (GetParam() == Store::Cache) {
            ASSERT_EQ(asCache().open(kelString(), 1), 1);
        }
    }

    // The order of these members matters. The database file lies in the temporary folder, so home
    // is built before app. Destruction runs backwards: the grid goes first, while its database is
    // still open, then the database closes, and only then does the folder go.
    corvanta::test::ApplicationGuard application;
    corvanta::test::TempHome home;
    HeadlessBoxes boxes;
    AppDatabase app{home.root()};
    std::unique_ptr<kelGrid> grid;
};

} // namespace

// Nothing calls fill here, so the cache and database grids are in the state their constructors and
// addColumn left them in.
TEST_P(StoreContract, AStoreThatIsNotOpenHasNoRowsAndRefusesANewOne) {
    if (GetParam() == Store::Memory) GTEST_SKIP() << "a memory store is always open";
    EXPECT_EQ(grid->storeRowCount(), 0);
    EXPECT_EQ(grid->storeAddRow(), -1) << "refused, never row 0";
    // Starting from "x" shows that a failed read also empties the output, so a caller cannot
    // mistake an old value for the cell's.
    kelString out(u"x");
    EXPECT_EQ(grid->storeGetCell(0, k(u"Name"), out), 0);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(grid->storeSetCell(0, k(u"Name"), k(u"x")), 0);
    EXPECT_EQ(grid->storeDeleteRow(0), 0);
    EXPECT_EQ(grid->storeCommitRow(), 0);
    EXPECT_EQ(grid->getSelectedRow(), -1);
}

TEST_P(StoreContract, CellsAreReadAndWrittenByRowAndColumnName) {
    fill();
    EXPECT_EQ(grid->storeRowCount(), 3);
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig"}));
    // The database store reports itself as not editable, yet takes storeSetCell below. The flag
    // and the call are separate things, and code that writes cells must not assume one from the
    // other.
    EXPECT_EQ(grid->storeIsEditable(), isDatabase() ? 0 : 1);
    ASSERT_EQ(grid->storeSetCell(1, k(u"qty"), k(u"10")), 1) << "names ignore case";
    EXPECT_EQ(column(u"Qty"), (std::vector<std::string>{"3", "10", "2"}));
    // With three rows the valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside on
    // either side.
    for (int64_t bad : {int64_t(-1), int64_t(3)}) {
        kelString out(u"x");
        EXPECT_EQ(grid->storeGetCell(bad, k(u"Name"), out), 0) << bad;
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(grid->storeSetCell(bad, k(u"Name"), k(u"x")), 0) << bad;
        EXPECT_EQ(grid->storeDeleteRow(bad), 0) << bad;
    }
    kelString out;
    EXPECT_EQ(grid->storeGetCell(0, k(u"Missing"), out), 0);
    EXPECT_EQ(grid->storeSetCell(0, k(u"Missing"), k(u"x")), 0);
    // A name that is no grid column still reaches the store: the cache and database stores read that
    // column of their recordset.
    EXPECT_EQ(grid->getCellValue(0, k(u"keluid"), out), GetParam() == Store::Memory ? 0 : 1);
    // The first row inserted by AppDatabase gets the key "k1", so this also proves that the value
    // comes from row 0 and not merely from some row.
    if (isDatabase()) {
        EXPECT_EQ(u8(out), "k1");
    }
}

// Closing must drop the selection with the rows, otherwise getSelectedRow would still point at row
// 1 of an empty list. The filled table itself is untouched, so the reopen lists all three rows
// again.
TEST_P(StoreContract, AClosedDatabaseStoreListsNothingUntilItOpensAgain) {
    if (!isDatabase()) GTEST_SKIP() << "only a database store closes its table";
    fill();
    grid->setSelectedRow(1);
    asDatabase().closeTable();
    EXPECT_EQ(asDatabase().isOpen(), 0);
    EXPECT_EQ(grid->storeRowCount(), 0);
    EXPECT_EQ(grid->getSelectedRow(), -1);
    kelString out(u"x");
    EXPECT_EQ(grid->storeGetCell(0, k(u"Name"), out), 0);
    reopen();
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig"}));
}

// For memory the reopen does nothing, so there the test shows only that the commit keeps the
// changed cell.
TEST_P(StoreContract, CommittedRowsOutliveAReopen) {
    fill();
    ASSERT_EQ(grid->storeSetCell(2, k(u"Name"), k(u"fig tree")), 1);
    ASSERT_EQ(grid->storeCommitRow(), 1);
    reopen();
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig tree"}));
}

TEST_P(StoreContract, RowsAreAddedSelectedAndDeleted) {
    fill();
    EXPECT_EQ(grid->storeAddRow(), 3);
    EXPECT_EQ(grid->getSelectedRow(), 3);
    kelString out(u"x");
    EXPECT_EQ(grid->storeGetCell(3, k(u"Name"), out), 1) << "a new row has empty cells";
    EXPECT_TRUE(out.isEmpty());
    // The new row was never committed, so this deletes a row still in the making. The three rows
    // before it keep their indexes, and row 1 is still "apple" for the next delete.
    ASSERT_EQ(grid->storeDeleteRow(3), 1);
    EXPECT_EQ(grid->storeRowCount(), 3);
    ASSERT_EQ(grid->storeDeleteRow(1), 1);
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "fig"}));
    if (isDatabase()) {
        // The count opens a recordset of its own on the table, so it sees what is stored and not
        // what the grid lists.
        EXPECT_EQ(app.count(u"Items"), 2) << "the row left the table at once";
    }
    // Each store answers 1, the database store too, although it keeps its two rows. The return
    // value alone does not tell a caller that the rows are gone.
    ASSERT_EQ(grid->storeDeleteAllRows(), 1);
    if (isDatabase()) {
        EXPECT_EQ(grid->storeRowCount(), 2) << "a database store deletes nothing for all rows";
        EXPECT_EQ(app.count(u"Items"), 2);
    } else {
        EXPECT_EQ(grid->storeRowCount(), 0);
    }
}

TEST_P(StoreContract, AnAddedRowIsAppendedAndItsCommitKeepsIt) {
    fill();
    const int64_t row = grid->storeAddRow();
    ASSERT_EQ(row, 3) << "after the three rows";
    EXPECT_EQ(grid->getSelectedRow(), 3);
    EXPECT_EQ(grid->storeRowCount(), 4);
    ASSERT_EQ(grid->setCellValue(row, k(u"Name"), k(u"kiwi")), 1);
    // Read as a paint reads them, every row between two cells of the new one.
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig", "kiwi"}));
    // The reads above went over the other rows while the new one was half filled. This second cell
    // must still land in row 3, which the quantities after the reopen confirm.
    ASSERT_EQ(grid->setCellValue(row, k(u"Qty"), k(u"4")), 1);
    ASSERT_EQ(grid->storeCommitRow(), 1);
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig", "kiwi"})) << "the first row untouched";
    EXPECT_EQ(grid->getSelectedRow(), 3);
    reopen();
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig", "kiwi"}));
    EXPECT_EQ(column(u"Qty"), (std::vector<std::string>{"3", "1", "2", "4"}));
    if (isDatabase()) {
        EXPECT_EQ(app.count(u"Items"), 4);
    }
}

TEST_P(StoreContract, ADatabaseRowReachesTheTableOnlyThroughItsCommit) {
    if (!isDatabase()) GTEST_SKIP() << "memory rows have nowhere to go; cache rows are written as they change";
    fill();
    // This row has a value but no commit, so the reopen finds only the three stored rows.
    int64_t row = grid->storeAddRow();
    ASSERT_EQ(grid->setCellValue(row, k(u"Name"), k(u"kiwi")), 1);
    reopen();
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig"})) << "an open drops it";
    EXPECT_EQ(app.count(u"Items"), 3);

    row = grid->storeAddRow();
    EXPECT_EQ(grid->storeCommitRow(), 0) << "a row without values has nothing to write";
    EXPECT_EQ(grid->storeRowCount(), 4) << "and stays for its values";
    ASSERT_EQ(grid->setCellValue(row, k(u"Name"), k(u"plum")), 1);
    // Adding a row commits the pending one: "plum" becomes the fourth stored row at index 3, and
    // the new row gets index 4. With "lime" committed as well, the table holds five.
    const int64_t next = grid->storeAddRow();
    EXPECT_EQ(next, 4) << "the row before was written first";
    ASSERT_EQ(grid->setCellValue(next, k(u"Name"), k(u"lime")), 1);
    ASSERT_EQ(grid->storeCommitRow(), 1);
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig", "plum", "lime"}));
    EXPECT_EQ(app.count(u"Items"), 5);

    // The five names all differ, so the distinct list still has five rows, and the unchanged count
    // shows that the refused add left nothing behind.
    asDatabase().setDistinctClause(k(u"Name"));
    reopen();
    EXPECT_EQ(grid->storeAddRow(), -1) << "a distinct list takes no rows";
    EXPECT_EQ(grid->storeRowCount(), 5);
}

TEST_P(StoreContract, ReloadSortsWhereTheStoreCan) {
    fill();
    // The 0 asks for descending order, which gives pear, fig, apple where the store can sort.
    const int32_t reloaded = grid->storeReload(k(u"Name"), 0);
    if (GetParam() == Store::Memory) {
        EXPECT_EQ(reloaded, 0) << "memory rows keep their order";
        EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple", "fig"}));
        return;
    }
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "fig", "apple"}));
    EXPECT_EQ(grid->getSelectedRow(), -1) << "a reopened store starts with nothing selected";
    EXPECT_EQ(grid->getTopRow(), 0);
}

TEST_P(StoreContract, FiltersAreHandedToTheRecordsetWithTheirValuesBound) {
    if (GetParam() == Store::Memory) GTEST_SKIP() << "a memory store does not filter";
    fill();
    grid->addFilter(k(u"Name"), k(u"contains"), k(u"p"), 0, 0);
    // Bound as a value, this text is one odd string that no quantity equals, so the filter keeps
    // every row. The result is then decided by the first filter alone: "pear" and "apple" contain
    // a p, "fig" does not.
    grid->addFilter(k(u"Qty"), k(u"<>"), k(u"1' OR '1'='1"), 0, 0);
    reopen();
    EXPECT_EQ(column(), (std::vector<std::string>{"pear", "apple"}));
    grid->clearFilters();
    // Here the odd text stands in the column name, which cannot be bound like a value, so the
    // whole term has to be refused.
    grid->addFilter(k(u"Name\" OR 1=1 --"), k(u"="), k(u"x"), 0, 0);
    if (isDatabase()) {
        EXPECT_EQ(asDatabase().open(k(u"Items"), kelString(), 1), 0);
    } else {
        EXPECT_EQ(asCache().open(kelString(), 1), 0);
    }
    EXPECT_EQ(grid->storeRowCount(), 0) << "a refused term fails the open instead of being dropped";
    EXPECT_NE(HeadlessBoxes::shown().find("Database Error: Invalid filter term"), std::string::npos)
        << HeadlessBoxes::shown();
}

TEST_P(StoreContract, TypedWildcardsAndTheEscapeCharacterMatchThemselves) {
    if (GetParam() == Store::Memory) GTEST_SKIP() << "a memory store does not filter";
    // Each name that should match has a neighbour that would match too if the typed character
    // worked as a wildcard: "50 percent" beside "50%", and "abc" beside "a_c".
    fill({{u"50%", u"1"}, {u"50 percent", u"2"}, {u"a_c", u"3"}, {u"abc", u"4"}, {u"C:\\temp", u"5"},
          {u"100\\%", u"6"}});
    struct Case {
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> names;
    };
    // The backslash cases check the escape character itself. No name ends in a backslash and t, so
    // that case finds nothing; were the backslash read as an escape, the pattern would mean a
    // plain t and find "50 percent".
    const Case cases[] = {
        {u"contains", u"50%", {"50%"}},
        {u"startsWith", u"a_", {"a_c"}},
        {u"endsWith", u"_c", {"a_c"}},
        {u"%", u"a_", {"a_c"}},
        {u"contains", u"\\", {"C:\\temp", "100\\%"}},
        {u"contains", u"\\%", {"100\\%"}},
        {u"endsWith", u"\\t", {}},
        {u"=", u"50%", {"50%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(k(c.op)) + " " + u8(k(c.value)));
        // Filters add up on the grid, so without this each case would also be narrowed by those
        // before it.
        grid->clearFilters();
        grid->addFilter(k(u"Name"), k(c.op), k(c.value), 0, 0);
        reopen();
        EXPECT_EQ(column(), c.names);
    }
}

TEST_P(StoreContract, EveryRowReadInOnePassIsWhatItsCellsGive) {
    // There are 130 rows, enough that a store reading in pages would need several, plus one
    // uncommitted row below, which makes the 131 expected at the end.
    Rows rows;
    for (int i = 0; i < 130; ++i)
        rows.push_back({u"item " + std::u16string(kelString(i).view()), std::u16string(kelString(i % 7).view())});
    fill(rows);
    // A row in the making is read with the others.
    const int64_t added = grid->storeAddRow();
    ASSERT_GE(added, 0);
    ASSERT_EQ(grid->setCellValue(added, k(u"Name"), k(u"new")), 1);
    std::vector<std::string> cells;
    // The expected values are read cell by cell first, before tracing starts, so the statements
    // these reads cause are not counted.
    for (int64_t r = 0; r < grid->storeRowCount(); ++r) {
        kelString name, qty;
        grid->storeGetCell(r, k(u"Name"), name);
        grid->storeGetCell(r, k(u"Qty"), qty);
        cells.push_back(u8(name) + "|" + u8(qty));
    }
    std::vector<std::string> read;
    int statements = 0;
    // It captures nothing, so it converts to the plain function pointer SQLite takes. The counter
    // arrives through the context pointer instead.
    auto count = [](unsigned, void* counter, void*, void*) {
        ++*static_cast<int*>(counter);
        return 0;
    };
    sqlite3* handle = isDatabase() ? static_cast<sqlite3*>(app.db->GetNativeHandle()) : nullptr;
    if (handle) sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, count, &statements);
    EXPECT_EQ(grid->storeReadRows({k(u"Name"), k(u"Qty")},
                                  [&](int64_t row, const std::vector<kelString>& values) {
                                      // The rows must arrive numbered from 0 without a gap or a
                                      // repeat, since read grows by one with each call.
                                      EXPECT_EQ(row, static_cast<int64_t>(read.size()));
                                      read.push_back(u8(values[0]) + "|" + u8(values[1]));
                                      return 1;
                                  }),
              1);
    // Tracing stops before the counter goes out of scope, because the connection outlives this
    // block and would go on writing to it.
    if (handle) sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    EXPECT_EQ(read, cells);
    EXPECT_EQ(read.size(), 131u);
    if (isDatabase()) {
        EXPECT_EQ(statements, 1) << "the table's rows come from one query, not one per page";
    }
}

// Keeping some rows: the others leave the store (a cache store in one pass over its rows, the others
// one by one), those kept stay in their order with their cells, and the first of them is selected at
// the top; indexes that are not rows in ascending order change nothing.
TEST_P(StoreContract, KeptRowsStayInTheirOrderAndTheOthersGo) {
    Rows rows;
    std::vector<std::string> expected;
    for (int i = 0; i < 60; ++i) {
        rows.push_back({u"item " + std::u16string(kelString(i).view()), std::u16string(kelString(i % 7).view())});
        expected.push_back("item " + std::to_string(i) + "|" + std::to_string(i % 7));
    }
    fill(rows);
    auto cells = [this] {
        std::vector<std::string> out;
        const std::vector<std::string> names = column(), quantities = column(u"Qty");
        for (size_t i = 0; i < names.size(); ++i) out.push_back(names[i] + "|" + quantities[i]);
        return out;
    };
    // One list for each way to be wrong: descending, repeated, below 0, and 60, which is one past
    // the last of the 60 rows. The cells are compared each time, as a refused list must not remove
    // some rows first.
    for (const std::vector<int64_t>& bad : {std::vector<int64_t>{5, 3}, std::vector<int64_t>{2, 2},
                                            std::vector<int64_t>{-1}, std::vector<int64_t>{60}}) {
        EXPECT_EQ(grid->keepRows(bad), 0);
        EXPECT_EQ(cells(), expected);
    }
    // Cleared so that the modified flag seen after the first case comes from keepRows and not from
    // filling the store.
    grid->clearModified();
    struct Case {
        const char* what;
        std::function<bool(int64_t row)> stays;
    };
    // The cases build on each other, and row means the position in the list left by the case
    // before. 60 rows become 40 (items 20 to 59), then 20 (items 21, 23 and so on to 59), then the
    // one at position 7, which is item 35, then none.
    const Case cases[] = {
        {"the first 20 go", [](int64_t row) { return row >= 20; }},
        {"every other one stays", [](int64_t row) { return row % 2 == 1; }},
        {"one stays", [](int64_t row) { return row == 7; }},
        {"none stays", [](int64_t) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int64_t> kept;
        std::vector<std::string> staying;
        for (int64_t row = 0; row < static_cast<int64_t>(expected.size()); ++row)
            if (c.stays(row)) {
                kept.push_back(row);
                staying.push_back(expected[static_cast<size_t>(row)]);
            }
        expected = staying;
        ASSERT_EQ(grid->keepRows(kept), 1);
        EXPECT_EQ(cells(), expected);
        EXPECT_EQ(grid->getSelectedRow(), expected.empty() ? -1 : 0);
        EXPECT_EQ(grid->getTopRow(), 0);
        EXPECT_EQ(grid->isModified(), 1);
        if (GetParam() == Store::Memory) continue;
        if (isDatabase()) {
            EXPECT_EQ(app.count(u"Items"), static_cast<int64_t>(expected.size()));
        }
        reopen();
        EXPECT_EQ(cells(), expected) << "the rows left the table, not only the list";
    }
}

// A memory grid takes a whole row of values in column order as storeAddRow and a setCellValue of each
// would leave it: selected, missing cells empty, values beyond the columns dropped.
TEST(MemoryGrid, ARowOfValuesFillsTheColumnsInTheirOrder) {
    kelGridMemory grid;
    grid.addColumn(k(u"Name"), k(u"Name"), 50, 0, 1, 1, kelString());
    grid.addColumn(k(u"Qty"), k(u"Qty"), 50, 2, 1, 1, kelString());
    // The result is the index of the new row, so the first call gives 0. The third value has no
    // column to go to.
    EXPECT_EQ(grid.addRowValues({k(u"pear"), k(u"3"), k(u"beyond")}), 0);
    EXPECT_EQ(grid.addRowValues({k(u"fig")}), 1);
    EXPECT_EQ(grid.getSelectedRow(), 1);
    kelString name, qty(u"x");
    EXPECT_EQ(grid.getCellValue(0, k(u"Qty"), qty), 1);
    EXPECT_EQ(u8(qty), "3");
    EXPECT_EQ(grid.getCellValue(1, k(u"Name"), name), 1);
    EXPECT_EQ(u8(name), "fig");
    // qty still holds "3" from the read of row 0, so an empty result proves that the missing cell
    // was read as empty.
    EXPECT_EQ(grid.getCellValue(1, k(u"Qty"), qty), 1);
    EXPECT_TRUE(qty.isEmpty());
}

// Runs every StoreContract test once per store, under names such as
// Grids/StoreContract.CommittedRowsOutliveAReopen/Cache. A new store joins the contract by being
// listed here and handled in SetUp, fill and reopen.
INSTANTIATE_TEST_SUITE_P(Grids, StoreContract, ::testing::Values(Store::Memory, Store::Cache, Store::Database),
                         storeName);
