// The local cache database on a real SQLite connection and real row files: tables and their audit
// columns, privacy between instances, the SQL it builds (names checked, values bound), and the
// recordsets with their row file, 30-row window and compaction after deletes, one row or many at once.
#include "gui/grids/kelDatabaseCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/kelDateTime.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;

namespace {

kelString k(const char16_t* text) { return kelString(text); }
std::string u8(const kelString& text) { return text.toUtf8(); }

// Gives each test a new cache in its own temporary home under a stopped clock. The helpers go
// through the public recordset calls, except rowFileKeys, which reads the row file's bytes to
// check what is really on disk.
class CacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the clock standing still, keys and audit values can be compared exactly, and the
        // keys of rows inserted in one test differ just in the counter at their end.
        kelClockReading moment;
        moment.year = 2025;
        moment.month = 3;
        moment.day = 7;
        moment.hour = 9;
        moment.minute = 5;
        moment.second = 4;
        moment.millisecond = 321;
        setClockOverride(moment);
        cache = std::make_unique<kelDatabaseCache>();
        ASSERT_EQ(cache->IsOpen(), 1);
    }
    void TearDown() override {
        // The cache is closed while the fixed clock and the temporary home still exist.
        cache.reset();
        clearClockOverride();
    }

    // A table "Lines" with the columns Name and Note, and rows inserted through a recordset.
    void makeLines(const std::vector<std::pair<std::u16string, std::u16string>>& rows) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with whatever
        // rows were inserted until then.
        ASSERT_EQ(cache->CreateTable(k(u"Lines")), 1);
        ASSERT_EQ(cache->AddColumn(k(u"Lines"), k(u"Name"), k(u"varchar"), 80, 100), 1);
        ASSERT_EQ(cache->AddColumn(k(u"Lines"), k(u"Note"), k(u"varchar"), 80, 100), 1);
        int32_t h = 0;
        ASSERT_EQ(cache->RecordsetNew(h), 1);
        ASSERT_EQ(cache->RecordsetOpen(h, k(u"Lines"), kelString(), 1), 1);
        for (const auto& [name, note] : rows) {
            // The order matters: adding moves the position to the new row, the values go to the
            // row at the position, and the update inserts it. An empty note is not set at all.
            ASSERT_EQ(cache->RecordsetAddNew(h), 1);
            ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Name"), kelString(name)), 1);
            if (!note.empty()) {
                ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Note"), kelString(note)), 1);
            }
            kelString key;
            ASSERT_EQ(cache->RecordsetUpdate(h, key), 1);
        }
        cache->RecordsetClose(h);
    }
    // EXPECT is used because gtest's ASSERT macros cannot return from a function that has a
    // result. The caller gets an open handle and closes it if the test needs the changes written
    // or the row file gone.
    int32_t openLines(const kelString& orderBy = kelString(u"Name"),
                      std::vector<RecordsetFilter> filters = {}) {
        int32_t h = 0;
        EXPECT_EQ(cache->RecordsetNew(h), 1);
        // Filters have to be added before the open, since opening runs the query.
        for (const auto& f : filters) {
            EXPECT_EQ(cache->RecordsetAddFilterColumn(h, f.column, f.op, f.value, 0, 0), 1);
        }
        EXPECT_EQ(cache->RecordsetOpen(h, k(u"Lines"), orderBy, 1), 1);
        return h;
    }
    std::string valueAt(int32_t h, int64_t row, const char16_t* column = u"Name") {
        kelString v;
        if (!cache->RecordsetMoveTo(h, row) || !cache->RecordsetGetValue(h, kelString(column), v)) return "<none>";
        return u8(v);
    }
    // Reads front to back and so leaves the position on the last row; a test that cares about the
    // position has to read it before, or move again after.
    std::vector<std::string> names(int32_t h) {
        int64_t count = 0;
        cache->RecordsetGetRowCount(h, count);
        std::vector<std::string> out;
        for (int64_t r = 0; r < count; ++r) out.push_back(valueAt(h, r));
        return out;
    }
    // Two digits keep the order by name equal to the order by number, for n up to 100: row 7 is
    // "r07" and row 44 is "r44".
    static std::vector<std::pair<std::u16string, std::u16string>> numbered(int n) {
        std::vector<std::pair<std::u16string, std::u16string>> rows;
        for (int i = 0; i < n; ++i) {
            char16_t name[8] = {u'r', char16_t(u'0' + i / 10), char16_t(u'0' + i % 10), 0};
            rows.push_back({name, {}});
        }
        return rows;
    }
    // The keys in the recordset's row file, record by record.
    std::vector<std::string> rowFileKeys(int32_t h, int64_t records) {
        // Opens the file by its path, apart from the cache's own handle, so the result is what the
        // cache has written out.
        std::ifstream in(u8(cache->FindRecordset(h)->rowFilePath), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::string> keys;
        // A record takes 128 bytes, and one that the file holds only in part is not read, so a
        // file that is too short gives fewer keys than asked for.
        for (int64_t r = 0; r < records && (r + 1) * 128 <= static_cast<int64_t>(bytes.size()); ++r) {
            std::string key;
            // The key starts at byte 24 of its record with two bytes per character, at most 50
            // characters, ended by a zero. The first byte of each pair is enough for keys of plain
            // digits. For record 2 the key begins at 2 * 128 + 24 = 280.
            for (int i = 24; i < 124; i += 2) {
                const char c = bytes[r * 128 + i];
                if (c == 0) break;
                key += c;
            }
            keys.push_back(key);
        }
        return keys;
    }

    // Declared before the cache, so the folder is there before the cache is made and is removed
    // after it.
    corvanta::test::TempHome home;
    std::unique_ptr<kelDatabaseCache> cache;
};

} // namespace

TEST_F(CacheTest, InsertedRowGetsItsKeyAndAuditColumnsFromTheCache) {
    makeLines({{u"Ring", u"gold"}});
    kelString createdDate, lastDate, location, active, key, time, stamp;
    // The values start empty and are filled in by column name; the pairs keep their order, so they
    // can be compared by index with the expected list.
    ColumnValueList pairs{{k(u"Name"), {}}, {k(u"Note"), {}}, {k(u"locationid"), {}}, {k(u"isactive"), {}},
                          {k(u"CreatedDate"), {}}, {k(u"lastupdatedate"), {}}, {k(u"lastupdatetime"), {}},
                          {k(u"updatedatetime"), {}}, {k(u"keluid"), {}}};
    CacheStatement statement;
    // makeLines does not hand out the key, so it is read back from the table with plain SQL.
    ASSERT_EQ(cache->Prepare(statement, k(u"SELECT keluid FROM Lines")), 1);
    ASSERT_EQ(statement.step(), 1);
    key = statement.getText(0);
    ASSERT_EQ(cache->LoadRowValues(k(u"Lines"), key, pairs), 1);
    EXPECT_EQ(u8(key), "20250307090504321" "1"); // date, time with milliseconds, the insert counter
    // Just the first two values were set by the test. The rest come from the insert itself:
    // location 1, active Y, and the date and time split or joined from the fixed clock.
    const std::vector<std::string> expected{"Ring",     "gold",      "1",         "Y",
                                            "20250307", "20250307",  "090504321", "20250307090504321",
                                            u8(key)};
    for (size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(u8(pairs[i].value), expected[i]) << u8(pairs[i].column);
}

TEST_F(CacheTest, TablesLiveOnlyInTheirInstance) {
    ASSERT_EQ(cache->CreateTable(k(u"Mine")), 1);
    // A new table already has keluid and six audit columns before any column is added; the column
    // counts in the later tests build on these seven.
    EXPECT_EQ(cache->GetTableColumns(k(u"Mine")).size(), 7u);
    {
        // Lives at the same time as the fixture's cache, so a shared database would show here as a
        // visible table or a failed create.
        kelDatabaseCache other;
        EXPECT_TRUE(other.GetTableColumns(k(u"Mine")).empty());
        ASSERT_EQ(other.CreateTable(k(u"Mine")), 1) << "another instance never locks or sees this one's table";
    }
    EXPECT_EQ(cache->CreateTable(k(u"Mine")), 0) << "already exists fails like any other error";
    kelString error;
    cache->GetLastError(error);
    EXPECT_NE(u8(error).find("already exists"), std::string::npos) << u8(error);
    // The new instance is built before the old one is destroyed, so for a moment both exist.
    cache = std::make_unique<kelDatabaseCache>();
    EXPECT_TRUE(cache->GetTableColumns(k(u"Mine")).empty()) << "nothing outlives the instance";
    EXPECT_TRUE(cache->GetTableColumns(k(u"Nowhere")).empty());
    // Its temporary folder (for the row files) is private to the user.
    struct stat st {};
    ASSERT_EQ(::stat(u8(cache->getTempFolder()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(CacheTest, ColumnsTheirTypesAndSizes) {
    ASSERT_EQ(cache->CreateTable(k(u"T")), 1);
    struct Case {
        const char16_t* column;
        const char16_t* type;
        int32_t size;
        int32_t result;
    } cases[] = {
        {u"Amount", u"Decimal", 0, 1}, {u"Name", u"VARCHAR", 100, 1}, {u"Zero", u"varchar", 0, 0},
        {u"Count", u"int", 10, 0},     {u"Bad name", u"varchar", 10, 0},
    };
    // A decimal needs no size, a varchar needs one above zero, and int is not among the accepted
    // types. A refused column leaves the table unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(cache->AddColumn(k(u"T"), k(c.column), k(c.type), 80, c.size), c.result) << u8(k(c.column));
    }
    const auto columns = cache->GetTableColumns(k(u"T"));
    // Seven built-in columns plus the two accepted ones, in the order they were added: Amount at
    // index 7 and Name at 8.
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_EQ(u8(columns[7].name), "Amount");
    EXPECT_EQ(u8(columns[7].typeName), "decimal(30,2)");
    EXPECT_EQ(columns[7].numeric, 1);
    EXPECT_EQ(columns[8].size, 100);
    EXPECT_EQ(columns[0].size, 40);

    CacheStatement statement;
    // SQLite keeps a table's CREATE text in sqlite_master; ParseColumnSize finds a column's
    // declared size in that text.
    ASSERT_EQ(cache->Prepare(statement, k(u"SELECT sql FROM sqlite_master WHERE name = 'T'")), 1);
    ASSERT_EQ(statement.step(), 1);
    const kelString createText = statement.getText(0);
    struct SizeCase {
        const char16_t* column;
        int32_t result;
        int32_t size;
    } sizes[] = {{u"keluid", 1, 40}, {u"updatedatetime", 1, 17}, {u"Name", 1, 100}, {u"Missing", 0, 100}};
    for (const SizeCase& c : sizes) {
        // The odd start value shows that the size is written in each case: a missing column
        // returns 0 and still sets the size to 100.
        int32_t size = -5;
        EXPECT_EQ(kelDatabaseCache::ParseColumnSize(createText, k(c.column), size), c.result) << u8(k(c.column));
        EXPECT_EQ(size, c.size) << u8(k(c.column));
    }
    // The column list is split at commas and its names are checked; an empty list or one carrying
    // further SQL creates nothing, and the count of nine columns shows that the DROP did not run.
    EXPECT_EQ(cache->CreateIndex(k(u"T"), k(u"Name,Amount"), 0), 1);
    EXPECT_EQ(cache->CreateIndex(k(u"T"), kelString(), 0), 0);
    EXPECT_EQ(cache->CreateIndex(k(u"T"), k(u"Name); DROP TABLE T; --"), 0), 0);
    EXPECT_EQ(cache->GetTableColumns(k(u"T")).size(), 9u);
}

TEST_F(CacheTest, FilterTermsMatchValuesAndNeverReadThemAsSql) {
    makeLines({{u"Apple", u"x"}, {u"apricot", {}}, {u"Banana", u"y"}, {u"O'Brien", u"q"}, {u"Grape", u"x"}});
    // Plain SQL goes around the recordset, so this row's Note is NULL. In SQL a comparison with
    // NULL is not true, so a bare "Note <> 'x'" would lose Cherry, and the filter has to let such
    // rows through.
    ASSERT_EQ(cache->Execute(k(u"INSERT INTO Lines(keluid, Name) VALUES('k-null', 'Cherry')")), 1);
    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> rows; // by name, in name order
    } cases[] = {
        {u"Name", u"=", u"Banana", {"Banana"}},
        {u"Name", u"%", u"Ap", {"Apple", "apricot"}}, // SQLite's LIKE ignores the case of A-Z
        {u"Name", u"startsWith", u"Ap", {"Apple", "apricot"}},
        {u"Name", u"contains", u"an", {"Banana"}},
        {u"Name", u"endsWith", u"e", {"Apple", "Grape"}},
        {u"Note", u"<>", u"x", {"Banana", "Cherry", "O'Brien", "apricot"}}, // Cherry has no note at all
        {u"Name", u"=", u"O'Brien", {"O'Brien"}},
        {u"Name", u"=", u"x' OR '1'='1", {}},
        {u"Name", u">=", u"B", {"Banana", "Cherry", "Grape", "O'Brien", "apricot"}},
    };
    // Ordering and ">=" compare by character code, unlike LIKE: "a" comes after every capital, so
    // apricot sorts last and counts as greater than "B", while Apple does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(k(c.op)) + " " + u8(k(c.value)));
        // The filters belong to one handle, so each case opens its own recordset and starts
        // without the terms of the case before.
        const int32_t h = openLines(k(u"Name"), {RecordsetFilter(k(c.column), k(c.op), k(c.value), 0, 0)});
        EXPECT_EQ(names(h), c.rows);
        cache->RecordsetClose(h);
    }
    // A name or an operator off the fixed list is refused before any SQL is built.
    int32_t h = 0;
    ASSERT_EQ(cache->RecordsetNew(h), 1);
    // The operator cannot be bound like a value, as it becomes part of the SQL text; that is why
    // it has to match a fixed list.
    EXPECT_EQ(cache->RecordsetAddFilterColumn(h, k(u"Name"), k(u"= 1 OR 1 ="), k(u"x")), 0);
    EXPECT_EQ(cache->RecordsetAddFilterColumn(h, k(u"Name\" OR \"1"), k(u"="), k(u"x")), 0);
    SqlStatement out;
    // BuildFilterClause checks the column name itself, so a filter that did not come through
    // RecordsetAddFilterColumn is refused as well.
    EXPECT_EQ(kelDatabaseCache::BuildFilterClause(k(u"Lines"), {RecordsetFilter(k(u"a b"), k(u"="), k(u"x"), 0, 0)},
                                                  out),
              0);
    // The sort column also goes into the SQL text and gets the same name check.
    EXPECT_EQ(cache->RecordsetOpen(h, k(u"Lines"), k(u"Name; DROP TABLE Lines"), 1), 0);
    EXPECT_EQ(cache->GetTableColumns(k(u"Lines")).size(), 9u);
}

TEST_F(CacheTest, OpeningAMissingTableLeavesNoRowFileAndMayBeTriedAgain) {
    int32_t h = 0;
    ASSERT_EQ(cache->RecordsetNew(h), 1);
    EXPECT_EQ(cache->RecordsetOpen(h, k(u"Missing"), kelString(), 1), 0);
    for (const auto& entry : fs::directory_iterator(u8(cache->getTempFolder())))
        ADD_FAILURE() << "left behind: " << entry.path();
    // The start value shows that a failing call leaves the caller's variable alone.
    int64_t count = 7;
    EXPECT_EQ(cache->RecordsetGetRowCount(h, count), 0);
    EXPECT_EQ(count, 7);
    ASSERT_EQ(cache->CreateTable(k(u"Missing")), 1);
    // The failed open left the handle usable, so the same one opens once the table exists.
    EXPECT_EQ(cache->RecordsetOpen(h, k(u"Missing"), kelString(), 1), 1);
    EXPECT_EQ(cache->RecordsetGetRowCount(h, count), 1);
    EXPECT_EQ(count, 0);
    int64_t position = 9;
    EXPECT_EQ(cache->RecordsetGetPosition(h, position), 1);
    // An empty recordset reports position 0 right after opening although there is no row 0, so the
    // position alone does not prove that a row exists; the move to 0 below fails.
    EXPECT_EQ(position, 0);
    EXPECT_EQ(cache->RecordsetMoveTo(h, 0), 0);
    EXPECT_EQ(cache->RecordsetOpen(h, k(u"Missing"), kelString(), 1), 0) << "opened twice";
    // The path is copied because it is needed after closing, when the recordset that holds it is
    // gone.
    const std::string file = u8(cache->FindRecordset(h)->rowFilePath);
    EXPECT_EQ(fs::path(file).filename().string().rfind("kel", 0), 0u) << file;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(cache->RecordsetClose(h), 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(cache->RecordsetClose(h), 0);
}

TEST_F(CacheTest, NewRowIsInsertedOnceAndKeyColumnIsRefused) {
    makeLines({{u"a", {}}, {u"b", {}}, {u"c", {}}});
    const int32_t h = openLines();
    int64_t position = 0;
    cache->RecordsetGetPosition(h, position);
    EXPECT_EQ(position, 2) << "after opening the position is the last row";
    // The new row goes after the three existing ones, so its position is the old row count, 3.
    ASSERT_EQ(cache->RecordsetAddNew(h), 1);
    cache->RecordsetGetPosition(h, position);
    EXPECT_EQ(position, 3);
    // The cache assigns the key itself, so a caller may not set it. Neither refused call disturbs
    // the pending row, which is then filled in normally.
    EXPECT_EQ(cache->RecordsetSetValue(h, k(u"keluid"), k(u"mine")), 0);
    EXPECT_EQ(cache->RecordsetSetValue(h, k(u"Missing"), k(u"x")), 0);
    ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Name"), k(u"d")), 1);
    ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Note"), k(u"it's new")), 1);
    kelString key;
    ASSERT_EQ(cache->RecordsetUpdate(h, key), 1);
    // 17 digits of date and time plus one digit of the insert counter, as this is the fourth
    // insert.
    EXPECT_EQ(key.length(), 18);
    // The update still succeeds when there is nothing to write; the empty key is what tells the
    // caller that no row was written.
    ASSERT_EQ(cache->RecordsetUpdate(h, key), 1);
    EXPECT_TRUE(key.isEmpty()) << "a row that did not change is not written";
    cache->RecordsetClose(h);
    // Opening again runs a new query, so the names come from the table and not from the first
    // recordset's window.
    const int32_t again = openLines();
    EXPECT_EQ(names(again), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(valueAt(again, 3, u"Note"), "it's new");
}

TEST_F(CacheTest, WindowKeepsThirtyNeighbouringRowsAndJumpsToAFarRow) {
    makeLines(numbered(45));
    const int32_t h = openLines();
    // Each step adds the next row at the back, and from the 31st row on drops one at the front.
    // After row 40 the window holds rows 11 to 40.
    for (int64_t r = 0; r <= 40; ++r) ASSERT_EQ(valueAt(h, r), u8(kelString(numbered(45)[r].first)));
    const CacheRecordset* state = cache->FindRecordset(h);
    EXPECT_EQ(state->windowFirst, 11);
    EXPECT_EQ(state->window.size(), 30u);
    // Row 5 does not adjoin rows 11 to 40, so the window is emptied and starts again with that
    // single row.
    EXPECT_EQ(valueAt(h, 5), "r05");
    EXPECT_EQ(state->windowFirst, 5);
    EXPECT_EQ(state->window.size(), 1u);
    // Row 4 lies directly before the window, so it is added at the front and row 5 stays.
    EXPECT_EQ(valueAt(h, 4), "r04");
    EXPECT_EQ(state->windowFirst, 4);
    EXPECT_EQ(state->window.size(), 2u);
}

TEST_F(CacheTest, ChangedRowsAreWrittenBeforeTheyLeaveTheWindow) {
    makeLines(numbered(45));
    const int32_t h = openLines();
    ASSERT_EQ(cache->RecordsetMoveTo(h, 2), 1);
    // The trailing space tells the two sources apart: the window gives the value back as set,
    // while the table gives it back without the space.
    ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Note"), k(u"edited ")), 1);
    EXPECT_EQ(valueAt(h, 2, u"Note"), "edited ") << "a value set is read back as it was set";
    EXPECT_EQ(valueAt(h, 44), "r44"); // a far row: the window starts again there
    EXPECT_EQ(valueAt(h, 2, u"Note"), "edited");
    // The window started again at row 2 on the read above; reading on to row 40 leaves rows 11 to
    // 40 in it.
    for (int64_t r = 3; r <= 40; ++r) valueAt(h, r); // slides row 2 out at the front
    ASSERT_EQ(cache->RecordsetMoveTo(h, 40), 1);
    ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Note"), k(u"late")), 1);
    // No update is called for row 40 here, so its note reaches the table through the close alone.
    cache->RecordsetClose(h);
    const int32_t again = openLines();
    EXPECT_EQ(valueAt(again, 40, u"Note"), "late") << "closing writes the changed rows";
    ASSERT_EQ(cache->RecordsetMoveTo(again, 7), 1);
    // Row 7 is r07. Renamed to zz it comes first in descending order, but only if the pending
    // change is written before the query runs again.
    ASSERT_EQ(cache->RecordsetSetValue(again, k(u"Name"), k(u"zz")), 1);
    ASSERT_EQ(cache->RecordsetSetSortOrder(again, k(u"Name"), 0), 1);
    EXPECT_EQ(valueAt(again, 0), "zz") << "sorting writes first and runs the query in the new order";
    EXPECT_EQ(valueAt(again, 1), "r44");
    EXPECT_EQ(cache->RecordsetSetSortOrder(again, k(u"Nothing"), 0), 0);
}

TEST_F(CacheTest, DeletingCompactsTheRowFile) {
    makeLines(numbered(10));
    const int32_t h = openLines();
    // Taken before the delete, so the row file can be checked record by record: the keys after
    // record 3 have to move up by one in unchanged order.
    const std::vector<std::string> before = rowFileKeys(h, 10);
    ASSERT_EQ(valueAt(h, 3), "r03");
    ASSERT_EQ(cache->RecordsetDeleteCurrent(h), 1);
    int64_t count = 0;
    cache->RecordsetGetRowCount(h, count);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(valueAt(h, 3), "r04");
    std::vector<std::string> expected = before;
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(rowFileKeys(h, 9), expected);
    ASSERT_EQ(cache->RecordsetMoveTo(h, 8), 1);
    // Row 8 is the last of the nine left, r09. No row moves into its place, so the position stays
    // at 8, which now equals the row count.
    ASSERT_EQ(cache->RecordsetDeleteCurrent(h), 1);
    int64_t position = 0;
    cache->RecordsetGetPosition(h, position);
    EXPECT_EQ(position, 8) << "one past the end after the last row went";
    cache->RecordsetClose(h);
    const int32_t again = openLines();
    EXPECT_EQ(names(again), (std::vector<std::string>{"r00", "r01", "r02", "r04", "r05", "r06", "r07", "r08"}));

    ASSERT_EQ(cache->RecordsetDeleteAll(again), 1);
    cache->RecordsetGetPosition(again, position);
    // Deleting everything sets the position to -1, unlike opening an empty table, which gives 0.
    EXPECT_EQ(position, -1);
    // A recordset that was emptied still takes new rows. This one gets no value, so closing does
    // not insert it and the table stays empty.
    ASSERT_EQ(cache->RecordsetAddNew(again), 1);
    EXPECT_EQ(valueAt(again, 0), "");
    cache->RecordsetClose(again);
    const int32_t empty = openLines();
    EXPECT_TRUE(names(empty).empty());
}

TEST_F(CacheTest, RowWithABlankKeyIsInsertedOnceChanged) {
    makeLines({{u"kept", {}}});
    // A key of spaces counts as no key. The row is still part of the query's result, but its
    // values cannot be loaded by key.
    ASSERT_EQ(cache->Execute(k(u"INSERT INTO Lines(keluid, Name) VALUES('  ', 'blank')")), 1);
    const int32_t h = openLines();
    EXPECT_EQ(names(h), (std::vector<std::string>{"", "kept"})) << "a row without a key reads empty";
    ASSERT_EQ(cache->RecordsetMoveTo(h, 0), 1);
    // Setting a value makes the keyless row count as new, so the update inserts a row with a fresh
    // key and leaves the stored one as it was; hence three rows at the end.
    ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Name"), k(u"given")), 1);
    kelString key;
    ASSERT_EQ(cache->RecordsetUpdate(h, key), 1);
    EXPECT_FALSE(key.isEmpty());
    cache->RecordsetClose(h);
    const int32_t again = openLines();
    EXPECT_EQ(names(again), (std::vector<std::string>{"", "given", "kept"}));
}

namespace {

// Rows "r0000" ... of more rows than the keeping pass reads at once (256), so that rows stay and go
// across its chunks.
constexpr int keptTestRows = 600;

// Zero padding keeps name order equal to number order up to 9999, so row i of a recordset sorted
// by name is fourDigitName(i).
std::string fourDigitName(int i) {
    char name[8];
    std::snprintf(name, sizeof name, "r%04d", i);
    return name;
}

std::vector<std::pair<std::u16string, std::u16string>> fourDigitLines() {
    std::vector<std::pair<std::u16string, std::u16string>> rows;
    for (int i = 0; i < keptTestRows; ++i)
        rows.push_back({std::u16string(kelString::fromUtf8(fourDigitName(i)).view()), {}});
    return rows;
}

} // namespace

TEST_F(CacheTest, KeepingRowsDropsTheOthersFromTableAndRowFileInOrder) {
    makeLines(fourDigitLines());
    const int32_t h = openLines();
    // expected and keys mirror the recordset from here on; each case filters both in the same way
    // before the real rows are compared with them.
    std::vector<std::string> expected = names(h);
    std::vector<std::string> keys = rowFileKeys(h, keptTestRows);
    // An edit not yet written stays with its row.
    ASSERT_EQ(cache->RecordsetMoveTo(h, 400), 1);
    ASSERT_EQ(cache->RecordsetSetValue(h, k(u"Note"), k(u"edited")), 1);

    // Each case keeps some of the rows the case before it left.
    struct Case {
        const char* what;
        std::function<bool(int64_t row, int64_t count)> stays;
        // Where the edited row is afterwards, -1 when it is gone.
        int64_t editedRow;
    };
    // The edited row starts at 400. Dropping 250 rows before it makes it 150, and keeping every
    // third of the 350 left makes it 150 / 3 = 50. 117 rows then remain, so the case that keeps
    // row 116 alone drops it.
    const Case cases[] = {
        {"the first 250 go, as after a stopped import", [](int64_t row, int64_t) { return row >= 250; }, 150},
        {"every third stays", [](int64_t row, int64_t) { return row % 3 == 0; }, 50},
        {"all stay", [](int64_t, int64_t) { return true; }, 50},
        {"only the last stays", [](int64_t row, int64_t count) { return row == count - 1; }, -1},
        {"none stays", [](int64_t, int64_t) { return false; }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int64_t> kept;
        // Taken before expected is replaced, to tell below whether this case removed anything.
        const int64_t rowsBefore = static_cast<int64_t>(expected.size());
        std::vector<std::string> stayingNames, stayingKeys;
        for (int64_t row = 0; row < static_cast<int64_t>(expected.size()); ++row) {
            if (!c.stays(row, static_cast<int64_t>(expected.size()))) continue;
            kept.push_back(row);
            stayingNames.push_back(expected[static_cast<size_t>(row)]);
            stayingKeys.push_back(keys[static_cast<size_t>(row)]);
        }
        expected = stayingNames;
        keys = stayingKeys;
        // The list names the rows that stay, by their current index and in ascending order, not
        // the rows to delete.
        ASSERT_EQ(cache->RecordsetKeepRows(h, kept), 1);
        if (kept.size() < static_cast<size_t>(rowsBefore)) {
            // The position is read before names(h), which would move it.
            int64_t position = 0;
            cache->RecordsetGetPosition(h, position);
            EXPECT_EQ(position, expected.empty() ? -1 : 0) << "the first row left, once rows went";
        }
        EXPECT_EQ(names(h), expected);
        EXPECT_EQ(rowFileKeys(h, static_cast<int64_t>(keys.size())), keys);
        // The rows that went left the table too.
        const int32_t again = openLines();
        EXPECT_EQ(names(again), expected);
        cache->RecordsetClose(again);
        if (c.editedRow >= 0) {
            EXPECT_EQ(valueAt(h, c.editedRow, u"Note"), "edited");
        }
    }
}

TEST_F(CacheTest, KeepingRowsIsRefusedWholeForBadIndexesOrARowThatCannotGo) {
    makeLines(fourDigitLines());
    const int32_t h = openLines();
    const std::vector<std::string> all = names(h);
    const std::vector<std::string> keys = rowFileKeys(h, keptTestRows);
    // In turn: descending, repeated, negative, and one past the last row, 599. The list is checked
    // before anything is changed, so rows and file stay as they were.
    for (const std::vector<int64_t>& bad :
         {std::vector<int64_t>{3, 2}, std::vector<int64_t>{4, 4}, std::vector<int64_t>{-1},
          std::vector<int64_t>{keptTestRows}}) {
        EXPECT_EQ(cache->RecordsetKeepRows(h, bad), 0);
        int64_t count = 0;
        cache->RecordsetGetRowCount(h, count);
        EXPECT_EQ(count, keptTestRows);
        EXPECT_EQ(rowFileKeys(h, keptTestRows), keys);
    }
    // Every other row stays, but row 301 (in the second chunk read, after the first chunk's rows were
    // already packed) refuses to go: nothing goes, and the row file is whole again.
    ASSERT_EQ(cache->Execute(k(u"CREATE TRIGGER held BEFORE DELETE ON Lines WHEN old.Name = 'r0301' BEGIN "
                               u"SELECT RAISE(ABORT, 'held'); END")),
              1);
    std::vector<int64_t> evens;
    for (int64_t row = 0; row < keptTestRows; row += 2) evens.push_back(row);
    // The odd rows 1 to 299 are deleted before row 301 fails, so both the table and the already
    // packed records have to be put back.
    EXPECT_EQ(cache->RecordsetKeepRows(h, evens), 0);
    kelString error;
    cache->GetLastError(error);
    EXPECT_EQ(u8(error), "held");
    // The same handle still works after the refusal and reads its 600 rows in the old order.
    EXPECT_EQ(names(h), all);
    EXPECT_EQ(rowFileKeys(h, keptTestRows), keys);
    const int32_t again = openLines();
    EXPECT_EQ(names(again), all) << "the rows deleted before it are back in the table";
}
