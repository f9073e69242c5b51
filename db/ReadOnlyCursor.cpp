/*
 * Runs a query on SQLite or ODBC and hands out its rows as text. Open obtains a statement and
 * describes its columns, FetchNext moves to a row without reading its values, and the getters read
 * them when asked. rowRead tells whether the values in columns belong to the current row, while
 * onRow and atEnd guard against reading or stepping outside the result. Close gives the statement
 * back to the connection, which therefore has to outlive an open cursor.
 */
#include "db/ReadOnlyCursor.h"

#include <sqlite3.h>

#include "db/DatabaseConstants.h"
#include "db/NativeConnection.h"
#include "db/ODBCConnection.h"
#include "db/SqliteBind.h"

ReadOnlyCursor::~ReadOnlyCursor() { Close(); }

int32_t ReadOnlyCursor::Open(NativeConnection* nativeConnection, int32_t type, const kelString& statement) {
    return Open(nativeConnection, type, statement, {});
}

int32_t ReadOnlyCursor::Open(NativeConnection* nativeConnection, int32_t type, const kelString& statement,
                             const std::vector<SqlParameter>& parameters) {
    // Closes first, while connection and connectionType still describe the statement of the open
    // before.
    Close();
    connection = nativeConnection;
    connectionType = type;
    rowIndex = -1;
    rowRead = onRow = atEnd = 0;
    columns.clear();
    if (!connection) return 0;
    if (type == connectionTypeSqlite) {
        if (!connection->sqlite) return 0;
        sqliteText = statement.toUtf8();
        // Fills columns when a statement of this text was kept; otherwise they stay empty and
        // ReadColumns describes them below.
        sqlite3_stmt* prepared = connection->takeStatement(sqliteText, &columns);
        const int result =
            prepared ? SQLITE_OK : sqlite3_prepare_v2(connection->sqlite, sqliteText.c_str(), -1, &prepared, nullptr);
        if (result == SQLITE_OK && prepared) {
            if (bindSqliteParameters(prepared, parameters) != SQLITE_OK) {
                errorText = kelString::fromUtf8(sqlite3_errmsg(connection->sqlite));
                sqlite3_finalize(prepared);
                return 0;
            }
            sqliteStatement = prepared;
            // Set before ReadColumns, which gives nothing while the cursor is not open.
            open = 1;
            // A kept statement comes with its columns described.
            if (columns.empty()) ReadColumns(columns);
            return 1;
        }
        if (prepared) sqlite3_finalize(prepared);
        if (sqlite3_errcode(connection->sqlite) != SQLITE_OK) {
            errorText = kelString::fromUtf8(sqlite3_errmsg(connection->sqlite));
        } else {
            // SQLite prepares a text without a statement, such as a lone SQL comment, with success
            // but a null handle, so it has no error message to pass on.
            errorText = kelString(u"Error executing ") + statement;
        }
        return 0;
    }
    if (reachedThroughOdbc(type)) {
        ODBCConnection* odbc = connection->odbc.get();
        void* handle = odbc ? odbc->ExecuteQuery(statement, parameters) : nullptr;
        if (!handle) {
            if (odbc) errorText = odbc->GetLastError();
            return 0;
        }
        odbcStatement = handle;
        // Decides the handle's end in Close: an empty text frees it, any other hands it back to be
        // kept under that text.
        keptOdbcText = parameters.empty() ? kelString() : statement;
        open = 1;
        ReadColumns(columns);
        return 1;
    }
    return 0;
}

// Gives the columns without values. Open passes the member columns itself, which the clear
// empties, so that call goes to the engine; another list gets a copy, with the current row's
// values blanked. The result is 0 when there are no columns, as for an UPDATE.
int32_t ReadOnlyCursor::ReadColumns(std::vector<RecordsetColumn>& out) {
    out.clear();
    if (!open) return 0;
    // Described once, at the open.
    if (&out != &columns && !columns.empty()) {
        out = columns;
        for (RecordsetColumn& column : out) column.value = kelString();
        return 1;
    }
    if (connectionType == connectionTypeSqlite) {
        const int count = sqlite3_column_count(sqliteStatement);
        for (int i = 0; i < count; ++i)
            out.push_back(RecordsetColumn::sqliteResult(kelString::fromUtf8(sqlite3_column_name(sqliteStatement, i))));
    } else if (reachedThroughOdbc(connectionType)) {
        for (const ODBCColumn& described : connection->odbc->DescribeResultColumns(odbcStatement))
            out.push_back(RecordsetColumn::ofOdbc(described));
    }
    return out.empty() ? 0 : 1;
}

int32_t ReadOnlyCursor::FetchNext() {
    if (!open || atEnd) return 0;
    if (connectionType == connectionTypeSqlite) {
        if (sqlite3_step(sqliteStatement) == SQLITE_ROW) {
            rowRead = 0;
            onRow = 1;
            return 1;
        }
    } else if (reachedThroughOdbc(connectionType)) {
        ODBCConnection* odbc = connection->odbc.get();
        if (odbc->FetchNext(odbcStatement)) {
            ++rowIndex;
            rowRead = 0;
            onRow = 1;
            return 1;
        }
        errorText = odbc->GetLastError();
    }
    // Both the end of the result and a failed step arrive here, and either one stops further
    // fetching until the next Open.
    onRow = 0;
    atEnd = 1;
    return 0;
}

// Caches the whole row in columns, since ODBC does not hand out a column's data again once it has
// been read completely.
void ReadOnlyCursor::readRow() {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (connectionType == connectionTypeSqlite) {
            columns[i].value = sqliteColumnValue(sqliteStatement, static_cast<int>(i));
            continue;
        }
        kelString value;
        bool isNull = false;
        // A failed read leaves the value empty, just like a NULL.
        if (!connection->odbc->GetText(odbcStatement, static_cast<int32_t>(i), value, isNull)) value = kelString();
        // Fixed-width columns come back padded with spaces.
        value.trim();
        columns[i].value = std::move(value);
    }
    rowRead = 1;
}

kelString ReadOnlyCursor::GetValueAt(int32_t index) {
    if (!open || index < 0 || index >= static_cast<int32_t>(columns.size())) return kelString();
    // columns may still hold values of an earlier row here, so they are not given out.
    if (!onRow) return kelString();
    if (!rowRead) readRow();
    return columns[static_cast<size_t>(index)].value;
}

kelString ReadOnlyCursor::GetValue(const kelString& columnName) {
    kelString value;
    GetValue(value, columnName);
    return value;
}

// The first match wins when names repeat: for columns a and A, either name reads index 0. The
// result speaks for the column only, so it is 1 even when the value is empty because no row is
// current.
int32_t ReadOnlyCursor::GetValue(kelString& value, const kelString& columnName) {
    value = kelString();
    if (!open) return 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsIgnoreCase(columnName)) {
            value = GetValueAt(static_cast<int32_t>(i));
            return 1;
        }
    }
    return 0;
}

int32_t ReadOnlyCursor::GetRowValues(std::vector<kelString>& out) {
    out.clear();
    if (!open || !onRow) return 0;
    out.reserve(columns.size());
    // SQLite lets a column be read repeatedly, so the values go straight to out and rowRead stays
    // 0; a later GetValueAt still fills the cache itself.
    if (connectionType == connectionTypeSqlite && !rowRead) {
        for (size_t i = 0; i < columns.size(); ++i) out.push_back(sqliteColumnValue(sqliteStatement, static_cast<int>(i)));
        return 1;
    }
    if (!rowRead) readRow();
    for (const RecordsetColumn& column : columns) out.push_back(column.value);
    return 1;
}

// An unread SQLite row is taken from the statement directly; otherwise the values come through
// GetRowValues, and without a row out is assigned an empty list.
int32_t ReadOnlyCursor::GetRow(RecordsetRow& out) {
    if (open && onRow && connectionType == connectionTypeSqlite && !rowRead) {
        out.readSqlite(sqliteStatement, static_cast<int>(columns.size()));
        return 1;
    }
    std::vector<kelString> values;
    const int32_t ok = GetRowValues(values);
    out.assign(std::move(values));
    return ok;
}

int32_t ReadOnlyCursor::GetColumnCount() {
    if (!open) return 0;
    if (connectionType == connectionTypeSqlite) return sqlite3_column_count(sqliteStatement);
    if (reachedThroughOdbc(connectionType)) return connection->odbc->GetColumnCount(odbcStatement);
    return 0;
}

int32_t ReadOnlyCursor::Close() {
    // Closing twice is harmless, which the destructor and Refuse rely on.
    if (!open) return 1;
    if (connectionType == connectionTypeSqlite) {
        // The column descriptions travel with the statement, so the next Open of the same text
        // need not describe them; the clear after it leaves the moved-from list in a known state.
        connection->keepStatement(sqliteText, sqliteStatement, std::move(columns));
        columns.clear();
        sqliteStatement = nullptr;
    } else if (reachedThroughOdbc(connectionType)) {
        if (keptOdbcText.isEmpty()) connection->odbc->CloseStatement(odbcStatement);
        else connection->odbc->KeepPrepared(keptOdbcText, odbcStatement, true);
        odbcStatement = nullptr;
    } else {
        return 0;
    }
    open = 0;
    onRow = 0;
    return 1;
}
