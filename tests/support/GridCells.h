// A grid as a test reads and clicks it on the headless display: a column's values in the grid's order,
// and a click in the middle of a painted cell, sent to the active window as a user's click comes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "gui/grids/kelGrid.h"

namespace corvanta::test {

// Every row's value of the column, top to bottom.
inline std::vector<std::string> column(kelGrid& grid, const char16_t* name) {
    std::vector<std::string> out;
    for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
        kelString value;
        grid.getCellValue(row, kelString(name), value);
        out.push_back(value.toUtf8());
    }
    return out;
}

// A click in the middle of a cell of the grid as last painted (with clicks 2, a double click); the
// test fails when the row was not painted.
inline void clickCell(kelGrid& grid, int64_t row, int32_t columnIndex, int clicks = 1) {
    const kelRect cell = grid.getCellRect(row, columnIndex);
    ASSERT_GT(cell.width, 0) << "row " << row << " was not painted";
    const int x = cell.x + cell.width / 2, y = cell.y + cell.height / 2;
    if (clicks == 2)
        compat::headless::DoubleClick(GetActiveWindow(), x, y);
    else
        compat::headless::Click(GetActiveWindow(), x, y);
}

} // namespace corvanta::test
