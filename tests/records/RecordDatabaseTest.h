// The fixture of the record tests: a fresh data root, a real SQLite database file registered as the
// application database, a logged-in employee (loggedInKey, the acting employee of the database
// layer's hooks), and helpers that look at the tables behind the records'
// backs (raw SQL and recordsets, never the record classes themselves).
//
// With CORVANTA_TEST_ENGINE=MariaDB (ctest's "records@MariaDB/..." entries) the database is a fresh
// one on the MariaDB server of the run instead, reached through its ODBC driver as a station reaches
// a shop's server; the tests are the same. CORVANTA_TEST_ISOLATION puts its sessions in another
// isolation level than the program's own (support/ServerIsolation.h).
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/kelDateTime.h"
#include "core/kelString.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "support/HookGuard.h"
#include "support/MariaDbTestServer.h"
#include "support/ServerIsolation.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

namespace recordtest {

inline kelString text(const std::string& utf8) {
    return kelString::fromUtf8(utf8);
}

class RecordDatabaseTest : public ::testing::Test {
protected:
    corvanta::test::TempHome home;
    kelDatabase db;
    corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};

    void SetUp() override {
        if (onMariaDb()) {
            std::string problem;
            serverPort = corvanta::test::MariaDbTestServer::shared(problem);
            if (serverPort == 0) FAIL() << "no MariaDB server for the test: " << problem;
            static int32_t counter = 0;
            serverDatabase = "records_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
            db.SetConnectionType(connectionTypeMariaDb);
            ASSERT_EQ(1, db.CreateDatabase(text(serverDatabase), {}, kelString(u"127.0.0.1"), serverPort,
                                           kelString(u"root"), {}, 0))
                << db.GetLastError();
            const std::string isolation = corvanta::test::forceIsolation(db);
            ASSERT_TRUE(isolation.empty()) << isolation;
        } else {
            db.SetConnectionType(connectionTypeSqlite);
            // Opening never creates a database; a test's fresh file is made as the first start makes it.
            ASSERT_EQ(1, db.CreateDatabase(text((home.root() / "records.db").string()), {}, {}, 0, {}, {}, 0))
                << db.GetLastError();
        }
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        databaseHooks().actingEmployee = [this] { return loggedInKey; };
    }
    void TearDown() override {
        clearClockOverride();
        if (!serverDatabase.empty() && db.IsOpen()) {
            db.Execute(text("DROP DATABASE " + serverDatabase));
            db.Close();
        }
    }

    static bool onMariaDb() {
        const char* engine = ::getenv("CORVANTA_TEST_ENGINE");
        return engine && std::string(engine) == "MariaDB";
    }
    // Opens another connection to the test's database, as a second station would.
    int32_t openAgain(kelDatabase& other) const {
        if (serverDatabase.empty()) {
            other.SetConnectionType(connectionTypeSqlite);
            return other.OpenConnectionString(text((home.root() / "records.db").string()));
        }
        other.SetConnectionType(connectionTypeMariaDb);
        if (!other.Open(text(serverDatabase), {}, kelString(u"127.0.0.1"), serverPort, kelString(u"root"), {}, 0))
            return 0;
        return corvanta::test::forceIsolation(other).empty() ? 1 : 0;
    }
    int serverPort = 0;
    std::string serverDatabase;

    // Makes the database refuse a write (timing "BEFORE INSERT" or "BEFORE UPDATE") on the table when
    // the condition over OLD and NEW holds, with the message: a fault in the middle of a save. Each
    // engine has its own form of trigger.
    int32_t refuseWhen(const char16_t* name, const char16_t* timing, const char16_t* table, const kelString& condition,
                       const char16_t* message) {
        if (serverDatabase.empty())
            return db.Execute(kelString(u"CREATE TRIGGER ") + name + u" " + timing + u" ON " + table + u" WHEN " +
                              condition + u" BEGIN SELECT RAISE(ABORT, '" + message + u"'); END");
        return db.Execute(kelString(u"CREATE TRIGGER ") + name + u" " + timing + u" ON " + table +
                          u" FOR EACH ROW BEGIN IF " + condition + u" THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '" +
                          message + u"'; END IF; END");
    }

    // The key of the employee logged in now, whom the records stamp.
    kelString loggedInKey = u"EMPLOYEE-1";

    // Stops the clock, so that rows written now get a known stamp.
    static void at(int32_t year, int32_t month, int32_t day, int32_t hour = 12, int32_t minute = 0) {
        setClockOverride(kelClockReading{year, month, day, hour, minute, 0, 0});
    }

    // The first value of the first row of a query, or "<none>".
    kelString scalar(const kelString& sql, const std::vector<SqlParameter>& parameters = {}) {
        return corvanta::test::scalar(db, sql, parameters);
    }
    int64_t rowCount(const kelString& table) { return corvanta::test::count(db, table); }
    // One column of the row with the key, as stored, active or not.
    kelString stored(const kelString& table, const kelString& key, const kelString& column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM " + table + u" WHERE keluid = ?",
                      {SqlParameter::fromText(key)});
    }
    // The names of the table's indexes that the engine did not make itself (its keys).
    std::set<std::string> indexNames(const kelString& table) {
        std::set<std::string> names;
        std::vector<DatabaseIndex> indexes;
        db.GetIndexes(indexes);
        // A server keeps table names in lower case and lists its primary keys.
        for (const DatabaseIndex& index : indexes)
            if (index.table.equalsIgnoreCase(table) && !index.substrings && !index.name.equalsIgnoreCase(u"PRIMARY"))
                names.insert(index.name.toUtf8());
        return names;
    }

    // The rows the server has read for this connection so far: by an index's range, from its start,
    // and by scanning tables (its own count, which the status query itself leaves as it is).
    int64_t serverRowsRead() {
        ReadOnlyCursor status;
        EXPECT_EQ(1, status.Open(db.GetNativeConnection(), db.GetConnectionType(),
                                 SqlStatement(u"SHOW SESSION STATUS LIKE 'Handler_read%'")))
            << db.GetLastError();
        int64_t rows = 0;
        while (status.FetchNext()) {
            const kelString name = status.GetValueAt(0);
            if (name.equalsIgnoreCase(u"Handler_read_next") || name.equalsIgnoreCase(u"Handler_read_prev") ||
                name.equalsIgnoreCase(u"Handler_read_first") || name.equalsIgnoreCase(u"Handler_read_rnd_next"))
                rows += status.GetValueAt(1).toInt();
        }
        return rows;
    }

    // Adds a row through a recordset opened for appending, as the screens that write rows do; gives its
    // key and number.
    kelString insertRow(const kelString& table, const ColumnValueList& values,
                        kelString* nativeId = nullptr) {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetOpenForAppend(id, table)) << db.GetLastError();
        EXPECT_EQ(1, db.RecordsetAddNew(id));
        for (const ColumnValue& value : values)
            db.RecordsetSetValue(id, value.column, value.value);
        kelString key, number;
        EXPECT_EQ(1, db.RecordsetUpdate(id, key, number)) << db.GetLastError();
        EXPECT_EQ(1, db.RecordsetClose(id));
        if (nativeId) *nativeId = number;
        return key;
    }
};

} // namespace recordtest
