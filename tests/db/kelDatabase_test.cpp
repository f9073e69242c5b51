// Opening, closing, transactions and statements of the database object, on real files and through a
// real driver manager.
#include "db/kelDatabase.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "DbBackend.h"
#include "support/Wait.h"

using dbtest::DbBackendTest;
using dbtest::text;

TEST(kelDatabaseTest, FreshObjectIsClosedSqliteWithNoError) {
    kelDatabase db;
    EXPECT_EQ(0, db.IsOpen());
    // The string starts as "x", so the empty result below shows that GetLastError overwrites its
    // argument even when there is no error to report.
    kelString error(u"x");
    EXPECT_EQ(1, db.GetLastError(error));
    EXPECT_EQ(u"", error.view());
    EXPECT_EQ(u"LENGTH", db.GetLengthFunctionName().view());
    EXPECT_EQ(connectionTypeSqlite, db.GetConnectionType());
    // Closing an object that was never opened counts as success, so a caller need not ask IsOpen
    // first.
    EXPECT_EQ(1, db.Close());
    EXPECT_EQ(nullptr, db.GetNativeHandle());
    EXPECT_EQ(0, db.OpenConnectionString(kelString()));
}

// The refused calls return 0 or an empty list and leave the last error empty. A caller learns of
// the closed state from the result or from IsOpen, not from a message.
TEST(kelDatabaseTest, ClosedObjectRefusesWorkAndKeepsItsLastError) {
    kelDatabase db;
    EXPECT_EQ(0, db.Execute(kelString(u"SELECT 1")));
    EXPECT_EQ(0, db.BeginTransaction());
    EXPECT_EQ(0, db.CreateTable(kelString(u"T")));
    EXPECT_TRUE(db.GetTableNames().empty());
    EXPECT_TRUE(db.GetTableColumns(kelString(u"T")).empty());
    EXPECT_EQ(u"", db.GetLastError().view());
}

// No connection is opened here: the type setter alone moves the dialect, and ODBC starts out as
// SQL Server. Code that wants another dialect on ODBC must therefore call SetDialect after
// SetConnectionType, or its choice is overwritten.
TEST(kelDatabaseTest, ConnectionTypeChoosesTheDialect) {
    kelDatabase db;
    db.SetConnectionType(connectionTypeOdbc);
    EXPECT_EQ(dialectSqlServer, db.GetDialect());
    EXPECT_EQ(u"LEN", db.GetLengthFunctionName().view());
    db.SetConnectionType(connectionTypeMariaDb);
    EXPECT_EQ(dialectMariaDb, db.GetDialect());
    // With the MariaDB type both calls return 0 for these arguments and the object stays closed,
    // although the dialect has already changed.
    EXPECT_EQ(0, db.Open(kelString(u"x"), kelString(), kelString(), 0, kelString(), kelString(), 0));
    EXPECT_EQ(0, db.CreateDatabase(kelString(u"x"), kelString(), kelString(), 0, kelString(), kelString(), 0));
    EXPECT_EQ(0, db.IsOpen());
    db.SetConnectionType(connectionTypeSqlite);
    EXPECT_EQ(dialectSqlite, db.GetDialect());
}

TEST(kelDatabaseTest, AClosedDatabaseExportsNothing) {
    corvanta::test::TempHome home;
    kelDatabase db;
    const kelString target = text((home.root() / "copy.db").string());
    EXPECT_EQ(0, db.ExportToSqlScript(target));
    EXPECT_EQ(0, db.ExportToSqlServer(target, kelString(u"db")));
    EXPECT_EQ(0, db.ExportToDB2(target, kelString(u"db")));
    EXPECT_EQ(0, db.ExportToMariaDB(kelString(u"host"), 3306, kelString(u"db"), kelString(), kelString()));
    EXPECT_EQ(0, db.ExportToSqlite(target));
    EXPECT_EQ(0, db.BackupToDrive(text(home.root().string())));
    EXPECT_EQ(0, db.SchemaBuilt());
    // The refusal has to come before the target is touched. An export that opened its target first
    // would leave an empty copy.db behind.
    EXPECT_FALSE(std::filesystem::exists(home.root() / "copy.db"));
    // The distance is 0 when the folder holds no entry, and the comparison then yields 1. A stray
    // file under any other name, such as one from the backup, fails here too.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(home.root()), {}) == 0);
}

TEST(kelDatabaseTest, OpeningNeverCreatesAFileOnlyCreateDatabaseDoes) {
    // A settings file cut inside DatabaseName must give an error, never a new empty database.
    corvanta::test::TempHome home;
    const auto file = home.root() / "new.db";
    {
        kelDatabase db;
        EXPECT_EQ(0, db.OpenConnectionString(text(file.string())));
        EXPECT_EQ(0, db.Open(text(file.string()), kelString(), kelString(), 0, kelString(), kelString(), 0));
        EXPECT_EQ(0, db.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(file));
        // The message must name the path, so that a user with a damaged setting sees which file
        // was looked for.
        EXPECT_TRUE(db.GetLastError().contains(text(file.string()), true)) << db.GetLastError();
    }
    {
        kelDatabase db;
        // CreateDatabase leaves the object open on the new file: the statements below run without
        // a call to Open.
        ASSERT_EQ(1, db.CreateDatabase(text(file.string()), kelString(), kelString(), 0, kelString(), kelString(), 0));
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                  std::filesystem::status(file).permissions())
            << "customers and sales are for the shop's own account only";
        EXPECT_EQ(u"", db.GetLastError().view()) << "making the system table is no error of the open";
        // For SQLite the connection string is the plain file path, without attributes.
        EXPECT_EQ(file.string(), db.GetConnectionString().toUtf8());
        EXPECT_NE(nullptr, db.GetNativeHandle());
        // Kept is the marker for the second half of the test: its one column must still be found
        // after CreateDatabase runs again on the same file.
        ASSERT_EQ(1, db.Execute(kelString(u"CREATE TABLE Kept(x)")));
    }
    // A database made open to others before is narrowed when it is opened.
    std::filesystem::permissions(file, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    kelDatabase again;
    ASSERT_EQ(1, again.CreateDatabase(text(file.string()), kelString(), kelString(), 0, kelString(), kelString(), 0));
    EXPECT_EQ(1, again.GetTableColumns(kelString(u"Kept")).size()) << "an existing file opens as it is";
    // The mask leaves just the others_read bit, which was added above and must be gone once the
    // file has been opened.
    EXPECT_EQ(std::filesystem::perms::none,
              std::filesystem::status(file).permissions() & std::filesystem::perms::others_read);
    ASSERT_EQ(1, again.Close());
    EXPECT_EQ(0, again.IsOpen());
    // The same object can be opened again after Close, and Open accepts the path it refused at the
    // start of the test, since the file now exists.
    EXPECT_EQ(1, again.Open(text(file.string()), kelString(), kelString(), 0, kelString(), kelString(), 0));
}

// Two connections share one file, so the column list is tested against changes that db makes
// itself and against one it has no part in.
TEST(kelDatabaseTest, TheColumnsOfATableFollowEveryChangeOfItsShape) {
    corvanta::test::TempHome home;
    const kelString file = text((home.root() / "shape.db").string());
    kelDatabase db, other;
    ASSERT_EQ(1, db.CreateDatabase(file, {}, {}, 0, {}, {}, 0));
    ASSERT_EQ(1, other.OpenConnectionString(file));
    ASSERT_EQ(1, db.CreateTable(kelString(u"Shape")));
    // The last argument, 30, is the one that comes back as the column's size.
    ASSERT_EQ(1, db.AddColumn(kelString(u"Shape"), kelString(u"Name"), kelString(u"varchar"), 80, 30));
    // Each call asks the database object anew and joins the answer into text such as "Name(30) ".
    // The lower case "shape" also requires the table to be found without regard to case.
    auto names = [&db] {
        std::string all;
        for (const RecordsetColumn& column : db.GetTableColumns(kelString(u"shape"))) {
            all += column.name.toUtf8() + "(" + std::to_string(column.size) + ") ";
        }
        return all;
    };
    EXPECT_NE(names().find("Name(30)"), std::string::npos);
    // A change through a statement of this connection, and one by another connection.
    ASSERT_EQ(1, db.Execute(kelString(u"ALTER TABLE Shape DROP COLUMN Name")));
    EXPECT_EQ(names().find("Name"), std::string::npos);
    // db runs nothing of its own between the two lists, so a list it had merely remembered from
    // the call before would miss City.
    ASSERT_EQ(1, other.AddColumn(kelString(u"Shape"), kelString(u"City"), kelString(u"varchar"), 80, 25));
    EXPECT_NE(names().find("City(25)"), std::string::npos);
    EXPECT_TRUE(db.GetTableColumns(kelString(u"NoSuchTable")).empty());
}

TEST(kelDatabaseTest, FailedSqliteOpenKeepsTheEngineMessage) {
    corvanta::test::TempHome home;
    struct Case {
        std::string path;
        const char16_t* message;
    };
    // SQLite looks at a file's header at the first access, not when the handle is made, so
    // OpenConnectionString has to read from the file to refuse this one. The temporary stream
    // closes at the end of the statement, which puts the text on disk before the open.
    std::ofstream(home.root() / "notes.txt") << "this is not a database file, only some text to fill a page";
    const Case cases[] = {
        {(home.root() / "missing" / "x.db").string(), u"unable to open"},
        {(home.root() / "notes.txt").string(), u"not a database"},
    };
    // A new object for each case keeps the message of one failure from passing for that of the
    // next.
    for (const Case& c : cases) {
        kelDatabase db;
        EXPECT_EQ(0, db.OpenConnectionString(text(c.path)));
        EXPECT_EQ(0, db.IsOpen());
        EXPECT_TRUE(db.GetLastError().contains(kelString(c.message), false)) << db.GetLastError();
    }
}

// Two empty classes over one fixture, because a parameterised suite is instantiated by its class
// name: the first runs on the backends that DB_BACKENDS lists, the second on ODBC alone.
class kelDatabaseBackendTest : public DbBackendTest {};
class kelDatabaseOdbcTest : public DbBackendTest {};

TEST_P(kelDatabaseBackendTest, TransactionsCommitAndRollBack) {
    makeTable(u"T", {u"Name"});
    ASSERT_EQ(1, db.BeginTransaction());
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO T(keluid) VALUES('rolled back')")));
    ASSERT_EQ(1, db.RollbackTransaction());
    ASSERT_EQ(1, db.BeginTransaction());
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO T(keluid) VALUES('kept')")));
    ASSERT_EQ(1, db.CommitTransaction());
    // The rows are read through a second connection, which cannot see uncommitted work. Finding
    // 'kept' there proves that the commit reached the file, which a read through db would not.
    kelDatabase reader;
    ASSERT_EQ(1, openDatabase(reader));
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, cursor.Open(reader.GetNativeConnection(), reader.GetConnectionType(), kelString(u"SELECT keluid FROM T")));
    ASSERT_EQ(1, cursor.FetchNext());
    EXPECT_EQ(u"kept", cursor.GetValueAt(0).view());
    // A second row would be the insert that was rolled back.
    EXPECT_EQ(0, cursor.FetchNext());
}

TEST_P(kelDatabaseBackendTest, CommitWithoutBegin) {
    if (odbc()) {
        // The driver manager commits nothing in autocommit mode and calls that a success.
        EXPECT_EQ(1, db.CommitTransaction());
    } else {
        // SQLite answers a COMMIT outside a transaction with an error, and on the direct
        // connection the call passes this on as 0 together with the engine's words.
        EXPECT_EQ(0, db.CommitTransaction());
        EXPECT_TRUE(db.GetLastError().contains(kelString(u"no transaction is active"), false)) << db.GetLastError();
    }
}

TEST_P(kelDatabaseBackendTest, ExecuteReportsTheEngineMessageAndBindsValues) {
    EXPECT_EQ(0, db.Execute(kelString(u"INSERT INTO Missing VALUES(1)")));
    EXPECT_TRUE(db.GetLastError().contains(kelString(u"no such table"), false)) << db.GetLastError();
    makeTable(u"T", {u"Name"});
    EXPECT_EQ(1, db.Execute(kelString(u"UPDATE T SET Name = 'x' WHERE keluid = 'none'"))) << "no row affected is fine";
    const kelString hostile(u"Robert'); DROP TABLE T;--");
    // The text is bound to a placeholder, so its quote cannot end a literal and its DROP TABLE is
    // never parsed as SQL. Reading it back unchanged shows both that the value was stored whole
    // and that T still exists.
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO T(keluid, Name) VALUES(?, ?)"),
                            {SqlParameter::fromText(kelString(u"k")), SqlParameter::fromText(hostile)}));
    EXPECT_EQ(hostile.view(), scalar(kelString(u"SELECT Name FROM T")).view());
}

TEST_P(kelDatabaseBackendTest, ChangedRowsCountWhatTheLastStatementChanged) {
    makeTable(u"T", {u"Name"});
    struct Case {
        const char16_t* statement;
        std::vector<SqlParameter> values;
        int64_t changed;
    };
    // The cases run in order on one table, each on the rows the last one left. Rows a and b go in
    // with 'x', so the first update changes 2 and leaves both at 'y'. The next asks for a row a
    // that is not 'y' and changes 0. The first delete removes a, and the second finds nothing.
    const Case cases[] = {
        {u"INSERT INTO T(keluid, Name) VALUES('a', 'x')", {}, 1},
        {u"INSERT INTO T(keluid, Name) VALUES(?, 'x')", {SqlParameter::fromText(kelString(u"b"))}, 1},
        {u"UPDATE T SET Name = 'y' WHERE Name = ?", {SqlParameter::fromText(kelString(u"x"))}, 2},
        // The claim of a row another station has already claimed: it matches nothing.
        {u"UPDATE T SET Name = 'z' WHERE keluid = ? AND Name <> 'y'", {SqlParameter::fromText(kelString(u"a"))}, 0},
        {u"DELETE FROM T WHERE keluid = ?", {SqlParameter::fromText(kelString(u"a"))}, 1},
        {u"DELETE FROM T WHERE keluid = 'a'", {}, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(1, db.Execute(kelString(c.statement), c.values)) << db.GetLastError();
        EXPECT_EQ(c.changed, db.GetChangedRows()) << kelString(c.statement).toUtf8();
    }
    // The last case left a count of 0, so the -1 below is not a leftover. It lets a caller tell a
    // statement that failed from one that ran and matched no row.
    EXPECT_EQ(0, db.Execute(kelString(u"DELETE FROM Missing")));
    EXPECT_EQ(-1, db.GetChangedRows()) << "a failed statement changed nothing known";
}

TEST_P(kelDatabaseBackendTest, ServerAnswersThatASchemaPartExistsAreForgivenOnOdbc) {
    // The SQLite driver quotes the missing table's name in its message, which lets the test give the
    // message the words of SQL Server's "exists already" answers.
    const kelString index(u"CREATE INDEX i ON [already exists on table](x)");
    // SQLite accepts square brackets around a name, so a whole sentence can serve as the name of
    // the missing table.
    const kelString column(u"ALTER TABLE [Column names in each table must be unique] add x int");
    // The same failing statement counts as success on ODBC and as failure on the direct
    // connection, so code that builds a schema can repeat it on a server.
    EXPECT_EQ(odbc() ? 1 : 0, db.Execute(index)) << db.GetLastError();
    EXPECT_EQ(odbc() ? 1 : 0, db.Execute(column)) << db.GetLastError();
    // An ordinary missing table still fails on both backends: being a CREATE INDEX is not enough.
    // The SELECT below shows the reverse, that the forgiven words alone are not enough either.
    EXPECT_EQ(0, db.Execute(kelString(u"CREATE INDEX i ON [no such table](x)")));
    EXPECT_EQ(0, db.Execute(kelString(u"SELECT * FROM [already exists on table]")));
}

TEST_P(kelDatabaseOdbcTest, OdbcCreateDatabaseOnAnSqliteDriverMakesTheFile) {
    kelDatabase created;
    created.SetConnectionType(connectionTypeOdbc);
    // This must follow SetConnectionType, which sets the dialect to SQL Server for ODBC.
    created.SetDialect(dialectSqlite);
    const auto file = home.root() / "created.db";
    ASSERT_EQ(1, created.CreateDatabase(text(file.string()), kelString(u"SQLite3"), kelString(), 0, kelString(),
                                        kelString(), 0))
        << created.GetLastError();
    EXPECT_TRUE(std::filesystem::exists(file));
    // CreateDatabase makes the system table as well, so its 19 columns can be listed at once. A
    // missing table would give an empty list.
    EXPECT_EQ(19u, created.GetTableColumns(kelString(kelDatabase::systemLocationTable)).size());
}

TEST_P(kelDatabaseOdbcTest, OdbcRefusesUnknownDriversAndLibraryPaths) {
    kelDatabase other;
    other.SetConnectionType(connectionTypeOdbc);
    other.SetDialect(dialectSqlite);
    // One name that is not registered, and the path of the driver library where a registered name
    // belongs. The driver manager would load a library given by its path, so both must be refused
    // by name before it is asked.
    const kelString drivers[] = {kelString(u"NoSuchDriver"), text(dbtest::OdbcConfiguration::instance().driverPath())};
    for (const kelString& driver : drivers) {
        EXPECT_EQ(0, other.Open(text(path), driver, kelString(), 0, kelString(), kelString(), 0));
        EXPECT_TRUE(other.GetLastError().contains(kelString(u"Unknown ODBC driver"), true)) << other.GetLastError();
    }
    // The same path inside a ready-made connection string must be refused too: the check has to
    // cover both ways of opening.
    EXPECT_EQ(0, other.OpenConnectionString(kelString(u"DRIVER=") + drivers[1] + u";Database=" + text(path) + u";"));
    EXPECT_EQ(0, other.IsOpen());
}

TEST_P(kelDatabaseOdbcTest, OdbcRefusesAConnectionStringThatNamesALibraryTwice) {
    // The driver manager loads the last DRIVER; a check of the first alone would let this one through.
    kelDatabase other;
    other.SetConnectionType(connectionTypeOdbc);
    other.SetDialect(dialectSqlite);
    const kelString library = text(dbtest::OdbcConfiguration::instance().driverPath());
    const kelString database = kelString(u"Database=") + text(path) + u";";
    // The repeats differ in letter case and braces, as in "DRIVER=" and "driver={", so attribute
    // names must be compared without regard to case. FILEDSN and SAVEFILE fall under the same rule
    // as DRIVER.
    const kelString twice[] = {
        kelString(u"Driver={SQLite3};Driver=") + library + u";" + database,
        kelString(u"DRIVER=SQLite3;") + database + u"driver={" + library + u"};",
        kelString(u"Driver=SQLite3;FILEDSN=/tmp/a.dsn;FileDsn=/tmp/b.dsn;") + database,
        kelString(u"Driver=SQLite3;SAVEFILE=/tmp/a.dsn;savefile=/tmp/b.dsn;") + database,
    };
    for (const kelString& connection : twice) {
        EXPECT_EQ(0, other.OpenConnectionString(connection)) << connection;
        EXPECT_TRUE(other.GetLastError().contains(kelString(u"more than one"), true)) << other.GetLastError();
        EXPECT_EQ(0, other.IsOpen());
    }
    // With a single Driver the same object opens the same file. So it was the repetition that was
    // refused, and the refusals before left the object usable.
    EXPECT_EQ(1, other.OpenConnectionString(kelString(u"Driver={SQLite3};") + database)) << other.GetLastError();
}

TEST_P(kelDatabaseOdbcTest, OdbcSqlServerOpenWithWindowsAuthentication) {
    // The SQLite driver, registered as "SQL Server", takes the SQL Server connection string and reads
    // its Database attribute as the file.
    kelDatabase server;
    server.SetConnectionType(connectionTypeOdbc);
    // The final 1 asks for Windows authentication. The user and password are passed all the same,
    // to show that the built string ends with Trusted_Connection and has no Uid in it.
    const kelString connection = server.BuildConnectionString(kelString(u"{SQL Server}"), kelString(u"127.0.0.1"), text(path),
                                                          1433, kelString(u"sa"), kelString(u"secret"), 1);
    EXPECT_TRUE(connection.endsWith(kelString(u"Trusted_Connection=1;"), true)) << connection;
    EXPECT_FALSE(connection.contains(kelString(u"Uid="), false)) << connection;
    ASSERT_EQ(1, server.Open(text(path), kelString(u"{SQL Server}"), kelString(u"127.0.0.1"), 1433, kelString(u"sa"),
                             kelString(u"secret"), 1))
        << server.GetLastError();
    // After the open the object reports the database argument alone, not the attribute string that
    // was built for the driver.
    EXPECT_EQ(path, server.GetConnectionString().toUtf8());
    // The dialect follows the connection type and not the engine behind the driver: SQLite answers
    // here, yet the length function is still that of SQL Server.
    EXPECT_EQ(u"LEN", server.GetLengthFunctionName().view());
}

TEST_P(kelDatabaseOdbcTest, OdbcConnectFailureKeepsTheDriverMessage) {
    kelDatabase other;
    other.SetConnectionType(connectionTypeOdbc);
    other.SetDialect(dialectSqlite);
    // Neither folder exists, so no file can be made at this path.
    const kelString missing = text((home.root() / "no" / "such" / "folder.db").string());
    EXPECT_EQ(0, other.Open(missing, kelString(u"SQLite3"), kelString(), 0, kelString(), kelString(), 0));
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(other.GetLastError().isEmpty());
    EXPECT_EQ(0, other.IsOpen());
    // The driver would create a missing file in an existing folder; an open must not.
    const auto absent = home.root() / "absent.db";
    EXPECT_EQ(0, other.Open(text(absent.string()), kelString(u"SQLite3"), kelString(), 0, kelString(), kelString(), 0));
    EXPECT_FALSE(std::filesystem::exists(absent));
}

namespace {

// A second station: another connection to the same file that takes the write lock and keeps it.
class LockHolder {
public:
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. The constructor does not report a failure, so a test must check locked before it
    // relies on the lock.
    explicit LockHolder(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        locked = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~LockHolder() {
        release();
        sqlite3_close(handle);
    }
    // The flag makes a second call do nothing, which matters because the destructor calls this
    // again after a test has released the lock itself.
    void release() {
        if (locked) sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        locked = false;
    }
    // A plain bool that release() writes from another thread. Read it before that thread starts or
    // after it is joined.
    bool locked = false;

private:
    sqlite3* handle = nullptr;
};

// SQLite's own file system made the default for its life, counting the sleeps of the connections
// that wait for a lock (a busy wait sleeps between its tries), so that a test acts once a write waits.
class LockWaits {
public:
    // The copy keeps the rest of the default file system as it is, so files behave as usual and
    // just the sleep is replaced. current is set before the registration, because sleep() goes
    // through it. The 1 makes this the default for connections opened from now on; those opened
    // earlier keep the old one.
    LockWaits() {
        base = sqlite3_vfs_find(nullptr);
        watched = *base;
        watched.zName = "lock-waits";
        watched.xSleep = &sleep;
        current = this;
        sqlite3_vfs_register(&watched, 1);
    }
    // The original becomes the default again before current is cleared. Connections opened in the
    // meantime still point to watched, so they must be closed before this object ends.
    ~LockWaits() {
        sqlite3_vfs_unregister(&watched);
        sqlite3_vfs_register(base, 1);
        current = nullptr;
    }
    // SQLite holds the address of watched inside this object, and current points to the object
    // itself, so a copy would not be the registered one.
    LockWaits(const LockWaits&) = delete;
    LockWaits& operator=(const LockWaits&) = delete;

    // Atomic because the thread that runs the waiting statement counts while another thread polls
    // the value.
    std::atomic<int> sleeps{0};

private:
    // SQLite calls a plain function pointer, so the object is found through current. The real
    // sleep gets the base's own pointer, as if it had been called directly.
    static int sleep(sqlite3_vfs*, int microseconds) {
        ++current->sleeps;
        return current->base->xSleep(current->base, microseconds);
    }
    // One pointer for the whole class, so just one LockWaits may be alive at a time.
    static inline LockWaits* current = nullptr;
    sqlite3_vfs* base = nullptr;
    sqlite3_vfs watched{};
};

}  // namespace

TEST(kelDatabaseLockTest, AWriteWaitsForAShortLockAndSaysSoWhenTheLockOutlastsIt) {
    // Declared first, so that db and the lock holders open through the counting file system and
    // are closed before it is taken away.
    LockWaits waits;
    corvanta::test::TempHome home;
    const std::string path = (home.root() / "shop.db").string();
    kelDatabase db;
    ASSERT_EQ(1, db.CreateDatabase(text(path), {}, {}, 0, {}, {}, 0));
    ASSERT_EQ(1, db.Execute(kelString(u"CREATE TABLE T(x)")));

    // A lock that ends soon: the insert waits for it instead of failing at once.
    {
        LockHolder station(path);
        ASSERT_TRUE(station.locked);
        // The other station ends its work once the insert waits for it.
        std::thread releaser([&station, &waits] {
            // Execute blocks the main thread until the lock ends, so the release needs a thread of
            // its own. The limit of ten seconds keeps a write that never waits from hanging the
            // test.
            corvanta::test::waitFor([&] { return waits.sleeps > 0; }, std::chrono::seconds(10));
            station.release();
        });
        EXPECT_EQ(1, db.Execute(kelString(u"INSERT INTO T VALUES(1)"))) << db.GetLastError();
        // The thread uses station, so it must have ended before the block destroys that object.
        releaser.join();
        EXPECT_GT(waits.sleeps, 0) << "the insert waited for the lock";
    }
    // A lock that outlasts the wait: the write fails with a message the user can act on, and a
    // transaction fails at its start, before any of its work was done.
    LockHolder station(path);
    ASSERT_TRUE(station.locked);
    // A short wait, so that the two failures expected below come quickly.
    db.SetBusyTimeout(50);
    EXPECT_EQ(0, db.Execute(kelString(u"INSERT INTO T VALUES(2)")));
    EXPECT_TRUE(db.GetLastError().startsWith(kelString(kelDatabase::busyText), true)) << db.GetLastError();
    // A plain BEGIN would succeed under a foreign lock and fail at the first write. A failure here
    // shows that BeginTransaction asks for the write lock itself.
    EXPECT_EQ(0, db.BeginTransaction());
    EXPECT_TRUE(db.GetLastError().startsWith(kelString(kelDatabase::busyText), true)) << db.GetLastError();
    station.release();
    // SQLite refuses a BEGIN inside a transaction, so this success also shows that the failed
    // start left none open.
    ASSERT_EQ(1, db.BeginTransaction()) << db.GetLastError();
    ASSERT_EQ(1, db.Execute(kelString(u"INSERT INTO T VALUES(3)")));
    ASSERT_EQ(1, db.CommitTransaction());
    ReadOnlyCursor cursor;
    ASSERT_EQ(1, cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), kelString(u"SELECT group_concat(x) FROM T")));
    ASSERT_EQ(1, cursor.FetchNext());
    // 1 is the insert that waited, 3 the one made after the release; 2 was refused and must not
    // turn up later.
    EXPECT_EQ(u"1,3", cursor.GetValueAt(0).view());
}

DB_BACKENDS(kelDatabaseBackendTest);
// ODBC is the one value given, so the tests of this suite need not ask odbc() first.
INSTANTIATE_TEST_SUITE_P(Backends, kelDatabaseOdbcTest, ::testing::Values(dbtest::Backend::Odbc), dbtest::backendName);
