/*
 * Keeps the table of recordsets behind integer handles and does the bookkeeping that does not
 * depend on the engine: position, cached page, unwritten values and failed writes. The calls find
 * the descriptor by its handle, check its state, and leave the SQL to the virtual row methods,
 * which receive the same handle and fill rowCount, columns and pageCache. A recordset is made,
 * given its filters, opened, read or changed, and closed, in that order. Reads go through hasRow
 * and loadRow, which fetch a page when the wanted row is outside the cached one. Moves, new rows,
 * deletes and requeries first pass writePending, so a change is stored or refused before the
 * position it belongs to is lost.
 */
#include "db/IDatabase.h"

#include <cstdlib>

#include "db/DatabaseHooks.h"
#include "db/SqlNames.h"

namespace {

// One counter for every database object of the process; the user-interface thread is the only one
// that makes recordsets, so it takes no lock.
int32_t lastRecordsetId = 0;

// The platform's folder for temporary files with a trailing separator, kept only when it fits the
// 255 characters that the layer reserves for it.
kelString systemTempFolder() {
    // A variable that is set but empty counts as unset. The separator is added only when missing,
    // so both "/tmp" and "/tmp/" give "/tmp/".
    const char* fromEnvironment = std::getenv("TMPDIR");
    kelString folder = kelString::fromUtf8(fromEnvironment && *fromEnvironment ? fromEnvironment : "/tmp");
    if (!folder.endsWith(kelString(u"/"), true)) folder.append(u'/');
    // The length is tested after the separator is added, so a path of 255 characters without one
    // is refused too. The empty text returned then makes RecordsetNew refuse to create recordsets.
    if (folder.length() < 1 || folder.length() > 255) return kelString();
    return folder;
}

const kelString& readOnlyText() {
    static const kelString text(u"Read-only recordsets cannot be modified");
    return text;
}

}  // namespace

IDatabase::IDatabase() : tempFolder(systemTempFolder()) {}

// Nothing may be written here: the engine's derived part is already destroyed, and InsertRow and
// UpdateRow are pure virtual in this class. An engine that wants pending values stored has to call
// closeAllRecordsets(true) while it still exists itself.
IDatabase::~IDatabase() { closeAllRecordsets(false); }

// The text is meaningful after a call that answered 0; a later success does not necessarily empty
// it.
int32_t IDatabase::GetLastError(kelString& out) {
    out = lastError;
    return 1;
}

kelString IDatabase::GetConnectionString() { return connectionText; }

kelString IDatabase::GetLengthFunctionName() {
    return kelString(dialect == dialectSqlServer ? u"LEN" : u"LENGTH");
}

// This overwrites the dialect, so a SetDialect for an ODBC connection that is not SQL Server must
// come after it. An unknown type is stored but leaves the dialect as it was.
void IDatabase::SetConnectionType(int32_t type) {
    connectionType = type;
    if (type == connectionTypeSqlite) dialect = dialectSqlite;
    else if (type == connectionTypeMariaDb) dialect = dialectMariaDb;
    else if (type == connectionTypeOdbc) dialect = dialectSqlServer;
}

// The pointer stays valid while other recordsets are added, because the vector holds unique_ptrs
// and not the descriptors themselves. It dangles once this recordset is closed.
Recordset* IDatabase::findRecordset(int32_t id) {
    for (auto& recordset : recordsets) {
        if (recordset->id == id) return recordset.get();
    }
    return nullptr;
}

const Recordset* IDatabase::FindRecordset(int32_t id) const {
    for (const auto& recordset : recordsets) {
        if (recordset->id == id) return recordset.get();
    }
    return nullptr;
}

void IDatabase::closeAllRecordsets(bool write) {
    while (!recordsets.empty()) {
        Recordset& last = *recordsets.back();
        // Values whose write was reported as failed are not stored later behind the user's back
        // (writePending refuses them).
        if (write && last.open) writePending(last);
        recordsets.pop_back();
    }
}

// The answer is the reverse of the usual one: 1 means refused, with the reason set, and the caller
// must leave; 0 means it may go on.
int32_t IDatabase::refuseReadOnly(const Recordset& recordset) {
    if (!recordset.readOnly) return 0;
    lastError = readOnlyText();
    return 1;
}

// The counter is raised before use, so the first handle is 1 and 0 never names a recordset. The
// new descriptor is still closed, and stays in the table until RecordsetClose or the end of the
// database object.
int32_t IDatabase::RecordsetNew(int32_t& id) {
    if (tempFolder.isEmpty()) return 0;
    auto recordset = std::make_unique<Recordset>();
    recordset->id = ++lastRecordsetId;
    id = recordset->id;
    recordsets.push_back(std::move(recordset));
    return 1;
}

int32_t IDatabase::RecordsetAddFilterColumn(int32_t id, const kelString& column, const kelString& op,
                                            const kelString& value, int32_t matchKind, int32_t rawValue) {
    Recordset* recordset = findRecordset(id);
    if (!recordset) return 0;
    if (recordset->open) {
        showInvalidFunction(kelString(u"RecordsetAddFilterColumn cannot be called after opening the recordset: ") +
                            column);
        return 0;
    }
    // The term is built before it is judged, because isValid looks at the finished filter. It is
    // copied into the list, so the local one can still be tested afterwards.
    RecordsetFilter filter(column, op, value, matchKind, rawValue);
    // A refused term stays in the list, where it matches no row: a caller that ignores the 0 and opens
    // (or deletes) all the same must never reach the whole table.
    recordset->filters.push_back(filter);
    if (!filter.isValid()) {
        lastError = kelString(u"Invalid filter term: ") + column + u' ' + op;
        return 0;
    }
    return 1;
}

// The clause is one column name, checked as an SQL identifier after trimming. An empty or blank
// clause is accepted and takes an earlier one back.
int32_t IDatabase::RecordsetSetDistinctClause(int32_t id, const kelString& clause) {
    Recordset* recordset = findRecordset(id);
    if (!recordset) return 0;
    if (recordset->open) {
        showInvalidFunction(kelString(u"RecordsetSetDistinctClause cannot be called after opening the recordset"));
        return 0;
    }
    kelString trimmed = clause;
    trimmed.trim();
    if (!trimmed.isEmpty() && !isSqlIdentifier(trimmed)) {
        lastError = kelString(u"Invalid SQL name: ") + trimmed;
        // As for a refused filter term: the recordset then matches nothing (and stays read-only).
        recordset->filters.emplace_back(kelString(), kelString(u"="), kelString(), 0, 0);
        recordset->readOnly = 1;
        return 0;
    }
    recordset->distinctClause = trimmed;
    // A row of distinct values may stand for several stored rows, so there is no single key to
    // update or delete by. With a clause set, refuseReadOnly therefore stops new rows, value
    // changes, updates and deletes.
    recordset->readOnly = trimmed.isEmpty() ? 0 : 1;
    return 1;
}

int32_t IDatabase::openQuery(Recordset& recordset) {
    // Rows marked deleted stay hidden unless the caller filters on the flag itself.
    std::vector<RecordsetFilter> filters = recordset.filters;
    bool filtersActive = false;
    // Letter case does not matter here: a caller's own term on "ISACTIVE" also switches the
    // automatic one off, and can so bring deleted rows into view.
    for (const RecordsetFilter& filter : filters) {
        if (filter.column.equalsIgnoreCase(u"isActive")) filtersActive = true;
    }
    if (!filtersActive) {
        // The term goes into the local copy, not into recordset.filters. The query is run again
        // after a delete, and would otherwise gather one more such term each time.
        filters.emplace_back(kelString(u"isActive"), kelString(u"<>"), kelString(u"N"), 0, 0);
        filters.back().hidesDeletedRows = 1;
    }
    // pageStart is passed as the first row to read, so callers must set it to 0 before they run
    // the query anew.
    return QueryRecordset(recordset.id, recordset.tableName, filters, recordset.orderColumn, recordset.ascending,
                          recordset.pageStart, pageSize);
}

// Filters and the distinct clause set beforehand are kept, while what belongs to a result is
// reset. A recordset that is already open is refused, not reopened.
int32_t IDatabase::RecordsetOpen(int32_t id, const kelString& table, const kelString& orderColumn, int32_t ascending) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || recordset->open) return 0;
    recordset->tableName = table;
    recordset->selectText = kelString();
    recordset->selectParameters.clear();
    recordset->rowCount = 0;
    recordset->rowCountPending = 0;
    recordset->currentRow = 0;
    recordset->pageStart = 0;
    recordset->columns.clear();
    recordset->pageCache.clear();
    recordset->newRow = 0;
    recordset->orderColumn = orderColumn;
    recordset->ascending = ascending;
    // The open flag is set only after the query succeeded. After a failure the handle is still
    // closed, so filters can be added and the open tried again.
    if (!openQuery(*recordset)) return 0;
    recordset->open = 1;
    recordset->currentRow = 0;
    return 1;
}

int32_t IDatabase::RecordsetOpenForAppend(int32_t id, const kelString& table) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || recordset->open) return 0;
    recordset->tableName = table;
    recordset->rowCount = 0;
    recordset->rowCountPending = 0;
    recordset->currentRow = 0;
    recordset->columns.clear();
    // Neither the open flag nor the columns are set here. Both have to come from this call:
    // RecordsetAddNew needs the flag, and RecordsetSetValue refuses a column that is not in the
    // list.
    return PrepareAppendRecordset(id, table);
}

// Inserts the pending new row, or updates the current cached row, and hands back its key. Callers
// must have dealt with read-only recordsets before.
int32_t IDatabase::writeRow(Recordset& recordset, kelString& key, kelString& nativeId) {
    if (recordset.newRow) {
        // An explicit update of a new row without values is a failure, whereas writePending treats
        // the same state as nothing to do.
        if (recordset.pendingValues.empty()) return 0;
        int64_t unusedValue = 0;
        if (!InsertRow(recordset.id, recordset.tableName, recordset.pendingValues, unusedValue, key, nativeId)) {
            keepFailedWrite(recordset);
            return 0;
        }
        // The pending values are dropped only after the insert succeeded; a failed one returns
        // above with them intact. currentRow is not moved to the inserted row.
        recordset.newRow = 0;
        recordset.pendingValues.clear();
        recordset.writeFailed = 0;
        return 1;
    }
    const int64_t row = recordset.currentRow;
    const int64_t cached = static_cast<int64_t>(recordset.pageCache.size());
    // Changes live in the page cache, so a row outside it cannot be written. With pageStart 50 and
    // 50 rows cached, rows 50 to 99 pass and row 100 does not.
    if (row < 0 || row >= recordset.rowCount || row < recordset.pageStart || row >= recordset.pageStart + cached) {
        return 0;
    }
    RecordsetRow& current = recordset.pageCache[static_cast<size_t>(row - recordset.pageStart)];
    // Success without a write: key and nativeId are left as they came in, which after
    // RecordsetUpdate means empty.
    if (!current.changed) return 1;
    // Only what the caller changed is sent: a value nobody set stays as stored (a NULL reads as an
    // empty text, and another station may have changed the column since the read). Of those, a value
    // the row already holds as the write would store it (a number set in another form than it reads
    // in) is left out too.
    ColumnValueList values;
    for (size_t i = 0; i < recordset.columns.size() && i < current.size(); ++i) {
        if (current.changedByCaller(i)) values.push_back({recordset.columns[i].name, current.value(i)});
    }
    std::vector<uint8_t> held;
    // If the engine cannot tell what the row holds, the list is emptied and the loop below sends
    // all the changed values. This costs a larger write but loses nothing.
    if (!values.empty() && !FindHeldValues(recordset.id, recordset.tableName, current.key, values, held)) held.clear();
    ColumnValueList pairs;
    for (size_t i = 0; i < values.size(); ++i) {
        // With three values and held = {0, 1, 0}, the first and third are sent. An index beyond
        // held counts as not held.
        if (i >= held.size() || held[i] == 0) pairs.push_back(std::move(values[i]));
    }
    key = current.key;
    const int32_t nativeIndex = recordset.columnIndex(kelString(u"NativeID"));
    if (nativeIndex >= 0 && static_cast<size_t>(nativeIndex) < current.size()) {
        nativeId = current.value(static_cast<size_t>(nativeIndex));
    }
    if (!UpdateRow(recordset.id, recordset.tableName, 0, current.key, pairs)) {
        key = kelString();
        keepFailedWrite(recordset);
        return 0;
    }
    current.written();
    recordset.writeFailed = 0;
    return 1;
}

// Must follow the failed call directly, because it copies lastError, which the next failure of any
// recordset on this connection overwrites.
void IDatabase::keepFailedWrite(Recordset& recordset) {
    recordset.writeFailed = 1;
    recordset.writeFailure = lastError;
}

// Answers 1 also when there is nothing to write, so callers can treat 0 as a reason to stay where
// they are.
int32_t IDatabase::writePending(Recordset& recordset) {
    if (recordset.writeFailed) {
        // Tried once and refused: written again only when the caller asks (invariant 4), never on the
        // way to another row, where the engine may have ended the transaction it belonged to.
        lastError = recordset.writeFailure;
        return 0;
    }
    kelString key, nativeId;
    if (recordset.newRow) {
        // A new row without values has nothing to write: leaving new-row mode is all there is to do.
        if (recordset.pendingValues.empty()) {
            recordset.newRow = 0;
            return 1;
        }
        return writeRow(recordset, key, nativeId);
    }
    const int64_t row = recordset.currentRow;
    const int64_t cached = static_cast<int64_t>(recordset.pageCache.size());
    // A row that is not cached carries no change, so this is success here, unlike the same test in
    // writeRow. It also covers a recordset without rows.
    if (row < 0 || row >= recordset.rowCount || row < recordset.pageStart || row >= recordset.pageStart + cached) {
        return 1;
    }
    if (!recordset.pageCache[static_cast<size_t>(row - recordset.pageStart)].changed) return 1;
    return writeRow(recordset, key, nativeId);
}

// Only rowCount decides the answer. With 51 rows found, the count pending and row 70 asked for,
// the engine looks further; if it ends at 60 rows, the answer is false.
bool IDatabase::hasRow(Recordset& recordset, int64_t row) {
    if (row < 0) return false;
    if (row < recordset.rowCount) return true;
    if (!recordset.rowCountPending) return false;
    FindRowsUpTo(recordset.id, row);
    return row < recordset.rowCount;
}

int32_t IDatabase::countAllRows(Recordset& recordset) {
    return recordset.rowCountPending ? CountRows(recordset.id) : 1;
}

// The pointer leads into pageCache and is valid only until the page is replaced or cleared. Null
// means that the row does not exist or could not be fetched.
RecordsetRow* IDatabase::loadRow(Recordset& recordset, int64_t row) {
    if (!hasRow(recordset, row)) return nullptr;
    const int64_t cached = static_cast<int64_t>(recordset.pageCache.size());
    if (row >= recordset.pageStart && row < recordset.pageStart + cached) {
        return &recordset.pageCache[static_cast<size_t>(row - recordset.pageStart)];
    }
    // The requested row becomes the first of the page, or near the end the page holds the last rows.
    recordset.pageStart = row;
    // The end of the page is looked for before the start is moved back. With 51 rows found so far
    // and row 40 wanted, the engine searches up to row 89, so that the unfinished count is not
    // taken for the end of the result.
    if (row + pageSize > recordset.rowCount && recordset.rowCountPending) FindRowsUpTo(recordset.id, row + pageSize - 1);
    // With 130 rows and row 120 wanted, the page starts at 80 and holds rows 80 to 129, the wanted
    // one at index 40. With only 30 rows the start would be -20, which the next line raises to 0.
    if (row + pageSize > recordset.rowCount) recordset.pageStart = recordset.rowCount - pageSize;
    if (recordset.pageStart < 0) recordset.pageStart = 0;
    // This discards unwritten changes of the old page, which is why the moves call writePending
    // before they change currentRow.
    recordset.pageCache.clear();
    recordset.newRow = 0;
    if (!FetchPage(recordset.id, recordset.pageStart, pageSize)) return nullptr;
    const int64_t index = row - recordset.pageStart;
    if (index < 0 || index >= static_cast<int64_t>(recordset.pageCache.size())) return nullptr;
    return &recordset.pageCache[static_cast<size_t>(index)];
}

// Goes back to row 0 and fetches the first page again. It does not run openQuery, so the rows are
// not counted anew here.
int32_t IDatabase::requery(Recordset& recordset) {
    if (!writePending(recordset)) return 0;
    recordset.currentRow = 0;
    recordset.pageStart = 0;
    recordset.columns.clear();
    recordset.pageCache.clear();
    recordset.newRow = 0;
    return FetchPage(recordset.id, 0, pageSize);
}

int32_t IDatabase::RecordsetAddNew(int32_t id) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    if (refuseReadOnly(*recordset)) return 0;
    // A row started before and not yet written is written first rather than dropped.
    if (!writePending(*recordset)) return 0;
    recordset->pendingValues.clear();
    recordset->newRow = 1;
    return 1;
}

int32_t IDatabase::RecordsetSetValue(int32_t id, const kelString& column, const kelString& value) {
    // These two identify the row: writeRow hands the stored NativeID back to the caller, so
    // neither can be set through a recordset.
    if (column.equalsIgnoreCase(u"keluid") || column.equalsIgnoreCase(u"NativeID")) return 0;
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    if (refuseReadOnly(*recordset)) return 0;
    // A value set after a failed write makes the values a new try of the caller's.
    if (recordset->newRow) {
        // Setting a column twice replaces the first value, so the insert gets one entry per
        // column, whatever the letter case of the name.
        for (ColumnValue& pending : recordset->pendingValues) {
            if (pending.column.equalsIgnoreCase(column)) {
                pending.value = value;
                recordset->writeFailed = 0;
                return 1;
            }
        }
        if (recordset->columnIndex(column) < 0) return 0;
        recordset->pendingValues.push_back({column, value});
        recordset->writeFailed = 0;
        return 1;
    }
    RecordsetRow* row = loadRow(*recordset, recordset->currentRow);
    if (!row) return 0;
    const int32_t index = recordset->columnIndex(column);
    if (index < 0 || static_cast<size_t>(index) >= row->size()) return 0;
    row->setValue(static_cast<size_t>(index), value);
    // This marks the row as needing a write; which of its values are sent is decided later in
    // writeRow, through changedByCaller.
    row->changed = 1;
    recordset->writeFailed = 0;
    return 1;
}

int32_t IDatabase::RecordsetGetValue(int32_t id, const kelString& column, kelString& value) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    if (recordset->newRow) {
        for (const ColumnValue& pending : recordset->pendingValues) {
            if (pending.column.equalsIgnoreCase(column)) {
                value = pending.value;
                return 1;
            }
        }
        // In new-row mode only values already set can be read. A column not yet set answers 0 and
        // leaves the caller's variable untouched, as does a failure further down.
        return 0;
    }
    RecordsetRow* row = loadRow(*recordset, recordset->currentRow);
    if (!row) return 0;
    const int32_t index = recordset->columnIndex(column);
    if (index < 0 || static_cast<size_t>(index) >= row->size()) return 0;
    value = row->value(static_cast<size_t>(index));
    return 1;
}

int32_t IDatabase::RecordsetGetDouble(int32_t id, const kelString& column, double& value) {
    kelString text;
    if (!RecordsetGetValue(id, column, text)) return 0;
    value = text.toDouble();
    return 1;
}

int32_t IDatabase::RecordsetGetInt(int32_t id, const kelString& column, int32_t& value) {
    kelString text;
    if (!RecordsetGetValue(id, column, text)) return 0;
    value = text.toLong();
    return 1;
}

int32_t IDatabase::RecordsetUpdate(int32_t id, kelString& key, kelString& nativeId) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    if (refuseReadOnly(*recordset)) return 0;
    // The outputs are emptied first, so that a caller reusing its variables does not take the key
    // of an earlier row for this one.
    key = kelString();
    nativeId = kelString();
    return writeRow(*recordset, key, nativeId);
}

int32_t IDatabase::RecordsetMoveFirst(int32_t id) {
    Recordset* recordset = findRecordset(id);
    // Existence is tested before anything is written, here and in the other moves. A move that is
    // refused for want of a row therefore leaves pending values and new-row mode as they were.
    if (!recordset || !recordset->open || !hasRow(*recordset, 0)) return 0;
    if (!writePending(*recordset)) return 0;
    recordset->newRow = 0;
    recordset->currentRow = 0;
    return 1;
}

int32_t IDatabase::RecordsetMoveNext(int32_t id) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open || !hasRow(*recordset, 0)) return 0;
    // With three rows and currentRow 2, row 3 does not exist: the answer is 0 and the position
    // stays on the last row. Its changes are not written by this call; they wait for
    // RecordsetUpdate or the close.
    if (!hasRow(*recordset, recordset->currentRow + 1)) return 0;
    if (!writePending(*recordset)) return 0;
    recordset->newRow = 0;
    ++recordset->currentRow;
    return 1;
}

// Rows are numbered from 0. Only the position changes; the page is fetched when a value is next
// read or set.
int32_t IDatabase::RecordsetMoveTo(int32_t id, int64_t row) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open || !hasRow(*recordset, row)) return 0;
    if (!writePending(*recordset)) return 0;
    recordset->newRow = 0;
    recordset->currentRow = row;
    return 1;
}

int32_t IDatabase::RecordsetGetRowCount(int32_t id, int64_t& count) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    // While the count is pending this makes the engine count the whole result, which
    // RecordsetGetRowsFound avoids.
    countAllRows(*recordset);
    count = recordset->rowCount;
    return 1;
}

int32_t IDatabase::RecordsetGetRowsFound(int32_t id, int64_t& count, int32_t& complete) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    count = recordset->rowCount;
    complete = recordset->rowCountPending ? 0 : 1;
    return 1;
}

// In new-row mode this is still the row that was current before RecordsetAddNew.
int32_t IDatabase::RecordsetGetPosition(int32_t id, int64_t& position) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    position = recordset->currentRow;
    return 1;
}

int32_t IDatabase::RecordsetSetSortOrder(int32_t id, const kelString& column, int32_t ascending, int32_t) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    // Written before the order changes, because currentRow is a position in the old order. If the
    // write is refused, the old order stays in force.
    if (!writePending(*recordset)) return 0;
    recordset->orderColumn = column;
    recordset->ascending = ascending;
    return requery(*recordset);
}

int32_t IDatabase::RecordsetLocate(int32_t, const kelString&, const kelString&) { return 0; }

int32_t IDatabase::RecordsetDeleteCurrent(int32_t id) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    if (refuseReadOnly(*recordset)) return 0;
    if (!writePending(*recordset)) return 0;
    RecordsetRow* row = loadRow(*recordset, recordset->currentRow);
    if (!row) return 0;
    // A copy, because row points into the page cache, which is cleared below.
    const kelString key = row->key;
    if (!DeleteRow(0, recordset->tableName, 0, 0, key)) return 0;
    // Counted again, so that the row count follows the rows that are gone.
    recordset->currentRow = 0;
    // openQuery reads from pageStart, so it has to be 0 by then, or the new page would not begin
    // at the first row.
    recordset->pageStart = 0;
    recordset->columns.clear();
    recordset->pageCache.clear();
    recordset->newRow = 0;
    openQuery(*recordset);
    return 1;
}

int32_t IDatabase::RecordsetDeleteAll(int32_t id) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    if (refuseReadOnly(*recordset)) return 0;
    if (!writePending(*recordset)) return 0;
    // The count must be complete first, since rowCount is the number of rows to delete. With 51 of
    // 400 rows found, the other 349 would otherwise remain.
    if (!countAllRows(*recordset) || !DeletePage(id, 0, recordset->rowCount)) return 0;
    recordset->newRow = 0;
    recordset->currentRow = 0;
    recordset->pageStart = 0;
    if (recordset->isNewRecordset()) {
        requery(*recordset);
        return 1;
    }
    recordset->columns.clear();
    recordset->pageCache.clear();
    openQuery(*recordset);
    return 1;
}

int32_t IDatabase::RecordsetClose(int32_t id) {
    for (auto it = recordsets.begin(); it != recordsets.end(); ++it) {
        if ((*it)->id != id) continue;
        // Values that cannot be written go with the recordset: none is kept for a write later, when the
        // operation that set them has failed and its transaction may be gone (the next write would then
        // be stored on its own).
        const int32_t written = (*it)->open ? writePending(**it) : 1;
        // The engine is told while the descriptor still exists, and also when the write failed;
        // the erase then destroys it.
        recordsetClosing(**it);
        recordsets.erase(it);
        return written;
    }
    return 0;
}

// The same vector is reused for each row, so take must copy what it wants to keep. A firstRow
// beyond the end calls take not at all and still answers 1.
int32_t IDatabase::RecordsetReadRows(int32_t id, int64_t firstRow, const std::vector<kelString>& columns,
                                     const std::function<int32_t(const std::vector<kelString>&)>& take) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    std::vector<kelString> values(columns.size());
    for (int64_t row = firstRow; hasRow(*recordset, row); ++row) {
        // The move writes pending values first, so a write that is refused ends the reading with
        // 0.
        if (!RecordsetMoveTo(id, row)) return 0;
        for (size_t c = 0; c < columns.size(); ++c)
            if (!RecordsetGetValue(id, columns[c], values[c])) values[c] = kelString();
        if (!take(values)) break;
    }
    return 1;
}

// The recordset stays open on the same row, and the row started by RecordsetAddNew is forgotten.
int32_t IDatabase::RecordsetCancelUpdate(int32_t id) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    recordset->pendingValues.clear();
    recordset->newRow = 0;
    recordset->writeFailed = 0;
    recordset->writeFailure = kelString();
    // Changed rows are read again from the database on the next access.
    for (const RecordsetRow& row : recordset->pageCache) {
        if (row.changed) {
            // The whole page goes, not just the changed row. The loop must end at once, as
            // clearing the vector invalidates the iterators it runs on.
            recordset->pageCache.clear();
            break;
        }
    }
    return 1;
}
