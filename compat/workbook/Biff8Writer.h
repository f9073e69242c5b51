// The BIFF8 "Workbook" stream of a workbook: globals (fonts, the default cell formats, the sheet list
// and the shared string table) followed by one substream per sheet with its cells. Texts go into the
// shared string table, compressed to one byte per character when every character is below U+0100
// (the caller keeps texts within the format's 32767 characters); an empty text is a blank cell;
// integers that fit in 30 bits become RK cells, every other number a NUMBER cell.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "compat/workbook/BasicExcelWorksheet.h"

namespace compat::workbook {

std::string BuildWorkbookStream(const std::vector<std::unique_ptr<YExcel::BasicExcelWorksheet>>& sheets);

} // namespace compat::workbook
