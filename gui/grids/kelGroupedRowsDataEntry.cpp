// The grouped-rows entry grid's model: columns, rows with their nesting, cells and properties.
#include "gui/grids/kelGroupedRowsDataEntry.h"

namespace {

// A row is padded no further than this in one call.
constexpr size_t maxPaddedCells = 5000;

} // namespace

kelGroupedRowsDataEntry::kelGroupedRowsDataEntry() {
    componentClassName = className();
}

void kelGroupedRowsDataEntry::setTitle(const kelString& value) {
    title = value;
    repaint();
}

// Columns may be added after rows. The rows already present are not touched here; ensureCells pads
// them when a cell is next read or written. Names are not checked for duplicates, and columnByName
// finds the first match.
void kelGroupedRowsDataEntry::addColumn(const kelString& name, const kelString& columnTitle, int32_t editable,
                                        int32_t entryType, int32_t preferredWidth) {
    kelGroupedRowsDataEntryColumn column;
    column.name = name;
    // "Net<br>weight" becomes two title lines, and paint makes the header band as tall as the
    // column with the most lines.
    columnTitle.split(column.titleLines, kelString(u"<br>"));
    if (column.titleLines.empty()) column.titleLines.emplace_back();
    column.editable = editable;
    column.entryType = entryType;
    column.preferredWidth = preferredWidth;
    columns.push_back(column);
    // Nothing takes a column away, so this count only grows; at zero, setCurrentCell and
    // tabKeyPressed refuse at once.
    if (editable != 0) ++editableColumnCount;
    repaint();
}

// Ids start at 1, so a parentId of 0 or less means no parent. An id that matches no row is treated
// the same way, and the row goes to the end.
int32_t kelGroupedRowsDataEntry::addRow(const kelString& key, const kelString& label, int32_t parentId,
                                        kelColor rowBackground, kelColor textColor) {
    kelGroupedRowsDataEntryRow row;
    row.id = nextRowId++;
    row.key = key;
    row.label = label;
    row.background = rowBackground;
    row.textColor = textColor;

    const int32_t parent = parentId > 0 ? indexOfRow(parentId) : -1;
    if (parent >= 0) {
        kelGroupedRowsDataEntryRow& parentRow = rows[static_cast<size_t>(parent)];
        // Gaining a child turns the parent into a heading for good: setCellAt and getCell refuse
        // it from then on, and getDataRows leaves it out.
        parentRow.isHeading = 1;
        row.level = parentRow.level + 1;
        const int32_t parentLevel = parentRow.level;
        size_t at = static_cast<size_t>(parent) + 1;
        // Descendants follow their parent directly and have a deeper level, so the first row at
        // the parent's level or above ends the group. With levels 0, 1, 2, 1, 0 and the parent at
        // index 0, the scan stops at index 4 and the new row goes there with level 1.
        while (at < rows.size() && rows[at].level > parentLevel)
            ++at;
        // The insert may move the rows in memory, so parentRow must not be used after it.
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), row);
    } else {
        rows.push_back(row);
    }
    repaint();
    return row.id;
}

void kelGroupedRowsDataEntry::removeAllRows() {
    rows.clear();
    repaint();
}

int32_t kelGroupedRowsDataEntry::indexOfRow(int32_t rowId) const {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == rowId) return static_cast<int32_t>(i);
    }
    return -1;
}

// The pointer goes straight into the rows vector and holds only until a row is added or the rows
// are cleared.
kelGroupedRowsDataEntryRow* kelGroupedRowsDataEntry::rowById(int32_t rowId) {
    const int32_t index = indexOfRow(rowId);
    return index < 0 ? nullptr : &rows[static_cast<size_t>(index)];
}

const kelGroupedRowsDataEntryRow* kelGroupedRowsDataEntry::rowById(int32_t rowId) const {
    const int32_t index = indexOfRow(rowId);
    return index < 0 ? nullptr : &rows[static_cast<size_t>(index)];
}

int32_t kelGroupedRowsDataEntry::columnByName(const kelString& name) const {
    for (size_t j = 0; j < columns.size(); ++j) {
        if (columns[j].name.equalsIgnoreCase(name)) return static_cast<int32_t>(j);
    }
    return -1;
}

// Only ever adds cells, so existing text keeps its column index. With 4 columns and 1 cell, three
// empty cells are appended and the result is 1; a row still short after the padding limit gives 0.
int32_t kelGroupedRowsDataEntry::ensureCells(kelGroupedRowsDataEntryRow& row) {
    for (size_t padded = 0; row.cells.size() < columns.size() && padded < maxPaddedCells; ++padded)
        row.cells.emplace_back();
    return row.cells.size() >= columns.size() ? 1 : 0;
}

int32_t kelGroupedRowsDataEntry::setCellAt(int32_t rowId, int32_t column, const kelString& text) {
    if (column < 0 || column >= getColumnCount()) return 0;
    kelGroupedRowsDataEntryRow* row = rowById(rowId);
    if (row == nullptr || row->isHeading != 0) return 0;
    ensureCells(*row);
    // ensureCells can stop at its limit before reaching this column, so the size is checked again
    // before the write.
    if (static_cast<size_t>(column) >= row->cells.size()) return 0;
    row->cells[static_cast<size_t>(column)] = text;
    repaint();
    return 1;
}

int32_t kelGroupedRowsDataEntry::setCell(int32_t rowId, const kelString& columnName, const kelString& text) {
    const int32_t column = columnByName(columnName);
    return column < 0 ? 0 : setCellAt(rowId, column, text);
}

// Not const, because reading a cell may first pad the row.
int32_t kelGroupedRowsDataEntry::getCell(int32_t rowId, const kelString& columnName, kelString& key,
                                         kelString& label, kelString& value) {
    const int32_t column = columnByName(columnName);
    kelGroupedRowsDataEntryRow* row = rowById(rowId);
    if (column < 0 || row == nullptr || row->isHeading != 0) return 0;
    ensureCells(*row);
    key = row->key;
    label = row->label;
    if (static_cast<size_t>(column) < row->cells.size()) value = row->cells[static_cast<size_t>(column)];
    return 1;
}

// Keys are compared without regard to case, and nothing keeps them unique: the first match in
// display order wins. rowId is left as it was when there is none.
int32_t kelGroupedRowsDataEntry::findRowByKey(const kelString& key, int32_t& rowId) const {
    for (const kelGroupedRowsDataEntryRow& row : rows) {
        if (row.key.equalsIgnoreCase(key)) {
            rowId = row.id;
            return 1;
        }
    }
    return 0;
}

int32_t kelGroupedRowsDataEntry::getDataRows(std::vector<int32_t>& ids) const {
    ids.clear();
    for (const kelGroupedRowsDataEntryRow& row : rows) {
        if (row.isHeading == 0) ids.push_back(row.id);
    }
    return 1;
}

// Does not look for an existing property of that name. A second one of the same name stays hidden
// behind the first, since setRowProperty and getRowProperty both stop at the first match. Heading
// rows can hold properties too.
int32_t kelGroupedRowsDataEntry::addRowProperty(int32_t rowId, const kelString& name,
                                                const kelString& value) {
    kelGroupedRowsDataEntryRow* row = rowById(rowId);
    if (row == nullptr) return 0;
    kelProperty property;
    property.name = name;
    property.value = value;
    row->properties.push_back(property);
    return 1;
}

int32_t kelGroupedRowsDataEntry::setRowProperty(int32_t rowId, const kelString& name, const kelString& value) {
    kelGroupedRowsDataEntryRow* row = rowById(rowId);
    if (row == nullptr) return 0;
    for (kelProperty& property : row->properties) {
        if (property.name.equalsIgnoreCase(name)) {
            property.value = value;
            return 1;
        }
    }
    return addRowProperty(rowId, name, value);
}

// A 0 means either no such row or no such property; value is untouched in both cases.
int32_t kelGroupedRowsDataEntry::getRowProperty(int32_t rowId, const kelString& name,
                                                kelString& value) const {
    const kelGroupedRowsDataEntryRow* row = rowById(rowId);
    if (row == nullptr) return 0;
    for (const kelProperty& property : row->properties) {
        if (property.name.equalsIgnoreCase(name)) {
            value = property.value;
            return 1;
        }
    }
    return 0;
}
