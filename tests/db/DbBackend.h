// The database tests run once on the embedded SQLite engine and once through unixODBC with the SQLite
// ODBC driver, which the tests register in their own odbcinst.ini (ODBCSYSINI), so nothing of the
// machine's configuration is touched. Where the two differ, a capability flag says so.
#pragma once

#include <gtest/gtest.h>
#include <glob.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/kelString.h"
#include "db/kelDatabase.h"
#include "support/MariaDbTestServer.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

namespace dbtest {

enum class Backend { Sqlite, Odbc };

inline void PrintTo(Backend backend, std::ostream* out) { *out << (backend == Backend::Sqlite ? "SQLite" : "ODBC"); }

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Odbc";
}

// The SQLite ODBC driver library of the Debian package libsqliteodbc, wherever the architecture puts it.
inline std::string sqliteOdbcDriver() {
    glob_t found{};
    std::string path;
    if (glob("/usr/lib/*/odbc/libsqlite3odbc.so", 0, nullptr, &found) == 0 && found.gl_pathc > 0) {
        path = found.gl_pathv[0];
    }
    globfree(&found);
    return path;
}

// A driver configuration of the test process: "SQLite3", and the same driver under the name
// "SQL Server", so that the SQL Server connection string is accepted by a real driver manager.
class OdbcConfiguration {
public:
    static OdbcConfiguration& instance() {
        static OdbcConfiguration configuration;
        return configuration;
    }
    ~OdbcConfiguration() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    const std::string& driverPath() const { return driver; }

private:
    OdbcConfiguration() {
        driver = sqliteOdbcDriver();
        std::string pattern = (std::filesystem::temp_directory_path() / "corvanta-odbc-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder = pattern;
        std::ofstream drivers(folder / "odbcinst.ini");
        drivers << "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=" << driver << "\n\n"
                << "[SQL Server]\nDescription=SQLite3 ODBC Driver under a server name\nDriver=" << driver << "\n";
        // The MariaDB export tests reach their own server through the real MariaDB driver.
        if (const std::string mariaDb = corvanta::test::MariaDbTestServer::odbcDriverPath(); !mariaDb.empty())
            drivers << "\n[MariaDB Unicode]\nDriver=" << mariaDb << "\n";
        std::ofstream(folder / "odbc.ini") << "";
        setenv("ODBCSYSINI", folder.c_str(), 1);
        setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    }
    std::filesystem::path folder;
    std::string driver;
};

// The driver manager reads and keeps its configuration when the first environment is made, so the
// test drivers are registered before any test runs.
inline const bool odbcConfigured = (OdbcConfiguration::instance(), true);

inline kelString text(const std::string& utf8) { return kelString::fromUtf8(utf8); }

class DbBackendTest : public ::testing::TestWithParam<Backend> {
protected:
    corvanta::test::TempHome home;
    std::string path = (home.root() / "test.db").string();
    kelDatabase db;

    void SetUp() override {
        if (odbc()) {
            ASSERT_FALSE(OdbcConfiguration::instance().driverPath().empty())
                << "the SQLite ODBC driver (Debian package libsqliteodbc) is not installed";
        }
        ASSERT_EQ(1, openDatabase(db, true)) << db.GetLastError();
    }

    bool odbc() const { return GetParam() == Backend::Odbc; }
    // The SQLite ODBC driver reports declared types such as decimal(30,2) as text, so only the
    // embedded engine knows which table columns hold numbers.
    bool knowsNumericColumns() const { return !odbc(); }

    // Opens another database object on the same file, the way this back end reaches it; with create
    // (the fixture's own database) the file is made first.
    int32_t openDatabase(kelDatabase& database, bool create = false) const {
        if (!odbc()) {
            database.SetConnectionType(connectionTypeSqlite);
            if (create) return database.CreateDatabase(text(path), kelString(), kelString(), 0, kelString(), kelString(), 0);
            return database.OpenConnectionString(text(path));
        }
        database.SetConnectionType(connectionTypeOdbc);
        database.SetDialect(dialectSqlite);
        if (create) {
            return database.CreateDatabase(text(path), kelString(u"SQLite3"), kelString(), 0, kelString(), kelString(), 0);
        }
        return database.Open(text(path), kelString(u"SQLite3"), kelString(), 0, kelString(), kelString(), 0);
    }

    // A layer table with extra text columns of 50 characters.
    void makeTable(const char16_t* table, std::initializer_list<const char16_t*> textColumns) {
        ASSERT_EQ(1, db.CreateTable(kelString(table))) << db.GetLastError();
        for (const char16_t* column : textColumns) {
            ASSERT_EQ(1, db.AddColumn(kelString(table), kelString(column), kelString(u"varchar"), 80, 50))
                << db.GetLastError();
        }
    }

    // The first value of the first row of a query, or "<none>".
    kelString scalar(const kelString& sql) { return corvanta::test::scalar(db, sql); }
};

#define DB_BACKENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::Values(dbtest::Backend::Sqlite, dbtest::Backend::Odbc), \
                             dbtest::backendName)

}  // namespace dbtest
