// The engine connection of a database object: the SQLite handle (null while closed) and the ODBC
// connection, which it owns. Cursors are opened on it.
#pragma once

#include <memory>

#include "db/ODBCConnection.h"

struct sqlite3;

class NativeConnection {
public:
    NativeConnection();
    virtual ~NativeConnection();
    NativeConnection(const NativeConnection&) = delete;
    NativeConnection& operator=(const NativeConnection&) = delete;

    sqlite3* sqlite = nullptr;
    std::unique_ptr<ODBCConnection> odbc;
};
