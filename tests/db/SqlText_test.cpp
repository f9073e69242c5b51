// The SQL texts the layer writes for each dialect. The SQL Server and DB2 forms cannot run here, so
// they are checked as text; the SQLite forms also run in the back-end tests.
#include <gtest/gtest.h>

#include "db/RecordsetFilter.h"
#include "db/SqlNames.h"
#include "db/kelDatabase.h"

namespace {

// No dialect is set here, so these tests also show that an ODBC connection type alone selects the
// SQL Server forms. The object is shared by the tests and never connected: building a text needs
// no open database.
kelDatabase& sqlServer() {
    static kelDatabase database;
    database.SetConnectionType(connectionTypeOdbc);
    return database;
}

kelDatabase& db2() {
    static kelDatabase database;
    database.SetConnectionType(connectionTypeOdbc);
    database.SetDialect(dialectDb2);
    return database;
}

// A database object as constructed, with no type or dialect set, writes the SQLite forms.
kelDatabase& sqlite() {
    static kelDatabase database;
    return database;
}

// Joins the bound values in list order, so that one comparison checks their number, order and
// text.
std::u16string joined(const std::vector<SqlParameter>& parameters) {
    std::u16string out;
    for (const SqlParameter& parameter : parameters) {
        if (!out.empty()) out += u"|";
        out += parameter.text.view();
    }
    return out;
}

}  // namespace

TEST(SqlTextTest, WhereClauseBindsEveryTypedValue) {
    struct Case {
        // The fields are column, operator, value and two flags. The last flag marks a raw value,
        // which is written into the statement instead of being bound; the one before it marks a
        // number.
        RecordsetFilter filter;
        const char16_t* sqlite;
        const char16_t* parameters;
        const char16_t* sqlServer;  // when it differs
    };
    const Case cases[] = {
        {{u"LastName", u"contains", u"smi", 0, 0}, u"UPPER(LastName) LIKE UPPER(?) ESCAPE '\\'", u"%smi%", nullptr},
        {{u"LastName", u"startsWith", u"smi", 0, 0}, u"UPPER(LastName) LIKE UPPER(?) ESCAPE '\\'", u"smi%", nullptr},
        {{u"LastName", u"%", u"smi", 0, 0}, u"UPPER(LastName) LIKE UPPER(?) ESCAPE '\\'", u"smi%", nullptr},
        {{u"LastName", u"EndsWith", u"smi", 0, 0}, u"UPPER(LastName) LIKE UPPER(?) ESCAPE '\\'", u"%smi", nullptr},
        {{u"Code", u"contains", u"5%_[\\", 0, 0}, u"UPPER(Code) LIKE UPPER(?) ESCAPE '\\'", u"%5\\%\\_[\\\\%", nullptr},
        {{u"NativeID", u"=", u"15", 0, 0}, u"NativeID=?", u"15", nullptr},
        {{u"isActive", u"<>", u"N", 0, 0}, u"(UPPER(isActive)<>UPPER(?) or isActive IS NULL  )", u"N", nullptr},
        // The value is folded by the engine's UPPER, as the column is.
        {{u"LastName", u"=", u"O'Neil", 0, 0}, u"UPPER(LastName)=UPPER(?)", u"O'Neil", nullptr},
        // A raw number is compared as a number: UPPER would turn both sides into text ("10" < "9").
        {{u"Qty", u">=", u"10", 1, 1}, u"Qty>=10", u"", nullptr},
        {{u"NativeID", u"<", u"OtherID", 0, 1}, u"NativeID<OtherID", u"", nullptr},
        {{u"Name", u"contains", u"Other", 0, 1}, u"UPPER(Name) LIKE UPPER(Other)", u"", nullptr},
        // Terms that could carry SQL never reach the statement: they match no row.
        {{u"Name) OR (1", u"=", u"x", 0, 0}, u"1=0", u"", nullptr},
        {{u"Name", u"LIKE", u"x", 0, 0}, u"1=0", u"", nullptr},
        {{u"Name", u"=", u"'a' OR 1=1", 0, 1}, u"1=0", u"", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so that the values of an earlier filter cannot show up in
        // this one.
        std::vector<SqlParameter> parameters;
        EXPECT_EQ(c.sqlite, sqlite().BuildWhereClause({c.filter}, parameters).view()) << c.filter.column;
        EXPECT_EQ(c.parameters, joined(parameters)) << c.filter.column;
    }
    // SQL Server also reads brackets in a pattern as wildcards.
    std::vector<SqlParameter> parameters;
    // Only the opening bracket needs the escape, since a closing one without it is an ordinary
    // character in a pattern: [a] becomes %\[a]%.
    sqlServer().BuildWhereClause({RecordsetFilter(u"Code", u"contains", u"[a]", 0, 0)}, parameters);
    EXPECT_EQ(u"%\\[a]%", joined(parameters));

    parameters.clear();
    // No filters give an empty text. The word WHERE is not part of the result in any case, so the
    // caller has to add it when there is a condition.
    EXPECT_EQ(u"", sqlite().BuildWhereClause({}, parameters).view());
    // The terms are joined with "and", and the values are listed in the order of their question
    // marks, which is the order they must be bound in.
    EXPECT_EQ(u"UPPER(A)=UPPER(?) and UPPER(B) LIKE UPPER(?) ESCAPE '\\'",
              sqlite()
                  .BuildWhereClause({RecordsetFilter(u"A", u"=", u"x", 0, 0), RecordsetFilter(u"B", u"contains", u"y", 0, 0)},
                                    parameters)
                  .view());
    EXPECT_EQ(u"x|%y%", joined(parameters));
}

TEST(SqlTextTest, OrderPartBreaksTiesByNativeIdInTheSameDirection) {
    Recordset recordset;
    recordset.hasNativeId = 1;
    // Without an order column the newest rows come first. NativeID settles ties: rows with equal
    // dates have no fixed order otherwise, and paging could then show one twice and skip another.
    EXPECT_EQ(u" ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC",
              sqlite().BuildOrderPart(recordset).view());
    recordset.orderColumn = kelString(u"LastName");
    recordset.ascending = 1;
    EXPECT_EQ(u" ORDER BY LastName ASC, NativeID ASC", sqlite().BuildOrderPart(recordset).view());
    recordset.ascending = 0;
    EXPECT_EQ(u" ORDER BY LastName DESC, NativeID DESC", sqlite().BuildOrderPart(recordset).view());
    // The name is recognised as the key in any case, so no second NativeID is added. SQL Server
    // refuses an ORDER BY that names a column twice.
    recordset.orderColumn = kelString(u"nativeid");
    EXPECT_EQ(u" ORDER BY nativeid DESC", sqlServer().BuildOrderPart(recordset).view()) << "a column only once";
    // The distinct column replaces the order column, which is still set to nativeid here, and no
    // tie-break is added: a SELECT DISTINCT may not be ordered by a column outside its select list
    // in SQL Server.
    recordset.distinctClause = kelString(u"CategoryName");
    EXPECT_EQ(u" ORDER BY CategoryName DESC", sqlite().BuildOrderPart(recordset).view());
    // A recordset without the key has nothing to break ties with, so the two date columns stand
    // alone.
    Recordset withoutKey;
    EXPECT_EQ(u" ORDER BY lastupdatedate DESC, lastupdatetime DESC", sqlite().BuildOrderPart(withoutKey).view());
}

TEST(SqlTextTest, PagingByDialect) {
    // The arguments are the offset and then the number of rows: skip 100 and return the next 50,
    // which is the third page of 50.
    EXPECT_EQ(u" LIMIT 50 OFFSET 100", sqlite().BuildPagingPart(100, 50).view());
    EXPECT_EQ(u" LIMIT 50 OFFSET 100", db2().BuildPagingPart(100, 50).view());
    // SQL Server accepts OFFSET and FETCH only after an ORDER BY, so this part must follow the
    // order part.
    EXPECT_EQ(u" OFFSET 100 ROWS FETCH NEXT 50 ROWS ONLY", sqlServer().BuildPagingPart(100, 50).view());
}

TEST(SqlTextTest, SqlServerPageDeleteOrdersItsSubSelect) {
    Recordset recordset;
    recordset.tableName = kelString(u"OrderDetail");
    // The statement deletes by keluid, so the select text has to return that column. Its question
    // mark is carried over unchanged, and the value must still be bound when the delete is run.
    recordset.selectText = kelString(u"SELECT NativeID,keluid FROM OrderDetail WHERE UPPER(OrderID)=?");
    recordset.hasNativeId = 1;
    // The ORDER BY decides which seven rows are deleted, so it has to be the same order in which
    // the page was read. SQL Server also allows an ORDER BY inside a sub-select only together with
    // a row limit such as this OFFSET.
    EXPECT_EQ(u"DELETE FROM OrderDetail WHERE keluid IN ( SELECT keluid FROM (SELECT NativeID,keluid FROM OrderDetail "
              u"WHERE UPPER(OrderID)=? ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC OFFSET 0 ROWS "
              u"FETCH NEXT 7 ROWS ONLY) foo );",
              sqlServer().BuildDeletePageStatement(recordset, 0, 7).view());
}

TEST(SqlTextTest, TablesAndColumnsByDialect) {
    EXPECT_EQ(u"CREATE TABLE T(NativeID INT IDENTITY(1,1) NOT NULL,keluid NCHAR(40), lastupdatedate NCHAR(20), "
              u"lastupdatetime NCHAR(20),updatedatetime NCHAR(17), locationid NCHAR(20), isactive NCHAR(1), CreatedDate "
              u"NCHAR(10))",
              sqlServer().BuildCreateTableStatement(kelString(u"T")).view());
    EXPECT_EQ(u"CREATE TABLE T(NativeID INT IDENTITY(1,1) NOT NULL,keluid VARCHAR(40), lastupdatedate VARCHAR(20), "
              u"lastupdatetime VARCHAR(20),updatedatetime VARCHAR(17), locationid VARCHAR(20), isactive VARCHAR(1), "
              u"CreatedDate VARCHAR(10))",
              db2().BuildCreateTableStatement(kelString(u"T")).view());
    // The same "varchar" request becomes national text for SQL Server and stays varchar for DB2,
    // where the upper-case type name is also written in lower case.
    EXPECT_EQ(u"ALTER TABLE T add C NVARCHAR(50)",
              sqlServer().BuildAddColumnStatement(kelString(u"T"), kelString(u"C"), kelString(u"varchar"), 50).view());
    EXPECT_EQ(u"ALTER TABLE T add C varchar(50)",
              db2().BuildAddColumnStatement(kelString(u"T"), kelString(u"C"), kelString(u"VARCHAR"), 50).view());
    // A decimal ignores the size it is given: 0 goes in and a fixed decimal(30,2) comes out.
    EXPECT_EQ(u"ALTER TABLE T add C decimal(30,2)",
              sqlServer().BuildAddColumnStatement(kelString(u"T"), kelString(u"C"), kelString(u"decimal"), 0).view());
    // A table name that is not a plain identifier gives an empty text instead of a statement, so
    // an empty result means refusal.
    EXPECT_EQ(u"", sqlServer().BuildCreateTableStatement(kelString(u"[T]")).view());
    EXPECT_EQ(u"LEN", sqlServer().GetLengthFunctionName().view());
    EXPECT_EQ(u"LENGTH", db2().GetLengthFunctionName().view());
}

TEST(SqlTextTest, LiteralsDoubleQuotesAndMarkNationalTextForSqlServer) {
    EXPECT_EQ(u"'O''Brien'", sqlite().QuoteLiteral(kelString(u"O'Brien")).view());
    // Without the N prefix SQL Server would convert the literal to the code page of the database
    // and could lose characters that are not in it.
    EXPECT_EQ(u"N'O''Brien'", sqlServer().QuoteLiteral(kelString(u"O'Brien")).view());
}

TEST(SqlTextTest, ConnectionStringsQuoteWhatCouldBeMisread) {
    kelDatabase& server = sqlServer();
    // The driver name may come with or without braces and is written with one pair either way. The
    // port is passed but does not appear in the SQL Server form.
    EXPECT_EQ(u"Driver={SQL Server};Server=db.local;Database=Shop;Uid=sa;Pwd=secret;",
              server.BuildConnectionString(kelString(u"{SQL Server}"), kelString(u"db.local"), kelString(u"Shop"), 1433,
                                           kelString(u"sa"), kelString(u"secret"), 0)
                  .view());
    // With the last argument set to 1 the Windows login is used, and the user name and password
    // that were passed are left out.
    EXPECT_EQ(u"Driver={SQL Server};Server=db.local;Database=Shop;Trusted_Connection=1;",
              server.BuildConnectionString(kelString(u"SQL Server"), kelString(u"db.local"), kelString(u"Shop"), 1433,
                                           kelString(u"sa"), kelString(u"secret"), 1)
                  .view());
    // A semicolon would end the password and start a new Driver entry, so the value is put in
    // braces and its own closing brace is doubled. Of the three braces at the end, the first two
    // stand for the one in the password and the third closes the value.
    EXPECT_EQ(u"Driver={SQL Server};Server=h;Database=Shop;Uid=sa;Pwd={a;Driver=/tmp/x.so;b}}};",
              server.BuildConnectionString(kelString(u"SQL Server"), kelString(u"h"), kelString(u"Shop"), 0,
                                           kelString(u"sa"), kelString(u"a;Driver=/tmp/x.so;b}"), 0)
                  .view());
    // The DB2 form writes the port, and it keeps user and password even though the last argument
    // is 1.
    EXPECT_EQ(u"Driver={IBM DB2 ODBC DRIVER};Hostname=h;Database=SHOP;Protocol=TCPIP;Port=50000;Uid=u;Pwd=p;",
              db2().BuildConnectionString(kelString(u"IBM DB2 ODBC DRIVER"), kelString(u"h"), kelString(u"SHOP"), 50000,
                                          kelString(u"u"), kelString(u"p"), 1)
                  .view());
}

TEST(SqlTextTest, SqlServerDatabaseCreation) {
    // A separate object, because the password set below would stay in the shared one and change
    // what other tests get.
    kelDatabase server;
    server.SetConnectionType(connectionTypeOdbc);
    std::vector<SqlStatement> statements = server.BuildSqlServerCreateStatements(kelString(u"Shop"));
    std::vector<std::u16string> texts;
    for (const SqlStatement& statement : statements) texts.emplace_back(statement.text.view());
    // The order matters: the database is created from master, and the second USE moves into it so
    // that the user and the role are added there and not in master.
    EXPECT_EQ((std::vector<std::u16string>{u"USE master;", u"CREATE DATABASE [Shop]", u"USE [Shop]",
                                           u"sp_grantdbaccess 'keluser' , 'keluser';",
                                           u"sp_addrolemember 'db_owner', 'keluser';", u"sp_defaultdb 'keluser' , N'Shop';"}),
              texts)
        << "without a configured password no login is made";
    server.SetDatabaseUserPassword(kelString(u"x'y"));
    statements = server.BuildSqlServerCreateStatements(kelString(u"Shop"));
    // The password adds one statement, the login, placed after the second USE. It is bound as a
    // parameter, so x'y keeps its single quote undoubled.
    ASSERT_EQ(7u, statements.size());
    EXPECT_EQ(u"EXEC sp_addlogin N'keluser', ?", statements[3].text.view());
    EXPECT_EQ(u"x'y", joined(statements[3].parameters));
    // A database name cannot be bound as a parameter, so it is checked as an identifier, and
    // creation ends with an error when it is not one.
    EXPECT_EQ(0, server.CreateDatabase(kelString(u"Shop]; DROP DATABASE master; --"), kelString(u"SQL Server"),
                                       kelString(u"h"), 0, kelString(), kelString(), 1));
    EXPECT_TRUE(server.GetLastError().contains(kelString(u"Invalid SQL name"), true)) << server.GetLastError();
}

TEST(SqlTextTest, NumberValuesAreBoundAsTheirSixDecimalForm) {
    struct Case {
        const char16_t* value;
        const char16_t* text;
        double number;
    };
    // Empty text and text that is no number both become zero. The number is taken from the rounded
    // form, so -3.1234567 gives -3.123457 in both fields. The long value shows the limit of a
    // double: about 17 digits hold, and the rest are those of the nearest value it can store.
    const Case cases[] = {
        {u"12.5", u"12.500000", 12.5},
        {u"", u"0.000000", 0.0},
        {u"abc", u"0.000000", 0.0},
        {u"-3.1234567", u"-3.123457", -3.123457},
        {u"123456789012345678901234567890", u"123456789012345677877719597056.000000", 123456789012345678901234567890.0},
    };
    for (const Case& c : cases) {
        const SqlParameter parameter = SqlParameter::fromNumberText(kelString(c.value));
        EXPECT_EQ(SqlParameter::Kind::Number, parameter.kind);
        EXPECT_EQ(c.text, parameter.text.view()) << kelString(c.value);
        EXPECT_DOUBLE_EQ(c.number, parameter.number) << kelString(c.value);
    }
}

TEST(SqlTextTest, NamesAndRawNumbers) {
    // A name starts with a letter or underscore and goes on with letters, digits and underscores.
    for (const char16_t* name : {u"a", u"_x1", u"OrderDetail", u"system_locations_table1234"}) {
        EXPECT_TRUE(isSqlIdentifier(kelString(name))) << kelString(name);
    }
    // Names in quotes or brackets are refused too, since the layer writes names bare, and so is a
    // letter outside ASCII.
    for (const char16_t* name : {u"", u"1a", u"a b", u"a;", u"[a]", u"\"a\"", u"a-b", u"caf\u00e9"}) {
        EXPECT_FALSE(isSqlIdentifier(kelString(name))) << kelString(name);
    }
    for (const char16_t* number : {u"0", u"15", u"-2", u"3.25"}) EXPECT_TRUE(isSqlNumber(kelString(number)));
    // A raw number goes into the statement unbound, so the form is narrow: an optional minus,
    // digits, and a point only when digits follow it. Exponents and hexadecimal are refused.
    for (const char16_t* number : {u"", u"-", u"1.", u"1e5", u"1 OR 1", u"0x10"}) {
        EXPECT_FALSE(isSqlNumber(kelString(number))) << kelString(number);
    }
}
