// Binding of statement values to SQLite's "?" markers, and the reading of a result's values, shared by
// the cursor and the database object.
#pragma once

#include <vector>

#include "core/kelString.h"
#include "db/SqlParameter.h"

struct sqlite3_stmt;

// SQLITE_OK, or the first binding's error code. Texts are copied by SQLite.
int bindSqliteParameters(sqlite3_stmt* statement, const std::vector<SqlParameter>& parameters);

// A value of the statement's current row as the layer gives every value: text (a number as SQLite
// writes it), NULL as empty, trimmed of spaces at both ends.
kelString sqliteColumnValue(sqlite3_stmt* statement, int column);
// The same into value, in the room it already has: a row after row read keeps its texts' memory.
void readSqliteColumnValue(sqlite3_stmt* statement, int column, kelString& value);
