// Tables, columns, indexes, the catalogue, the company-profile table and the text dump, on both back
// ends.
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "DbBackend.h"

using dbtest::DbBackendTest;
using dbtest::text;

class SchemaTest : public DbBackendTest {
protected:
    // Column names are matched without regard to case, as SQL does. The result points into the
    // caller's vector, so it is valid only while that vector lives unchanged; a name that is not
    // there gives null.
    const RecordsetColumn* find(const std::vector<RecordsetColumn>& columns, const char16_t* name) {
        for (const RecordsetColumn& column : columns) {
            if (column.name.equalsIgnoreCase(name)) return &column;
        }
        return nullptr;
    }
};

TEST_P(SchemaTest, CreateTableMakesTheLayerColumnsAndTwoIndexes) {
    ASSERT_EQ(1, db.CreateTable(kelString(u"T")));
    // SQLite keeps the text of a CREATE statement as it was given, so this comparison also pins
    // the spacing and the order of the columns.
    EXPECT_EQ(u"CREATE TABLE T(NativeID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,keluid VARCHAR(40), lastupdatedate "
              u"VARCHAR(20), lastupdatetime VARCHAR(20),updatedatetime VARCHAR(17), locationid VARCHAR(20), isactive "
              u"VARCHAR(1), CreatedDate VARCHAR(10))",
              scalar(kelString(u"SELECT sql FROM sqlite_master WHERE name = 'T'")).view());
    EXPECT_EQ(u"CREATE UNIQUE INDEX T_keluid ON T(keluid)",
              scalar(kelString(u"SELECT sql FROM sqlite_master WHERE name = 'T_keluid'")).view());
    EXPECT_EQ(u"CREATE INDEX T_lastupdatedate ON T(lastupdatedate)",
              scalar(kelString(u"SELECT sql FROM sqlite_master WHERE name = 'T_lastupdatedate'")).view());

    // Dropping the index first makes a half-done second create visible: if CreateTable went on to
    // its indexes after the table failed, T_keluid would be back in sqlite_master.
    ASSERT_EQ(1, db.Execute(kelString(u"DROP INDEX T_keluid")));
    EXPECT_EQ(0, db.CreateTable(kelString(u"T")));
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"already exists"), false)) << db.GetLastError();
    EXPECT_EQ(u"<none>", scalar(kelString(u"SELECT sql FROM sqlite_master WHERE name = 'T_keluid'")).view())
        << "no index after a failed create";
    // The index name is built from table and column, so this asks for T_lastupdatedate again,
    // which the first CreateTable already made. An empty table name is refused as well.
    EXPECT_EQ(0, db.CreateIndex(kelString(u"T"), kelString(u"lastupdatedate"), 0));
    EXPECT_EQ(0, db.CreateIndex(kelString(), kelString(u"x"), 0));
    EXPECT_EQ(0, db.CreateTable(kelString(u"T2(x); DROP TABLE T; --")));
}

TEST_P(SchemaTest, AddColumnKnowsTextAndDecimalOnly) {
    ASSERT_EQ(1, db.CreateTable(kelString(u"T")));
    struct Case {
        const char16_t* column;
        const char16_t* type;
        int32_t size;
        int32_t result;
    };
    // The type name is matched in any case ("Decimal" passes). A varchar needs a size above 0,
    // while a decimal takes 0. The order of the rows matters: the second "Name" fails only because
    // the first one added it, and "Bad name" must stay last because its error text is checked
    // after the loop.
    const Case cases[] = {
        {u"Amount", u"Decimal", 0, 1}, {u"Name", u"varchar", 40, 1},   {u"Empty", u"varchar", 0, 0},
        {u"Count", u"integer", 10, 0}, {u"Name", u"varchar", 40, 0},   {u"Bad name", u"varchar", 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, db.AddColumn(kelString(u"T"), kelString(c.column), kelString(c.type), 80, c.size))
            << kelString(c.column) << ' ' << kelString(c.type);
    }
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"Invalid SQL name"), true)) << db.GetLastError();

    // The lower-case name finds table T. Ten columns are the eight that CreateTable makes plus
    // Amount and Name, so the four refused calls added nothing.
    const std::vector<RecordsetColumn> columns = db.GetTableColumns(kelString(u"t"));
    ASSERT_EQ(10u, columns.size());
    ASSERT_NE(nullptr, find(columns, u"Name"));
    EXPECT_EQ(40, find(columns, u"Name")->size);
    EXPECT_EQ(0, find(columns, u"Name")->numeric);
    EXPECT_EQ(40, find(columns, u"keluid")->size);
    EXPECT_EQ(1, find(columns, u"NativeID")->numeric);
    // The exact sizes of the numeric columns and the primary key mark are checked only on a back
    // end that reports them. Amount was added with size 0 and still comes back as 30 wide.
    if (knowsNumericColumns()) {
        EXPECT_EQ(30, find(columns, u"Amount")->size);
        EXPECT_EQ(1, find(columns, u"Amount")->numeric);
        EXPECT_EQ(100, find(columns, u"NativeID")->size);
        EXPECT_EQ(1, find(columns, u"NativeID")->primaryKey);
    }
    // An unknown table gives an empty list, which the tests below use to show that a table does
    // not exist.
    EXPECT_TRUE(db.GetTableColumns(kelString(u"NoSuchTable")).empty());
}

TEST_P(SchemaTest, TableNamesListEveryTable) {
    ASSERT_EQ(1, db.CreateTable(kelString(u"Beta")));
    ASSERT_EQ(1, db.CreateTable(kelString(u"Alpha")));
    std::vector<std::u16string> names;
    for (const kelString& name : db.GetTableNames()) names.emplace_back(name.view());
    // Only Alpha and Beta are made here. SQLite adds sqlite_sequence by itself for tables with
    // AUTOINCREMENT, and the location table is there without a call in this test. The order of the
    // names is not checked.
    for (const char16_t* expected : {u"Alpha", u"Beta", u"system_locations_table1234", u"sqlite_sequence"}) {
        EXPECT_NE(names.end(), std::find(names.begin(), names.end(), std::u16string(expected)))
            << kelString(expected);
    }
}

TEST_P(SchemaTest, SystemLocationTableHoldsOneCompanyProfile) {
    LocationRecord empty;
    // Loading while no profile is stored still succeeds and must clear what the record held, so
    // that old values are not taken for stored ones.
    empty.companyName = kelString(u"stale");
    EXPECT_EQ(1, db.LoadSystemLocation(empty));
    EXPECT_EQ(u"", empty.companyName.view());
    EXPECT_EQ(u"", empty.locationId.view());

    LocationRecord record;
    record.locationName = kelString(u"Main");
    record.companyName = kelString(u"Kel's Goods");
    record.companyAddress = kelString(u"1 Congress Ave");
    // A second address line of blanks counts as empty. It is then filled from city, state and zip
    // code, which is why "Austin, TX 78701" is expected after loading.
    record.companyAddress2 = kelString(u"  ");
    record.companyCity = kelString(u"Austin");
    record.companyState = kelString(u"TX");
    record.companyZipCode = kelString(u"78701");
    record.companyTelephone = kelString(u"(512) 555-0100");
    record.companyEmail = kelString(u"shop@example.com");
    ASSERT_EQ(1, db.SaveSystemLocation(record));
    // The second save must update the row of the first: the count stays 1 and the new telephone
    // number is the one loaded later.
    record.companyTelephone = kelString(u"(512) 555-0199");
    ASSERT_EQ(1, db.SaveSystemLocation(record));
    EXPECT_EQ(u"1", scalar(kelString(u"SELECT count(*) FROM system_locations_table1234")).view());

    LocationRecord loaded;
    ASSERT_EQ(1, db.LoadSystemLocation(loaded));
    // The id was never set in the record, so it comes from the stored row.
    EXPECT_EQ(u"1", loaded.locationId.view());
    EXPECT_EQ(u"Kel's Goods", loaded.companyName.view());
    EXPECT_EQ(u"Austin, TX 78701", loaded.companyAddress2.view());
    EXPECT_EQ(u"(512) 555-0199", loaded.companyTelephone.view());
    EXPECT_EQ(u"shop@example.com", loaded.companyEmail.view());
    EXPECT_EQ(u"", loaded.companyFax.view());

    // Opening again finds the table complete and changes nothing.
    kelDatabase again;
    ASSERT_EQ(1, openDatabase(again));
    EXPECT_EQ(u"", again.GetLastError().view());
    EXPECT_EQ(19u, again.GetTableColumns(kelString(kelDatabase::systemLocationTable)).size());
}

TEST_P(SchemaTest, TextDumpWritesEveryTableForTheUserAlone) {
    makeTable(u"Item", {u"Name"});
    // The value holds the comma, colon and braces that the dump itself uses as separators, to show
    // that they are written as they are, without escaping.
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO Item(keluid, Name) VALUES('k1', 'a,b:{c}')")));
    const auto file = home.root() / "dump.txt";
    ASSERT_EQ(1, db.ExportToTextFile(text(file.string())));
    struct stat info{};
    ASSERT_EQ(0, stat(file.c_str(), &info));
    // The mask removes the file type bits, leaving the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(0600u, info.st_mode & 0777u);

    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string dump = content.str();
    EXPECT_NE(std::string::npos, dump.find("{Type:Table,TableName:Item}\r\n{Type:Columns,TableName:Item,ColumnName:NativeID,"
                                           "ColumnName:keluid,"));
    EXPECT_NE(std::string::npos, dump.find("{Type:RowValues,TableName:Item,NativeID:1,keluid:k1,"));
    // The first closing brace belongs to the value and the second ends the row. Two empty lines
    // follow the last row of the table.
    EXPECT_NE(std::string::npos, dump.find(",Name:a,b:{c}}\r\n\r\n\r\n"));
    EXPECT_EQ(std::string::npos, dump.find("\n\n")) << "every line end is CR LF";

    // The temporary stream is closed at the end of this statement, so the word is on disk before
    // the export runs. An export to an existing file must fail and leave its content alone.
    std::ofstream(home.root() / "exists.txt") << "keep";
    EXPECT_EQ(0, db.ExportToTextFile(text((home.root() / "exists.txt").string())));
    std::ifstream kept(home.root() / "exists.txt");
    std::string word;
    kept >> word;
    EXPECT_EQ("keep", word);
}

namespace {

// Counts the commits of an SQLite connection: each one is a write to the disk (and an fsync).
class CommitCounter {
public:
    // SQLite keeps the address of this object for the callback, and one commit hook per
    // connection. The counter must therefore stay where it is, and the connection must outlive it
    // because the destructor removes the hook.
    explicit CommitCounter(void* handle) : handle(static_cast<sqlite3*>(handle)) {
        sqlite3_commit_hook(this->handle, &CommitCounter::count, this);
    }
    ~CommitCounter() { sqlite3_commit_hook(handle, nullptr, nullptr); }
    int commits = 0;

private:
    static int count(void* self) {
        ++static_cast<CommitCounter*>(self)->commits;
        // Zero lets the commit go on; any other value would make SQLite turn it into a rollback.
        return 0;
    }
    sqlite3* handle;
};

}  // namespace

TEST_P(SchemaTest, AWholeSchemaBuildRunsInOneTransaction) {
    makeTable(u"Existing", {u"Name"});
    // A build that meets what is there already: the failures change nothing and end nothing.
    ASSERT_EQ(1, db.BeginTransaction()) << db.GetLastError();
    EXPECT_EQ(1, db.InTransaction());
    // "Existing" already has its table and its Name column, so its four steps give 0, 0, 1, 1,
    // while the two new tables give 1 each time. The later steps succeed only if the failures
    // leave the transaction usable.
    for (const char16_t* table : {u"Customer", u"Supplier", u"Existing"}) {
        EXPECT_EQ(std::u16string_view(table) == u"Existing" ? 0 : 1, db.CreateTable(kelString(table)));
        EXPECT_EQ(std::u16string_view(table) == u"Existing" ? 0 : 1,
                  db.AddColumn(kelString(table), kelString(u"Name"), kelString(u"varchar"), 80, 40));
        EXPECT_EQ(1, db.AddColumn(kelString(table), kelString(u"Balance"), kelString(u"decimal")));
        EXPECT_EQ(1, db.CreateIndex(kelString(table), kelString(u"Name"), 0));
    }
    EXPECT_EQ(1, db.InTransaction()) << "a failed schema step keeps the transaction";
    ASSERT_EQ(1, db.CommitTransaction()) << db.GetLastError();
    EXPECT_EQ(0, db.InTransaction());
    // Eight columns from CreateTable plus Name and Balance, for a new table and for the one that
    // was there before.
    EXPECT_EQ(10u, db.GetTableColumns(kelString(u"Supplier")).size());
    EXPECT_EQ(10u, db.GetTableColumns(kelString(u"Existing")).size());

    // SQLite's schema changes are part of the transaction, so a rollback also removes the table.
    ASSERT_EQ(1, db.BeginTransaction());
    ASSERT_EQ(1, db.CreateTable(kelString(u"Abandoned")));
    ASSERT_EQ(1, db.RollbackTransaction());
    EXPECT_TRUE(db.GetTableColumns(kelString(u"Abandoned")).empty()) << "a build rolled back leaves nothing";

    // The rest hands the native handle to SQLite's C interface as an sqlite3 pointer, so it is
    // left out over ODBC.
    if (odbc()) return;
    // The layer's own table of a new database is made with one commit, and none when it is complete.
    ASSERT_EQ(1, db.Execute(kelString(u"DROP TABLE system_locations_table1234")));
    // The counter starts after the DROP, whose own commit would otherwise be counted.
    CommitCounter counter(db.GetNativeHandle());
    db.EnsureSystemLocationTable();
    EXPECT_EQ(1, counter.commits);
    EXPECT_EQ(19u, db.GetTableColumns(kelString(kelDatabase::systemLocationTable)).size());
    db.EnsureSystemLocationTable();
    EXPECT_EQ(1, counter.commits) << "nothing is written for a complete table";
}

TEST_P(SchemaTest, TheRecordsetsDefaultOrderIsAnsweredByAnIndex) {
    makeTable(u"T", {u"Name"});
    // The first three columns are those of the default ORDER BY. That order is descending
    // throughout, so SQLite can walk the ascending index backwards. Isactive comes last so that
    // the filter can be answered from the index too, without reading the table.
    EXPECT_EQ(u"CREATE INDEX T_order ON T(lastupdatedate, lastupdatetime, NativeID, isactive)",
              scalar(kelString(u"SELECT sql FROM sqlite_master WHERE name = 'T_order'")).view());
    // The keys of a default recordset come from the index in order: no sort of the table.
    Recordset recordset;
    recordset.hasNativeId = 1;
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, cursor.Open(db.GetNativeConnection(), db.GetConnectionType(),
                             kelString(u"EXPLAIN QUERY PLAN SELECT NativeID FROM T WHERE isActive IS NOT 'N' AND "
                                       u"isActive IS NOT 'n'") +
                                 db.BuildOrderPart(recordset)));
    // EXPLAIN QUERY PLAN does not run the query but returns the steps of its plan as rows; their
    // detail texts are joined here. "COVERING INDEX" means the table itself is not read, and "TEMP
    // B-TREE" would mean a separate sort.
    kelString details;
    while (cursor.FetchNext()) details.append(cursor.GetValue(kelString(u"detail")) + u";");
    EXPECT_TRUE(details.contains(kelString(u"COVERING INDEX T_order"), true)) << details;
    EXPECT_FALSE(details.contains(kelString(u"TEMP B-TREE"), true)) << details;
}

DB_BACKENDS(SchemaTest);
