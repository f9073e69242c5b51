// The grid whose rows are the rows of one table of the application database, read through one
// recordset of the database layer: the search and picker dialogs, the back-office history lists and
// the filtered reports. It reads only the cells of the page it shows, so tables of any length can be
// listed; it sorts by opening the recordset again in another order. Its first paint shows the rows
// the open found; the recordset counts the others a moment later (a one-off timer), or at once when
// something asks for the count.
//
// A row added through the store stands after the recordset's rows and keeps its values in the grid
// until storeCommitRow writes it: the recordset has one current row, which every cell read of a paint
// moves, so it cannot hold a row in the making. The commit inserts the row and opens the recordset
// again at the same page, so the row is then counted like every other.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "gui/grids/kelGrid.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"

class IDatabase;

class kelGridDatabase : public kelGrid, public kelTimerHandler {
public:
    kelGridDatabase() = default;
    ~kelGridDatabase() override;

    // For the next open; 1.
    int32_t setDistinctClause(const kelString& clause);
    // Closes the recordset that is open, then opens the table with the grid's filters; a failure shows
    // the database's error titled "Database Error". orderBy may be empty.
    int32_t open(const kelString& table, const kelString& orderBy, int32_t ascending);
    // Closes the recordset: the grid lists no rows until it opens again.
    void closeTable();
    const kelString& getTableName() const { return tableName; }
    int32_t isOpen() const { return openFlag; }

    int64_t storeRowCount() override;
    int64_t storeRowsFound() override;
    // The count that painting left for later.
    void onTimer(int64_t timerId) override;
    int64_t storeAddRow() override;
    int32_t storeCommitRow() override;
    int32_t storeReload(const kelString& orderBy, int32_t ascending) override {
        return open(tableName, orderBy, ascending);
    }
    // Cells of a database grid are never typed into in place.
    int32_t storeIsEditable() override { return 0; }
    int32_t storeDeleteRow(int64_t row) override;
    // Deletes nothing from the table: removing all rows of a database grid only resets its selection
    // and page (and drops a row added and not yet committed).
    int32_t storeDeleteAllRows() override;
    int32_t storeSetCell(int64_t row, const kelString& column, const kelString& value) override;
    int32_t storeGetCell(int64_t row, const kelString& column, kelString& out) override;
    // The recordset's rows in one pass (IDatabase::RecordsetReadRows), then a row in the making.
    int32_t storeReadRows(const std::vector<kelString>& columns,
                          const std::function<int32_t(int64_t row, const std::vector<kelString>& cells)>& take) override;

private:
    IDatabase* database() const;
    void closeRecordset();
    // A new recordset on the table with the grid's filters and the distinct clause; a failure shows
    // the database's error and leaves the grid closed.
    int32_t openRecordset(const kelString& table, const kelString& orderBy, int32_t ascending);
    // The rows of the recordset alone, without a row in the making.
    int64_t recordsetRowCount();
    bool isNewRow(int64_t row) { return newRowPending && row == recordsetRowCount(); }
    // Whether the recordset has the column, so that a new row answers for the same names as the others.
    bool hasColumn(const kelString& column) const;

    kelTimer countTimer;
    int32_t recordsetId = 0;
    int32_t openFlag = 0;
    kelString tableName;
    kelString distinctClause;
    kelString orderColumn;
    int32_t orderAscending = 1;
    // The row added and not yet written: its values, by column, as the cells were set.
    int32_t newRowPending = 0;
    ColumnValueList newRowValues;
};
