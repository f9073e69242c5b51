// What the database benchmark sets up, shared with the benchmarks above it that measure the same
// table: a folder of their own for the database files (removed at exit), the customer table's columns
// and its rows written through raw prepared statements, so that filling it costs no layer time.
#pragma once

#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/IDatabase.h"

namespace dbbench {

class BenchFolder {
public:
    // The folder is made below the temporary folder, its name the prefix and a random part.
    explicit BenchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) root = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string file(const std::string& name) const { return (root / name).string(); }
    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

// The customer table: Name, City and Balance besides the layer's own columns.
inline void makeCustomerTable(IDatabase& db, const kelString& table) {
    db.CreateTable(table);
    db.AddColumn(table, kelString(u"Name"), kelString(u"varchar"), 80, 60);
    db.AddColumn(table, kelString(u"City"), kelString(u"varchar"), 80, 40);
    db.AddColumn(table, kelString(u"Balance"), kelString(u"decimal"));
}

// Writes `rows` customers "Customer 0" ... in one transaction: keys "k0" ..., dates through the year.
inline void fillCustomerTable(sqlite3* handle, const std::string& table, int rows) {
    const std::string sql = "INSERT INTO " + table +
                            "(keluid,lastupdatedate,lastupdatetime,isactive,Name,City,Balance) "
                            "VALUES(?,?,?,'Y',?,'Austin',?)";
    sqlite3_exec(handle, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    for (int i = 0; i < rows; ++i) {
        char date[16], time[16];
        snprintf(date, sizeof date, "2024%02d%02d", 1 + (i / 28) % 12, 1 + i % 28);
        snprintf(time, sizeof time, "%02d%02d%02d000", (i / 3600) % 24, (i / 60) % 60, i % 60);
        const std::string key = "k" + std::to_string(i);
        const std::string name = "Customer " + std::to_string(i);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 3, time, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 4, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(statement, 5, i * 0.5);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(handle, "COMMIT TRANSACTION", nullptr, nullptr, nullptr);
}

// The port of a MariaDB server for the benchmarks: the test run's (its folder in
// CORVANTA_TEST_MARIADB), else one started now in a folder below `scratch` by the tests' server program
// (where the bench was built with it, CORVANTA_MARIADB_TEST_SERVER) and stopped at the program's exit;
// 0 when there is none.
inline int mariaDbServerPort([[maybe_unused]] const std::filesystem::path& scratch) {
    static int port = -1;
    if (port >= 0) return port;
    port = 0;
    std::filesystem::path where;
    if (const char* shared = std::getenv("CORVANTA_TEST_MARIADB"); shared && *shared) where = shared;
#ifdef CORVANTA_MARIADB_TEST_SERVER
    static std::string started;
    if (where.empty() || !std::filesystem::exists(where / "port")) {
        where = scratch / "server";
        started = where.string();
        auto run = [](const char* command) {
            std::vector<std::string> args = {CORVANTA_MARIADB_TEST_SERVER, command, started};
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t child = 0;
            int status = 0;
            if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0) waitpid(child, &status, 0);
        };
        run("start");
        static auto stop = run;
        std::atexit([] { stop("stop"); });
    }
#endif
    std::ifstream(where / "port") >> port;
    return port;
}

} // namespace dbbench
