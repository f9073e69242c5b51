// The table's rows: filters, opening a recordset of the application database or of the table's own
// cache, closing, sorting through the recordset, walking the rows, and the built-in scroll bar.
#include "db/IDatabase.h"
#include "gui/grids/kelTable.h"
#include "gui/platform/kelApplication.h"

int32_t kelTable::addFilter(const kelString& column, const kelString& op, const kelString& value, int32_t a,
                            int32_t b) {
    filters.emplace_back(column, op, value, a, b);
    return 1;
}

void kelTable::closeRows() {
    countTimer.stop();
    if (rowsFromDatabase) {
        if (IDatabase* db = database()) db->RecordsetClose(recordsetHandle);
        rowsFromDatabase = 0;
    }
    if (rowsFromCache) {
        cache.RecordsetClose(recordsetHandle);
        rowsFromCache = 0;
    }
    currentCellEditable = 0;
    firstVisibleRow = 0;
    firstColumn = 0;
    setCurrentCell(0, 0);
    // Without rows setCurrentCell leaves a table with columns where it was; the next rows start at
    // their first row all the same, not at the row the last search had reached.
    currentRow = 0;
    currentColumn = 0;
    choiceListOpen = 0;
}

int32_t kelTable::open(const kelString& table, int32_t repaintAfter) {
    return openRecordset(table, repaintAfter, false);
}

int32_t kelTable::openCache(const kelString& table, int32_t repaintAfter) {
    return openRecordset(table, repaintAfter, true);
}

int32_t kelTable::openRecordset(const kelString& table, int32_t repaintAfter, bool fromCache) {
    closeRows();
    IDatabase* db = fromCache ? nullptr : database();
    int32_t handle = 0;
    const bool made = fromCache ? cache.RecordsetNew(handle) != 0 : (db && db->RecordsetNew(handle));
    if (made) {
        // A term the layer refuses fails the open: the rows without it would answer a wider search than
        // the one asked for.
        bool termsTaken = true;
        for (const kelGridFilter& f : filters) {
            const int32_t taken =
                fromCache
                    ? cache.RecordsetAddFilterColumn(handle, f.column, f.op, f.value, f.matchKind, f.rawValue)
                    : db->RecordsetAddFilterColumn(handle, f.column, f.op, f.value, f.matchKind, f.rawValue);
            termsTaken = termsTaken && taken;
        }
        const int32_t opened = termsTaken && (fromCache ? cache.RecordsetOpen(handle, table, kelString(), 1)
                                                        : db->RecordsetOpen(handle, table, kelString(), 1));
        if (opened) {
            recordsetHandle = handle;
            if (fromCache) {
                rowsFromCache = 1;
            } else {
                rowsFromDatabase = 1;
            }
            computeTotals();
        } else if (fromCache) {
            cache.RecordsetClose(handle);
        } else {
            db->RecordsetClose(handle);
        }
    }
    // The filters belong to the one search they were collected for, whether it opened or not: a
    // later open without filters of its own lists every row, never the rows of a search before it.
    filters.clear();
    if (repaintAfter) repaint();
    return fromCache ? rowsFromCache : rowsFromDatabase;
}

int32_t kelTable::sortByColumn(const kelString& column, int32_t ascending, int32_t option) {
    const int64_t count = readRowCount();
    if (columns.empty() || count <= 0) return 0;
    const int32_t index = findColumn(column);
    if (index < 0 || columns[static_cast<size_t>(index)].type == ListBaseColumn::typeButton) return 0;
    setCurrentCell(0, currentColumn);
    int32_t sorted = 0;
    if (rowsFromDatabase) {
        IDatabase* db = database();
        sorted = db ? db->RecordsetSetSortOrder(recordsetHandle, column, ascending, option) : 0;
    } else if (rowsFromCache) {
        sorted = cache.RecordsetSetSortOrder(recordsetHandle, column, ascending, option);
    }
    if (!sorted) return 0;
    sortDirection = ascending ? u'A' : u'D';
    sortColumn = column;
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    firstColumn = 0;
    currentCellEditable = 0;
    setCurrentCell(currentRow, currentColumn);
    repaint();
    return 1;
}

int32_t kelTable::moveFirst(int64_t& out) {
    if (columns.empty() || readRowCount() <= 0) return 0;
    setCurrentCell(0, currentColumn);
    out = currentRow;
    return 1;
}

int32_t kelTable::moveNext(int64_t& out) {
    const int64_t count = readRowCount();
    if (columns.empty() || count <= 0 || currentRow >= count - 1) return 0;
    setCurrentCell(currentRow + 1, currentColumn);
    out = currentRow;
    return 1;
}

void kelTable::setScrollPosition(int64_t firstRow) {
    const int64_t count = readRowCount();
    if (firstRow < 0 || firstRow >= count) return;
    firstVisibleRow = firstRow;
    lastVisibleRow = firstRow + pageSize - 1;
    if (lastVisibleRow > count - 1) {
        lastVisibleRow = count - 1;
        firstVisibleRow = count - pageSize < 0 ? 0 : count - pageSize;
    }
    setCurrentCell(firstVisibleRow, currentColumn);
    repaint();
}
