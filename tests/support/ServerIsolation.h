// The transaction isolation level that a test run forces on its MariaDB sessions over the one the program
// sets itself: CORVANTA_TEST_ISOLATION ("REPEATABLE-READ" in ctest's "<folder>@MariaDB-RepeatableRead/..."
// entries), the level that a server writing its binary log as statements keeps. The test fixture's
// connections and the station programs it starts (which inherit the variable) all run in it, so that
// the cases of several stations run in both levels on the one test server.
#pragma once

#include <stdlib.h>

#include <string>

#include "db/kelDatabase.h"
#include "support/StoredValues.h"

namespace corvanta::test {

// The level asked for, in the server's own spelling ("REPEATABLE-READ"); empty for the program's own.
inline std::string forcedIsolation() {
    const char* level = ::getenv("CORVANTA_TEST_ISOLATION");
    return level == nullptr ? std::string() : std::string(level);
}

// Puts an open MariaDB connection in the level asked for, if one is, and checks that the server took
// it. Empty when done (or nothing was asked), else what went wrong.
inline std::string forceIsolation(kelDatabase& database) {
    const std::string level = forcedIsolation();
    if (level.empty()) return {};
    std::string words = level;
    for (char& c : words)
        if (c == '-') c = ' ';
    if (!database.Execute(kelString::fromUtf8("SET SESSION TRANSACTION ISOLATION LEVEL " + words)))
        return "the session's isolation level was refused: " + database.GetLastError().toUtf8();
    const std::string now = scalar(database, kelString(u"SELECT @@SESSION.tx_isolation")).toUtf8();
    if (now != level) return "the session runs in " + now + ", not in " + level;
    return {};
}

} // namespace corvanta::test
