// Runs one SELECT on an open connection and walks its result forward, giving every value as text
// (trimmed of spaces at both ends, NULL as empty). Serves SQLite and ODBC; opens nothing on MariaDB.
// A cursor serves one statement: open it once, then close or destroy it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/kelString.h"
#include "db/RecordsetColumn.h"
#include "db/RecordsetRow.h"
#include "db/SqlParameter.h"
#include "db/SqlStatement.h"

class NativeConnection;
struct sqlite3_stmt;

class ReadOnlyCursor {
public:
    ReadOnlyCursor() = default;
    virtual ~ReadOnlyCursor();
    ReadOnlyCursor(const ReadOnlyCursor&) = delete;
    ReadOnlyCursor& operator=(const ReadOnlyCursor&) = delete;

    // The statement reaches the engine as written; values go to its "?" markers as bound parameters.
    int32_t Open(NativeConnection* connection, int32_t connectionType, const kelString& statement);
    int32_t Open(NativeConnection* connection, int32_t connectionType, const kelString& statement,
                 const std::vector<SqlParameter>& parameters);
    int32_t Open(NativeConnection* connection, int32_t connectionType, const SqlStatement& statement) {
        return Open(connection, connectionType, statement.text, statement.parameters);
    }
    // 1 when a next row is there; the first call moves to the first row.
    int32_t FetchNext();
    kelString GetValue(const kelString& columnName);
    // The same, for callers that take the value through an out text; 1 when the column exists.
    int32_t GetValue(kelString& value, const kelString& columnName);
    kelString GetValueAt(int32_t index);
    // Every value of the current row in column order, as GetValueAt gives them; 0 without a row.
    int32_t GetRowValues(std::vector<kelString>& out);
    // The same into a recordset's row, whose values may be made texts when first asked for.
    int32_t GetRow(RecordsetRow& out);
    int32_t GetColumnCount();
    int32_t ReadColumns(std::vector<RecordsetColumn>& out);
    int32_t Close();
    kelString GetLastError() const { return errorText; }
    // Leaves the cursor closed with the reason as its error, for a query that its database refused
    // to run; 0.
    int32_t Refuse(const kelString& reason) {
        Close();
        errorText = reason;
        return 0;
    }

private:
    NativeConnection* connection = nullptr;
    int32_t connectionType = 0;
    int32_t open = 0;
    kelString errorText;
    sqlite3_stmt* sqliteStatement = nullptr;
    // Its text, under which the connection keeps it prepared once the cursor is done with it.
    std::string sqliteText;
    // The text of a query with values on ODBC, whose prepared handle the connection keeps at the close.
    kelString keptOdbcText;
    void* odbcStatement = nullptr;
    int64_t rowIndex = -1;
    int32_t rowRead = 0;
    // A row is current (FetchNext gave 1 and the end was not reached since).
    int32_t onRow = 0;
    // The end was reached: SQLite would start the statement over on a further step.
    int32_t atEnd = 0;
    std::vector<RecordsetColumn> columns;

    void readRow();
};
