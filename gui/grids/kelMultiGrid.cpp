// The multigrid's model: grid columns, tables, table columns and lines, and the lookups on them.
#include "gui/grids/kelMultiGrid.h"

#include <algorithm>

namespace {

// A screen that names a column far to the right pads a row no further than this per call.
constexpr size_t maxPaddedCells = 5000;

} // namespace

kelMultiGrid::kelMultiGrid() {
    componentClassName = className();
}

void kelMultiGrid::setTitle(const kelString& value) {
    caption = value;
    repaint();
}

// The width is a share, not pixels: painting sets it against the sum of the shares of the grid
// columns.
int32_t kelMultiGrid::addColumn(int32_t relativeWidth) {
    kelMultiGridColumn column;
    column.relativeWidth = relativeWidth;
    columns.push_back(column);
    repaint();
    return getColumnCount() - 1;
}

int32_t kelMultiGrid::addTable(int32_t column, const kelString& title, int32_t showAdd, int32_t showEdit,
                               int32_t editNeedsSelection, const kelColor& titleBackground,
                               const kelColor& titleTextColor) {
    if (column < 0 || column >= getColumnCount()) return -1;
    // Only a receiver for the search; the answer is the return value. Titles are compared within
    // this grid column, so another grid column may hold a table of the same title.
    kelMultiGridTable existing;
    if (findTableByTitle(column, title, existing)) return -1;

    kelMultiGridTable table;
    // The id is taken after both checks, so a refused table uses none up. One counter serves the
    // whole control, which lets findTable stop at the first grid column that knows the id.
    table.id = nextTableId++;
    table.title = title;
    table.titleBackground = titleBackground;
    table.titleTextColor = titleTextColor;
    table.showAdd = showAdd;
    table.showEdit = showEdit;
    table.editNeedsSelection = editNeedsSelection;
    columns[static_cast<size_t>(column)].tables.push_back(table);
    addTableLines(column, table.id);
    return table.id;
}

// Expects a valid grid column, which addTable has checked. A table that already has a line here
// gets no second title.
void kelMultiGrid::addTableLines(int32_t column, int32_t tableId) {
    std::vector<kelMultiGridLine>& lines = columns[static_cast<size_t>(column)].lines;
    for (const kelMultiGridLine& line : lines) {
        if (line.tableId == tableId) return;
    }
    if (!lines.empty() && lines.back().isSpacer == 0) {
        kelMultiGridLine spacer;
        spacer.tableId = tableId;
        spacer.isSpacer = 1;
        lines.push_back(spacer);
    }
    kelMultiGridLine titleLine;
    titleLine.tableId = tableId;
    titleLine.isTitle = 1;
    lines.push_back(titleLine);
}

// The position in table.columns is also the index into a line's cells. An empty row or one with
// few cells may be shorter than that, so callers compare the result with the size of cells.
int32_t kelMultiGrid::columnPosition(const kelMultiGridTable& table, const kelString& name) {
    for (size_t j = 0; j < table.columns.size(); ++j) {
        if (table.columns[j].name.compareToIgnoreCase(name) == 0) return static_cast<int32_t>(j);
    }
    return -1;
}

// Gives access to the stored table itself, where findTable and getTableInColumn hand out copies.
// The pointer is good only until a table is added to the same grid column, as that can move the
// vector's elements.
kelMultiGridTable* kelMultiGrid::tableInColumn(int32_t column, int32_t tableId) {
    if (column < 0 || column >= getColumnCount()) return nullptr;
    for (kelMultiGridTable& table : columns[static_cast<size_t>(column)].tables) {
        if (table.id == tableId) return &table;
    }
    return nullptr;
}

int32_t kelMultiGrid::addTableColumn(int32_t tableId, const kelString& name, int32_t alignment,
                                     int32_t relativeWidth) {
    int32_t column = -1;
    // The copy serves only to learn the grid column. The change has to go to the stored table, and
    // tableInColumn finds it because the same id was just found in that column.
    kelMultiGridTable copy;
    if (!findTable(tableId, column, copy)) return -1;
    kelMultiGridTable& table = *tableInColumn(column, tableId);
    const int32_t existing = columnPosition(table, name);
    if (existing >= 0) return existing;

    kelMultiGridTableColumn added;
    added.name = name;
    added.alignment = alignment;
    added.relativeWidth = relativeWidth;
    table.columns.push_back(added);

    // The header line appears with the first column and goes directly under the title. Rows can be
    // added before any column exists, so appending it at the end would put it below them.
    if (table.columns.size() == 1) {
        std::vector<kelMultiGridLine>& lines = columns[static_cast<size_t>(column)].lines;
        for (size_t i = lines.size(); i-- > 0;) {
            if (lines[i].tableId != tableId || lines[i].isTitle == 0) continue;
            kelMultiGridLine header;
            header.tableId = tableId;
            header.isHeader = 1;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), header);
            repaint();
            break;
        }
    }
    return static_cast<int32_t>(table.columns.size()) - 1;
}

// The new line goes behind the last line that carries the table's id. With title A at 0, header A
// at 1, spacer B at 2 and title B at 3, a row for A lands at 2 and B moves down by one. The
// returned position holds only until a line is inserted or removed above it in this grid column;
// findRow gets it again by key.
int32_t kelMultiGrid::addRow(int32_t tableId, const kelString& key, int32_t isShaded) {
    int32_t column = -1;
    kelMultiGridTable table;
    if (!findTable(tableId, column, table)) return -1;
    std::vector<kelMultiGridLine>& lines = columns[static_cast<size_t>(column)].lines;
    int32_t after = -1;
    for (int32_t i = static_cast<int32_t>(lines.size()) - 1; i >= 0 && after < 0; --i) {
        if (lines[static_cast<size_t>(i)].tableId == tableId) after = i;
    }
    if (after < 0) return -1;

    kelMultiGridLine row;
    row.tableId = tableId;
    row.key = key;
    row.isShaded = isShaded;
    const int32_t position = after + 1;
    const bool beforeTheEnd = position < static_cast<int32_t>(lines.size());
    lines.insert(lines.begin() + position, row);
    // Lines of the other grid columns did not move, so only a selection in this one follows.
    if (beforeTheEnd && selectedColumn == column && position <= selectedLine) ++selectedLine;
    repaint();
    return position;
}

// row is a line position in the grid column, not a count within the table: under a title at 0 and
// a header at 1 the first data row is 2. Titles, headers, spacers and lines of other tables give
// null, and table is then left as the caller set it.
const kelMultiGridLine* kelMultiGrid::dataRowOf(int32_t tableId, int32_t row, int32_t& column,
                                                const kelMultiGridTable*& table) const {
    kelMultiGridTable copy;
    if (!findTable(tableId, column, copy)) return nullptr;
    const kelMultiGridColumn& gridColumn = columns[static_cast<size_t>(column)];
    if (row < 0 || row >= static_cast<int32_t>(gridColumn.lines.size())) return nullptr;
    const kelMultiGridLine& line = gridColumn.lines[static_cast<size_t>(row)];
    if (line.tableId != tableId || !line.isDataRow()) return nullptr;
    for (const kelMultiGridTable& t : gridColumn.tables) {
        if (t.id == tableId) table = &t;
    }
    return &line;
}

void kelMultiGrid::setCell(int32_t tableId, int32_t row, const kelString& columnName, const kelString& text) {
    int32_t column = -1;
    const kelMultiGridTable* table = nullptr;
    if (dataRowOf(tableId, row, column, table) == nullptr || table == nullptr) return;
    const int32_t position = columnPosition(*table, columnName);
    if (position < 0) return;
    std::vector<kelString>& cells =
        columns[static_cast<size_t>(column)].lines[static_cast<size_t>(row)].cells;
    // Cells grow on demand: writing position 3 of a row without cells first appends four empty
    // ones.
    for (size_t padded = 0; cells.size() <= static_cast<size_t>(position) && padded < maxPaddedCells;
         ++padded)
        cells.emplace_back();
    // A row still too short at the padding limit keeps the cells it gained, but the text is not
    // stored.
    if (static_cast<size_t>(position) >= cells.size()) return;
    cells[static_cast<size_t>(position)] = text;
    repaint();
}

void kelMultiGrid::getCell(int32_t tableId, int32_t row, const kelString& columnName, kelString& text) const {
    text = kelString();
    int32_t column = -1;
    const kelMultiGridTable* table = nullptr;
    const kelMultiGridLine* line = dataRowOf(tableId, row, column, table);
    if (line == nullptr || table == nullptr) return;
    const int32_t position = columnPosition(*table, columnName);
    // A cell that was never written may lie beyond the row's cells; it reads as empty text.
    if (position >= 0 && static_cast<size_t>(position) < line->cells.size())
        text = line->cells[static_cast<size_t>(position)];
}

// row is written on a hit only. When keys repeat, the topmost row wins.
int32_t kelMultiGrid::findRow(int32_t tableId, const kelString& key, int32_t& row) const {
    int32_t column = -1;
    kelMultiGridTable table;
    if (!findTable(tableId, column, table)) return 0;
    int32_t first = -1;
    int32_t last = -1;
    if (!getColumnRowRange(column, tableId, first, last)) return 0;
    const std::vector<kelMultiGridLine>& lines = columns[static_cast<size_t>(column)].lines;
    for (int32_t i = first; i <= last; ++i) {
        const kelMultiGridLine& line = lines[static_cast<size_t>(i)];
        if (line.tableId == tableId && line.isDataRow() && line.key.equalsIgnoreCase(key)) {
            row = i;
            return 1;
        }
    }
    return 0;
}

// When no grid column has data rows of the table, both ends come back as -1, or untouched if there
// are no grid columns.
int32_t kelMultiGrid::getRowRange(int32_t tableId, int32_t& first, int32_t& last) const {
    for (int32_t c = 0; c < getColumnCount(); ++c) {
        if (getColumnRowRange(c, tableId, first, last)) return 1;
    }
    return 0;
}

int32_t kelMultiGrid::getColumnRowRange(int32_t column, int32_t tableId, int32_t& first,
                                        int32_t& last) const {
    if (column < 0 || column >= getColumnCount()) return 0;
    first = -1;
    last = -1;
    const std::vector<kelMultiGridLine>& lines = columns[static_cast<size_t>(column)].lines;
    // A table's lines lie together, so the first line of another table after a data row ends the
    // search. With title 0, header 1, rows 2 and 3 and the next table's spacer at 4, the result is
    // 2 to 3.
    for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i) {
        const kelMultiGridLine& line = lines[static_cast<size_t>(i)];
        if (line.tableId == tableId && line.isDataRow()) {
            if (first == -1) first = i;
            last = i;
        } else if (line.tableId != tableId && first != -1) {
            break;
        }
    }
    return first != -1 ? 1 : 0;
}

void kelMultiGrid::removeAllRows(int32_t tableId) {
    int32_t column = -1;
    kelMultiGridTable table;
    if (!findTable(tableId, column, table)) return;
    std::vector<kelMultiGridLine>& lines = columns[static_cast<size_t>(column)].lines;
    if (lines.empty()) return;
    // Runs from the end so that erasing a line does not shift those still to be looked at. Title,
    // header and spacer stay, so addRow finds its place again.
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].tableId == tableId && lines[i].isDataRow())
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Stored positions may now point past the end or at other lines, so view and selection are
    // dropped together. The page values stay empty until the next paint.
    firstLine = 0;
    lastLine = -1;
    linesPerPage = 0;
    selectedLine = -1;
    selectedColumn = -1;
    repaint();
}

// Fills table with a copy, so changes to it do not reach the grid. On failure both outputs keep
// their values.
int32_t kelMultiGrid::findTable(int32_t tableId, int32_t& column, kelMultiGridTable& table) const {
    for (int32_t c = 0; c < getColumnCount(); ++c) {
        if (getTableInColumn(c, tableId, table)) {
            column = c;
            return 1;
        }
    }
    return 0;
}

int32_t kelMultiGrid::getTableInColumn(int32_t column, int32_t tableId, kelMultiGridTable& table) const {
    if (column < 0 || column >= getColumnCount()) return 0;
    for (const kelMultiGridTable& t : columns[static_cast<size_t>(column)].tables) {
        if (t.id == tableId) {
            table = t;
            return 1;
        }
    }
    return 0;
}

int32_t kelMultiGrid::findTableByTitle(int32_t column, const kelString& title,
                                       kelMultiGridTable& table) const {
    if (column < 0 || column >= getColumnCount()) return 0;
    for (const kelMultiGridTable& t : columns[static_cast<size_t>(column)].tables) {
        if (t.title.compareToIgnoreCase(title) == 0) {
            table = t;
            return 1;
        }
    }
    return 0;
}

// Gives 0 without grid columns. Spacers, titles and headers count as lines too.
int32_t kelMultiGrid::getMaxLineCount() const {
    size_t most = 0;
    for (const kelMultiGridColumn& column : columns)
        most = std::max(most, column.lines.size());
    return static_cast<int32_t>(most);
}
