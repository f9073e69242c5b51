/*
 * Answers how far a sheet reaches and maps a row and column to the key row * 256 + column. The
 * total sizes count declared extents and empty cells, the stored sizes only cells with a value.
 */
#include "compat/workbook/BasicExcelWorksheet.h"

#include <algorithm>

namespace YExcel {

size_t BasicExcelWorksheet::GetTotalRows() const {
    size_t rows = declaredRows;
    if (!cells.empty()) rows = std::max<size_t>(rows, cells.rbegin()->first / maxCols + 1);
    return rows;
}

size_t BasicExcelWorksheet::GetTotalCols() const {
    return std::max<size_t>(declaredCols, cells.columnsHeld());
}

size_t BasicExcelWorksheet::GetStoredRows() const {
    // Keys are in row order, so the first cell with a value from the end lies in the last such
    // row.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if (it->second.Type() != BasicExcelCell::UNDEFINED) return it->first / maxCols + 1;
    return 0;
}

size_t BasicExcelWorksheet::GetStoredCols() const {
    size_t cols = 0;
    for (const auto& [key, cell] : cells)
        if (cell.Type() != BasicExcelCell::UNDEFINED) cols = std::max<size_t>(cols, key % maxCols + 1);
    return cols;
}

BasicExcelCell* BasicExcelWorksheet::Cell(size_t row, size_t col) {
    // Without the column test, column 256 of row 0 would become key 256, which is column 0 of row
    // 1.
    if (row >= maxRows || col >= maxCols) return nullptr;
    return &cells.at(static_cast<uint32_t>(row * maxCols + col));
}

const BasicExcelCell* BasicExcelWorksheet::FindCell(size_t row, size_t col) const {
    if (row >= maxRows || col >= maxCols) return nullptr;
    return cells.find(static_cast<uint32_t>(row * maxCols + col));
}

} // namespace YExcel
