// The state behind one recordset handle of the local cache database: the query it ran, the row file
// that holds one key record per result row in query order, and the window of at most 30 loaded rows.
// Its terms, columns and rows are the database layer's own value types; only the cursor differs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/kelFile.h"
#include "core/kelString.h"
#include "db/RecordsetColumn.h"
#include "db/RecordsetFilter.h"
#include "db/RecordsetRow.h"
#include "db/SqlParameter.h"

class CacheRecordset {
public:
    static constexpr int32_t windowSize = 30;

    int32_t handle = 0;
    int64_t rowCount = 0;
    // The current row; 0 for a new entry, -1 after every row was deleted.
    int64_t position = 0;
    // The open row file; null while the recordset is not open (this is its open state).
    std::unique_ptr<kelFile> rowFile;
    kelString rowFilePath;
    kelString table;
    kelString orderColumn;
    int32_t ascending = 1;
    std::vector<RecordsetFilter> filters;
    std::vector<RecordsetColumn> columns;
    // Rows windowFirst, windowFirst + 1, ... in order; each row's values follow the columns.
    std::vector<RecordsetRow> window;
    int64_t windowFirst = 0;
    // The SELECT that filled the row file, with the values bound to its markers.
    kelString selectText;
    std::vector<SqlParameter> selectParameters;

    bool isOpen() const { return rowFile != nullptr; }
    // Index of the column among the result columns (names ignoring case), or -1.
    int32_t columnIndex(const kelString& name) const;
    // The window entry of the row, or null when the row is not loaded.
    RecordsetRow* windowRow(int64_t row);
    // Forgets the rows read, the position and the result's columns, before the query runs again.
    void forgetRows();
};
