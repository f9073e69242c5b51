// The fixture of the record tests: a run of the application of the test's own (ApplicationGuard), a
// fresh data root, a real SQLite database file registered as the application database, a logged-in
// employee, and helpers that look at the tables behind the records'
// backs (raw SQL and recordsets, never the record classes themselves).
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/kelDateTime.h"
#include "core/kelString.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "gui/platform/kelApplication.h"
#include "support/ApplicationGuard.h"
#include "support/HookGuard.h"
#include "support/TempHome.h"

namespace recordtest {

inline kelString text(const std::string& utf8) {
    return kelString::fromUtf8(utf8);
}

class RecordDatabaseTest : public ::testing::Test {
protected:
    corvanta::test::ApplicationGuard application;
    corvanta::test::TempHome home;
    kelDatabase db;
    corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};

    void SetUp() override {
        db.SetConnectionType(connectionTypeSqlite);
        // Opening never creates a database; a test's fresh file is made as the first start makes it.
        ASSERT_EQ(1, db.CreateDatabase(text((home.root() / "records.db").string()), {}, {}, 0, {}, {}, 0))
            << db.GetLastError();
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        getApplication().userKey = u"EMPLOYEE-1";
    }
    void TearDown() override { clearClockOverride(); }

    // Stops the clock, so that rows written now get a known stamp.
    static void at(int32_t year, int32_t month, int32_t day, int32_t hour = 12, int32_t minute = 0) {
        setClockOverride(kelClockReading{year, month, day, hour, minute, 0, 0});
    }

    // The first value of the first row of a query, or "<none>".
    kelString scalar(const kelString& sql, const std::vector<SqlParameter>& parameters = {}) {
        ReadOnlyCursor cursor;
        if (!cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), sql, parameters) ||
            !cursor.FetchNext()) {
            return kelString(u"<none>");
        }
        return cursor.GetValueAt(0);
    }
    int64_t rowCount(const kelString& table) {
        return scalar(kelString(u"SELECT COUNT(*) FROM ") + table).toInt64();
    }
    // One column of the row with the key, as stored, active or not.
    kelString stored(const kelString& table, const kelString& key, const kelString& column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM " + table + u" WHERE keluid = ?",
                      {SqlParameter::fromText(key)});
    }
    // The names of the table's indexes that SQLite did not make itself.
    std::set<std::string> indexNames(const kelString& table) {
        std::set<std::string> names;
        ReadOnlyCursor cursor;
        const kelString sql =
            kelString(u"SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                      u"AND tbl_name = '") +
            table + u"'";
        if (!cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), sql)) return names;
        while (cursor.FetchNext())
            names.insert(cursor.GetValueAt(0).toUtf8());
        return names;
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
