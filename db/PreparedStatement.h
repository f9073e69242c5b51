// One statement of the layer's own that is prepared once and run many times with new values: the
// inserts of a recordset and its page reads by key. The engine handle goes back to the connection with
// the object, or earlier by clear (the database object does so before it closes or changes a table's
// shape), which keeps it prepared for the next statement of the same text (an SQLite statement among
// its kept ones, an ODBC one among its prepared ones) and frees it when it closes.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class NativeConnection;
struct sqlite3_stmt;

class PreparedStatement {
public:
    PreparedStatement() = default;
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // 1 when the statement is prepared on the connection; else 0, and the engine (sqlite3_errmsg or
    // the ODBC connection's last error) tells why.
    int32_t prepare(NativeConnection* connection, int32_t connectionType, const kelString& statement);
    void clear();
    bool isPrepared() const { return sqliteStatement != nullptr || odbcStatement != nullptr; }
    const kelString& getText() const { return text; }
    sqlite3_stmt* sqlite() const { return sqliteStatement; }
    void* odbc() const { return odbcStatement; }

private:
    NativeConnection* connection = nullptr;
    kelString text;
    sqlite3_stmt* sqliteStatement = nullptr;
    void* odbcStatement = nullptr;
};
