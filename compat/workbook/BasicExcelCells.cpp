/*
 * Keeps a sheet's cells in one array sorted by key, each key once. Both FromUnordered and at keep
 * that order, on which the binary search in at and find depends, and both raise columns when they
 * add an entry.
 */
#include "compat/workbook/BasicExcelCells.h"

#include <algorithm>
#include <tuple>

namespace YExcel {
namespace {

bool KeyBelow(const BasicExcelCells::Entry& entry, uint32_t key) { return entry.first < key; }

} // namespace

BasicExcelCells BasicExcelCells::FromUnordered(std::vector<Entry> entries) {
    BasicExcelCells cells;
    // Stable, so that the cells of one key stay in the order they were given.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    for (Entry& entry : entries) {
        if (!cells.entries.empty() && cells.entries.back().first == entry.first) {
            // Key 5 given as "a", then empty, then "b" ends as "b"; the empty one changes nothing.
            if (entry.second.Type() != BasicExcelCell::UNDEFINED) cells.entries.back().second = std::move(entry.second);
            continue;
        }
        cells.columns = std::max(cells.columns, entry.first % columnsPerRow + 1);
        cells.entries.push_back(std::move(entry));
    }
    return cells;
}

BasicExcelCell& BasicExcelCells::at(uint32_t key) {
    // A key past the last one is appended without a search; the test for an empty array must come
    // before back().
    if (entries.empty() || entries.back().first < key) {
        columns = std::max(columns, key % columnsPerRow + 1);
        return entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>()).second;
    }
    auto it = std::lower_bound(entries.begin(), entries.end(), key, KeyBelow);
    if (it == entries.end() || it->first != key) {
        columns = std::max(columns, key % columnsPerRow + 1);
        // Entries behind this place move up, so references to cells handed out earlier no longer
        // hold.
        it = entries.emplace(it, std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>());
    }
    return it->second;
}

const BasicExcelCell* BasicExcelCells::find(uint32_t key) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), key, KeyBelow);
    return it == entries.end() || it->first != key ? nullptr : &it->second;
}

} // namespace YExcel
