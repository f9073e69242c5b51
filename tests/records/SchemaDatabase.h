// A database file with the program's whole schema is slow to build (every record class's table with
// its indexes), and many screen tests start from one. The first test of a process that needs it
// builds it under that test's own data root; the process keeps the finished file's bytes in memory,
// and every later test gets its copy written under its own root. Nothing is kept beside the test
// program, and nothing outlives the process.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/kelString.h"
#include "db/kelDatabase.h"
#include "records/SchemaBuild.h"

namespace recordtest {

// Writes an SQLite file with every table of the schema (no rows, no version stamp) at the path, which
// must not exist yet; true on success.
inline bool writeSchemaDatabase(const std::filesystem::path& file) {
    static std::string built;
    if (built.empty()) {
        {
            kelDatabase database;
            database.SetConnectionType(connectionTypeSqlite);
            if (!database.CreateDatabase(kelString::fromUtf8(file.string()), {}, {}, 0, {}, {}, 0) ||
                !BuildAllTables(database))
                return false;
            database.Close();
        }
        std::ifstream in(file, std::ios::binary);
        built.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !built.empty();
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(built.data(), std::streamsize(built.size()));
    return bool(out.flush());
}

} // namespace recordtest
