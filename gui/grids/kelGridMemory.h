// The grid whose rows are texts kept in memory: the sale screen's order lines, pickers, dashboard lists
// and most setup lists. Cell i of a row belongs to the grid's column i, so all columns are added
// before the first row. It cannot re-sort its rows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "gui/grids/kelGrid.h"

class kelGridMemory : public kelGrid {
public:
    kelGridMemory() = default;
    ~kelGridMemory() override = default;

    int64_t storeRowCount() override { return static_cast<int64_t>(rows.size()); }
    int64_t storeAddRow() override;
    int32_t storeCommitRow() override { return 1; }
    int32_t storeReload(const kelString&, int32_t) override { return 0; }
    int32_t storeIsEditable() override { return 1; }
    int32_t storeDeleteRow(int64_t row) override;
    int32_t storeDeleteAllRows() override;
    int32_t storeSetCell(int64_t row, const kelString& column, const kelString& value) override;
    int32_t storeGetCell(int64_t row, const kelString& column, kelString& out) override;
    // A new row holding the values in column order (those missing empty, those beyond the columns
    // dropped), as storeAddRow and a setCellValue of each would leave it, without looking each column
    // up by its name: a list filled from a query of hundreds of rows. The row, or -1.
    int64_t addRowValues(std::vector<kelString> values);

private:
    // A new row has no cells until its first cell is set.
    std::vector<std::vector<kelString>> rows;
};
