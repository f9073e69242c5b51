// What the report screens print as they show it: a title, a line naming what is shown, and rows of
// shown texts under column captions, through the table report (kelGenericReport) on the printer
// chosen in the print dialog. A cancelled print dialog ends the printout.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

struct TablePrintout {
    struct Column {
        kelString caption;
        int32_t weight = 1;
        // 0 left, 2 right, 4 centred.
        int32_t alignment = 0;
    };
    kelString title;
    // Printed under the report's date at the top of every page; may be empty.
    kelString headerLine;
    std::vector<Column> columns;
    // One text per column.
    std::vector<std::vector<kelString>> rows;
};

// 1 when every row reached the printer; 0 when there was nothing to print, the print dialog was
// cancelled or the printer failed (the printer has said so).
int32_t PrintTable(const TablePrintout& printout);
