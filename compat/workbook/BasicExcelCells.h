// The cells of one sheet of the workbook kit in key order (row * 256 + column), kept in one sorted
// array rather than a node per cell: a sheet is filled row by row and column by column, so a new cell
// almost always goes at the end; one out of order is found or put in its place by a binary search.
// A cell answered by at() stays where it is until the next cell is created.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "compat/workbook/BasicExcelCell.h"

namespace YExcel {

class BasicExcelCells {
public:
    using Entry = std::pair<uint32_t, BasicExcelCell>;
    static constexpr uint32_t columnsPerRow = 256;

    // Cells as a file gives them, in any order and the same key perhaps more than once: each key once,
    // holding the last value given to it (a cell named again without a value keeps the one it had).
    static BasicExcelCells FromUnordered(std::vector<Entry> entries);

    // The cell under the key, created empty when missing.
    BasicExcelCell& at(uint32_t key);
    // The cell when there is one; never creates.
    const BasicExcelCell* find(uint32_t key) const;
    // Room for that many cells, so that a sheet filled to a known size is not moved as it grows.
    void reserve(size_t count) { entries.reserve(count); }

    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }
    std::vector<Entry>::const_reverse_iterator rbegin() const { return entries.rbegin(); }
    std::vector<Entry>::const_reverse_iterator rend() const { return entries.rend(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    // One past the last column that holds a cell, empty or not; 0 without cells.
    uint32_t columnsHeld() const { return columns; }

private:
    std::vector<Entry> entries;
    uint32_t columns = 0;
};

} // namespace YExcel
