// The grid whose rows live in a table of its own in the process-wide grid cache database, read and
// written through one cache recordset; like the database grid it applies its filters and sorts by
// opening that recordset again. The layaway and quote screens, the data import and the query viewer
// use it. Its table stays in the cache when the grid goes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "gui/grids/kelGrid.h"

class kelDatabaseCache;

class kelGridCache : public kelGrid {
public:
    kelGridCache() = default;
    ~kelGridCache() override;

    // Makes a new table with one varchar(100) column per grid column and opens it. Called after the
    // columns are added and before the first row.
    int32_t createTable();
    int32_t open(const kelString& orderBy, int32_t ascending);
    const kelString& getTableName() const { return tableName; }
    int32_t isOpen() const { return openFlag; }

    int64_t storeRowCount() override;
    int64_t storeAddRow() override;
    int32_t storeCommitRow() override;
    int32_t storeReload(const kelString& orderBy, int32_t ascending) override { return open(orderBy, ascending); }
    int32_t storeIsEditable() override { return 1; }
    int32_t storeDeleteRow(int64_t row) override;
    // In one pass over the row file, where a delete of each row would move every row after it.
    int32_t storeKeepRows(const std::vector<int64_t>& kept) override;
    int32_t storeDeleteAllRows() override;
    int32_t storeSetCell(int64_t row, const kelString& column, const kelString& value) override;
    int32_t storeGetCell(int64_t row, const kelString& column, kelString& out) override;

private:
    kelDatabaseCache& cache();
    // Closes the recordset (its changed rows are written first).
    void closeRecordset();

    int32_t recordsetHandle = 0;
    int32_t openFlag = 0;
    kelString tableName;
};
