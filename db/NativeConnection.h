// The engine connection of a database object: the SQLite handle (null while closed) and the ODBC
// connection, which it owns. Cursors are opened on it. It keeps the last SQLite statements that
// cursors used, prepared, so that a query asked again (the find of a record by its key, a
// document's lines) is not parsed and planned again: a cursor takes one out while it uses it (two
// cursors never share one) and hands it back when it closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/ODBCConnection.h"
#include "db/RecordsetColumn.h"

struct sqlite3;
struct sqlite3_stmt;

class NativeConnection {
public:
    NativeConnection();
    virtual ~NativeConnection();
    NativeConnection(const NativeConnection&) = delete;
    NativeConnection& operator=(const NativeConnection&) = delete;

    sqlite3* sqlite = nullptr;
    std::unique_ptr<ODBCConnection> odbc;

    // A kept statement of that text, now the caller's; null when none is kept. With columns, the
    // result columns kept with it are handed over too (none when none were kept).
    sqlite3_stmt* takeStatement(const std::string& text, std::vector<RecordsetColumn>* columns = nullptr);
    // Back from a cursor: reset and kept (the oldest kept one goes when too many are), or finalized
    // when it is not of this connection's handle; with the result columns it describes, so that the
    // next cursor on it need not describe them again.
    void keepStatement(const std::string& text, sqlite3_stmt* statement, std::vector<RecordsetColumn> columns = {});
    // Finalizes every kept statement: before the handle closes, and after the schema changed.
    void clearStatements();

private:
    struct KeptStatement {
        std::string text;
        sqlite3_stmt* statement = nullptr;
        std::vector<RecordsetColumn> columns;
    };
    static constexpr size_t keptStatements = 64;
    std::vector<KeptStatement> kept;
};
