#include "gui/grids/kelGridDatabase.h"

#include <algorithm>

#include "db/IDatabase.h"
#include "db/SqlNames.h"
#include "gui/platform/kelApplication.h"

namespace {

// A filter written into the statement as it stands must name one of the table's columns or be a
// number; anything else is compared as a text value, bound like every other.
bool mayStayRaw(const kelGridFilter& filter, const std::vector<RecordsetColumn>& tableColumns) {
    if (isSqlNumber(filter.value)) return true;
    for (const RecordsetColumn& column : tableColumns) {
        if (column.name.equalsIgnoreCase(filter.value)) return true;
    }
    return false;
}

} // namespace

kelGridDatabase::~kelGridDatabase() { closeRecordset(); }

IDatabase* kelGridDatabase::database() const { return getApplication().getDatabase(); }

void kelGridDatabase::closeRecordset() {
    countTimer.stop();
    if (openFlag && database()) database()->RecordsetClose(recordsetId);
    openFlag = 0;
    // A row that was never committed goes with the rows it was added to.
    newRowPending = 0;
    newRowValues.clear();
}

void kelGridDatabase::closeTable() {
    closeRecordset();
    resetPageForOpen();
    repaint();
}

int32_t kelGridDatabase::setDistinctClause(const kelString& clause) {
    distinctClause = clause;
    return 1;
}

int32_t kelGridDatabase::open(const kelString& table, const kelString& orderBy, int32_t ascending) {
    closeRecordset();
    resetPageForOpen();
    return openRecordset(table, orderBy, ascending);
}

int32_t kelGridDatabase::openRecordset(const kelString& table, const kelString& orderBy, int32_t ascending) {
    IDatabase* db = database();
    int32_t id = 0;
    if (!db || !db->RecordsetNew(id)) return 0;
    recordsetId = id;
    std::vector<RecordsetColumn> tableColumns;
    bool columnsRead = false, termsTaken = true;
    for (const kelGridFilter& filter : filters) {
        int32_t matchKind = filter.matchKind, rawValue = filter.rawValue;
        if (rawValue != 0) {
            if (!columnsRead) tableColumns = db->GetTableColumns(table);
            columnsRead = true;
            if (!mayStayRaw(filter, tableColumns)) matchKind = rawValue = 0;
        }
        // A term the layer refuses fails the open rather than widening the list without it.
        termsTaken = termsTaken && db->RecordsetAddFilterColumn(id, filter.column, filter.op, filter.value,
                                                                matchKind, rawValue);
    }
    termsTaken = termsTaken && db->RecordsetSetDistinctClause(id, distinctClause);
    if (!termsTaken || !db->RecordsetOpen(id, table, orderBy, ascending)) {
        kelString error;
        db->GetLastError(error);
        db->RecordsetClose(id);
        showError(error, kelString(u"Database Error"));
        return 0;
    }
    openFlag = 1;
    tableName = table;
    orderColumn = orderBy;
    orderAscending = ascending;
    repaint();
    return openFlag;
}

int64_t kelGridDatabase::recordsetRowCount() {
    int64_t count = 0;
    if (!openFlag || !database()->RecordsetGetRowCount(recordsetId, count)) return 0;
    return count;
}

bool kelGridDatabase::hasColumn(const kelString& column) const {
    const Recordset* recordset = openFlag ? database()->FindRecordset(recordsetId) : nullptr;
    return recordset && recordset->columnIndex(column) >= 0;
}

int64_t kelGridDatabase::storeRowCount() { return recordsetRowCount() + (openFlag && newRowPending ? 1 : 0); }

int64_t kelGridDatabase::storeRowsFound() {
    int64_t found = 0;
    int32_t complete = 1;
    if (!openFlag || !database()->RecordsetGetRowsFound(recordsetId, found, complete)) return 0;
    // A row in the making stands after the recordset's rows: all of them must be known first.
    if (newRowPending) return storeRowCount();
    if (!complete && countTimer.isStopped()) countTimer.start(this, 1, 0);
    return found;
}

void kelGridDatabase::onTimer(int64_t) {
    countTimer.stop();
    if (!openFlag) return;
    recordsetRowCount();
    repaint();
}

int64_t kelGridDatabase::storeAddRow() {
    // Refused with -1, never with 0, which is a row.
    if (!openFlag) return -1;
    // A row added before is written first, as the recordset itself would do; one without values has
    // nothing to write and gives its place to the new one.
    if (newRowPending && !newRowValues.empty() && !storeCommitRow()) return -1;
    // Asked of the recordset now, so that one that takes no rows (a distinct list) refuses here and
    // not only at the commit.
    IDatabase* db = database();
    if (!db->RecordsetAddNew(recordsetId)) return -1;
    db->RecordsetCancelUpdate(recordsetId);
    newRowPending = 1;
    newRowValues.clear();
    return rowAdded(recordsetRowCount());
}

int32_t kelGridDatabase::storeCommitRow() {
    if (!openFlag) return 0;
    IDatabase* db = database();
    kelString key, nativeId;
    if (!newRowPending) return db->RecordsetUpdate(recordsetId, key, nativeId);
    bool written = db->RecordsetAddNew(recordsetId) != 0;
    for (const ColumnValue& pair : newRowValues) {
        written = written && db->RecordsetSetValue(recordsetId, pair.column, pair.value);
    }
    written = written && db->RecordsetUpdate(recordsetId, key, nativeId);
    if (!written) {
        // The values stay with the grid for another try; the recordset forgets them.
        db->RecordsetCancelUpdate(recordsetId);
        return 0;
    }
    newRowPending = 0;
    newRowValues.clear();
    // Opened again where it stood, so that the row written is counted and read like the others.
    const int64_t selected = selectedRow, top = topRow;
    closeRecordset();
    if (openRecordset(tableName, orderColumn, orderAscending)) {
        selectedRow = selected;
        topRow = top;
    }
    return 1;
}

int32_t kelGridDatabase::storeDeleteRow(int64_t row) {
    if (!openFlag) return 0;
    if (isNewRow(row)) {
        newRowPending = 0;
        newRowValues.clear();
        return 1;
    }
    if (!database()->RecordsetMoveTo(recordsetId, row)) return 0;
    return database()->RecordsetDeleteCurrent(recordsetId);
}

int32_t kelGridDatabase::storeDeleteAllRows() {
    newRowPending = 0;
    newRowValues.clear();
    return 1;
}

int32_t kelGridDatabase::storeSetCell(int64_t row, const kelString& column, const kelString& value) {
    if (!openFlag) return 0;
    if (isNewRow(row)) {
        // The key columns are the database's own, as RecordsetSetValue has it.
        if (!hasColumn(column) || column.equalsIgnoreCase(u"keluid") || column.equalsIgnoreCase(u"NativeID")) {
            return 0;
        }
        auto pair = std::find_if(newRowValues.begin(), newRowValues.end(),
                                 [&](const ColumnValue& kept) { return kept.column.equalsIgnoreCase(column); });
        if (pair == newRowValues.end()) {
            newRowValues.push_back({column, value});
        } else {
            pair->value = value;
        }
        repaint();
        return 1;
    }
    if (row < 0 || row >= recordsetRowCount() || !database()->RecordsetMoveTo(recordsetId, row)) return 0;
    if (!database()->RecordsetSetValue(recordsetId, column, value)) return 0;
    repaint();
    return 1;
}

int32_t kelGridDatabase::storeReadRows(
    const std::vector<kelString>& columns,
    const std::function<int32_t(int64_t row, const std::vector<kelString>& cells)>& take) {
    if (!openFlag) return 0;
    int64_t row = 0;
    bool stopped = false;
    if (!database()->RecordsetReadRows(recordsetId, 0, columns, [&](const std::vector<kelString>& cells) {
            stopped = take(row++, cells) == 0;
            return stopped ? 0 : 1;
        }))
        return 0;
    if (stopped || !newRowPending) return 1;
    std::vector<kelString> cells(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) storeGetCell(recordsetRowCount(), columns[c], cells[c]);
    take(row, cells);
    return 1;
}

int32_t kelGridDatabase::storeGetCell(int64_t row, const kelString& column, kelString& out) {
    out = kelString();
    if (!openFlag) return 0;
    if (isNewRow(row)) {
        if (!hasColumn(column)) return 0;
        for (const ColumnValue& pair : newRowValues) {
            if (pair.column.equalsIgnoreCase(column)) out = pair.value;
        }
        return 1;
    }
    // The move finds the row (a found one without counting the rest).
    if (row < 0 || !database()->RecordsetMoveTo(recordsetId, row)) return 0;
    return database()->RecordsetGetValue(recordsetId, column, out);
}
