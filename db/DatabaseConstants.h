// Connection types and SQL dialect codes of the database objects. The connection type says which
// engine is reached; the dialect code says which SQL forms the layer writes for it.
#pragma once

#include <cstdint>

constexpr int32_t connectionTypeSqlite = 1001;
constexpr int32_t connectionTypeMariaDb = 1002;
constexpr int32_t connectionTypeOdbc = 1003;

constexpr int32_t dialectSqlServer = 1;
constexpr int32_t dialectDb2 = 2;
constexpr int32_t dialectMariaDb = 3;
constexpr int32_t dialectSqlite = 4;

// MariaDB is reached through unixODBC with the MariaDB driver, as every other server is; only its SQL
// forms are its own.
constexpr bool reachedThroughOdbc(int32_t connectionType) {
    return connectionType == connectionTypeOdbc || connectionType == connectionTypeMariaDb;
}

// The ODBC driver of MariaDB as Debian's odbc-mariadb registers it.
constexpr const char16_t* mariaDbDriverName = u"MariaDB Unicode";
