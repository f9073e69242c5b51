// The grid's model: columns, filters, lookups, cells through the store, selection, reset and sorting.
#include "gui/grids/kelGrid.h"

#include "db/IDatabase.h"
#include "gui/platform/kelApplication.h"

kelGrid::kelGrid() { componentClassName = className(); }

kelGrid::~kelGrid() = default;

void kelGrid::setTitle(const kelString& text) {
    title = text;
    repaint();
}

void kelGrid::setShowRowNumbers(int32_t flag) {
    showRowNumbers = flag;
    repaint();
}

void kelGrid::setShowPaging(int32_t flag) {
    showPaging = flag;
    repaint();
}

void kelGrid::setShowAddButton(int32_t flag) {
    showAddButton = flag;
    repaint();
}

void kelGrid::setShowEditButton(int32_t flag) {
    showEditButton = flag;
    repaint();
}

void kelGrid::setShowDeleteButton(int32_t flag) {
    showDeleteButton = flag;
    repaint();
}

// A visible column goes in before the first hidden one and a hidden column goes at the end, which
// keeps the visible columns as the leading run. With A visible and B hidden, adding a visible C
// puts C at index 1 and moves B to 2; the answer is 2, the new count minus one, not C's place.
int32_t kelGrid::addColumn(const kelString& name, const kelString& columnTitle, int32_t relativeWidth,
                           int32_t alignment, int32_t editable, int32_t type, const kelString& format, int32_t,
                           int32_t, kelColor, kelColor, int32_t visible, int32_t, int32_t, int32_t, int32_t,
                           const kelString&, const kelString&, int32_t) {
    kelGridColumn column;
    column.name = name;
    column.title = columnTitle;
    column.relativeWidth = relativeWidth;
    column.alignment = alignment;
    column.editable = editable;
    column.type = type;
    column.format = format;
    column.visible = visible;
    // Starts at the end, so a hidden column, or a visible one with no hidden column before it, is
    // simply appended.
    auto firstInvisible = columns.end();
    if (visible) {
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            if (!it->visible) {
                firstInvisible = it;
                break;
            }
        }
    }
    columns.insert(firstInvisible, column);
    wholeTextSelected = 0;
    repaint();
    return getColumnCount() - 1;
}

void kelGrid::addSortableColumn(const kelString& name) { sortableColumns.push_back(name); }

void kelGrid::addFilter(const kelString& column, const kelString& op, const kelString& value, int32_t matchKind,
                        int32_t rawValue) {
    filters.emplace_back(column, op, value, matchKind, rawValue);
}

void kelGrid::clearFilters() { filters.clear(); }

// An index found here holds only until the next addColumn, because a visible column pushes the
// hidden ones along. Callers therefore keep names and look the index up each time.
int32_t kelGrid::findColumn(const kelString& name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsIgnoreCase(name)) return static_cast<int32_t>(i);
    }
    return -1;
}

// Counting may stop at the first hidden column only because addColumn keeps the visible ones in
// front; a visible column behind a hidden one would not be counted.
int32_t kelGrid::getVisibleColumnCount() const {
    int32_t count = 0;
    while (count < getColumnCount() && columns[static_cast<size_t>(count)].visible) ++count;
    return count;
}

void kelGrid::setWholeCountColumn(const kelString& columnName) {
    const int32_t index = findColumn(columnName);
    if (index >= 0) columns[static_cast<size_t>(index)].wholeCount = 1;
}

// Does nothing for an unknown column or one that is not of the lookup type. Pairs added before
// this call are dropped, so extra pairs for the column must be added after it.
void kelGrid::setLookupColumn(const kelString& columnName, const kelString& table, const kelString& keyColumn,
                              const kelString& displayColumns) {
    const int32_t index = findColumn(columnName);
    if (index < 0 || columns[static_cast<size_t>(index)].type != kelGridColumn::typeLookup) return;
    kelGridColumn& column = columns[static_cast<size_t>(index)];
    column.lookupTable = table;
    column.lookupKeyColumn = keyColumn;
    column.lookupDisplayColumns = displayColumns;
    // Has to come before the fixed pairs are added below, or they would be wiped as well. The
    // reference stays good through addLookupValue, which grows the column's pairs but not the
    // column list.
    column.lookupValues.clear();
    column.clearLookupRows();
    kelString walkInKey;
    if (table.contains(kelString(u"Employee"), false)) {
        addLookupValue(columnName, kelString(u"0"), kelString(u"Administrator"));
    } else if (table.contains(kelString(u"Customer"), false) && kelApplication::getWalkInCustomerKey(walkInKey)) {
        addLookupValue(columnName, walkInKey, kelString(u"Walk-in Customer"));
    }
    // The table's rows stand for their keys after these pairs and before any added later; a key is
    // looked up in the table only when a cell shows it (kelGridColumn::lookupText), so a list of a
    // few rows reads a few rows of a table of any size.
    column.lookupPairsBeforeTable = column.lookupValues.size();
}

// Pairs are kept in the order added and a repeated key is not checked for. A pair added after
// setLookupColumn lies beyond lookupPairsBeforeTable and so stands after the table's rows.
void kelGrid::addLookupValue(const kelString& columnName, const kelString& key, const kelString& text) {
    const int32_t index = findColumn(columnName);
    if (index < 0 || columns[static_cast<size_t>(index)].type != kelGridColumn::typeLookup) return;
    kelProperty pair;
    pair.name = key;
    pair.value = text;
    columns[static_cast<size_t>(index)].lookupValues.push_back(pair);
}

void kelGrid::clearLookupValues(const kelString& columnName) {
    const int32_t index = findColumn(columnName);
    if (index < 0) return;
    kelGridColumn& column = columns[static_cast<size_t>(index)];
    column.lookupValues.clear();
    // Goes back to 0 with the pairs, since a count left at 1 would place the first pair added
    // later before the table's rows. The table and key column stay set.
    column.lookupPairsBeforeTable = 0;
    repaint();
}

int32_t kelGrid::storeReadRows(const std::vector<kelString>& columns,
                               const std::function<int32_t(int64_t row, const std::vector<kelString>& cells)>& take) {
    // One buffer serves every row, so take must copy the cells it wants to keep beyond its call.
    // The parameter hides the grid's own column list here.
    std::vector<kelString> cells(columns.size());
    for (int64_t row = 0; row < storeRowCount(); ++row) {
        // A cell that cannot be read is emptied, or the text of the row before could remain in the
        // buffer and pass for this row's.
        for (size_t c = 0; c < columns.size(); ++c)
            if (!storeGetCell(row, columns[c], cells[c])) cells[c] = kelString();
        if (!take(row, cells)) break;
    }
    return 1;
}

// A computed column is answered by the listener and never asked of the store; without a listener
// it reads as empty and still answers 1. A name the grid does not have goes on to the store, so a
// store field can be read without being a column.
int32_t kelGrid::getCellValue(int64_t row, const kelString& column, kelString& out) {
    out = kelString();
    if (!isValidRow(row)) return 0;
    const int32_t index = findColumn(column);
    if (index >= 0 && columns[static_cast<size_t>(index)].type == kelGridColumn::typeComputed) {
        if (computedColumnListener) {
            out = computedColumnListener->computeColumnValue(getId(), row, columns[static_cast<size_t>(index)].name);
        }
        return 1;
    }
    return storeGetCell(row, column, out);
}

// When the cell cannot be read, out keeps the value the caller gave it, unlike getCellValue, which
// empties it first.
int32_t kelGrid::getCellInt(int64_t row, const kelString& column, int& out) {
    kelString text;
    if (!getCellValue(row, column, text)) return 0;
    out = text.toLong();
    return 1;
}

int32_t kelGrid::getCellDouble(int64_t row, const kelString& column, double& out) {
    kelString text;
    if (!getCellValue(row, column, text)) return 0;
    out = text.toDouble();
    return 1;
}

// The answer says whether the cell was read; the flag itself is in out. An empty cell or "1" gives
// out 0 and the answer 1.
int32_t kelGrid::getCellBool(int64_t row, const kelString& column, int& out) {
    kelString text;
    if (!getCellValue(row, column, text)) return 0;
    out = text.equalsIgnoreCase(u"Y") || text.equalsIgnoreCase(u"TRUE") ? 1 : 0;
    return 1;
}

// With nothing selected the row is -1, which getCellValue refuses, so out is empty and the answer
// 0.
int32_t kelGrid::getSelectedCellValue(const kelString& column, kelString& out) {
    return getCellValue(getSelectedRow(), column, out);
}

int32_t kelGrid::getSelectedCellInt(const kelString& column, int& out) {
    return getCellInt(getSelectedRow(), column, out);
}

// Leaves modified alone, so a screen can fill cells from code without the grid counting as changed
// by the user.
int32_t kelGrid::setCellValue(int64_t row, const kelString& column, const kelString& value) {
    if (!isValidRow(row) || !storeSetCell(row, column, value)) return 0;
    repaint();
    return 1;
}

int32_t kelGrid::setSelectedCellValue(const kelString& column, const kelString& value) {
    return setCellValue(getSelectedRow(), column, value);
}

int32_t kelGrid::removeRow(int64_t row) {
    if (!isValidRow(row) || !storeDeleteRow(row)) return 0;
    modified = 1;
    const int64_t count = storeRowCount();
    // Deleting the last of 5 rows while index 4 is selected leaves 4 rows and moves the selection
    // to 3; deleting the only row gives -1. Otherwise the index stays as it is.
    if (selectedRow >= count) {
        selectedRow = count - 1;
        repaint();
        fireSelection();
    } else {
        repaint();
    }
    return 1;
}

// Goes from the last row to the first, so a delete never shifts an index still to be handled. With
// 5 rows and kept {1, 3}, rows 4, 2 and 0 are deleted in that order.
int32_t kelGrid::storeKeepRows(const std::vector<int64_t>& kept) {
    auto next = kept.rbegin();
    for (int64_t row = storeRowCount() - 1; row >= 0; --row) {
        if (next != kept.rend() && *next == row) {
            ++next;
            continue;
        }
        if (!storeDeleteRow(row)) return 0;
    }
    return 1;
}

int32_t kelGrid::keepRows(const std::vector<int64_t>& kept) {
    const int64_t count = storeRowCount();
    // Each index must be a row and greater than the one before, so {1, 1} and {3, 1} are refused
    // before any row is touched. storeKeepRows relies on this order.
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i] < 0 || kept[i] >= count || (i > 0 && kept[i] <= kept[i - 1])) return 0;
    // Distinct valid indexes as many as the rows can only be all the rows, so nothing changes, the
    // selection and modified included.
    if (static_cast<int64_t>(kept.size()) == count) return 1;
    if (!storeKeepRows(kept)) return 0;
    modified = 1;
    topRow = 0;
    lastPaintedRow = -1;
    const int64_t previous = selectedRow;
    selectedRow = kept.empty() ? -1 : 0;
    selectionMoved(previous, selectedColumn);
    return 1;
}

int32_t kelGrid::removeAllRows() {
    // An empty grid answers 0 and keeps its state, modified included.
    if (storeRowCount() <= 0 || !storeDeleteAllRows()) return 0;
    topRow = 0;
    modified = 0;
    wholeTextSelected = 0;
    selectedRow = -1;
    lastPaintedRow = -1;
    repaint();
    return 1;
}

// Answers -1 for an empty store even if selectedRow still holds an older index.
int64_t kelGrid::getSelectedRow() {
    if (storeRowCount() <= 0 || selectedRow < 0) return -1;
    return selectedRow;
}

// Selecting the current row again succeeds without a repaint. A row above the page becomes its top
// row. No selection event is fired from here.
int32_t kelGrid::setSelectedRow(int64_t row) {
    if (!isValidRow(row)) return 0;
    if (row == selectedRow) return 1;
    selectedRow = row;
    if (row < topRow) topRow = row;
    recomputeWholeTextSelected();
    repaint();
    return 1;
}

int32_t kelGrid::clearModified() {
    modified = 0;
    repaint();
    return 1;
}

// The store's answer is not looked at, so a store that is not open does not stop the reset. The
// title, the show flags and the sort state are kept.
int32_t kelGrid::reset() {
    columns.clear();
    storeDeleteAllRows();
    filters.clear();
    selectedRow = -1;
    selectedColumn = -1;
    lastPaintedRow = -1;
    lastVisibleColumn = -1;
    topRow = 0;
    firstColumn = 0;
    modified = 0;
    wholeTextSelected = 0;
    caretPosition = 0;
    repaint();
    return 1;
}

int32_t kelGrid::isAddRowAction(const kelString& command) const {
    return isEnabled() && command.equalsIgnoreCase(u"ADDROW") ? 1 : 0;
}

int32_t kelGrid::isEditRowAction(const kelString& command) const {
    return isEnabled() && command.equalsIgnoreCase(u"EDITROW") ? 1 : 0;
}

int32_t kelGrid::isDeleteRowAction(const kelString& command) const {
    return isEnabled() && command.equalsIgnoreCase(u"DELETEROW") ? 1 : 0;
}

int32_t kelGrid::sortByColumn(const kelString& column) {
    // A first sort by Name gives 1, a second gives 0, and then one by Price gives 1 again. The
    // state is stored only after the reload, so a refused sort leaves the direction for the next
    // try unchanged.
    const int32_t ascending = column.equalsIgnoreCase(sortColumn) ? (sortAscending ? 0 : 1) : 1;
    if (!storeReload(column, ascending)) return 0;
    sortColumn = column;
    sortAscending = ascending;
    return 1;
}

void kelGrid::resetPageForOpen() {
    selectedRow = -1;
    selectedColumn = -1;
    topRow = 0;
    firstColumn = 0;
}

// A store's storeAddRow ends with this and passes its answer on. A negative row keeps the present
// selection.
int64_t kelGrid::rowAdded(int64_t row) {
    if (row >= 0) selectedRow = row;
    modified = 1;
    repaint();
    return row;
}

// The range check is needed because selectedColumn is -1 after a reset or an open.
void kelGrid::recomputeWholeTextSelected() {
    wholeTextSelected = isEnabled() && selectedColumn >= 0 && selectedColumn < getColumnCount() &&
                                columns[static_cast<size_t>(selectedColumn)].editable
                            ? 1
                            : 0;
}
