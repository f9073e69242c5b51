// The copies of a database: the SQLite copy and the backup (backup API, or table by table from ODBC),
// the SQL script run into an empty database, the MariaDB export read back over ODBC from a private
// server, the MariaDB connection type, and the targets without a driver.
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>

#include "DbBackend.h"
#include "core/App_Software.h"
#include "support/HookGuard.h"
#include "support/MariaDbTestServer.h"

using dbtest::DbBackendTest;
using dbtest::text;

namespace {

// Every row of every table of an SQLite file as "table: value|value|..." lines in key order, each value
// as its text (NULL as "<null>"), the layer's own tables included.
std::vector<std::string> dumpSqlite(const std::string& path) {
    std::vector<std::string> lines;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {"<cannot open " + path + ">"};
    }
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
                       -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& table : tables) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " ORDER BY NativeID").c_str(), -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            std::string line = table + ":";
            for (int i = 0; i < sqlite3_column_count(rows); ++i) {
                const auto* value = sqlite3_column_text(rows, i);
                line += std::string(sqlite3_column_name(rows, i)) + "=" +
                        (value ? reinterpret_cast<const char*>(value) : "<null>") + "|";
            }
            lines.push_back(line);
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return lines;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DatabaseExportTest : public DbBackendTest {
protected:
    void SetUp() override {
        DbBackendTest::SetUp();
        GetSoftware()->SelectJewelryEdition();
        makeTable(u"Sample", {u"Name", u"Note"});
        ASSERT_EQ(1, db.AddColumn(kelString(u"Sample"), kelString(u"Amount"), kelString(u"decimal"))) << db.GetLastError();
        // A quote, a line break, a text that looks like SQL, blanks at the ends, an empty text and NULL.
        for (const char* sql :
             {"INSERT INTO Sample(keluid, Name, Note, Amount) VALUES('k1', 'O''Brien', 'two\nlines', 12.5)",
              "INSERT INTO Sample(keluid, Name, Note, Amount) VALUES('k2', ''');DROP TABLE Sample;--', '  pad  ', 0)",
              "INSERT INTO Sample(keluid, Name, Note, Amount) VALUES('k3', ?, '', NULL)"}) {
            const bool bound = std::string(sql).find('?') != std::string::npos;
            ASSERT_EQ(1, db.Execute(text(sql), bound ? std::vector<SqlParameter>{SqlParameter::fromText(text("Zoë ✓"))}
                                                     : std::vector<SqlParameter>{}))
                << db.GetLastError();
        }
    }
    std::string sourcePath() const { return path; }

    // The export names the edition; it is put back for the next test.
    corvanta::test::HookGuard<App_Software> software{*GetSoftware()};
};

TEST_P(DatabaseExportTest, SqliteCopyAndScriptHoldTheSameRows) {
    const auto copy = home.root() / "copy.db";
    ASSERT_EQ(1, db.ExportToSqlite(text(copy.string()))) << db.GetLastError();
    // The script goes into an empty database.
    const auto script = home.root() / "dbschema.sql";
    ASSERT_EQ(1, db.ExportToSqlScript(text(script.string()))) << db.GetLastError();
    struct stat info {};
    ASSERT_EQ(0, ::stat(script.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    const auto rebuilt = home.root() / "rebuilt.db";
    sqlite3* empty = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(rebuilt.c_str(), &empty));
    char* message = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(empty, readFile(script).c_str(), nullptr, nullptr, &message)) << message;
    sqlite3_free(message);
    sqlite3_close(empty);

    db.Close();
    const std::vector<std::string> original = dumpSqlite(sourcePath());
    ASSERT_GE(original.size(), 3u);
    EXPECT_EQ(original, dumpSqlite(copy.string()));
    EXPECT_EQ(original, dumpSqlite(rebuilt.string()));
    // The copy is a database of its own that the layer opens and writes.
    kelDatabase reopened;
    ASSERT_EQ(1, reopened.OpenConnectionString(text(copy.string()))) << reopened.GetLastError();
    EXPECT_EQ(1, reopened.Execute(kelString(u"INSERT INTO Sample(keluid, Name) VALUES('k4', 'new')")));
}

TEST_P(DatabaseExportTest, NothingIsWrittenOverAnExistingTarget) {
    const auto copy = home.root() / "copy.db";
    std::ofstream(copy) << "keep";
    EXPECT_EQ(0, db.ExportToSqlite(text(copy.string())));
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"Cannot create"), true)) << db.GetLastError();
    EXPECT_EQ("keep", readFile(copy));
    EXPECT_EQ(0, db.ExportToSqlite(kelString(u"  ")));
}

TEST_P(DatabaseExportTest, BackupIsAConsistentCopyNamedByEditionAndTime) {
    const auto folder = home.root() / "usb";
    std::filesystem::create_directories(folder);
    if (odbc()) {
        EXPECT_EQ(0, db.BackupToDrive(text(folder.string())));
        EXPECT_TRUE(db.GetLastError().contains(kelString(u"backed up by its server"), true)) << db.GetLastError();
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        return;
    }
    ASSERT_EQ(1, db.BackupToDrive(text(folder.string()))) << db.GetLastError();
    const std::string made = db.GetLastBackupPath().toUtf8();
    EXPECT_TRUE(std::regex_match(made, std::regex(".*/usb/VelJewelry_[0-9]{14}\\.db"))) << made;
    struct stat info {};
    ASSERT_EQ(0, ::stat(made.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    const std::vector<std::string> copied = dumpSqlite(made);
    db.Close();
    EXPECT_EQ(dumpSqlite(sourcePath()), copied);
}

DB_BACKENDS(DatabaseExportTest);

TEST(DatabaseExportTargets, ServersWithoutADebianDriverSaySo) {
    corvanta::test::TempHome home;
    kelDatabase db;
    ASSERT_EQ(1, db.CreateDatabase(text((home.root() / "a.db").string()), {}, {}, 0, {}, {}, 0));
    EXPECT_EQ(0, db.ExportToSqlServer(kelString(u"Provider=SQLOLEDB;"), kelString(u"db")));
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"ODBC driver for SQL Server"), true)) << db.GetLastError();
    EXPECT_EQ(0, db.ExportToDB2(kelString(u"Provider=IBMDADB2;"), kelString(u"db")));
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"DB2 ODBC driver"), true)) << db.GetLastError();
    // The name of a database that an export creates is a plain identifier.
    EXPECT_EQ(0, db.ExportToMariaDB(kelString(u"127.0.0.1"), 1, kelString(u"x; DROP DATABASE mysql"), {}, {}));
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"Invalid SQL name"), true)) << db.GetLastError();
}

// ---- MariaDB, on a server of the test's own.

class MariaDbExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new corvanta::test::TempHome;
        server = new corvanta::test::MariaDbTestServer;
        problem = server->start(folder->root());
    }
    static void TearDownTestSuite() {
        delete server;
        delete folder;
    }
    void SetUp() override {
        if (!problem.empty()) FAIL() << "no MariaDB server for the test: " << problem;
        if (corvanta::test::MariaDbTestServer::odbcDriverPath().empty())
            GTEST_SKIP() << "the MariaDB ODBC driver (Debian package odbc-mariadb) is not installed";
        GetSoftware()->SelectJewelryEdition();
        ASSERT_EQ(1, source.CreateDatabase(text((home.root() / "shop.db").string()), {}, {}, 0, {}, {}, 0));
        ASSERT_EQ(1, source.CreateTable(kelString(u"Sample")));
        ASSERT_EQ(1, source.AddColumn(kelString(u"Sample"), kelString(u"Name"), kelString(u"varchar"), 80, 50));
        ASSERT_EQ(1, source.AddColumn(kelString(u"Sample"), kelString(u"Amount"), kelString(u"decimal")));
        for (const char* sql : {"INSERT INTO Sample(keluid, Name, Amount) VALUES('k1', 'back\\slash ''q''', 12.5)",
                                "INSERT INTO Sample(keluid, Name, Amount) VALUES('k2', 'Zoë', NULL)"})
            ASSERT_EQ(1, source.Execute(text(sql))) << source.GetLastError();
        ASSERT_EQ(1, source.CreateFoldedIndex(kelString(u"Sample"), kelString(u"Name"))) << source.GetLastError();
        ASSERT_EQ(1, source.CreateSubstringIndex(kelString(u"Sample"), {kelString(u"Name")})) << source.GetLastError();
    }
    int32_t openServer(kelDatabase& database, const char16_t* name) {
        database.SetConnectionType(connectionTypeMariaDb);
        return database.Open(kelString(name), kelString(), kelString(u"127.0.0.1"), server->port(), kelString(u"root"),
                             kelString(), 0);
    }

    static corvanta::test::TempHome* folder;
    static corvanta::test::MariaDbTestServer* server;
    static std::string problem;
    // The export names the edition; it is put back for the next test.
    corvanta::test::HookGuard<App_Software> software{*GetSoftware()};
    corvanta::test::TempHome home;
    kelDatabase source;
};
corvanta::test::TempHome* MariaDbExportTest::folder = nullptr;
corvanta::test::MariaDbTestServer* MariaDbExportTest::server = nullptr;
std::string MariaDbExportTest::problem;

TEST_F(MariaDbExportTest, ExportedRowsReadBackOverOdbcAndANameIsFilledOnce) {
    ASSERT_EQ(1, source.ExportToMariaDB(kelString(u"127.0.0.1"), server->port(), kelString(u"shopcopy"),
                                        kelString(u"root"), kelString()))
        << source.GetLastError();
    kelDatabase copy;
    ASSERT_EQ(1, openServer(copy, u"shopcopy")) << copy.GetLastError();
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, cursor.Open(copy.GetNativeConnection(), connectionTypeMariaDb,
                             kelString(u"SELECT keluid, Name, Amount FROM Sample ORDER BY NativeID")))
        << cursor.GetLastError();
    std::vector<std::string> rows;
    while (cursor.FetchNext())
        rows.push_back(cursor.GetValueAt(0).toUtf8() + "|" + cursor.GetValueAt(1).toUtf8() + "|" +
                       cursor.GetValueAt(2).toUtf8());
    EXPECT_EQ((std::vector<std::string>{"k1|back\\slash 'q'|12.50", "k2|Zoë|"}), rows);
    cursor.Close();
    // The layer's own indexes came along, the one that ignores case as a plain one (the server's
    // texts compare so); the substring index, which the server has no kind of, stayed behind.
    EXPECT_EQ(0, copy.Execute(kelString(u"INSERT INTO Sample(keluid) VALUES('k1')")));
    std::vector<DatabaseIndex> indexes;
    ASSERT_EQ(1, copy.GetIndexes(indexes));
    std::vector<std::string> names;
    for (const DatabaseIndex& index : indexes) names.push_back(index.name.toUtf8());
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "Sample_Name"));
    for (const kelString& table : copy.GetTableNames()) EXPECT_FALSE(kelDatabase::isSubstringIndexTable(table));

    // A second export into the same name is refused and leaves the rows alone.
    EXPECT_EQ(0, source.ExportToMariaDB(kelString(u"127.0.0.1"), server->port(), kelString(u"shopcopy"),
                                        kelString(u"root"), kelString()));
    EXPECT_TRUE(source.GetLastError().contains(kelString(u"holds tables already"), true)) << source.GetLastError();
}

TEST_F(MariaDbExportTest, TheLayerWorksOnAMariaDbConnection) {
    kelDatabase server1;
    server1.SetConnectionType(connectionTypeMariaDb);
    ASSERT_EQ(1, server1.CreateDatabase(kelString(u"layer"), {}, kelString(u"127.0.0.1"), server->port(),
                                        kelString(u"root"), {}, 0))
        << server1.GetLastError();
    ASSERT_EQ(1, server1.CreateTable(kelString(u"Item"))) << server1.GetLastError();
    ASSERT_EQ(1, server1.AddColumn(kelString(u"Item"), kelString(u"Name"), kelString(u"varchar"), 80, 40));
    // A second build of the same schema is no error.
    EXPECT_EQ(1, server1.AddColumn(kelString(u"Item"), kelString(u"Name"), kelString(u"varchar"), 80, 40));
    EXPECT_EQ(1, server1.CreateIndex(kelString(u"Item"), kelString(u"Name"), 0));
    EXPECT_EQ(1, server1.CreateIndex(kelString(u"Item"), kelString(u"Name"), 0));
    server1.Close();

    kelDatabase db;
    ASSERT_EQ(1, openServer(db, u"layer")) << db.GetLastError();
    for (const char16_t* name : {u"a\\b", u"50% off", u"Ann"}) {
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        ASSERT_EQ(1, db.RecordsetOpenForAppend(id, kelString(u"Item"))) << db.GetLastError();
        ASSERT_EQ(1, db.RecordsetAddNew(id));
        ASSERT_EQ(1, db.RecordsetSetValue(id, kelString(u"Name"), kelString(name)));
        kelString key, nativeId;
        ASSERT_EQ(1, db.RecordsetUpdate(id, key, nativeId)) << db.GetLastError();
        EXPECT_FALSE(nativeId.isEmpty());
        db.RecordsetClose(id);
    }
    // Filters, patterns with the user's own wildcards, and the active-row rule.
    struct Case {
        const char16_t* op;
        const char16_t* value;
        int64_t rows;
    } cases[] = {{u"=", u"ann", 1}, {u"contains", u"%", 1}, {u"startsWith", u"A\\", 1}, {u"<>", u"Ann", 2}};
    for (const Case& c : cases) {
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        db.RecordsetAddFilterColumn(id, kelString(u"Name"), kelString(c.op), kelString(c.value));
        ASSERT_EQ(1, db.RecordsetOpen(id, kelString(u"Item"), kelString(u"Name"), 1)) << db.GetLastError();
        int64_t count = -1;
        db.RecordsetGetRowCount(id, count);
        EXPECT_EQ(c.rows, count) << kelString(c.op).toUtf8() << " " << kelString(c.value).toUtf8();
        db.RecordsetClose(id);
    }
}

// A server that keeps table names in the case they are written in would fail the screens that name a
// table in another case than its records; a station's connection to it is refused at the first
// start, with what the server needs.
TEST(MariaDbServerSetup, AServerThatKeepsTableNameCaseIsRefusedSayingWhatToSet) {
    corvanta::test::TempHome folder;
    corvanta::test::MariaDbTestServer server;
    server.keepTableNameCase();
    if (const std::string problem = server.start(folder.root()); !problem.empty())
        FAIL() << "no MariaDB server for the test: " << problem;
    kelDatabase station;
    station.SetConnectionType(connectionTypeMariaDb);
    EXPECT_EQ(0, station.CreateDatabase(kelString(u"shop"), {}, kelString(u"127.0.0.1"), server.port(),
                                        kelString(u"root"), {}, 0));
    EXPECT_TRUE(station.GetLastError().contains(kelString(u"lower_case_table_names=1"), true)) << station.GetLastError();
    EXPECT_FALSE(station.IsOpen());
    EXPECT_EQ(0, station.Open(kelString(u"shop"), {}, kelString(u"127.0.0.1"), server.port(), kelString(u"root"), {}, 0));
    EXPECT_TRUE(station.GetLastError().contains(kelString(u"lower_case_table_names=1"), true)) << station.GetLastError();
    EXPECT_FALSE(station.IsOpen());
}

} // namespace
