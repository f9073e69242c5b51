/*
 * Runs queries through a read-only cursor and checks what it hands back for errors, NULLs, long
 * texts and column lists. Each test starts from a fresh table T, writes its rows through db, and
 * passes db's native connection and connection type to the cursor by way of the fixture's open().
 * A cursor has to be opened and then moved with FetchNext before a value can be read. Failures
 * come back as 0 or an empty text, with the engine's message kept in the cursor.
 */
#include "db/ReadOnlyCursor.h"

#include "DbBackend.h"

using dbtest::DbBackendTest;

class ReadOnlyCursorTest : public DbBackendTest {
protected:
    void SetUp() override {
        DbBackendTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so it has to be asked for
        // here before a table is made on a database that may not be open.
        if (HasFatalFailure()) return;
        makeTable(u"T", {u"Name"});
    }
    int32_t open(ReadOnlyCursor& cursor, const kelString& sql, const std::vector<SqlParameter>& parameters = {}) {
        return cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), sql, parameters);
    }
};

TEST_P(ReadOnlyCursorTest, SyntaxErrorGivesZeroWithTheEngineMessage) {
    ReadOnlyCursor cursor;
    EXPECT_EQ(0, open(cursor, kelString(u"SELEC nothing FROM T")));
    EXPECT_TRUE(cursor.GetLastError().contains(kelString(u"syntax error"), false)) << cursor.GetLastError();
    EXPECT_EQ(0, cursor.FetchNext());
    EXPECT_EQ(0, cursor.GetColumnCount());
}

// An aggregate without GROUP BY gives one row even for an empty table, so the first fetch succeeds
// and the second is the end.
TEST_P(ReadOnlyCursorTest, CountOfEmptyTableIsOneRowWithZero) {
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, open(cursor, kelString(u"SELECT count(*) as TotalMatchingRecordCount FROM T")));
    EXPECT_EQ(u"", cursor.GetValueAt(0).view()) << "nothing before the first fetch";
    ASSERT_EQ(1, cursor.FetchNext());
    EXPECT_EQ(u"0", cursor.GetValue(kelString(u"totalmatchingrecordcount")).view());
    EXPECT_EQ(0, cursor.FetchNext());
    EXPECT_EQ(0, cursor.FetchNext()) << "the end stays the end";
    EXPECT_EQ(1, cursor.Close());
    // Closing a closed cursor is no error.
    EXPECT_EQ(1, cursor.Close());
}

TEST_P(ReadOnlyCursorTest, ValuesAreTrimmedNullIsEmptyAndNamesIgnoreCase) {
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO T(keluid, Name) VALUES('k1', '  abc  ')")));
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO T(keluid, Name) VALUES('k2', NULL)")));
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, open(cursor, kelString(u"SELECT keluid, Name FROM T ORDER BY keluid")));
    EXPECT_EQ(2, cursor.GetColumnCount());
    ASSERT_EQ(1, cursor.FetchNext());
    EXPECT_EQ(u"abc", cursor.GetValue(kelString(u"NAME")).view());
    EXPECT_EQ(u"", cursor.GetValueAt(2).view()) << "index equal to the column count";
    EXPECT_EQ(u"", cursor.GetValue(kelString(u"missing")).view());
    kelString out(u"unchanged");
    EXPECT_EQ(0, cursor.GetValue(out, kelString(u"missing")));
    ASSERT_EQ(1, cursor.FetchNext());
    EXPECT_EQ(u"k2", cursor.GetValueAt(0).view());
    EXPECT_EQ(u"", cursor.GetValueAt(1).view());
}

TEST_P(ReadOnlyCursorTest, BoundValuesAndLongTextsArriveWhole) {
    // Longer than any single read buffer of the ODBC path, and outside Latin-1, so that a cut or a
    // code-page conversion would show.
    kelString longText;
    // Three UTF-16 units in each of 3000 rounds and three more for "end" make 9003 units.
    for (int i = 0; i < 3000; ++i) longText.append(u"\u00e9\u4e2d\u0416");
    longText.append(u"end");
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO T(keluid, Name) VALUES(?, ?)"),
                            {SqlParameter::fromText(kelString(u"k1")), SqlParameter::fromText(longText)}));
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, open(cursor, kelString(u"SELECT Name FROM T WHERE keluid = ?"), {SqlParameter::fromText(kelString(u"k1"))}));
    ASSERT_EQ(1, cursor.FetchNext());
    // The length is compared by itself first, so a cut text shows as two numbers.
    EXPECT_EQ(longText.length(), cursor.GetValueAt(0).length());
    EXPECT_EQ(0, cursor.GetValueAt(0).compareTo(longText));
}

TEST_P(ReadOnlyCursorTest, ColumnListDescribesTheResult) {
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, open(cursor, kelString(u"SELECT NativeID, keluid FROM T")));
    std::vector<RecordsetColumn> columns;
    ASSERT_EQ(1, cursor.ReadColumns(columns));
    ASSERT_EQ(2u, columns.size());
    EXPECT_EQ(u"NativeID", columns[0].name.view());
    // The ODBC driver can name the column's type before any row is fetched, so here the types are
    // known at once.
    if (odbc()) {
        EXPECT_EQ(u"integer", columns[0].typeName.view());
        EXPECT_EQ(1, columns[0].numeric);
    } else {
        // Before the first step SQLite knows no value types: every column is text.
        for (const RecordsetColumn& column : columns) {
            EXPECT_EQ(u"varchar", column.typeName.view());
            EXPECT_EQ(0, column.numeric);
        }
    }
}

TEST_P(ReadOnlyCursorTest, ClosedConnectionOpensNothing) {
    ASSERT_EQ(1, db.Close());
    ReadOnlyCursor cursor;
    EXPECT_EQ(0, open(cursor, kelString(u"SELECT 1")));
    // The connection type is checked as well: a MariaDB type with this closed connection must also
    // give 0.
    EXPECT_EQ(0, cursor.Open(db.GetNativeConnection(), connectionTypeMariaDb, kelString(u"SELECT 1")));
}

// Tests written with TEST_P run only once their suite is instantiated, so another fixture in this
// file would need such a line too.
DB_BACKENDS(ReadOnlyCursorTest);
