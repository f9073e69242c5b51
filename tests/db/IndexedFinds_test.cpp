// Finds that indexes answer, through both back ends: a filter matches the same rows whatever index the
// table has (none, plain, one ignoring case, a substring index), the substring index follows every
// write, the first page of a large result comes before its count and the count is exact, and the
// statements the layer keeps prepared follow changes of the schema and hold no lock of the file.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DbBackend.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "support/StatementTrace.h"

using dbtest::DbBackendTest;

namespace {

class IndexedFindsTest : public DbBackendTest {
protected:
    void SetUp() override {
        DbBackendTest::SetUp();
        if (HasFatalFailure()) return;
        makeTable(u"Customer", {u"LastName", u"City"});
    }

    kelString add(const kelString& lastName, const kelString& city) {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Customer")));
        EXPECT_EQ(1, db.RecordsetAddNew(id));
        if (!lastName.isEmpty()) {
            EXPECT_EQ(1, db.RecordsetSetValue(id, kelString(u"LastName"), lastName));
        }
        EXPECT_EQ(1, db.RecordsetSetValue(id, kelString(u"City"), city));
        kelString key, nativeId;
        EXPECT_EQ(1, db.RecordsetUpdate(id, key, nativeId)) << db.GetLastError();
        EXPECT_EQ(1, db.RecordsetClose(id));
        return key;
    }

    // The rows one term matches, counted in full.
    int64_t matches(const char16_t* column, const char16_t* op, const kelString& value) {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(column), kelString(op), value));
        EXPECT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1)) << db.GetLastError();
        int64_t count = -1;
        db.RecordsetGetRowCount(id, count);
        db.RecordsetClose(id);
        return count;
    }

    std::vector<DatabaseIndex> indexes() {
        std::vector<DatabaseIndex> out;
        EXPECT_EQ(1, db.GetIndexes(out));
        return out;
    }
    const DatabaseIndex* index(const std::vector<DatabaseIndex>& all, const char16_t* name) {
        for (const DatabaseIndex& entry : all)
            if (entry.name.equalsIgnoreCase(name)) return &entry;
        return nullptr;
    }
};

TEST_P(IndexedFindsTest, AFilterMatchesTheSameRowsWhateverIndexAnswersIt) {
    add(u"O'Neil", u"100% Town");
    add(u"Smithers", u"1000 Oaks");
    add(u"Blacksmith", u"a_b");
    add(u"\u00c9mile", u"x\\y");
    add(u"123", u"Waco");
    add(kelString(), u"Nowhere");
    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        int64_t rows;
    };
    // A-Z alone are folded (É is not); "%", "_" and "\" are themselves; "<>" counts the rows without
    // a value, "!=" does not; the order comparisons compare upper case; a value of digits and signs
    // alone (a date, a stamp) compares as stored, with the same rows; a '"' is itself.
    const Case cases[] = {
        {u"LastName", u"contains", u"smi", 2},        {u"LastName", u"contains", u"MITH", 2},
        {u"LastName", u"startsWith", u"SMI", 1},      {u"LastName", u"endsWith", u"smith", 1},
        {u"LastName", u"%", u"blacks", 1},            {u"LastName", u"contains", u"ithers", 1},
        {u"LastName", u"=", u"o'neil", 1},            {u"LastName", u"=", u"SMITHERS", 1},
        {u"LastName", u"=", u"123", 1},               {u"LastName", u"=", u"12", 0},
        {u"LastName", u"<>", u"smithers", 5},         {u"LastName", u"!=", u"smithers", 4},
        {u"LastName", u"<>", u"123", 5},              {u"LastName", u"=", u"\u00e9mile", 0},
        {u"LastName", u"contains", u"\u00c9MI", 1},   {u"LastName", u"contains", u"\u00e9mi", 0},
        {u"LastName", u"<", u"c", 2},                 {u"LastName", u">=", u"smithers", 2},
        {u"City", u"contains", u"0%", 1},             {u"City", u"contains", u"0% t", 1},
        {u"City", u"contains", u"_", 1},              {u"City", u"contains", u"a_b", 1},
        {u"City", u"contains", u"%", 1},              {u"City", u"=", u"A_B", 1},
        {u"City", u"contains", u"x\\y", 1},           {u"City", u"contains", u"oak", 1},
        {u"LastName", u"contains", u"x' OR '1'='1", 0}, {u"LastName", u"contains", u"o\"ne", 0},
        {u"LastName", u"<", u"2", 1},                 {u"LastName", u">=", u"", 5},
        {u"LastName", u"<=", u"@", 1},                {u"LastName", u"startsWith", u"12", 1},
        {u"LastName", u"startsWith", u"", 5},         {u"City", u">=", u"1000", 5},
        {u"City", u"<", u"1000", 1},                  {u"City", u">", u"1000 ", 5},
        {u"City", u"startsWith", u"100", 2},          {u"City", u"startsWith", u"100%", 1},
        {u"City", u"%", u"", 6},
    };
    // The table as it grows its indexes: none, a plain one, that one made again ignoring case, and a
    // substring index over both columns.
    const std::vector<std::function<void()>> stages = {
        [] {},
        [&] { ASSERT_EQ(1, db.CreateIndex(kelString(u"Customer"), kelString(u"LastName"), 0)) << db.GetLastError(); },
        [&] { ASSERT_EQ(1, db.CreateFoldedIndex(kelString(u"Customer"), kelString(u"LastName"))) << db.GetLastError(); },
        [&] {
            ASSERT_EQ(1, db.CreateSubstringIndex(kelString(u"Customer"), {kelString(u"LastName"), kelString(u"City")}))
                << db.GetLastError();
        },
    };
    for (size_t stage = 0; stage < stages.size(); ++stage) {
        SCOPED_TRACE("indexes of stage " + std::to_string(stage));
        stages[stage]();
        for (const Case& c : cases)
            EXPECT_EQ(c.rows, matches(c.column, c.op, kelString(c.value)))
                << kelString(c.column) << ' ' << kelString(c.op) << ' ' << kelString(c.value);
    }
    const std::vector<DatabaseIndex> made = indexes();
    const DatabaseIndex* folded = index(made, u"Customer_LastName");
    ASSERT_NE(nullptr, folded);
    EXPECT_EQ(1, folded->ignoresCase);
    const DatabaseIndex* parts = index(made, u"Customer_substrings");
    ASSERT_NE(nullptr, parts);
    EXPECT_EQ(1, parts->substrings);
    EXPECT_TRUE(parts->table.equalsIgnoreCase(u"Customer"));
    // The substring index and the engine's tables for it are none of the program's tables.
    const std::vector<kelString> tables = db.GetTableNames();
    EXPECT_EQ(1, std::count_if(tables.begin(), tables.end(), [](const kelString& t) { return t.equalsIgnoreCase(u"Customer"); }));
    for (const kelString& table : tables) EXPECT_FALSE(kelDatabase::isSubstringIndexTable(table)) << table;
    // A second request changes nothing and is no error.
    EXPECT_EQ(1, db.CreateFoldedIndex(kelString(u"Customer"), kelString(u"LastName")));
}

TEST_P(IndexedFindsTest, TheSubstringIndexFollowsEveryWrite) {
    ASSERT_EQ(1, db.CreateSubstringIndex(kelString(u"Customer"), {kelString(u"LastName")})) << db.GetLastError();
    add(u"Smithers", u"a");
    const kelString black = add(u"Blacksmith", u"b");
    ASSERT_EQ(2, matches(u"LastName", u"contains", kelString(u"smit")));
    // Through the layer's own writes and by plain statements alike.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET LastName = 'Jones' WHERE LastName = 'Smithers'")));
    EXPECT_EQ(1, matches(u"LastName", u"contains", kelString(u"smit")));
    EXPECT_EQ(1, matches(u"LastName", u"contains", kelString(u"one")));
    ASSERT_EQ(1, db.DeleteRow(0, kelString(u"Customer"), 0, 0, black)) << db.GetLastError();
    EXPECT_EQ(0, matches(u"LastName", u"contains", kelString(u"smit")));
    add(u"Goldsmith", u"c");
    EXPECT_EQ(1, matches(u"LastName", u"contains", kelString(u"smit")));
    // A change of a column the index does not hold leaves it as it is.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET City = 'z'")));
    EXPECT_EQ(1, matches(u"LastName", u"endsWith", kelString(u"SMITH")));
}

TEST_P(IndexedFindsTest, TheFirstPageComesBeforeTheCountAndTheCountIsExact) {
    ASSERT_EQ(1, db.BeginTransaction());
    for (int i = 1; i <= 130; ++i) {
        SqlStatement insert(kelString(u"INSERT INTO Customer(keluid, lastupdatedate, lastupdatetime, isactive, "
                                      u"LastName, City) VALUES("));
        insert.appendText(kelString(u"key") + kelString(i)).append(u", '20240101', '120000000', 'Y', ");
        insert.appendText(kelString(u"n") + kelString(i)).append(u", ").appendText(kelString(i % 2 ? u"odd" : u"even"));
        insert.append(u")");
        ASSERT_EQ(1, db.Execute(insert)) << db.GetLastError();
    }
    ASSERT_EQ(1, db.CommitTransaction());
    struct Case {
        const char16_t* city;  // empty: every row
        const char16_t* order;
        int64_t rows;
    };
    const Case cases[] = {{u"", u"", 130}, {u"odd", u"", 65}, {u"odd", u"LastName", 65}, {u"ODD", u"City", 65},
                          {u"none", u"", 0}, {u"", u"City", 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.city).toUtf8() + " by " + kelString(c.order).toUtf8());
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        if (c.city[0]) {
            ASSERT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"City"), kelString(u"="), kelString(c.city)));
        }
        ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(c.order), 1)) << db.GetLastError();
        int64_t found = -1;
        int32_t complete = -1;
        ASSERT_EQ(1, db.RecordsetGetRowsFound(id, found, complete));
        // What is found at once: every row, or more than a page (the screen's rows and the sign of more).
        if (complete) EXPECT_EQ(c.rows, found);
        else EXPECT_GT(found, IDatabase::pageSize);
        EXPECT_LE(found, c.rows);
        // A row written after the open is not the recordset's.
        add(u"later", u"odd");
        // The last row is reached before anything counted them; the one after it is none.
        if (c.rows > 0) {
            ASSERT_EQ(1, db.RecordsetMoveTo(id, c.rows - 1));
            kelString name;
            EXPECT_EQ(1, db.RecordsetGetValue(id, kelString(u"LastName"), name));
            EXPECT_FALSE(name.equalsIgnoreCase(u"later"));
        }
        EXPECT_EQ(0, db.RecordsetMoveTo(id, c.rows));
        int64_t count = -1;
        ASSERT_EQ(1, db.RecordsetGetRowCount(id, count));
        EXPECT_EQ(c.rows, count);
        ASSERT_EQ(1, db.RecordsetGetRowsFound(id, found, complete));
        EXPECT_EQ(1, complete);
        // Walked from the first row, each row comes once.
        int64_t walked = c.rows > 0 && db.RecordsetMoveFirst(id) ? 1 : 0;
        while (db.RecordsetMoveNext(id)) ++walked;
        EXPECT_EQ(c.rows, walked);
        db.RecordsetClose(id);
        ASSERT_EQ(1, db.Execute(kelString(u"DELETE FROM Customer WHERE LastName = 'later'")));
    }
}

// A "contains" on a part that many rows hold finds its first page along the index of the list's
// order, without reading every candidate of the substring index first; a rare part may be found
// through them. Both give the rows that the pattern alone gives, in the list's order.
TEST_P(IndexedFindsTest, AContainsOnACommonPartFindsTheSameRowsAlongTheOrderAsARareOneThroughTheCandidates) {
    ASSERT_EQ(1, db.CreateIndex(kelString(u"Customer"), kelString(u"LastName"), 0)) << db.GetLastError();
    ASSERT_EQ(1, db.CreateSubstringIndex(kelString(u"Customer"), {kelString(u"LastName")})) << db.GetLastError();
    const char16_t* words[] = {u"Earring", u"Bracelet", u"RING", u"Watch", u"Brooch", u"Chain", u"ring-xyz", u"Charm",
                               u"Locket", u"Pendant"};
    ASSERT_EQ(1, db.BeginTransaction());
    for (int i = 0; i < 1000; ++i) {
        SqlStatement insert(kelString(u"INSERT INTO Customer(keluid, lastupdatedate, lastupdatetime, isactive, "
                                      u"LastName) VALUES("));
        // The part "xyz" in two rows only.
        const kelString word = i % 10 == 6 && i > 20 ? kelString(u"Ring") : kelString(words[i % 10]);
        insert.appendText(kelString(u"key") + kelString(i)).append(u", '20240101', '120000000', 'Y', ");
        insert.appendText(word + u" " + kelString((i * 7919) % 1000)).append(u")");
        ASSERT_EQ(1, db.Execute(insert)) << db.GetLastError();
    }
    ASSERT_EQ(1, db.CommitTransaction());
    auto listed = [&](const char16_t* part) {
        std::vector<std::string> names;
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"LastName"), kelString(u"contains"), kelString(part)));
        EXPECT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(u"LastName"), 1)) << db.GetLastError();
        for (int32_t more = db.RecordsetMoveFirst(id); more; more = db.RecordsetMoveNext(id)) {
            kelString name;
            db.RecordsetGetValue(id, kelString(u"LastName"), name);
            names.push_back(name.toUtf8());
        }
        db.RecordsetClose(id);
        return names;
    };
    auto byPattern = [&](const char16_t* part) {
        std::vector<std::string> names;
        ReadOnlyCursor cursor;
        EXPECT_EQ(1, cursor.Open(db.GetNativeConnection(), db.GetConnectionType(),
                                 kelString(u"SELECT LastName FROM Customer WHERE LastName LIKE ? ESCAPE '\\' ORDER BY "
                                           u"LastName, NativeID"),
                                 {SqlParameter::fromText(kelString(u"%") + part + u"%")}));
        while (cursor.FetchNext()) names.push_back(cursor.GetValueAt(0).toUtf8());
        return names;
    };
    for (const char16_t* part : {u"ring", u"RIN", u"xyz", u"ring-x", u"ch 1", u"none"}) {
        SCOPED_TRACE(kelString(part).toUtf8());
        const std::vector<std::string> expected = byPattern(part);
        std::vector<std::string> names;
        if (odbc()) {
            names = listed(part);
            EXPECT_EQ(names, expected);
            continue;
        }
        corvanta::test::StatementTrace trace(db.GetNativeHandle());
        names = listed(part);
        EXPECT_EQ(names, expected);
        // The first page of a part that many rows hold: never through the candidates.
        if (expected.size() < 200) continue;
        for (const std::string& text : trace.statements()) {
            if (text.find(" LIMIT 51") != std::string::npos) {
                EXPECT_EQ(text.find("_substrings"), std::string::npos) << text;
            }
        }
    }
}

TEST_P(IndexedFindsTest, KeptStatementsFollowTheSchemaAndHoldNoLock) {
    add(u"Smith", u"Austin");
    ASSERT_EQ(1, matches(u"LastName", u"=", kelString(u"smith")));
    // Another connection adds a column: the next open reads it.
    kelDatabase other;
    ASSERT_EQ(1, openDatabase(other)) << other.GetLastError();
    ASSERT_EQ(1, other.AddColumn(kelString(u"Customer"), kelString(u"Phone"), kelString(u"varchar"), 80, 20));
    ASSERT_EQ(1, other.Execute(kelString(u"UPDATE Customer SET Phone = '555'")));
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    ASSERT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"LastName"), kelString(u"="), kelString(u"smith")));
    ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1)) << db.GetLastError();
    kelString phone;
    EXPECT_EQ(1, db.RecordsetGetValue(id, kelString(u"Phone"), phone));
    EXPECT_EQ(u"555", phone.view());
    ASSERT_EQ(1, db.RecordsetClose(id));
    // Finished with, the layer's statements leave the file free: another connection writes at once.
    if (!odbc()) {
        ASSERT_EQ(1, other.Execute(kelString(u"BEGIN IMMEDIATE"))) << other.GetLastError();
        ASSERT_EQ(1, other.Execute(kelString(u"DELETE FROM Customer")));
        ASSERT_EQ(1, other.Execute(kelString(u"COMMIT"))) << other.GetLastError();
    } else {
        ASSERT_EQ(1, other.Execute(kelString(u"DELETE FROM Customer")));
    }
    EXPECT_EQ(0, matches(u"LastName", u"=", kelString(u"smith")));
    // A column added in a transaction that is rolled back is gone again for the layer too.
    ASSERT_EQ(1, db.BeginTransaction());
    ASSERT_EQ(1, db.AddColumn(kelString(u"Customer"), kelString(u"Fax"), kelString(u"varchar"), 80, 20));
    EXPECT_EQ(0, matches(u"LastName", u"=", kelString(u"smith")));
    ASSERT_EQ(1, db.RollbackTransaction());
    add(u"Jones", u"Waco");
    const std::vector<RecordsetColumn> columns = db.GetTableColumns(kelString(u"Customer"));
    EXPECT_TRUE(std::none_of(columns.begin(), columns.end(),
                             [](const RecordsetColumn& column) { return column.name.equalsIgnoreCase(u"Fax"); }));
    EXPECT_EQ(1, matches(u"LastName", u"=", kelString(u"JONES")));
}

DB_BACKENDS(IndexedFindsTest);

}  // namespace
