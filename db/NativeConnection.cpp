#include "db/NativeConnection.h"

#include <sqlite3.h>

NativeConnection::NativeConnection() : odbc(std::make_unique<ODBCConnection>()) {}

NativeConnection::~NativeConnection() {
    // close_v2: a cursor still open keeps the engine alive until it is finalized, instead of the close
    // failing and the handle being lost.
    if (sqlite) sqlite3_close_v2(sqlite);
}
