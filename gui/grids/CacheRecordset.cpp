/*
 * Finds a result column by name and a loaded row by its distance from windowFirst, and clears both
 * for a rerun.
 */
#include "gui/grids/CacheRecordset.h"

int32_t CacheRecordset::columnIndex(const kelString& name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsIgnoreCase(name)) return static_cast<int32_t>(i);
    }
    return -1;
}

RecordsetRow* CacheRecordset::windowRow(int64_t row) {
    if (row < windowFirst || row >= windowFirst + static_cast<int64_t>(window.size())) return nullptr;
    return &window[static_cast<size_t>(row - windowFirst)];
}

// The row file is left alone, so isOpen() keeps its answer.
void CacheRecordset::forgetRows() {
    rowCount = 0;
    position = 0;
    columns.clear();
    window.clear();
    windowFirst = 0;
}
