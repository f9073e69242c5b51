#include "db/NativeConnection.h"

#include <sqlite3.h>

NativeConnection::NativeConnection() : odbc(std::make_unique<ODBCConnection>()) {}

NativeConnection::~NativeConnection() {
    clearStatements();
    // close_v2: a cursor still open keeps the engine alive until it is finalized, instead of the close
    // failing and the handle being lost.
    if (sqlite) sqlite3_close_v2(sqlite);
}

sqlite3_stmt* NativeConnection::takeStatement(const std::string& text, std::vector<RecordsetColumn>* columns) {
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->text != text) continue;
        sqlite3_stmt* statement = it->statement;
        if (columns != nullptr) *columns = std::move(it->columns);
        kept.erase(it);
        return statement;
    }
    return nullptr;
}

void NativeConnection::keepStatement(const std::string& text, sqlite3_stmt* statement,
                                     std::vector<RecordsetColumn> columns) {
    if (statement == nullptr) return;
    if (sqlite == nullptr || sqlite3_db_handle(statement) != sqlite) {
        sqlite3_finalize(statement);
        return;
    }
    // Reset now: a statement left on a row would hold the read lock of the file.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (kept.size() >= keptStatements) {
        sqlite3_finalize(kept.front().statement);
        kept.erase(kept.begin());
    }
    for (RecordsetColumn& column : columns) column.value = kelString();
    kept.push_back({text, statement, std::move(columns)});
}

void NativeConnection::clearStatements() {
    for (KeptStatement& entry : kept) sqlite3_finalize(entry.statement);
    kept.clear();
}
