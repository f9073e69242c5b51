#include "compat/workbook/BasicExcelWorksheet.h"

#include <algorithm>

namespace YExcel {

size_t BasicExcelWorksheet::GetTotalRows() const {
    size_t rows = declaredRows;
    if (!cells.empty()) rows = std::max<size_t>(rows, cells.rbegin()->first / maxCols + 1);
    return rows;
}

size_t BasicExcelWorksheet::GetTotalCols() const {
    size_t cols = declaredCols;
    for (const auto& [key, cell] : cells) cols = std::max<size_t>(cols, key % maxCols + 1);
    return cols;
}

BasicExcelCell* BasicExcelWorksheet::Cell(size_t row, size_t col) {
    if (row >= maxRows || col >= maxCols) return nullptr;
    return &cells[static_cast<uint32_t>(row * maxCols + col)];
}

const BasicExcelCell* BasicExcelWorksheet::FindCell(size_t row, size_t col) const {
    if (row >= maxRows || col >= maxCols) return nullptr;
    auto it = cells.find(static_cast<uint32_t>(row * maxCols + col));
    return it == cells.end() ? nullptr : &it->second;
}

} // namespace YExcel
