// The entry grid of the gas station's day sheets and invoices: the grouped-rows entry grid with the
// reads its screens make of it (a cell as text or as a decimal, the number as it is stored, a
// column's sum) and its rows in the theme's component colours. Every column takes decimals (kind 6).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/grids/kelGroupedRowsDataEntry.h"

class GasSheetGrid : public kelGroupedRowsDataEntry {
public:
    // A column of relative width 100.
    void addSheetColumn(const kelString& name, const kelString& title, int32_t editable);
    // A data row in the theme's component colours; its id.
    int32_t addSheetRow(const kelString& key, const kelString& label);

    kelString cellText(int32_t rowId, const kelString& column);
    // The cell read as a decimal; 0 when empty.
    double cellNumber(int32_t rowId, const kelString& column);
    // The cell's number as it is stored: as typed, to six decimals ("" and "." store 0).
    kelString storedNumber(int32_t rowId, const kelString& column);
    // The row is a data row that has the column.
    bool hasCell(int32_t rowId, const kelString& column);
    kelString rowKey(int32_t rowId) const;
    // The sum of the column's numbers over the data rows.
    double columnSum(const kelString& column);
};
