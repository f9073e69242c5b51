// One sheet of the workbook kit: its name (either an 8-bit name, UTF-8 in this kit, or a UTF-16 one)
// and its cells. Excel 97-2003 sheets hold at most 65536 rows and 256 columns.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>

#include "compat/workbook/BasicExcelCells.h"

namespace YExcel {

class BasicExcel;

class BasicExcelWorksheet {
public:
    static constexpr size_t maxRows = 65536;
    static constexpr size_t maxCols = 256;

    // The name in the form it was given; the other form answers "".
    const char* GetAnsiSheetName() const { return eightBitName ? utf8Name.c_str() : ""; }
    const char16_t* GetUnicodeSheetName() const { return eightBitName ? u"" : name.c_str(); }
    // The name whatever its form.
    const std::u16string& GetName() const { return name; }

    // One past the last row and column that hold a cell (or that the loaded file declared).
    size_t GetTotalRows() const;
    size_t GetTotalCols() const;
    // One past the last row and column that hold a value, whatever the file declared: a file may
    // declare the whole sheet's 65536 x 256 cells and store a few.
    size_t GetStoredRows() const;
    size_t GetStoredCols() const;

    // The cell, created empty when missing; null outside the sheet's limits.
    BasicExcelCell* Cell(size_t row, size_t col);
    // The cell when there is one; never creates.
    const BasicExcelCell* FindCell(size_t row, size_t col) const;
    // Room for that many cells before a fill of known size; a hint only.
    void ReserveCells(size_t count) { cells.reserve(std::min(count, maxRows * maxCols)); }

    // Cells in row order, then column order; the key is row * maxCols + col.
    const BasicExcelCells& Cells() const { return cells; }

private:
    friend class BasicExcel;
    std::u16string name;
    std::string utf8Name;
    bool eightBitName = true;
    size_t declaredRows = 0;
    size_t declaredCols = 0;
    BasicExcelCells cells;
};

} // namespace YExcel
