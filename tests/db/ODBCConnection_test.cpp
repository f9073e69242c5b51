// The ODBC wrapper against the real driver manager and the SQLite ODBC driver.
#include "db/ODBCConnection.h"

#include "DbBackend.h"

using dbtest::text;

// Each test gets a database of its own in a temporary folder, with one empty table T(id, name)
// made through the very wrapper under test. A failed ASSERT in SetUp keeps the test body from
// running at all.
class ODBCConnectionTest : public ::testing::Test {
protected:
    // Declared first because the initializer of connectionString calls home.root(), and members
    // are built in the order they are declared. They are destroyed in reverse, so the connection
    // goes before the folder object does.
    corvanta::test::TempHome home;
    kelString connectionString = kelString(u"Driver={SQLite3};Database=") + text((home.root() / "odbc.db").string()) + u";";
    ODBCConnection connection;

    void SetUp() override {
        ASSERT_FALSE(dbtest::OdbcConfiguration::instance().driverPath().empty());
        ASSERT_TRUE(connection.DriverConnect(connectionString)) << connection.GetLastError();
        ASSERT_TRUE(connection.Execute(kelString(u"CREATE TABLE T(id INTEGER, name VARCHAR(20))")));
    }

    // Counts through the connection it is given, so a second connection can show what has really
    // been committed. A failed query, fetch or read gives -1, which no expected count can equal.
    // The statement is closed once the value has been copied out.
    int32_t count(ODBCConnection& on) {
        void* statement = on.ExecuteQuery(kelString(u"SELECT count(*) FROM T"));
        if (!statement) return -1;
        kelString value;
        bool isNull = false;
        const int32_t result = on.FetchNext(statement) && on.GetText(statement, 0, value, isNull) ? value.toInt() : -1;
        on.CloseStatement(statement);
        return result;
    }
};

// An UPDATE or DELETE that touches no row is a success in SQL. ODBC drivers may answer it with "no
// data" instead of plain success, and the wrapper must not turn that into a failure.
TEST_F(ODBCConnectionTest, UpdateMatchingNoRowSucceeds) {
    EXPECT_TRUE(connection.Execute(kelString(u"UPDATE T SET name = 'x' WHERE id = 42")));
    EXPECT_TRUE(connection.Execute(kelString(u"DELETE FROM T WHERE id = 42")));
}

TEST_F(ODBCConnectionTest, FailuresLeaveTheDriverMessageAndState) {
    EXPECT_FALSE(connection.Execute(kelString(u"INSERT INTO Missing VALUES(1)")));
    EXPECT_TRUE(connection.GetLastError().contains(kelString(u"no such table"), false)) << connection.GetLastError();
    // An SQLSTATE is five characters long by the ODBC standard.
    EXPECT_EQ(5, connection.GetSqlState().length());
    EXPECT_TRUE(connection.Execute(kelString(u"SELECT 1")));
    EXPECT_TRUE(connection.GetLastError().contains(kelString(u"no such table"), false)) << "success clears nothing";
    EXPECT_EQ(nullptr, connection.ExecuteQuery(kelString(u"SELECT nothing FROM nowhere")));

    // The folder "no" is never made, so the engine cannot create a file in it and the connect
    // fails. The calls below must then answer with false or an empty list, although there is no
    // connection behind them.
    ODBCConnection unreachable;
    EXPECT_FALSE(unreachable.DriverConnect(kelString(u"Driver={SQLite3};Database=") +
                                           text((home.root() / "no" / "folder.db").string()) + u";"));
    EXPECT_FALSE(unreachable.IsConnected());
    EXPECT_FALSE(unreachable.GetLastError().isEmpty());
    EXPECT_FALSE(unreachable.Execute(kelString(u"SELECT 1")));
    EXPECT_FALSE(unreachable.BeginTransaction());
    EXPECT_TRUE(unreachable.GetTables().empty());
}

TEST_F(ODBCConnectionTest, TransactionsAlwaysEndInAutocommit) {
    // A second connection to the same file sees committed rows only, which makes it the witness
    // for both halves of this test.
    ODBCConnection reader;
    ASSERT_TRUE(reader.DriverConnect(connectionString));
    ASSERT_TRUE(connection.BeginTransaction());
    ASSERT_TRUE(connection.Execute(kelString(u"INSERT INTO T VALUES(1, 'a')")));
    ASSERT_TRUE(connection.RollbackTransaction());
    EXPECT_EQ(0, count(reader));
    // A commit without a transaction leaves autocommit on: the next insert is visible at once.
    EXPECT_TRUE(connection.CommitTransaction());
    ASSERT_TRUE(connection.Execute(kelString(u"INSERT INTO T VALUES(2, 'b')")));
    // The one row is the second insert; the first went with the rollback.
    EXPECT_EQ(1, count(reader));
}

TEST_F(ODBCConnectionTest, RowsNullsAndTheEnd) {
    ASSERT_TRUE(connection.Execute(kelString(u"INSERT INTO T VALUES(1, NULL)")));
    void* statement = connection.ExecuteQuery(kelString(u"SELECT id, name FROM T"));
    ASSERT_NE(nullptr, statement);
    EXPECT_EQ(2, connection.GetColumnCount(statement));
    kelString name;
    int32_t type = 0, size = 0;
    uint8_t nullable = 0;
    // Columns count from 0, so of the two columns 1 is "name" and 2 is already past the end.
    EXPECT_TRUE(connection.DescribeColumn(statement, 1, name, type, size, nullable));
    EXPECT_EQ(u"name", name.view());
    EXPECT_FALSE(connection.DescribeColumn(statement, 2, name, type, size, nullable));
    ASSERT_TRUE(connection.FetchNext(statement));
    char16_t buffer[64];
    // Starts at 99 so that the 0 checked below must have been written by GetData.
    int64_t length = 99;
    EXPECT_TRUE(connection.GetData(statement, 1, buffer, sizeof buffer, length, ODBCConnection::wideTextType));
    EXPECT_EQ(0, length) << "NULL reads as length 0";
    EXPECT_FALSE(connection.GetData(statement, 5, buffer, sizeof buffer, length, ODBCConnection::wideTextType));
    EXPECT_FALSE(connection.FetchNext(statement));
    EXPECT_FALSE(connection.FetchNext(nullptr));
    EXPECT_TRUE(connection.CloseStatement(statement));
}

TEST_F(ODBCConnectionTest, CatalogueListsTablesAndOnlyTheNamedTablesColumns) {
    // "_" is a wildcard in catalogue patterns: TxA would match T_A.
    ASSERT_TRUE(connection.Execute(kelString(u"CREATE TABLE T_A(a VARCHAR(5))")));
    ASSERT_TRUE(connection.Execute(kelString(u"CREATE TABLE TxA(b VARCHAR(7), c INTEGER)")));
    std::vector<std::u16string> tables;
    for (const kelString& table : connection.GetTables()) tables.emplace_back(table.view());
    EXPECT_EQ((std::vector<std::u16string>{u"T", u"T_A", u"TxA"}), tables);
    // Were the name passed on as a plain pattern, the result would hold a, b and c of both tables
    // instead of the one column a.
    const std::vector<ODBCColumn> columns = connection.GetColumns(kelString(u"T_A"));
    ASSERT_EQ(1u, columns.size());
    EXPECT_EQ(u"a", columns[0].name.view());
    EXPECT_EQ(5, columns[0].size);
    EXPECT_EQ(u"integer", connection.GetColumns(kelString(u"TxA"))[1].typeName.view());
}

TEST(ODBCTypeNameTest, CodesMapToNames) {
    struct Case {
        int32_t code;
        const char16_t* name;
    };
    // Codes 12, -9 and -10 share the name "varchar", so a name cannot be turned back into the code
    // it came from.
    const Case cases[] = {{12, u"varchar"}, {-9, u"varchar"}, {-10, u"varchar"}, {93, u"timestamp"}, {4, u"integer"},
                          {3, u"decimal"},  {-7, u"bit"},     {8, u"double"},    {91, u"date"}};
    for (const Case& c : cases) EXPECT_EQ(c.name, ODBCConnection::GetTypeName(c.code).view()) << c.code;
}
