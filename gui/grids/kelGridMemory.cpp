/*
 * Keeps the grid's rows as vectors of texts and adds, deletes, writes and reads them. Writing and
 * reading a cell both check the row first, then turn the column's name into an index with
 * findColumn. Both ways of adding a row pass its index to rowAdded and return what that gives.
 */
#include "gui/grids/kelGridMemory.h"

int64_t kelGridMemory::storeAddRow() {
    const size_t before = rows.size();
    rows.emplace_back();
    if (rows.size() == before) return -1;
    return rowAdded(static_cast<int64_t>(before));
}

int64_t kelGridMemory::addRowValues(std::vector<kelString> values) {
    values.resize(static_cast<size_t>(getColumnCount()));
    const size_t before = rows.size();
    rows.push_back(std::move(values));
    return rowAdded(static_cast<int64_t>(before));
}

int32_t kelGridMemory::storeDeleteRow(int64_t row) {
    if (row < 0 || row >= storeRowCount()) return 0;
    rows.erase(rows.begin() + row);
    return 1;
}

int32_t kelGridMemory::storeDeleteAllRows() {
    rows.clear();
    return 1;
}

int32_t kelGridMemory::storeSetCell(int64_t row, const kelString& column, const kelString& value) {
    if (row < 0 || row >= storeRowCount() || columns.empty()) return 0;
    const int32_t index = findColumn(column);
    if (index < 0) return 0;
    std::vector<kelString>& cells = rows[static_cast<size_t>(row)];
    // A row from storeAddRow still has no cells, so it grows to the full column count before the
    // write.
    if (cells.size() <= static_cast<size_t>(index)) cells.resize(columns.size());
    cells[static_cast<size_t>(index)] = value;
    repaint();
    return 1;
}

int32_t kelGridMemory::storeGetCell(int64_t row, const kelString& column, kelString& out) {
    out = kelString();
    if (row < 0 || row >= storeRowCount()) return 0;
    const int32_t index = findColumn(column);
    if (index < 0) return 0;
    const std::vector<kelString>& cells = rows[static_cast<size_t>(row)];
    // A cell not yet created reads as an empty text, and the call still returns 1.
    if (static_cast<size_t>(index) < cells.size()) out = cells[static_cast<size_t>(index)];
    return 1;
}
