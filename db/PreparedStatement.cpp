#include "db/PreparedStatement.h"

#include <sqlite3.h>

#include "db/DatabaseConstants.h"
#include "db/NativeConnection.h"

PreparedStatement::~PreparedStatement() { clear(); }

int32_t PreparedStatement::prepare(NativeConnection* native, int32_t connectionType, const kelString& statement) {
    clear();
    if (!native) return 0;
    connection = native;
    text = statement;
    if (connectionType == connectionTypeSqlite) {
        if (!native->sqlite) return 0;
        const std::string utf8 = statement.toUtf8();
        // One that an earlier recordset of the connection made (the insert of a record saved one row
        // at a time) is taken again rather than parsed and planned again.
        if (sqlite3_stmt* kept = native->takeStatement(utf8)) {
            sqliteStatement = kept;
            return 1;
        }
        sqlite3_stmt* prepared = nullptr;
        // Kept for many runs: SQLite may then plan it with more care.
        if (sqlite3_prepare_v3(native->sqlite, utf8.c_str(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &prepared,
                               nullptr) != SQLITE_OK) {
            sqlite3_finalize(prepared);
            return 0;
        }
        sqliteStatement = prepared;
        return prepared ? 1 : 0;
    }
    if (reachedThroughOdbc(connectionType) && native->odbc) {
        odbcStatement = native->odbc->Prepare(statement);
        return odbcStatement ? 1 : 0;
    }
    return 0;
}

void PreparedStatement::clear() {
    // Kept by the connection, reset, for the next recordset that writes or reads the same; the
    // connection finalizes it before its handle closes.
    if (sqliteStatement && connection) connection->keepStatement(text.toUtf8(), sqliteStatement);
    else if (sqliteStatement) sqlite3_finalize(sqliteStatement);
    sqliteStatement = nullptr;
    // Kept by the connection: the next recordset that writes the same table takes it again.
    if (odbcStatement && connection && connection->odbc) connection->odbc->KeepPrepared(text, odbcStatement);
    odbcStatement = nullptr;
}
