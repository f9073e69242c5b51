// Recordsets on a real database, through both back ends: reading with filters and pages, writing new
// and changed rows, deletes, and what a failed write leaves behind.
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DbBackend.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "support/HookGuard.h"

using dbtest::DbBackendTest;

namespace {

// What one call of the showInvalidFunction hook was given.
struct Box {
    kelString message;
    kelString title;
};
// Kept outside the fixture so that the hook's lambda needs no capture. It outlives each test,
// which is why SetUp empties it.
std::vector<Box> boxes;

}  // namespace

// Every test starts with an empty Customer table of three text columns and the decimal Balance,
// and with a hook that records message boxes instead of showing them. The helpers below do the
// usual open, read and count steps, and report their own failures without stopping the test.
class RecordsetTest : public DbBackendTest {
protected:
    void SetUp() override {
        DbBackendTest::SetUp();
        if (HasFatalFailure()) return;
        boxes.clear();
        databaseHooks().showInvalidFunction = [](const kelString& message, const kelString& title) {
            boxes.push_back({message, title});
        };
        makeTable(u"Customer", {u"LastName", u"City", u"Category"});
        ASSERT_EQ(1, db.AddColumn(kelString(u"Customer"), kelString(u"Balance"), kelString(u"decimal")));
    }
    // A failed ASSERT leaves a test before it reaches its own clearClockOverride, so the clock is
    // given back here as well; a fixed clock would otherwise leak into the next test.
    void TearDown() override { clearClockOverride(); }
    // Built together with the fixture, so before SetUp replaces the hook, and destroyed after
    // TearDown.
    corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};

    // Adds a row through a recordset opened for appending; gives its key.
    kelString add(std::initializer_list<std::pair<const char16_t*, kelString>> values) {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Customer")));
        EXPECT_EQ(1, db.RecordsetAddNew(id));
        // Each value is checked by itself, so a column the layer refuses fails here and not as a
        // puzzling result later. The values are only pending until the update below.
        for (const auto& [column, value] : values) EXPECT_EQ(1, db.RecordsetSetValue(id, kelString(column), value));
        kelString key, nativeId;
        EXPECT_EQ(1, db.RecordsetUpdate(id, key, nativeId)) << db.GetLastError();
        EXPECT_EQ(1, db.RecordsetClose(id));
        return key;
    }

    // Rows whose order is known without relying on the clock: NativeID 1..count, with names "n<i>".
    void addNumbered(int count, const char16_t* category = u"same") {
        // One transaction for all rows, as each insert would otherwise be a commit of its own. The
        // plain statements go round the layer's key and clock, so keys are "key1", "key2" and so
        // on, and every row carries the same stamp. NativeID runs from 1 only if the table was
        // empty.
        ASSERT_EQ(1, db.BeginTransaction());
        for (int i = 1; i <= count; ++i) {
            SqlStatement insert(kelString(u"INSERT INTO Customer(keluid, lastupdatedate, lastupdatetime, isactive, "
                                          u"LastName, Category) VALUES("));
            insert.appendText(kelString(u"key") + kelString(i)).append(u", '20240101', '120000000', 'Y', ");
            insert.appendText(kelString(u"n") + kelString(i)).append(u", ").appendText(kelString(category)).append(u")");
            ASSERT_EQ(1, db.Execute(insert)) << db.GetLastError();
        }
        ASSERT_EQ(1, db.CommitTransaction());
    }

    // An empty order asks for the layer's default order. The recordset is left open, and the
    // caller closes it if the test depends on that.
    int32_t openOn(const char16_t* order = u"", int32_t ascending = 1) {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(order), ascending)) << db.GetLastError();
        return id;
    }

    kelString value(int32_t id, const char16_t* column) {
        kelString out(u"<none>");
        db.RecordsetGetValue(id, kelString(column), out);
        return out;
    }

    // Gives -1 when the count itself fails, so that a failure is not taken for an empty result.
    int64_t rowCount(int32_t id) {
        int64_t count = -1;
        db.RecordsetGetRowCount(id, count);
        return count;
    }
};

TEST_P(RecordsetTest, HandlesComeFromOneCounterAndAreNeverReused) {
    kelDatabase other;
    int32_t first = 0, second = 0, third = 0;
    ASSERT_EQ(1, db.RecordsetNew(first));
    ASSERT_EQ(1, db.RecordsetClose(first));
    // This object was never opened, so making a handle needs no connection. The counter is shared
    // between objects: if first is 7, the other object gets 8 and db gets 9, although 7 has been
    // closed by then.
    ASSERT_EQ(1, other.RecordsetNew(second));
    ASSERT_EQ(1, db.RecordsetNew(third));
    EXPECT_GT(first, 0);
    EXPECT_EQ(first + 1, second);
    EXPECT_EQ(second + 1, third);
    EXPECT_EQ(0, db.RecordsetClose(first)) << "a closed handle is gone";
    EXPECT_EQ(0, db.RecordsetMoveFirst(12345678));
}

TEST_P(RecordsetTest, NoRecordsetWithoutATemporaryFolder) {
    const char* previous = getenv("TMPDIR");
    // Copied because the setenv below may overwrite the text that getenv points to. Afterwards the
    // pointer is used only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    // A name of 300 characters is longer than the 255 that common file systems allow, so this
    // folder can neither exist nor be made.
    setenv("TMPDIR", (std::string("/") + std::string(300, 'x')).c_str(), 1);
    // The object has to be built while TMPDIR is unusable. The variable is put back straight
    // after, and RecordsetNew still fails below, so what counts is the folder found at
    // construction.
    kelDatabase withoutTemp;
    if (previous) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
    int32_t id = 0;
    EXPECT_EQ(0, withoutTemp.RecordsetNew(id));
}

TEST_P(RecordsetTest, WrittenRowsReadBackWithKeysAndAuditColumns) {
    // Both rows in the same millisecond: date, time with milliseconds, then the object's insert counter.
    setClockOverride(kelClockReading{2024, 3, 15, 10, 11, 12, 123});
    const kelString first = add({{u"LastName", kelString(u"O'Brien")}, {u"Balance", kelString(u"12.5")}});
    const kelString second = add({{u"LastName", kelString(u"Smith")}, {u"Balance", kelString()}});
    clearClockOverride();
    // The key is 20240315, then 101112123, then the counter: 1 for the first row and 2 for the
    // second. Without the counter both rows would have the same key.
    EXPECT_EQ(u"202403151011121231", first.view());
    EXPECT_EQ(u"202403151011121232", second.view());
    EXPECT_EQ(u"101112123", scalar(kelString(u"SELECT lastupdatetime FROM Customer WHERE NativeID = 1")).view());

    int32_t id = openOn(u"LastName");
    EXPECT_EQ(2, rowCount(id));
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    // Column names are matched ignoring case: the column was made as LastName.
    EXPECT_EQ(u"O'Brien", value(id, u"lastname").view());
    EXPECT_EQ(first.view(), value(id, u"keluid").view());
    EXPECT_EQ(u"Y", value(id, u"isactive").view());
    EXPECT_EQ(u"1", value(id, u"locationid").view());
    // The audit columns come from the same clock reading as the key: its first 8 characters are
    // the date, and its first 17 the date with the time down to the millisecond.
    EXPECT_EQ(first.left(8).view(), value(id, u"CreatedDate").view());
    EXPECT_EQ(first.left(17).view(), value(id, u"updatedatetime").view());
    double balance = 0;
    ASSERT_EQ(1, db.RecordsetGetDouble(id, kelString(u"Balance"), balance));
    EXPECT_DOUBLE_EQ(12.5, balance);
    ASSERT_EQ(1, db.RecordsetMoveNext(id));
    ASSERT_EQ(1, db.RecordsetGetDouble(id, kelString(u"Balance"), balance));
    EXPECT_DOUBLE_EQ(0.0, balance) << "an empty number is stored as 0";
    EXPECT_EQ(0, db.RecordsetMoveNext(id));
    // A failed read must leave the caller's variable as it was, so a default put there beforehand
    // survives.
    int32_t unchanged = 77;
    EXPECT_EQ(0, db.RecordsetGetInt(id, kelString(u"NoSuchColumn"), unchanged));
    EXPECT_EQ(77, unchanged);
    EXPECT_EQ(1, db.RecordsetClose(id));
}

TEST_P(RecordsetTest, TheLayerWritesItsOwnKeyAndFlagsOnInsert) {
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    ASSERT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Customer")));
    ASSERT_EQ(1, db.RecordsetAddNew(id));
    // The layer makes the key and the engine gives the NativeID, so a caller's value for either is
    // refused, in whatever case the name is written.
    EXPECT_EQ(0, db.RecordsetSetValue(id, kelString(u"keluid"), kelString(u"mine")));
    EXPECT_EQ(0, db.RecordsetSetValue(id, kelString(u"NATIVEID"), kelString(u"99")));
    EXPECT_EQ(0, db.RecordsetSetValue(id, kelString(u"NoSuchColumn"), kelString(u"x")));
    // Accepted, unlike the two above, but without effect on an insert: the row is stored with 'Y',
    // as the last checks show.
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"isactive"), kelString(u"N")));
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"LastName"), kelString(u"Kept")));
    kelString pending;
    // A pending value can be read back before anything has been written.
    ASSERT_EQ(1, db.RecordsetGetValue(id, kelString(u"lastname"), pending));
    EXPECT_EQ(u"Kept", pending.view());
    kelString key, nativeId;
    ASSERT_EQ(1, db.RecordsetUpdate(id, key, nativeId));
    // The number the engine gave to the first row of the table, and not the refused 99.
    EXPECT_EQ(u"1", nativeId.view());
    EXPECT_EQ(1, db.RecordsetClose(id));
    EXPECT_EQ(u"Y", scalar(kelString(u"SELECT isactive FROM Customer")).view());
    EXPECT_EQ(key.view(), scalar(kelString(u"SELECT keluid FROM Customer")).view());
}

TEST_P(RecordsetTest, NewRowWithoutValuesWritesNothing) {
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    ASSERT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Customer")));
    ASSERT_EQ(1, db.RecordsetAddNew(id));
    kelString key(u"x"), nativeId(u"y");
    // A started row without a single value is not worth an insert: the update answers 0, no row of
    // audit columns alone appears, and the close after it has nothing left to write.
    EXPECT_EQ(0, db.RecordsetUpdate(id, key, nativeId));
    EXPECT_EQ(1, db.RecordsetClose(id));
    EXPECT_EQ(u"0", scalar(kelString(u"SELECT count(*) FROM Customer")).view());
}

TEST_P(RecordsetTest, CloseAndAddNewWritePendingValues) {
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    ASSERT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Customer")));
    ASSERT_EQ(1, db.RecordsetAddNew(id));
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"LastName"), kelString(u"First")));
    ASSERT_EQ(1, db.RecordsetAddNew(id)) << "the row started before is written, not dropped";
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"LastName"), kelString(u"Second")));
    // No RecordsetUpdate is called in this test: the second AddNew wrote the first row and this
    // close writes the second.
    ASSERT_EQ(1, db.RecordsetClose(id));
    EXPECT_EQ(u"2", scalar(kelString(u"SELECT count(*) FROM Customer WHERE LastName IN ('First','Second')")).view());
}

// The values of a page are made texts when first asked for; each reads as the cursor reads it, in
// whatever order the columns are asked for, and a value set before it was ever read stays as set.
TEST_P(RecordsetTest, ValuesReadInAnyOrderReadAsTheCursorGivesThem) {
    SqlStatement first(kelString(u"INSERT INTO Customer(keluid, isactive, LastName, City, Category, Balance) "
                                 u"VALUES('k1', 'Y', '  Ortiz ', "));
    first.appendText(kelString(u"Zürich")).append(u", NULL, 12.5)");
    ASSERT_EQ(1, db.Execute(first)) << db.GetLastError();
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO Customer(keluid, isactive, LastName, City, Category, Balance) "
                                      u"VALUES('k2', 'Y', 'Ng', '', 'a', 3)")));
    struct Case {
        const char16_t* column;
        const char16_t* first;
        const char16_t* second;
    };
    // The order of the checks differs from the order of the columns in the table, so a reader that
    // relied on going from left to right would give wrong values. The row for k1 has padding
    // around its name and a NULL category, which read as "Ortiz" and as an empty text.
    const Case cases[] = {{u"Balance", u"12.5", u"3"},
                          {u"City", u"Zürich", u""},
                          {u"LastName", u"Ortiz", u"Ng"},
                          {u"Category", u"", u"a"}};
    int32_t id = openOn(u"NativeID");
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    for (const Case& c : cases) {
        ReadOnlyCursor cursor;
        ASSERT_TRUE(cursor.Open(db.GetNativeConnection(), db.GetConnectionType(),
                                kelString(u"SELECT ") + c.column + u" FROM Customer WHERE keluid = 'k1'"));
        ASSERT_TRUE(cursor.FetchNext());
        // The first check shows that both ways of reading agree, the second that what they agree
        // on is right; either alone would miss a mistake.
        EXPECT_EQ(cursor.GetValueAt(0).view(), value(id, c.column).view()) << "the cursor's own reading";
        EXPECT_EQ(kelString(c.first).view(), value(id, c.column).view());
    }
    ASSERT_EQ(1, db.RecordsetMoveNext(id));
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"City"), kelString(u"  Oslo")));
    // Trimming belongs to reading from the database. A pending value keeps its leading spaces.
    EXPECT_EQ(u"  Oslo", value(id, u"City").view()) << "set before it was read: as set";
    for (const Case& c : cases) {
        // City now gives the pending "  Oslo" and no longer the stored value, so it is left out.
        if (kelString(c.column).equalsIgnoreCase(u"City")) continue;
        EXPECT_EQ(kelString(c.second).view(), value(id, c.column).view());
    }
    EXPECT_EQ(1, db.RecordsetClose(id));
}

// A write sends only the values the caller changed, less those the row already holds as the write
// would store them: every column nobody set stays as stored (a NULL stays NULL, spaces around a text
// stay, another writer's change since the read is kept), and the audit columns are stamped every
// time. (Neither back end tells this table's number columns from text.)
TEST_P(RecordsetTest, AWriteStoresOnlyWhatTheCallerChanged) {
    struct Case {
        const char* name;
        const char16_t* stored;  // LastName, City, Category, Balance as SQL
        // The columns the caller sets, in this order, before the one update.
        std::vector<std::pair<const char16_t*, const char16_t*>> set;
        const char16_t* expected;  // quote() of the four after the write
        const char16_t* meanwhile = nullptr;  // a statement of another writer between the read and the write
    };
    // Texts are compared exactly, so "AUSTIN" over "Austin" is written, while numbers are compared
    // by value, so "12.50" over 12.5 is not. In the last case the other writer stores Dallas and
    // 20: the caller's Paris replaces the city, and the balance of 20 stays because the caller
    // never set it.
    const std::vector<Case> cases = {
        {"one value changed, one set as it was", u"'Lee','Austin','x',12.5",
         {{u"LastName", u"Lin"}, {u"City", u"Austin"}}, u"'Lin','Austin','x',12.5"},
        {"nothing changed", u"'Lee','Austin','x',12.5", {{u"LastName", u"Lee"}}, u"'Lee','Austin','x',12.5"},
        {"a text changed in case only", u"'Lee','Austin','x',12.5", {{u"City", u"AUSTIN"}},
         u"'Lee','AUSTIN','x',12.5"},
        {"a value emptied", u"'Lee','Austin','x',12.5", {{u"City", u""}}, u"'Lee','','x',12.5"},
        {"NULLs nobody set stay NULL", u"'Lee',NULL,NULL,NULL", {{u"LastName", u"Lin"}}, u"'Lin',NULL,NULL,NULL"},
        {"a NULL set to the empty text it reads as stays NULL", u"'Lee',NULL,NULL,NULL",
         {{u"City", u""}, {u"Balance", u""}}, u"'Lee',NULL,NULL,NULL"},
        {"a NULL set to a value", u"'Lee',NULL,NULL,NULL", {{u"Category", u"y"}}, u"'Lee',NULL,'y',NULL"},
        {"spaces around a stored text stay", u"'Lee','  Austin ','x',12.5", {{u"LastName", u"Lin"}},
         u"'Lin','  Austin ','x',12.5"},
        {"a number set in another form", u"'Lee','Austin','x',12.5", {{u"Balance", u"12.50"}},
         u"'Lee','Austin','x',12.5"},
        {"a number changed", u"'Lee','Austin','x',12.5", {{u"Balance", u"7.1234567"}},
         u"'Lee','Austin','x',7.1234567"},
        {"a stored number with more digits than it reads with stays", u"'Lee','Austin','x',0.1+0.2",
         {{u"City", u"Paris"}}, u"'Lee','Paris','x',{0.1+0.2}"},
        {"a column another writer changed since the read keeps the change", u"'Lee','Austin','x',12.5",
         {{u"LastName", u"Lin"}}, u"'Lin','Dallas','x',20",
         u"UPDATE Customer SET City = 'Dallas', Balance = 20 WHERE LastName = 'Lee'"},
        {"a column set over another writer's change", u"'Lee','Austin','x',12.5", {{u"City", u"Paris"}},
         u"'Lee','Paris','x',20", u"UPDATE Customer SET City = 'Dallas', Balance = 20 WHERE LastName = 'Lee'"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(1, db.Execute(kelString(u"DELETE FROM Customer")));
        // A key of its own for each case, "row1", "row2" and so on, so the filter below finds just
        // the row of this case.
        const kelString key = kelString(u"row") + kelString(++n);
        // The row starts with a stamp of 1 January 2024, and the clock is set to 15 March before
        // the write. The stamp checks at the end can therefore only pass if the update wrote it
        // anew, even in the case where no value changed.
        SqlStatement insert(kelString(u"INSERT INTO Customer(keluid, lastupdatedate, lastupdatetime, isactive, "
                                      u"LastName, City, Category, Balance) VALUES("));
        insert.appendText(key).append(kelString(u", '20240101', '120000000', 'Y', ") + c.stored + u")");
        ASSERT_EQ(1, db.Execute(insert)) << db.GetLastError();
        setClockOverride(kelClockReading{2024, 3, 15, 10, 11, 12, 123});
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        ASSERT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"keluid"), kelString(u"="), key));
        ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1));
        // Reads the row into the recordset. This has to come before the other writer's statement,
        // or the recordset would see the change and there would be nothing to keep apart.
        ASSERT_EQ(1, db.RecordsetMoveFirst(id));
        // The other writer is played by a plain statement on the same connection, which the open
        // recordset does not learn of.
        if (c.meanwhile) ASSERT_EQ(1, db.Execute(kelString(c.meanwhile))) << db.GetLastError();
        for (const auto& [column, setTo] : c.set) ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(column), kelString(setTo)));
        kelString writtenKey, nativeId;
        ASSERT_EQ(1, db.RecordsetUpdate(id, writtenKey, nativeId)) << db.GetLastError();
        EXPECT_EQ(1, db.RecordsetClose(id));
        clearClockOverride();
        const kelString where = kelString(u" FROM Customer WHERE keluid = '") + key + u"'";
        // "{expression}": as the engine quotes the number stored from it.
        std::u16string expected(c.expected);
        // How many digits quote() prints for a sum such as 0.1+0.2 is up to the engine, so the
        // test asks for it instead of spelling it out. Only the part from the brace on is
        // replaced; the text before it stays.
        if (const size_t open = expected.find(u'{'); open != std::u16string::npos) {
            const std::u16string expression = expected.substr(open + 1, expected.find(u'}') - open - 1);
            expected = expected.substr(0, open) +
                       std::u16string(scalar(kelString(u"SELECT quote(") + kelString(expression.c_str()) + u")").view());
        }
        // quote() writes NULL as the word NULL and an empty text as '', and it keeps spaces, so
        // differences show here that a normal read would hide. It also keeps the whole || chain
        // from becoming NULL when one column is.
        EXPECT_EQ(expected, std::u16string(scalar(kelString(u"SELECT quote(LastName)||','||quote(City)||','||"
                                                            u"quote(Category)||','||quote(Balance)") + where)
                                                .view()));
        EXPECT_EQ(u"101112123", scalar(kelString(u"SELECT lastupdatetime") + where).view()) << "stamped";
        EXPECT_EQ(u"20240315", scalar(kelString(u"SELECT lastupdatedate") + where).view());
        EXPECT_EQ(key.view(), scalar(kelString(u"SELECT keluid") + where).view());
    }
}

TEST_P(RecordsetTest, ChangesOfTheCurrentRowAreWrittenByTheNextMove) {
    add({{u"LastName", kelString(u"a")}});
    add({{u"LastName", kelString(u"b")}});
    int32_t id = openOn(u"LastName");
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"City"), kelString(u"Austin")));
    // The move first writes the pending City of row "a", then goes on to row "b". The check below
    // reads the table by a statement of its own, so it sees what was stored and not what the
    // recordset holds.
    ASSERT_EQ(1, db.RecordsetMoveNext(id));
    EXPECT_EQ(u"Austin", scalar(kelString(u"SELECT City FROM Customer WHERE LastName = 'a'")).view());
    // Marking a row deleted through an update hides it from every later recordset.
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"isactive"), kelString(u"N")));
    kelString key, nativeId;
    ASSERT_EQ(1, db.RecordsetUpdate(id, key, nativeId));
    // An update of an existing row also gives back its NativeID, here that of "b", the second row
    // added.
    EXPECT_EQ(u"2", nativeId.view());
    EXPECT_EQ(1, db.RecordsetClose(id));
    int32_t again = openOn();
    EXPECT_EQ(1, rowCount(again));
}

TEST_P(RecordsetTest, RowsMarkedDeletedStayHiddenUnlessTheCallerFiltersOnTheFlag) {
    add({{u"LastName", kelString(u"live")}});
    add({{u"LastName", kelString(u"gone")}, {u"isactive", kelString(u"N")}});
    // The 'N' given to add() above is not stored, because an insert writes 'Y' whatever was set.
    // The flag has to be changed by a statement afterwards.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET isactive = 'N' WHERE LastName = 'gone'")));
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO Customer(keluid, LastName) VALUES('nullflag', 'nullflag')")));
    int32_t id = openOn();
    // The two rows are "live" and "nullflag"; only "gone" is hidden.
    EXPECT_EQ(2, rowCount(id)) << "a NULL flag counts as active";
    int32_t flagged = 0;
    ASSERT_EQ(1, db.RecordsetNew(flagged));
    // A term on the flag itself, in whatever case it is named, takes the place of the layer's own
    // hiding of deleted rows. The value ignores case too, so "n" finds the stored 'N'.
    ASSERT_EQ(1, db.RecordsetAddFilterColumn(flagged, kelString(u"ISACTIVE"), kelString(u"="), kelString(u"n")));
    ASSERT_EQ(1, db.RecordsetOpen(flagged, kelString(u"Customer"), kelString(), 1));
    EXPECT_EQ(1, rowCount(flagged));
    ASSERT_EQ(1, db.RecordsetMoveFirst(flagged));
    EXPECT_EQ(u"gone", value(flagged, u"LastName").view());
}

TEST_P(RecordsetTest, FiltersMatchIgnoringCaseAndTakeTypedTextLiterally) {
    add({{u"LastName", kelString(u"O'Neil")}, {u"City", kelString(u"100% Town")}});
    add({{u"LastName", kelString(u"Smithers")}, {u"City", kelString(u"1000 Oaks")}});
    add({{u"LastName", kelString(u"Blacksmith")}, {u"City", kelString(u"a_b")}});
    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        int64_t rows;
    };
    // The operator "%" means "starts with", so "smi" finds Smithers and not Blacksmith. The value
    // "0%" finds only "100% Town"; as a wildcard it would find "1000 Oaks" too, and "_" would
    // match all three cities instead of a_b alone. The value with quotes and OR is compared as a
    // text and matches nothing.
    const Case cases[] = {
        {u"LastName", u"contains", u"smi", 2},     {u"LastName", u"startsWith", u"SMI", 1},
        {u"LastName", u"%", u"smi", 1},            {u"LastName", u"endsWith", u"SMITH", 1},
        {u"LastName", u"contains", u"o'nei", 1},   {u"LastName", u"=", u"o'neil", 1},
        {u"City", u"contains", u"0%", 1},          {u"City", u"contains", u"_", 1},
        {u"LastName", u"<>", u"smithers", 2},      {u"NativeID", u"=", u"2", 1},
        {u"LastName", u"contains", u"x' OR '1'='1", 0},
    };
    for (const Case& c : cases) {
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        ASSERT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(c.column), kelString(c.op), kelString(c.value)));
        ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1)) << db.GetLastError();
        EXPECT_EQ(c.rows, rowCount(id)) << kelString(c.column) << ' ' << kelString(c.op) << ' ' << kelString(c.value);
        db.RecordsetClose(id);
    }
    // Two terms must both hold.
    int32_t both = 0;
    // The first term alone matches Smithers and Blacksmith; only Blacksmith also has the city a_b.
    ASSERT_EQ(1, db.RecordsetNew(both));
    ASSERT_EQ(1, db.RecordsetAddFilterColumn(both, kelString(u"LastName"), kelString(u"contains"), kelString(u"smi")));
    ASSERT_EQ(1, db.RecordsetAddFilterColumn(both, kelString(u"City"), kelString(u"="), kelString(u"A_B")));
    ASSERT_EQ(1, db.RecordsetOpen(both, kelString(u"Customer"), kelString(), 1));
    EXPECT_EQ(1, rowCount(both));
}

TEST_P(RecordsetTest, ANumericMatchComparesTwoColumnsAsNumbers) {
    // Numbers kept as text: as texts "10" sorts before "4".
    add({{u"City", kelString(u"10")}, {u"LastName", kelString(u"4")}});
    add({{u"City", kelString(u"10")}, {u"LastName", kelString(u"10.00")}});
    add({{u"City", kelString(u"2.5")}, {u"LastName", kelString(u"1")}});
    struct Case {
        int32_t matchKind;
        int64_t rows;
    } cases[] = {{RecordsetFilter::numericMatch, 2}, {0, 1}};
    // The last argument, 1, makes LastName a column to compare with and not a text. As numbers, 10
    // > 4 and 2.5 > 1 hold and 10 > 10.00 does not, which gives 2 rows. As texts "10" comes before
    // both "4" and "10.00", so only "2.5" > "1" is left.
    for (const Case& c : cases) {
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        ASSERT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"City"), kelString(u">"), kelString(u"LastName"),
                                                 c.matchKind, 1));
        ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1)) << db.GetLastError();
        EXPECT_EQ(c.rows, rowCount(id)) << c.matchKind;
        db.RecordsetClose(id);
    }
}

TEST_P(RecordsetTest, UnsafeFilterTermsAreRefused) {
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        // With 1 the value is not an ordinary text but a number or the name of a column.
        int32_t raw;
    };
    const Case refused[] = {
        {u"LastName; DROP TABLE Customer", u"=", u"x", 0},
        {u"LastName", u"= 1 OR 1=", u"x", 0},
        {u"LastName", u"=", u"'x' OR 1=1", 1},
    };
    // Each of the three is refused for another part: the column is no plain name, the operator is
    // none of the known ones, and the raw value is neither a number nor a column name.
    for (const Case& c : refused) {
        EXPECT_EQ(0, db.RecordsetAddFilterColumn(id, kelString(c.column), kelString(c.op), kelString(c.value), 0, c.raw));
    }
    // The two raw forms that are accepted: a plain number and the name of another column.
    EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"NativeID"), kelString(u">="), kelString(u"1"), 1, 1));
    EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"LastName"), kelString(u"<>"), kelString(u"City"), 0, 1));
    EXPECT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1));
    // The sort column is held to the same rule as the filter's column, also once the recordset is
    // open.
    EXPECT_EQ(0, db.RecordsetSetSortOrder(id, kelString(u"LastName DESC; DELETE FROM Customer"), 1));
}

TEST_P(RecordsetTest, MisuseAfterOpeningShowsTheInvalidFunctionBox) {
    int32_t id = openOn();
    // Filter and distinct clause shape the statement that the open runs, so afterwards they can no
    // longer take effect. The calls answer 0 and tell the user through the hook.
    EXPECT_EQ(0, db.RecordsetAddFilterColumn(id, kelString(u"City"), kelString(u"="), kelString(u"x")));
    EXPECT_EQ(0, db.RecordsetSetDistinctClause(id, kelString(u"City")));
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(u"Invalid function", boxes[0].title.view());
    // The filter's message ends with the column it was called for; the distinct clause's message
    // does not.
    EXPECT_EQ(u"RecordsetAddFilterColumn cannot be called after opening the recordset: City", boxes[0].message.view());
    EXPECT_EQ(u"RecordsetSetDistinctClause cannot be called after opening the recordset", boxes[1].message.view());
    EXPECT_EQ(0, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1)) << "already open";
    int64_t count = -1;
    EXPECT_EQ(1, db.RecordsetGetRowCount(id, count)) << "the recordset stays usable";
}

TEST_P(RecordsetTest, EmptyResultOpensButHasNoCurrentRow) {
    // openOn itself expects the open to succeed, so an empty result is no failure of the open;
    // only the moves and reads after it answer 0.
    int32_t id = openOn();
    EXPECT_EQ(0, rowCount(id));
    EXPECT_EQ(0, db.RecordsetMoveFirst(id));
    kelString out(u"unchanged");
    EXPECT_EQ(0, db.RecordsetGetValue(id, kelString(u"LastName"), out));
    EXPECT_EQ(u"unchanged", out.view());
    // A search in an empty result finds nothing and gives 0, like the moves.
    EXPECT_EQ(0, db.RecordsetLocate(id, kelString(u"LastName"), kelString(u"x")));
}

TEST_P(RecordsetTest, PagesFollowTheRequestedRowAndKeepEveryRowOnce) {
    // All rows share their order value and their stamp, so only the tie-breaker keeps pages apart.
    addNumbered(120);
    int32_t id = openOn(u"Category");
    ASSERT_EQ(120, rowCount(id));
    // Rows are counted from 0, so row 100 is the one named n101.
    ASSERT_EQ(1, db.RecordsetMoveTo(id, 100));
    EXPECT_EQ(u"n101", value(id, u"LastName").view());
    // The page does not start at the requested row here: with 120 rows the last full page starts
    // at 120 - 50 = 70.
    EXPECT_EQ(70, db.FindRecordset(id)->pageStart) << "near the end the page holds the last 50 rows";
    ASSERT_EQ(1, db.RecordsetMoveTo(id, 119));
    EXPECT_EQ(0, db.RecordsetMoveNext(id));
    // 120 is one past the last row. A move that fails keeps the position, so it is still 119
    // below.
    EXPECT_EQ(0, db.RecordsetMoveTo(id, 120));
    int64_t position = -1;
    ASSERT_EQ(1, db.RecordsetGetPosition(id, position));
    EXPECT_EQ(119, position);

    // Gathers the NativeIDs seen on two different ways through the rows: jumps of seven, which
    // land on row 0 and on row 119 as well, and a walk from the first row to the last. If the
    // order of equal rows changed from one page to the next, some would come twice and others not
    // at all, and the set would hold fewer than 120.
    std::set<std::u16string> seen;
    for (int64_t row = 0; row < 120; row += 7) {
        ASSERT_EQ(1, db.RecordsetMoveTo(id, row));
        seen.insert(std::u16string(value(id, u"NativeID").view()));
    }
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    // Starts at 1 because MoveFirst already stands on a row. The walk does not put that row into
    // the set; the jump to row 0 has done so.
    int walked = 1;
    while (db.RecordsetMoveNext(id)) {
        ++walked;
        seen.insert(std::u16string(value(id, u"NativeID").view()));
    }
    EXPECT_EQ(120, walked);
    EXPECT_EQ(120u, seen.size()) << "no row repeats or vanishes between pages";

    // The order may be changed on an open recordset. The column holds text, so in descending order
    // "n99" comes first, ahead of "n120".
    ASSERT_EQ(1, db.RecordsetSetSortOrder(id, kelString(u"LastName"), 0));
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    EXPECT_EQ(u"n99", value(id, u"LastName").view());
}

TEST_P(RecordsetTest, FewRowsAreOnePage) {
    addNumbered(30);
    int32_t id = openOn(u"NativeID", 0);
    ASSERT_EQ(1, db.RecordsetMoveTo(id, 20));
    // Descending from 30, row 0 is number 30 and row 20 is number 10.
    EXPECT_EQ(u"10", value(id, u"NativeID").view());
    EXPECT_EQ(0, db.FindRecordset(id)->pageStart);
    // With no more than a page of rows, all of them are held from row 0 on, wherever the caller
    // moves to.
    EXPECT_EQ(30u, db.FindRecordset(id)->pageCache.size());
}

TEST_P(RecordsetTest, DefaultOrderIsNewestFirstByDateThenTime) {
    // The later day has the earlier time of day.
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO Customer(keluid, lastupdatedate, lastupdatetime, LastName) "
                                      u"VALUES('a', '20240101', '230000000', 'older')")));
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO Customer(keluid, lastupdatedate, lastupdatetime, LastName) "
                                      u"VALUES('b', '20240102', '010000000', 'newer')")));
    int32_t id = openOn();
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    // The dates decide before the times are looked at. Ordered by time alone, 230000000 would win
    // and "older" would come first.
    EXPECT_EQ(u"newer", value(id, u"LastName").view());
}

TEST_P(RecordsetTest, DistinctRecordsetsAreReadOnly) {
    add({{u"Category", kelString(u"b")}});
    add({{u"Category", kelString(u"a")}});
    add({{u"Category", kelString(u"b")}});
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    // The spaces around the name are cut off before it is checked and used.
    ASSERT_EQ(1, db.RecordsetSetDistinctClause(id, kelString(u"  Category ")));
    ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1));
    // Three rows hold two different categories, and each comes once.
    EXPECT_EQ(2, rowCount(id));
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    EXPECT_EQ(u"b", value(id, u"Category").view()) << "ordered by the clause, descending";
    kelString key, nativeId;
    // A distinct row may stand for several rows of the table, so there is none that a change could
    // be written to. Every way of changing something is tried from here on: setting, adding,
    // updating and both deletes.
    EXPECT_EQ(0, db.RecordsetSetValue(id, kelString(u"Category"), kelString(u"c")));
    EXPECT_EQ(u"Read-only recordsets cannot be modified", db.GetLastError().view());
    EXPECT_EQ(0, db.RecordsetAddNew(id));
    EXPECT_EQ(0, db.RecordsetUpdate(id, key, nativeId));
    EXPECT_EQ(0, db.RecordsetDeleteCurrent(id));
    EXPECT_EQ(0, db.RecordsetDeleteAll(id));
    EXPECT_EQ(u"3", scalar(kelString(u"SELECT count(*) FROM Customer")).view());

    int32_t spaces = 0;
    ASSERT_EQ(1, db.RecordsetNew(spaces));
    // A clause of spaces is empty once trimmed, so this opens as an ordinary recordset.
    ASSERT_EQ(1, db.RecordsetSetDistinctClause(spaces, kelString(u"   ")));
    ASSERT_EQ(1, db.RecordsetOpen(spaces, kelString(u"Customer"), kelString(), 1));
    ASSERT_EQ(1, db.RecordsetMoveFirst(spaces));
    EXPECT_EQ(1, db.RecordsetSetValue(spaces, kelString(u"City"), kelString(u"x"))) << "spaces only: writable";
}

TEST_P(RecordsetTest, RowCountFollowsDeletes) {
    addNumbered(60);
    int32_t id = openOn(u"NativeID");
    // Row 55 counted from 0 is the row with NativeID 56, which the check below looks for.
    ASSERT_EQ(1, db.RecordsetMoveTo(id, 55));
    ASSERT_EQ(1, db.RecordsetDeleteCurrent(id));
    // The count follows the delete without the recordset being opened again.
    EXPECT_EQ(59, rowCount(id));
    EXPECT_EQ(u"59", scalar(kelString(u"SELECT count(*) FROM Customer")).view());
    EXPECT_EQ(u"0", scalar(kelString(u"SELECT count(*) FROM Customer WHERE NativeID = 56")).view());
    ASSERT_EQ(1, db.RecordsetMoveFirst(id));
    EXPECT_EQ(u"1", value(id, u"NativeID").view());

    int32_t filtered = 0;
    ASSERT_EQ(1, db.RecordsetNew(filtered));
    // The raw value 10 is compared as a number, so NativeID 1 to 10 match; the row deleted above
    // was not among them.
    ASSERT_EQ(1, db.RecordsetAddFilterColumn(filtered, kelString(u"NativeID"), kelString(u"<="), kelString(u"10"), 0, 1));
    ASSERT_EQ(1, db.RecordsetOpen(filtered, kelString(u"Customer"), kelString(), 1));
    ASSERT_EQ(10, rowCount(filtered));
    ASSERT_EQ(1, db.RecordsetDeleteAll(filtered));
    EXPECT_EQ(0, rowCount(filtered));
    kelString out(u"unchanged");
    EXPECT_EQ(0, db.RecordsetGetValue(filtered, kelString(u"LastName"), out));
    // 60 rows, less the one deleted first, less these 10.
    EXPECT_EQ(u"49", scalar(kelString(u"SELECT count(*) FROM Customer")).view()) << "only the matched rows go";
}

TEST_P(RecordsetTest, FailedWritesAreReportedAndStayPending) {
    // The last argument, 1, makes the index unique, so a second "taken" is what the engine refuses
    // in this test.
    ASSERT_EQ(1, db.CreateIndex(kelString(u"Customer"), kelString(u"LastName"), 1));
    add({{u"LastName", kelString(u"taken")}, {u"City", kelString(u"x")}});
    int32_t id = openOn();
    ASSERT_EQ(1, db.RecordsetAddNew(id));
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"LastName"), kelString(u"taken")));
    // Before it moves, the recordset tries to write the pending new row. The insert is refused, so
    // the move fails too.
    EXPECT_EQ(0, db.RecordsetMoveFirst(id));
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"UNIQUE"), false)) << db.GetLastError();
    EXPECT_EQ(u"taken", value(id, u"LastName").view()) << "the values stay pending";
    // A statement that succeeds in between, so the reason checked below must have been put back by
    // the second MoveFirst and is not just left over.
    ASSERT_EQ(1, db.Execute(kelString(u"SELECT 1")));
    EXPECT_EQ(0, db.RecordsetMoveFirst(id)) << "they are not written again on the way to a row";
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"UNIQUE"), false)) << "with the refusal's reason";
    // Setting a value makes the refused row eligible for writing again, so the close below stores
    // it as "free".
    ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"LastName"), kelString(u"free")));
    EXPECT_EQ(1, db.RecordsetClose(id)) << "a value changed since is the caller's new try";
    EXPECT_EQ(u"2", scalar(kelString(u"SELECT count(*) FROM Customer")).view());

    // A changed row that the engine refuses: the move fails and leaves the row current.
    int32_t rows = openOn(u"LastName");
    // In the order of LastName "free" comes before "taken", so the row changed to a name already
    // in use is the one just stored.
    ASSERT_EQ(1, db.RecordsetMoveFirst(rows));
    ASSERT_EQ(1, db.RecordsetSetValue(rows, kelString(u"LastName"), kelString(u"taken")));
    EXPECT_EQ(0, db.RecordsetMoveNext(rows));
    // A new order would read the rows again and lose the pending change, so it too tries to write
    // first and is refused together with it.
    EXPECT_EQ(0, db.RecordsetSetSortOrder(rows, kelString(u"City"), 1));
    int64_t position = -1;
    db.RecordsetGetPosition(rows, position);
    EXPECT_EQ(0, position);
    // Cancelling drops the pending values without a write, which also lets the close below
    // succeed.
    EXPECT_EQ(1, db.RecordsetCancelUpdate(rows));
    EXPECT_EQ(u"free", value(rows, u"LastName").view()) << "read again after the cancel";
    EXPECT_EQ(1, db.RecordsetClose(rows));
}

TEST_P(RecordsetTest, AWriteReportedAsFailedIsNeverStoredLaterWithoutNotice) {
    ASSERT_EQ(1, db.CreateIndex(kelString(u"Customer"), kelString(u"LastName"), 1));
    add({{u"LastName", kelString(u"taken")}});
    {
        // The inner block ends the life of this object after the row that stood in its way has
        // been deleted. Had it kept the refused row, a last write from its destructor would now go
        // through.
        kelDatabase station;
        ASSERT_EQ(1, openDatabase(station));
        int32_t id = 0;
        ASSERT_EQ(1, station.RecordsetNew(id));
        ASSERT_EQ(1, station.RecordsetOpenForAppend(id, kelString(u"Customer")));
        ASSERT_EQ(1, station.RecordsetAddNew(id));
        ASSERT_EQ(1, station.RecordsetSetValue(id, kelString(u"LastName"), kelString(u"taken")));
        ASSERT_EQ(1, station.RecordsetSetValue(id, kelString(u"City"), kelString(u"told it failed")));
        // The close tries the pending insert once and answers 0, because the unique index refuses
        // it.
        EXPECT_EQ(0, station.RecordsetClose(id)) << "the user is told the save failed";
        // The other row that made it fail goes away before the program ends.
        ASSERT_EQ(1, db.Execute(kelString(u"DELETE FROM Customer WHERE LastName = 'taken'")));
    }
    EXPECT_EQ(u"0", scalar(kelString(u"SELECT count(*) FROM Customer WHERE City = 'told it failed'")).view())
        << "the end of the program must not write what the user was told had failed";
}

// Covers a refused insert and a refused update of an existing row side by side, since both are
// pending values that the close has to deal with.
TEST_P(RecordsetTest, TheCloseDropsAWriteThatFailedInsteadOfTryingItAgain) {
    // The row that made each write fail goes before the close, so that a second try would succeed.
    ASSERT_EQ(1, db.CreateIndex(kelString(u"Customer"), kelString(u"LastName"), 1));
    add({{u"LastName", kelString(u"taken")}, {u"City", kelString(u"first")}});
    int32_t added = 0;
    ASSERT_EQ(1, db.RecordsetNew(added));
    ASSERT_EQ(1, db.RecordsetOpenForAppend(added, kelString(u"Customer")));
    ASSERT_EQ(1, db.RecordsetAddNew(added));
    ASSERT_EQ(1, db.RecordsetSetValue(added, kelString(u"LastName"), kelString(u"taken")));
    ASSERT_EQ(1, db.RecordsetSetValue(added, kelString(u"City"), kelString(u"told it failed")));
    kelString key, nativeId;
    EXPECT_EQ(0, db.RecordsetUpdate(added, key, nativeId)) << "the user is told the save failed";
    add({{u"LastName", kelString(u"other")}});
    int32_t changed = openOn(u"NativeID");
    // In the order of NativeID row 1 is "other", the second row stored; the refused insert left
    // none behind.
    ASSERT_EQ(1, db.RecordsetMoveTo(changed, 1));
    ASSERT_EQ(1, db.RecordsetSetValue(changed, kelString(u"LastName"), kelString(u"taken")));
    ASSERT_EQ(1, db.RecordsetSetValue(changed, kelString(u"City"), kelString(u"told it failed")));
    // The move writes the pending change, fails on the unique index and marks it as refused.
    EXPECT_EQ(0, db.RecordsetMoveFirst(changed));
    // Nothing holds the name "taken" any longer, so from here on both refused writes would succeed
    // if they were tried again.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET LastName = 'gone' WHERE City = 'first'")));

    EXPECT_EQ(0, db.RecordsetClose(changed)) << "the close says the values were not stored";
    EXPECT_EQ(0, db.RecordsetClose(added));
    // A close that answers 0 still ends the recordset, so the caller need not and cannot close it
    // a second time.
    EXPECT_EQ(nullptr, db.FindRecordset(added)) << "and the recordset is gone all the same";
    EXPECT_EQ(u"0", scalar(kelString(u"SELECT count(*) FROM Customer WHERE City = 'told it failed'")).view());
    // The first row, by now renamed to "gone", and "other".
    EXPECT_EQ(u"2", scalar(kelString(u"SELECT count(*) FROM Customer")).view());
}

TEST_P(RecordsetTest, ARefusedTermThatIsIgnoredNeverReachesTheWholeTable) {
    add({{u"LastName", kelString(u"a")}});
    add({{u"LastName", kelString(u"b")}});
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    EXPECT_EQ(0, db.RecordsetAddFilterColumn(id, kelString(u"LastName; --"), kelString(u"="), kelString(u"a")));
    // The caller goes on as if the term had been accepted. Opening without it would select every
    // row, so the refusal is remembered and the recordset opens with none.
    ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1));
    EXPECT_EQ(0, rowCount(id));
    // Gives 1, as deleting from an empty result is no error, and takes no row away.
    EXPECT_EQ(1, db.RecordsetDeleteAll(id));
    EXPECT_EQ(1, db.RecordsetClose(id));
    int32_t distinct = 0;
    ASSERT_EQ(1, db.RecordsetNew(distinct));
    // A refused clause is remembered in the same way, and the recordset stays read-only even
    // though the clause never came into use.
    EXPECT_EQ(0, db.RecordsetSetDistinctClause(distinct, kelString(u"City) FROM Customer; --")));
    ASSERT_EQ(1, db.RecordsetOpen(distinct, kelString(u"Customer"), kelString(), 1));
    EXPECT_EQ(0, rowCount(distinct));
    EXPECT_EQ(0, db.RecordsetDeleteAll(distinct)) << "read-only";
    EXPECT_EQ(u"2", scalar(kelString(u"SELECT count(*) FROM Customer")).view()) << "every row survives";
}

TEST_P(RecordsetTest, NumbersAreComparedAsNumbers) {
    if (!knowsNumericColumns()) GTEST_SKIP() << "the driver reports decimal columns as text";
    ASSERT_EQ(1, db.AddColumn(kelString(u"Customer"), kelString(u"Shipped"), kelString(u"decimal")));
    add({{u"LastName", kelString(u"nine")}, {u"Balance", kelString(u"9")}, {u"Shipped", kelString(u"10")}});
    add({{u"LastName", kelString(u"ten")}, {u"Balance", kelString(u"10")}, {u"Shipped", kelString(u"9")}});
    add({{u"LastName", kelString(u"hundred")}, {u"Balance", kelString(u"100.5")}, {u"Shipped", kelString(u"2")}});
    struct Case {
        const char16_t* op;
        const char16_t* value;
        int32_t raw;
        int64_t rows;
    };
    // As texts the balances sort "10", "100.5", "9", so ">= 10" would give 3 rows instead of 2 and
    // "< 10" none instead of 1. Against Shipped the pairs are 9 and 10, 10 and 9, 100.5 and 2: two
    // hold as numbers, only the first as texts. The value 10 gives the same rows whether it is
    // passed raw or not.
    const Case cases[] = {
        {u">=", u"10", 1, 2}, {u">=", u"10", 0, 2}, {u"<", u"10", 1, 1},
        {u">", u"Shipped", 1, 2}, {u"=", u"9", 0, 1}, {u"<>", u"10", 0, 2},
    };
    for (const Case& c : cases) {
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        ASSERT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"Balance"), kelString(c.op), kelString(c.value), 0, c.raw));
        ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(), 1)) << db.GetLastError();
        EXPECT_EQ(c.rows, rowCount(id)) << "Balance " << kelString(c.op) << ' ' << kelString(c.value);
        db.RecordsetClose(id);
    }
}

TEST_P(RecordsetTest, KeptInsertsFollowTheTableAndStoreWhatAFreshStatementWould) {
    int32_t id = 0;
    ASSERT_EQ(1, db.RecordsetNew(id));
    ASSERT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Customer")));
    // Calls InsertRow directly, below the pending values of the recordset, and gives back the
    // NativeID. All calls use the same recordset, so an insert prepared for the first number can
    // serve the following ones.
    auto insert = [&](ColumnValueList pairs) {
        int64_t value = 0;
        kelString key, nativeId;
        EXPECT_EQ(1, db.InsertRow(id, kelString(u"Customer"), pairs, value, key, nativeId)) << db.GetLastError();
        EXPECT_EQ(-1, value);
        return nativeId;
    };
    // Numbers are bound as their six-decimal text read back, however they are written.
    const char16_t* numbers[] = {u"12.5",          u"0.1",        u"-0",       u"1e3",        u"12.3456789",
                                 u"1234567890.125", u"99999999.99", u"  7",      u"abc",        u"",
                                 u"123456789012345", u".5",       u"-1234.000001"};
    // The table is empty, so the engine numbers the rows from 1 and each insert must give back the
    // next number.
    int64_t expectedId = 0;
    for (const char16_t* number : numbers) {
        EXPECT_EQ(kelString(++expectedId).view(),
                  insert({{kelString(u"LastName"), kelString(u"n\u00e9")}, {kelString(u"Balance"), kelString(number)}}).view());
        if (knowsNumericColumns()) {
            ReadOnlyCursor same;
            // Finds the row just stored through a fresh statement that binds the same text by way
            // of fromNumberText. It matches only if the kept insert stored exactly the same
            // number, also for odd input such as "abc" or an empty text.
            ASSERT_EQ(1, same.Open(db.GetNativeConnection(), db.GetConnectionType(),
                                   kelString(u"SELECT count(*) FROM Customer WHERE NativeID = ? AND Balance = ?"),
                                   {SqlParameter::fromInteger(expectedId), SqlParameter::fromNumberText(kelString(number))}));
            ASSERT_EQ(1, same.FetchNext());
            EXPECT_EQ(u"1", same.GetValueAt(0).view()) << kelString(number);
        }
    }
    EXPECT_EQ(u"n\u00e9", scalar(kelString(u"SELECT LastName FROM Customer WHERE NativeID = 1")).view());
    // Another set of columns, and a column added meanwhile.
    insert({{kelString(u"City"), kelString(u"Austin")}});
    ASSERT_EQ(1, db.AddColumn(kelString(u"Customer"), kelString(u"Phone"), kelString(u"varchar"), 80, 20));
    ASSERT_EQ(1, db.RecordsetClose(id));
    ASSERT_EQ(1, db.RecordsetNew(id));
    ASSERT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Customer")));
    // Writes the new column after a fresh open, so neither a kept insert nor a kept list of
    // columns from before the change may be in use.
    insert({{kelString(u"City"), kelString(u"Waco")}, {kelString(u"Phone"), kelString(u"555")}});
    EXPECT_EQ(u"555", scalar(kelString(u"SELECT Phone FROM Customer WHERE City = 'Waco'")).view());
    EXPECT_EQ(1, db.RecordsetClose(id));

    // A NativeID that is no rowid is read back by key; a table without one gives none.
    ASSERT_EQ(1, db.Execute(kelString(u"CREATE TABLE Imported(keluid VARCHAR(40), lastupdatedate VARCHAR(20), "
                                      u"lastupdatetime VARCHAR(20), updatedatetime VARCHAR(17), locationid VARCHAR(20), "
                                      u"isactive VARCHAR(1), CreatedDate VARCHAR(10), Name VARCHAR(20), NativeID TEXT "
                                      u"DEFAULT 'given')")));
    ASSERT_EQ(1, db.Execute(kelString(u"CREATE TABLE Plain(keluid VARCHAR(40), lastupdatedate VARCHAR(20), "
                                      u"lastupdatetime VARCHAR(20), updatedatetime VARCHAR(17), locationid VARCHAR(20), "
                                      u"isactive VARCHAR(1), CreatedDate VARCHAR(10), Name VARCHAR(20))")));
    // In Imported the NativeID is a text column with a default, so the engine's row number 1 would
    // be the wrong answer and the stored 'given' the right one. Plain has no such column, and the
    // output has to stay as the caller left it.
    for (const char16_t* table : {u"Imported", u"Plain"}) {
        int32_t other = 0;
        ASSERT_EQ(1, db.RecordsetNew(other));
        ASSERT_EQ(1, db.RecordsetOpenForAppend(other, kelString(table)));
        int64_t value = 0;
        kelString key, nativeId(u"untouched");
        ASSERT_EQ(1, db.InsertRow(other, kelString(table), {{kelString(u"Name"), kelString(u"x")}}, value, key, nativeId))
            << db.GetLastError();
        EXPECT_EQ(std::u16string_view(table) == u"Imported" ? u"given" : u"untouched", nativeId.view());
        // The key must be right in both tables, as it is what the row is read back by.
        EXPECT_EQ(key.view(), scalar(kelString(u"SELECT keluid FROM ") + kelString(table)).view());
        EXPECT_EQ(1, db.RecordsetClose(other));
    }
}

TEST_P(RecordsetTest, ReadingEveryRowInOnePassGivesWhatMovingRowByRowGives) {
    // Rows of a filter in an order that ties; a page's worth found at the open, the rest later.
    addNumbered(120);
    // Only seven different balances, 0 to 6, for 120 rows, so most neighbours tie and the order
    // within a tie has to be the same in both ways of reading.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET Balance = NativeID % 7")));
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET isactive = 'N' WHERE NativeID % 10 = 3")));
    // Texts long and short, padded, beyond ASCII and missing, one after another: each row's value is
    // its own, whatever the row before held.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET City = CASE NativeID % 4 WHEN 0 THEN "
                                      u"'a city name longer than any other' WHEN 1 THEN '  \u00dcnal  ' "
                                      u"WHEN 2 THEN NULL ELSE 'b' END")));
    // Category holds "same", which the filter finds although it is written in capitals. Each call
    // gives a recordset of its own, so the two ways of reading do not disturb each other's
    // position.
    auto open = [&] {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"Category"), kelString(u"="), kelString(u"SAME")));
        EXPECT_EQ(1, db.RecordsetOpen(id, kelString(u"Customer"), kelString(u"Balance"), 0)) << db.GetLastError();
        return id;
    };
    // A column the table lacks is read row by row; the others in one statement.
    std::vector<kelString> columns = {kelString(u"LastName"), kelString(u"Balance"), kelString(u"NoSuch")};
    // The plain way, taken as the measure for the other: move, then ask for each column. Both this
    // and onePass hold columns by reference, so assigning to it later changes what both of them
    // read.
    auto rowByRow = [&](int32_t id) {
        std::vector<std::u16string> rows;
        for (int32_t more = db.RecordsetMoveFirst(id); more; more = db.RecordsetMoveNext(id)) {
            std::u16string row;
            for (const kelString& column : columns) {
                kelString value;
                db.RecordsetGetValue(id, column, value);
                // The bar keeps the columns apart, so a value that slips into the neighbouring
                // column shows. A column that the table lacks adds an empty text and its bar.
                row += std::u16string(value.view()) + u"|";
            }
            rows.push_back(row);
        }
        return rows;
    };
    // The reader's function gives 1 to go on and 0 to stop. With stopAfter at 5 it gives 0 on the
    // fifth row, which has been stored by then, so five rows come back.
    auto onePass = [&](int32_t id, size_t stopAfter = SIZE_MAX) {
        std::vector<std::u16string> rows;
        EXPECT_EQ(1, db.RecordsetReadRows(id, 0, columns, [&](const std::vector<kelString>& values) {
            std::u16string row;
            for (const kelString& value : values) row += std::u16string(value.view()) + u"|";
            rows.push_back(row);
            return rows.size() < stopAfter ? 1 : 0;
        }));
        return rows;
    };
    const int32_t read = open(), walked = open();
    const std::vector<std::u16string> expected = rowByRow(walked);
    // Of 120 rows the 12 with a NativeID ending in 3 are hidden as deleted.
    ASSERT_EQ(expected.size(), 108u);
    EXPECT_EQ(onePass(read), expected);
    EXPECT_EQ(onePass(read, 5).size(), 5u) << "the reader stops it";
    // City comes first so that the check below can look at the start of each row.
    columns = {kelString(u"City"), kelString(u"LastName"), kelString(u"Balance")};
    const std::vector<std::u16string> named = rowByRow(walked);
    ASSERT_EQ(named.size(), 108u);
    const auto trimmed = [](const std::u16string& row) { return row.starts_with(u"\u00dcnal|"); };
    // 30 of the 120 rows have the remainder 1 and so the padded name; six of them, 13, 33 and so
    // on up to 113, are among the hidden ones.
    EXPECT_EQ(std::count_if(named.begin(), named.end(), trimmed), 24) << "trimmed at both ends";
    EXPECT_EQ(onePass(read), named);

    // Another station writes meanwhile: the recordsets keep the rows of their open, read either way.
    const int32_t before = open(), beforeWalked = open();
    kelDatabase station;
    ASSERT_EQ(1, openDatabase(station));
    // Each of the three writes would show in a fresh result: row 40 would move to the top with 99,
    // row 41 would be missing, and the new row would come in with 50. A recordset that took in any
    // of them while the other did not would make the lists differ.
    ASSERT_EQ(1, station.Execute(kelString(u"UPDATE Customer SET Balance = 99 WHERE NativeID = 40")));
    ASSERT_EQ(1, station.Execute(kelString(u"DELETE FROM Customer WHERE NativeID = 41")));
    ASSERT_EQ(1, station.Execute(kelString(u"INSERT INTO Customer(keluid, isactive, LastName, Category, Balance) "
                                           u"VALUES('late', 'Y', 'late', 'same', 50)")));
    EXPECT_EQ(onePass(before), rowByRow(beforeWalked));
    station.Close();
}

TEST_P(RecordsetTest, RecordsetsThatWriteOneRowEachShareOnePreparedInsert) {
    if (odbc()) GTEST_SKIP() << "the driver keeps its prepared statements itself";
    // Every compile of an insert into the table asks the engine's authorizer once.
    int inserts = 0;
    sqlite3* handle = static_cast<sqlite3*>(db.GetNativeHandle());
    // SQLite calls the authorizer while it compiles a statement and not when it runs one, so the
    // number of calls is the number of prepared inserts. The lambda captures nothing, as it must
    // turn into a plain C function; the counter is passed as the user pointer instead.
    sqlite3_set_authorizer(
        handle,
        [](void* count, int action, const char* table, const char*, const char*, const char*) {
            if (action == SQLITE_INSERT && table != nullptr && std::string(table) == "Customer")
                ++*static_cast<int*>(count);
            return SQLITE_OK;
        },
        &inserts);
    // Each add() makes, fills and closes a recordset of its own, so the insert can only be shared
    // if it outlives the recordset that prepared it.
    for (const char16_t* name : {u"Ames", u"Bell", u"Cole"}) add({{u"LastName", kelString(name)}});
    EXPECT_EQ(inserts, 1) << "the second and third recordset take the first one's insert";
    // A changed table is written with what it holds now.
    ASSERT_EQ(1, db.AddColumn(kelString(u"Customer"), kelString(u"Phone"), kelString(u"varchar"), 80, 20));
    add({{u"LastName", kelString(u"Dunn")}, {u"Phone", kelString(u"555")}});
    // Leaves out Phone again, so it must not be written with the insert for two columns or take
    // over the 555 bound before.
    add({{u"LastName", kelString(u"Ezra")}});
    // Taken off before the test ends, because the engine holds a pointer to the local counter and
    // the fixture still uses the connection.
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    EXPECT_EQ(u"555", scalar(kelString(u"SELECT Phone FROM Customer WHERE LastName = 'Dunn'")).view());
    EXPECT_EQ(u"5", scalar(kelString(u"SELECT count(*) FROM Customer")).view());
}

DB_BACKENDS(RecordsetTest);
