// The data folder of a shop that a real-display test's program opens: the retail edition's settings
// file on SQLite, the images folder and a database of every table, which `fill` fills through the
// record classes while it is the application database. Header only: it needs the records, which the
// support library does not.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "records/SchemaBuild.h"
#include "support/HookGuard.h"

namespace corvanta::test {

// False when the database could not be made or `fill` met a fatal failure of its own.
inline bool MakeShopFolder(const std::string& data, const std::string& databaseFile,
                           const std::function<void()>& fill = {}) {
    std::filesystem::create_directories(data + "/images");
    std::ofstream(data + "/VelRetail.ini", std::ios::binary) << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n";
    kelDatabase db;
    db.SetConnectionType(connectionTypeSqlite);
    EXPECT_EQ(db.CreateDatabase(kelString::fromUtf8(data + "/" + databaseFile), {}, {}, 0, {}, {}, 0), 1);
    HookGuard<DatabaseHooks> hooks{databaseHooks()};
    databaseHooks().applicationDatabase = [&db]() -> IDatabase* { return &db; };
    EXPECT_EQ(BuildAllTables(db), 1);
    if (fill && !::testing::Test::HasFailure()) fill();
    db.Close();
    return !::testing::Test::HasFailure();
}

} // namespace corvanta::test
