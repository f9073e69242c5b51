// The records of the multigrid: its grid columns, the titled tables each grid column holds, their
// columns, and the display lines (title, header, spacer and data rows) that stand for them. Plain
// values; painting writes the rectangles into them for hit testing.
//
// Invariant of a grid column's lines: for each table, in the order the tables were added, a spacer
// line (before every table but the first, and not when the line before is a spacer already), the
// title line, the header line (once the table has a column), then the table's data rows. Positions
// handed to screens ("rows") index these lines, over all tables of the grid column.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelRect.h"

struct kelMultiGridTableColumn {
    // Alignment code of the header text and the cells: 0 left, 2 right, 4 centred.
    int32_t alignment = 0;
    int32_t relativeWidth = 0;
    kelRect bounds;
    // The header text, and the name cells are addressed by.
    kelString name;
};

struct kelMultiGridTable {
    int32_t id = -1;
    kelString title;
    kelColor titleBackground = kelColor(51, 102, 152);
    kelColor titleTextColor = kelColor(255, 255, 255);
    int32_t showAdd = 0;
    // Also: a double click on a data row sends "Edit".
    int32_t showEdit = 0;
    int32_t editNeedsSelection = 1;
    kelRect addButton;
    kelRect editButton;
    std::vector<kelMultiGridTableColumn> columns;
};

struct kelMultiGridLine {
    int32_t tableId = 0;
    // The caller's key of a data row; empty for other lines.
    kelString key;
    int32_t isTitle = 0;
    int32_t isHeader = 0;
    int32_t isSpacer = 0;
    // A data row on a grey background (the summary's balance row).
    int32_t isShaded = 0;
    kelRect bounds;
    // One per table column position; may be shorter than the columns (missing cells are empty).
    std::vector<kelString> cells;

    bool isDataRow() const { return isTitle == 0 && isHeader == 0 && isSpacer == 0; }
};

struct kelMultiGridColumn {
    int32_t relativeWidth = 0;
    kelRect bounds;
    std::vector<kelMultiGridTable> tables;
    std::vector<kelMultiGridLine> lines;
};
