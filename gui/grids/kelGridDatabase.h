// The grid whose rows are the rows of one table of the application database, read through one
// recordset of the database layer: the search and picker dialogs, the back-office history lists and
// the filtered reports. It reads only the cells of the page it shows, so tables of any length can be
// listed; it sorts by opening the recordset again in another order.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/grids/kelGrid.h"

class IDatabase;

class kelGridDatabase : public kelGrid {
public:
    kelGridDatabase() = default;
    ~kelGridDatabase() override;

    // For the next open; 1.
    int32_t setDistinctClause(const kelString& clause);
    // Closes the recordset that is open, then opens the table with the grid's filters; a failure shows
    // the database's error titled "Database Error". orderBy may be empty.
    int32_t open(const kelString& table, const kelString& orderBy, int32_t ascending);
    const kelString& getTableName() const { return tableName; }
    int32_t isOpen() const { return openFlag; }

    int64_t storeRowCount() override;
    int64_t storeAddRow() override;
    int32_t storeCommitRow() override;
    int32_t storeReload(const kelString& orderBy, int32_t ascending) override {
        return open(tableName, orderBy, ascending);
    }
    // Cells of a database grid are never typed into in place.
    int32_t storeIsEditable() override { return 0; }
    int32_t storeDeleteRow(int64_t row) override;
    // Deletes nothing: removing all rows of a database grid only resets its selection and page.
    int32_t storeDeleteAllRows() override { return 1; }
    int32_t storeSetCell(int64_t row, const kelString& column, const kelString& value) override;
    int32_t storeGetCell(int64_t row, const kelString& column, kelString& out) override;

private:
    IDatabase* database() const;
    void closeRecordset();

    int32_t recordsetId = 0;
    int32_t openFlag = 0;
    kelString tableName;
    kelString distinctClause;
};
