#include "gui/grids/kelGridDatabase.h"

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
    if (openFlag && database()) database()->RecordsetClose(recordsetId);
    openFlag = 0;
}

int32_t kelGridDatabase::setDistinctClause(const kelString& clause) {
    distinctClause = clause;
    return 1;
}

int32_t kelGridDatabase::open(const kelString& table, const kelString& orderBy, int32_t ascending) {
    closeRecordset();
    resetPageForOpen();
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
    repaint();
    return openFlag;
}

int64_t kelGridDatabase::storeRowCount() {
    int64_t count = 0;
    if (!openFlag || !database()->RecordsetGetRowCount(recordsetId, count)) return 0;
    return count;
}

int64_t kelGridDatabase::storeAddRow() {
    // Refused with -1, never with 0, which is a row.
    if (!openFlag || !database()->RecordsetAddNew(recordsetId)) return -1;
    int64_t position = -1;
    database()->RecordsetGetPosition(recordsetId, position);
    return rowAdded(position);
}

int32_t kelGridDatabase::storeCommitRow() {
    if (!openFlag) return 0;
    kelString key, nativeId;
    return database()->RecordsetUpdate(recordsetId, key, nativeId);
}

int32_t kelGridDatabase::storeDeleteRow(int64_t row) {
    if (!openFlag || !database()->RecordsetMoveTo(recordsetId, row)) return 0;
    return database()->RecordsetDeleteCurrent(recordsetId);
}

int32_t kelGridDatabase::storeSetCell(int64_t row, const kelString& column, const kelString& value) {
    if (!openFlag || row < 0 || row >= storeRowCount() || !database()->RecordsetMoveTo(recordsetId, row)) return 0;
    if (!database()->RecordsetSetValue(recordsetId, column, value)) return 0;
    repaint();
    return 1;
}

int32_t kelGridDatabase::storeGetCell(int64_t row, const kelString& column, kelString& out) {
    out = kelString();
    if (!openFlag || row < 0 || row >= storeRowCount() || !database()->RecordsetMoveTo(recordsetId, row)) return 0;
    return database()->RecordsetGetValue(recordsetId, column, out);
}
