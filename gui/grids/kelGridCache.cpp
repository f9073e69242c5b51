/*
 * Keeps a grid's rows in a table of the shared cache database and reaches them through one
 * recordset. The table is made from the grid's columns, so these must be added first, and is then
 * opened; a later open reads it again with the filters and order of that moment. Row operations
 * work only while openFlag is set. Cells are reached by moving the recordset to their row, so
 * reading one also changes the current record.
 */
#include "gui/grids/kelGridCache.h"

#include "core/kelDateTime.h"
#include "gui/grids/kelDatabaseCache.h"
#include "gui/platform/kelMessageBox.h"

namespace {

// Grows by one with every cache table of the process, so two tables made in the same millisecond
// still get different names.
int32_t nextTableNumber = 99;

} // namespace

kelGridCache::~kelGridCache() { closeRecordset(); }

kelDatabaseCache& kelGridCache::cache() { return getGridCacheDatabase(); }

// Clearing the flag makes a second call do nothing, so a handle is closed once whether open or the
// destructor comes next.
void kelGridCache::closeRecordset() {
    if (openFlag) cache().RecordsetClose(recordsetHandle);
    openFlag = 0;
}

int32_t kelGridCache::createTable() {
    if (columns.empty()) {
        showErrorMessage(nullptr, kelString(u"You did not add any columns to the grid"),
                         kelString(u"Grid contains no columns"));
        return 0;
    }
    tableName = kelString(u"GridCacheDb") + textTimestampNowMs() + kelString(nextTableNumber++);
    cache().CreateTable(tableName);
    for (const kelGridColumn& column : columns) {
        // Each column is stored as varchar whatever its grid type, so numbers go in as text.
        cache().AddColumn(tableName, column.name, kelString(u"varchar"), 80, 100);
    }
    return open(kelString(), 1);
}

// The old recordset and the selection go first, so after a failed open the grid is closed and
// shows no rows.
int32_t kelGridCache::open(const kelString& orderBy, int32_t ascending) {
    closeRecordset();
    resetPageForOpen();
    int32_t handle = 0;
    if (!cache().RecordsetNew(handle)) return 0;
    recordsetHandle = handle;
    // A term the cache refuses fails the open rather than widening the list without it.
    bool termsTaken = true;
    for (const kelGridFilter& filter : filters) {
        // The && skips the remaining filters once one is refused.
        termsTaken = termsTaken && cache().RecordsetAddFilterColumn(handle, filter.column, filter.op, filter.value,
                                                                    filter.matchKind, filter.rawValue);
    }
    if (!termsTaken || !cache().RecordsetOpen(handle, tableName, orderBy, ascending)) {
        kelString error;
        cache().GetLastError(error);
        // Closed directly, because openFlag is still 0 and closeRecordset would pass over this
        // handle.
        cache().RecordsetClose(handle);
        showError(error, kelString(u"Database Error"));
        return 0;
    }
    openFlag = 1;
    repaint();
    return openFlag;
}

// A closed grid counts 0 rows, which makes isValidRow refuse every index.
int64_t kelGridCache::storeRowCount() {
    int64_t count = 0;
    if (!openFlag || !cache().RecordsetGetRowCount(recordsetHandle, count)) return 0;
    return count;
}

int64_t kelGridCache::storeAddRow() {
    // Refused with -1, never with 0, which is a row.
    if (!openFlag || !cache().RecordsetAddNew(recordsetHandle)) return -1;
    // Stays -1 if the position cannot be read; rowAdded then leaves the selection where it was.
    int64_t position = -1;
    cache().RecordsetGetPosition(recordsetHandle, position);
    return rowAdded(position);
}

int32_t kelGridCache::storeCommitRow() {
    if (!openFlag) return 0;
    kelString key;
    return cache().RecordsetUpdate(recordsetHandle, key);
}

int32_t kelGridCache::storeDeleteRow(int64_t row) {
    if (!openFlag || !cache().RecordsetMoveTo(recordsetHandle, row)) return 0;
    return cache().RecordsetDeleteCurrent(recordsetHandle);
}

// Replaces the row-by-row deletion with one call; keepRows has already checked the indexes.
int32_t kelGridCache::storeKeepRows(const std::vector<int64_t>& kept) {
    if (!openFlag) return 0;
    return cache().RecordsetKeepRows(recordsetHandle, kept);
}

int32_t kelGridCache::storeDeleteAllRows() {
    if (!openFlag) return 0;
    return cache().RecordsetDeleteAll(recordsetHandle);
}

int32_t kelGridCache::storeSetCell(int64_t row, const kelString& column, const kelString& value) {
    // The move must come before the write, which goes to the recordset's current row.
    if (!openFlag || row < 0 || row >= storeRowCount() || !cache().RecordsetMoveTo(recordsetHandle, row)) return 0;
    if (!cache().RecordsetSetValue(recordsetHandle, column, value)) return 0;
    repaint();
    return 1;
}

int32_t kelGridCache::storeGetCell(int64_t row, const kelString& column, kelString& out) {
    // Emptied first, so a refused read does not leave the caller with an older text.
    out = kelString();
    if (!openFlag || row < 0 || row >= storeRowCount() || !cache().RecordsetMoveTo(recordsetHandle, row)) return 0;
    return cache().RecordsetGetValue(recordsetHandle, column, out);
}
