// Reader of the BIFF8 "Workbook" stream: the sheet list, the shared strings (across any number of
// CONTINUE records), the cell formats that mark dates, and every worksheet's cells (numbers, RK and
// MULRK, labels, shared-string labels, formulas' cached values, booleans). Every length and offset is
// checked against its record and the stream, and each sheet reads only its own part of the stream, so
// a damaged file gives an error text, never a read outside the stream or a long loop.
// Values as the kit keeps them: RK integers as integers, other numbers as doubles, and numbers shown
// with a date or time format as integers when they are whole days; booleans as 0 and 1; texts UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compat/workbook/BasicExcelCells.h"

namespace compat::workbook {

struct ReadSheet {
    std::u16string name;
    size_t declaredRows = 0;  // as the sheet's DIMENSIONS record gives them, within the format's limits
    size_t declaredCols = 0;
    // As the records give them (key: row * 256 + column), a cell perhaps more than once; the sheet
    // takes them through BasicExcelCells::FromUnordered.
    std::vector<YExcel::BasicExcelCells::Entry> cells;
};

// False with `error` set to a sentence for the user when the stream cannot be read.
bool ReadWorkbookStream(std::string_view stream, std::vector<ReadSheet>& sheets, std::string& error);

} // namespace compat::workbook
