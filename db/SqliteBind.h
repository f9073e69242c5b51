// Binding of statement values to SQLite's "?" markers, shared by the cursor and the database object.
#pragma once

#include <vector>

#include "db/SqlParameter.h"

struct sqlite3_stmt;

// SQLITE_OK, or the first binding's error code. Texts are copied by SQLite.
int bindSqliteParameters(sqlite3_stmt* statement, const std::vector<SqlParameter>& parameters);
