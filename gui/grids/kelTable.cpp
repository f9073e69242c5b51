// The table's model: columns, cells through the recordset, lookups, the current cell and its events.
#include "gui/grids/kelTable.h"

#include "db/IDatabase.h"
#include "gui/platform/kelApplication.h"

kelTable::kelTable() {
    componentClassName = className();
    setBorder(1);
    setCurrentCell(0, 0);
}

kelTable::~kelTable() {
    countTimer.stop();
    if (rowsFromDatabase && database()) database()->RecordsetClose(recordsetHandle);
    if (rowsFromCache) cache.RecordsetClose(recordsetHandle);
    rowsFromDatabase = 0;
    rowsFromCache = 0;
}

IDatabase* kelTable::database() const {
    return getApplication().getDatabase();
}

int64_t kelTable::readRowCount() {
    int64_t count = 0;
    if (rowsFromDatabase) {
        IDatabase* db = database();
        if (!db || !db->RecordsetGetRowCount(recordsetHandle, count)) return 0;
    } else if (rowsFromCache) {
        if (!cache.RecordsetGetRowCount(recordsetHandle, count)) return 0;
    }
    return count < 0 ? 0 : count;
}

int64_t kelTable::readRowsFound() {
    if (!rowsFromDatabase) return readRowCount();
    IDatabase* db = database();
    int64_t found = 0;
    int32_t complete = 1;
    if (!db || !db->RecordsetGetRowsFound(recordsetHandle, found, complete)) return 0;
    if (!complete && countTimer.isStopped()) countTimer.start(this, 1, 0);
    return found < 0 ? 0 : found;
}

void kelTable::onTimer(int64_t) {
    countTimer.stop();
    if (!rowsFromDatabase) return;
    readRowCount();
    repaint();
}

bool kelTable::hasRowsAndColumns() {
    // The rows found are none exactly when the rows are none.
    return visibleColumnCount() > 0 && readRowsFound() > 0;
}

void kelTable::setTitle(const kelString& text) {
    title = text;
    repaint();
}

int32_t kelTable::addColumn(const kelString& name, const kelString& columnTitle, int32_t relativeWidth,
                            int32_t alignment, int32_t editable, int32_t type, const kelString& format,
                            int32_t, int32_t, kelColor background, kelColor text, int32_t visible, int32_t,
                            int32_t, int32_t, int32_t showTotal, const kelString&, const kelString&,
                            int32_t maxLength) {
    ListBaseColumn column;
    column.name = name;
    column.title = columnTitle;
    column.alignment = alignment;
    column.format = format;
    column.background = background;
    column.textColor = text;
    column.visible = visible;
    column.showTotal = showTotal;
    column.maxLength = maxLength;
    column.relativeWidth = relativeWidth;
    column.pixelWidth = relativeWidth;
    column.type = type;
    switch (type) {
    case ListBaseColumn::typeStoredAsPlain:
        column.type = ListBaseColumn::typePlain;
        column.editable = editable;
        break;
    case ListBaseColumn::typePhone:
        kelApplication::getPhoneMask(column.format);
        column.editable = editable;
        break;
    case ListBaseColumn::typeDate:
        column.datePicker = editable;
        if (editable) column.alignment = 0;
        break;
    case ListBaseColumn::typeButton:
    case ListBaseColumn::typeTime:
    case ListBaseColumn::typeDateOrStamp:
        break;
    default:
        column.editable = editable;
        break;
    }
    if (visible) {
        auto at = columns.end();
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            if (!it->visible) {
                at = it;
                break;
            }
        }
        columns.insert(at, column);
    } else {
        column.relativeWidth = 0;
        columns.push_back(column);
    }
    return getColumnCount() - 1;
}

int32_t kelTable::findColumn(const kelString& name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsIgnoreCase(name)) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t kelTable::getColumnName(int32_t index, kelString& out) const {
    if (index < 0 || index >= getColumnCount()) return 0;
    out = columns[static_cast<size_t>(index)].name;
    return 1;
}

int32_t kelTable::visibleColumnCount() const {
    int32_t count = 0;
    while (count < getColumnCount() && columns[static_cast<size_t>(count)].visible)
        ++count;
    return count;
}

const kelTable::ListBaseColumn* kelTable::currentColumnRecord() const {
    if (currentColumn < 0 || currentColumn >= getColumnCount()) return nullptr;
    return &columns[static_cast<size_t>(currentColumn)];
}

int32_t kelTable::getCellValue(int64_t row, const kelString& column, kelString& out) {
    out = kelString();
    if (!isValidRow(row)) return 0;
    const int32_t index = findColumn(column);
    if (index >= 0 && columns[static_cast<size_t>(index)].type == ListBaseColumn::typeButton) {
        out = columns[static_cast<size_t>(index)].title;
        return 1;
    }
    if (rowsFromCache) {
        if (index < 0 || !cache.RecordsetMoveTo(recordsetHandle, row)) return 0;
        return cache.RecordsetGetValue(recordsetHandle, column, out);
    }
    IDatabase* db = database();
    if (!db || !db->RecordsetMoveTo(recordsetHandle, row)) return 0;
    return db->RecordsetGetValue(recordsetHandle, column, out);
}

int32_t kelTable::setCellValue(int64_t row, const kelString& column, const kelString& value) {
    if (rowsFromDatabase || !rowsFromCache) return 0;
    if (row < 0 || row >= readRowCount()) return 0;
    const int32_t index = findColumn(column);
    if (index < 0) return 0;
    ListBaseColumn& record = columns[static_cast<size_t>(index)];
    if (record.type == ListBaseColumn::typeButton) return 1;
    if (!cache.RecordsetMoveTo(recordsetHandle, row)) return 0;
    kelString old;
    if (record.showTotal) cache.RecordsetGetValue(recordsetHandle, column, old);
    const int32_t stored = cache.RecordsetSetValue(recordsetHandle, column, value);
    if (stored) {
        // The totals row follows every stored change without adding up the whole table again.
        if (record.showTotal) record.total += value.toDouble() - old.toDouble();
        repaint();
    }
    return stored;
}

int32_t kelTable::getCurrentRow(int64_t& out) {
    out = -1;
    if (!isValidRow(currentRow)) return 0;
    out = currentRow;
    return 1;
}

void kelTable::setCurrentCell(int64_t row, int32_t column) {
    if (readRowsFound() <= 0 && columns.empty()) {
        currentRow = 0;
        currentColumn = 0;
        return;
    }
    if (column < 0 || column >= getColumnCount() || !isValidRow(row)) return;
    const int64_t oldRow = currentRow;
    const int32_t oldColumn = currentColumn;
    currentRow = row;
    currentColumn = column;
    choiceListOpen = 0;
    currentCellEditable = 0;
    cellTextSelected = 0;
    if (oldRow != row || oldColumn != column) {
        caretPosition = 0;
        textWindowStart = 0;
    }
    if (oldRow != row) {
        SelectionEvent event;
        event.setCommandId(getId());
        event.setSourceId(getId());
        event.selectionValues[0] = row;
        fireSelectionEvent(event);
    }
}

void kelTable::fireCellChanged(int64_t row, int32_t column, const kelString& oldText,
                               const kelString& newText) {
    ChangeEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.rowValue = row;
    event.columnValue = column;
    event.oldText = oldText;
    event.newText = newText;
    fireDataChangeEvent(event);
}

int32_t kelTable::setColumnTotal(const kelString& column, double total) {
    const int32_t index = findColumn(column);
    if (index < 0) return 0;
    columns[static_cast<size_t>(index)].total = total;
    return 1;
}

void kelTable::computeTotals() {
    std::vector<size_t> totalled;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].showTotal) {
            columns[c].total = 0.0;
            totalled.push_back(c);
        }
    }
    if (totalled.empty()) return;
    const int64_t count = readRowCount();
    for (int64_t row = 0; row < count; ++row) {
        for (size_t c : totalled) {
            kelString value;
            if (getCellValue(row, columns[c].name, value)) columns[c].total += value.toDouble();
        }
    }
}

int32_t kelTable::setColumnLookup(const kelString& column, const kelString& table, const kelString& keyColumn,
                                  const kelString& displayColumns, int32_t flag) {
    if (choiceListOpen) {
        choiceListOpen = 0;
        // A reload while painting (an unknown key) must not start a second paint.
        if (!painting) repaint();
    }
    const int32_t index = findColumn(column);
    if (index < 0) return 0;
    ListBaseColumn& record = columns[static_cast<size_t>(index)];
    record.choices.clear();
    record.lookupTable = table;
    record.lookupKeyColumn = keyColumn;
    record.lookupDisplayColumns = displayColumns;
    record.lookupFlag = flag;
    loadChoices(record);
    return 1;
}

void kelTable::loadChoices(ListBaseColumn& column) {
    // The choices live in the application database wherever the rows come from, so that the cache's
    // editable rows offer them as well.
    IDatabase* db = database();
    int32_t handle = 0;
    if (column.lookupTable.isEmpty() || !db || !db->RecordsetNew(handle)) return;
    if (!db->RecordsetOpen(handle, column.lookupTable, kelString(), 1) || !db->RecordsetMoveFirst(handle)) {
        db->RecordsetClose(handle);
        return;
    }
    std::vector<kelString> parts;
    column.lookupDisplayColumns.tokenize(parts, kelString(u"+"));
    do {
        kelProperty choice;
        db->RecordsetGetValue(handle, column.lookupKeyColumn, choice.name);
        for (const kelString& part : parts) {
            kelString value;
            db->RecordsetGetValue(handle, part, value);
            if (choice.value.isEmpty()) {
                choice.value = value;
            } else {
                choice.value.append(u' ');
                choice.value.append(value);
            }
        }
        column.choices.push_back(choice);
    } while (db->RecordsetMoveNext(handle));
    db->RecordsetClose(handle);
}

int32_t kelTable::getLookupText(const kelString& column, const kelString& key, kelString& out) {
    if (column.equalsIgnoreCase(u"identityemployeeno") && key.toLong() < 1) {
        out = kelString(u"Administrator");
        return 1;
    }
    const int32_t index = findColumn(column);
    if (index < 0) return 0;
    auto find = [&key](const std::vector<kelProperty>& list, kelString& text) {
        for (const kelProperty& pair : list) {
            if (pair.name.equalsIgnoreCase(key)) {
                text = pair.value;
                return true;
            }
        }
        return false;
    };
    if (!rowsFromDatabase) {
        if (columns[static_cast<size_t>(index)].type != ListBaseColumn::typeLookup) return 0;
        return find(columns[static_cast<size_t>(index)].choices, out) ? 1 : 0;
    }
    {
        const ListBaseColumn& record = columns[static_cast<size_t>(index)];
        if (find(record.choices, out) || find(record.extraKeys, out)) return 1;
    }
    // A key added to the lookup table since the choices were read: read them again, once per key.
    const ListBaseColumn settings = columns[static_cast<size_t>(index)];
    setColumnLookup(settings.name, settings.lookupTable, settings.lookupKeyColumn,
                    settings.lookupDisplayColumns, settings.lookupFlag);
    ListBaseColumn& record = columns[static_cast<size_t>(index)];
    if (find(record.choices, out)) return 1;
    kelProperty pair;
    pair.name = key;
    pair.value = key;
    record.extraKeys.push_back(pair);
    out = key;
    return 1;
}

kelRect kelTable::getChoiceRect(int32_t choice) const {
    for (const ShownChoice& shown : shownChoices) {
        if (shown.index == choice) return shown.rect;
    }
    return kelRect();
}

kelRect kelTable::getCellRect(int64_t row, int32_t column) const {
    if (row < firstVisibleRow || column < firstColumn || column > lastColumn || column >= getColumnCount()) {
        return kelRect();
    }
    const int64_t slot = row - firstVisibleRow;
    if (slot >= static_cast<int64_t>(rowRects.size())) return kelRect();
    const kelRect& header = columns[static_cast<size_t>(column)].headerRect;
    const kelRect& rowRect = rowRects[static_cast<size_t>(slot)];
    return kelRect(header.x + 1, rowRect.y, header.width - 2, rowHeight - 1);
}
