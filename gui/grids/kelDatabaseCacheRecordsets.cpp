// The recordsets of the local cache database: a SELECT run once into a row file of key records, and a
// window of at most 30 rows whose values are loaded by key when they are read or written.
#include "gui/grids/kelDatabaseCache.h"

#include <sqlite3.h>

#include <algorithm>

#include "compat/win32/Files.h"
#include "db/SqlNames.h"

namespace {

// One counter for every cache instance of the process; only the user-interface thread makes
// recordsets.
int32_t lastHandle = 0;

// Puts the quotes around the name and does nothing about a quote inside it, so a name that did not
// come from the table itself has to pass isSqlIdentifier first.
kelString quotedName(const kelString& name) { return kelString(u"\"") + name + u'"'; }

} // namespace

// The entry is owned through a unique_ptr, so the pointer given back stays valid while the list
// grows and ends only when RecordsetClose erases the entry.
CacheRecordset* kelDatabaseCache::findRecordset(int32_t handle) {
    for (auto& recordset : recordsets) {
        if (recordset->handle == handle) return recordset.get();
    }
    return nullptr;
}

const CacheRecordset* kelDatabaseCache::FindRecordset(int32_t handle) const {
    for (const auto& recordset : recordsets) {
        if (recordset->handle == handle) return recordset.get();
    }
    return nullptr;
}

// Null stands for an unknown handle as well as for one that is created but not open; the callers
// here answer both with a plain 0.
CacheRecordset* kelDatabaseCache::findOpenRecordset(int32_t handle) {
    CacheRecordset* recordset = findRecordset(handle);
    return recordset && recordset->isOpen() ? recordset : nullptr;
}

int32_t kelDatabaseCache::RecordsetNew(int32_t& handle) {
    // Without a folder for row files no recordset could ever be opened, so this stops before a
    // handle is used up, and the caller's variable stays as it was.
    if (getTempFolder().isEmpty()) return 0;
    auto recordset = std::make_unique<CacheRecordset>();
    recordset->handle = ++lastHandle;
    handle = recordset->handle;
    recordsets.push_back(std::move(recordset));
    return 1;
}

int32_t kelDatabaseCache::RecordsetAddFilterColumn(int32_t handle, const kelString& column, const kelString& op,
                                                   const kelString& value, int32_t matchKind, int32_t rawValue) {
    CacheRecordset* recordset = findRecordset(handle);
    // The condition is built into the query when the recordset opens, so a term added later would
    // not touch the rows already listed; it is refused instead.
    if (!recordset || recordset->isOpen()) return 0;
    if (!isSqlIdentifier(column) || !RecordsetFilter::isKnownOperator(op)) {
        return fail(kelString(u"Invalid filter term: ") + column + u' ' + op);
    }
    recordset->filters.emplace_back(column, op, value, matchKind, rawValue);
    return 1;
}

// Also serves an open that failed halfway: the path may be set while there is no file object yet,
// and the file on disk is still deleted. The file is closed before the delete, since Windows does
// not normally remove a file that is held open.
void kelDatabaseCache::closeRowFile(CacheRecordset& recordset) {
    if (recordset.rowFile) {
        recordset.rowFile->close();
        recordset.rowFile.reset();
    }
    if (!recordset.rowFilePath.isEmpty()) kelFile::deleteFile(recordset.rowFilePath);
    recordset.rowFilePath = kelString();
}

int32_t kelDatabaseCache::RecordsetOpen(int32_t handle, const kelString& table, const kelString& orderBy,
                                        int32_t ascending) {
    CacheRecordset* recordset = findRecordset(handle);
    if (!recordset || recordset->isOpen() || !openFlag) return 0;
    WCHAR name[MAX_PATH + 1] = {};
    // With 0 as the number, GetTempFileNameW picks an unused name and creates the empty file
    // itself. The path is therefore stored at once, so that closeRowFile can delete the file even
    // when create fails.
    if (GetTempFileNameW(getTempFolder().getBuffer(), u"kelrs", 0, name) == 0) return 0;
    recordset->rowFilePath = kelString(name);
    auto file = std::make_unique<kelFile>();
    if (!file->create(recordset->rowFilePath, 0)) {
        closeRowFile(*recordset);
        return 0;
    }
    // The row file has to be in place before the query runs: filling the recordset goes through
    // writeRecord, which refuses a recordset that is not open.
    recordset->rowFile = std::move(file);
    recordset->table = table;
    recordset->orderColumn = orderBy;
    recordset->ascending = ascending;
    recordset->selectText = kelString();
    recordset->selectParameters.clear();
    recordset->forgetRows();
    if (!RecordsetQuery(*recordset)) {
        closeRowFile(*recordset);
        return 0;
    }
    return 1;
}

// Builds the SELECT from the table's present columns, the filters and the order, then fills the
// row file. For columns keluid and name ordered by name ascending the text is SELECT
// "keluid","name" FROM "t" ORDER BY "name" ASC. The caller has to forget the old rows first,
// because the fill appends.
int32_t kelDatabaseCache::RecordsetQuery(CacheRecordset& recordset) {
    if (!isSqlIdentifier(recordset.table)) return fail(kelString(u"Invalid table name: ") + recordset.table);
    const std::vector<RecordsetColumn> tableColumns = GetTableColumns(recordset.table);
    if (tableColumns.empty()) return fail(kelString(u"no such table: ") + recordset.table);
    SqlStatement select(kelString(u"SELECT "));
    for (size_t i = 0; i < tableColumns.size(); ++i) {
        if (i > 0) select.append(u",");
        select.append(quotedName(tableColumns[i].name));
    }
    select.append(u" FROM ").append(quotedName(recordset.table));
    if (!recordset.filters.empty()) {
        select.append(u" WHERE ");
        // The clause is appended to the same statement, so the bound values are collected in the
        // order of their markers.
        if (!BuildFilterClause(recordset.table, recordset.filters, select)) {
            return fail(kelString(u"Invalid filter term on ") + recordset.table);
        }
    }
    if (!recordset.orderColumn.isEmpty()) {
        if (!isSqlIdentifier(recordset.orderColumn)) {
            return fail(kelString(u"Invalid order column: ") + recordset.orderColumn);
        }
        select.append(u" ORDER BY ").append(quotedName(recordset.orderColumn));
        select.append(recordset.ascending ? u" ASC" : u" DESC");
    }
    // Text and values are kept together, so RecordsetRequery can run the same query again without
    // building it; they are stored only once every name has passed its check.
    recordset.selectText = select.text;
    recordset.selectParameters = select.parameters;
    return RecordsetFill(recordset);
}

// Steps through the whole result and keeps only the key of each row; the other values are fetched
// later by LoadWindowRow. As every append moves the position, it ends on the last row: after three
// rows it is 2. On a failure the records appended so far remain, and the caller has to deal with
// them.
int32_t kelDatabaseCache::RecordsetFill(CacheRecordset& recordset) {
    SqlStatement select(recordset.selectText);
    select.parameters = recordset.selectParameters;
    CacheStatement statement;
    if (!Prepare(statement, select)) return 0;
    recordset.columns = statement.columns;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (!RecordsetAppendRowRecord(recordset, -1, statement.getTextByName(kelString(u"keluid")))) return 0;
    }
    if (result != SQLITE_DONE) return failFromConnection(recordset.selectText);
    return 1;
}

// Reads the result again into the same row file with the kept query. Changed rows are not written
// here, so edits still waiting in the window are dropped with it.
int32_t kelDatabaseCache::RecordsetRequery(CacheRecordset& recordset) {
    if (!recordset.isOpen()) return 0;
    recordset.forgetRows();
    return RecordsetFill(recordset);
}

int32_t kelDatabaseCache::readRecord(CacheRecordset& recordset, int64_t row, CacheRowRecord& out) {
    // The file can hold old records beyond rowCount after rows were deleted, as it is not
    // shortened. This check keeps them from being read as rows.
    if (!recordset.isOpen() || row < 0 || row >= recordset.rowCount) return 0;
    CacheRowRecord::Bytes bytes{};
    if (!recordset.rowFile->seek(row * CacheRowRecord::size)) return 0;
    if (!recordset.rowFile->read(bytes.data(), CacheRowRecord::size)) return 0;
    out = CacheRowRecord::decode(bytes);
    return 1;
}

int32_t kelDatabaseCache::writeRecord(CacheRecordset& recordset, int64_t row, const CacheRowRecord& record) {
    // There is no upper limit here, unlike in readRecord: an append writes at row == rowCount, one
    // record past the last valid one.
    if (!recordset.isOpen() || row < 0) return 0;
    const CacheRowRecord::Bytes bytes = record.encode();
    if (!recordset.rowFile->seek(row * CacheRowRecord::size)) return 0;
    return recordset.rowFile->write(bytes.data(), CacheRowRecord::size);
}

int32_t kelDatabaseCache::RecordsetAppendRowRecord(CacheRecordset& recordset, int64_t nativeId,
                                                   const kelString& key) {
    kelString trimmed = key;
    trimmed.trim();
    CacheRowRecord record;
    // A blank key means the row is not in the table yet. The mark makes CommitRow insert the row
    // instead of updating it.
    record.newRow = trimmed.isEmpty() ? 1 : 0;
    record.nativeId = nativeId;
    record.key = key;
    if (!writeRecord(recordset, recordset.rowCount, record)) return 0;
    // The count goes up only after the record is written, so a failed write adds no row, and the
    // position stays where it was.
    recordset.rowCount += 1;
    recordset.position = recordset.rowCount - 1;
    return 1;
}

// Loads one row for the window: the key and the dirty mark come from the row file, the values from
// the table by key. The values are requested in the order of the recordset's columns, so
// columnIndex fits both lists.
int32_t kelDatabaseCache::LoadWindowRow(CacheRecordset& recordset, int64_t row, RecordsetRow& out) {
    CacheRowRecord record;
    if (!readRecord(recordset, row, record)) return 0;
    out = RecordsetRow();
    out.key = record.key;
    out.changed = record.dirty;
    kelString trimmed = record.key;
    trimmed.trim();
    // A row with no key has nothing to load, so it gets one empty value per column; with none,
    // RecordsetSetValue would refuse each index.
    if (trimmed.isEmpty()) {
        out.assign(std::vector<kelString>(recordset.columns.size()));
        return 1;
    }
    ColumnValueList pairs;
    for (const RecordsetColumn& column : recordset.columns) pairs.push_back({column.name, kelString()});
    if (!LoadRowValues(recordset.table, record.key, pairs)) return 0;
    std::vector<kelString> values;
    for (const ColumnValue& pair : pairs) values.push_back(pair.value);
    out.assign(std::move(values));
    return 1;
}

// Goes on after a row that cannot be written, so one bad row does not hold back the others; the
// result is 0 if at least one failed. CommitRow leaves the window's size and start alone, which
// keeps the index arithmetic valid during the loop.
int32_t kelDatabaseCache::flushWindow(CacheRecordset& recordset) {
    int32_t result = 1;
    for (size_t i = 0; i < recordset.window.size(); ++i) {
        if (!recordset.window[i].changed) continue;
        kelString key;
        if (!CommitRow(recordset, recordset.windowFirst + static_cast<int64_t>(i), key)) result = 0;
    }
    return result;
}

// Brings a row into the window. A neighbour of the window extends it by one row; a row further
// away empties it and starts again there. A result of 1 means only that the index is valid, since
// a failed load also gives 1, so the caller has to look the row up afterwards, as
// FindCurrentInWindow does.
int32_t kelDatabaseCache::EnsureRowLoaded(CacheRecordset& recordset, int64_t row) {
    if (row < 0 || row >= recordset.rowCount) return 0;
    if (recordset.windowRow(row)) return 1;
    const int64_t first = recordset.windowFirst;
    const int64_t last = first + static_cast<int64_t>(recordset.window.size()) - 1;
    RecordsetRow loaded;
    const bool extendsFront = !recordset.window.empty() && row == first - 1;
    const bool extendsBack = !recordset.window.empty() && row == last + 1;
    if (!extendsFront && !extendsBack) {
        // A changed row is written before the window lets it go.
        flushWindow(recordset);
        recordset.window.clear();
        recordset.windowFirst = row;
        if (LoadWindowRow(recordset, row, loaded)) recordset.window.push_back(loaded);
        return 1;
    }
    if (!LoadWindowRow(recordset, row, loaded)) return 1;
    if (extendsFront) {
        recordset.window.insert(recordset.window.begin(), loaded);
        // The start is moved before the commit below, because CommitRow finds its row through
        // windowFirst. With rows 10 to 39 loaded, asking for row 9 makes 31 rows; row 39 is
        // written if changed and dropped, leaving 9 to 38.
        recordset.windowFirst = row;
        if (recordset.window.size() > CacheRecordset::windowSize) {
            kelString key;
            if (recordset.window.back().changed) CommitRow(recordset, last, key);
            recordset.window.pop_back();
        }
    } else {
        recordset.window.push_back(loaded);
        if (recordset.window.size() > CacheRecordset::windowSize) {
            kelString key;
            // Here the start must still be the old one while the front row is written. With rows 0
            // to 29 loaded, asking for row 30 writes row 0 if changed, erases it and only then
            // moves the start to 1, leaving 1 to 30.
            if (recordset.window.front().changed) CommitRow(recordset, first, key);
            recordset.window.erase(recordset.window.begin());
            recordset.windowFirst += 1;
        }
    }
    return 1;
}

// The pointer refers into the window and is good only until the window next moves or is emptied,
// so it must not be kept across another load.
RecordsetRow* kelDatabaseCache::FindCurrentInWindow(CacheRecordset& recordset) {
    if (!EnsureRowLoaded(recordset, recordset.position)) return nullptr;
    return recordset.windowRow(recordset.position);
}

int32_t kelDatabaseCache::RecordsetSetSortOrder(int32_t handle, const kelString& column, int32_t ascending,
                                                int32_t) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset || recordset->columnIndex(column) < 0) return 0;
    // Edits have to reach the table first: the new query sorts by the stored values, and a new row
    // is found by it only once it has been inserted.
    flushWindow(*recordset);
    recordset->orderColumn = column;
    recordset->ascending = ascending;
    recordset->forgetRows();
    return RecordsetQuery(*recordset);
}

int32_t kelDatabaseCache::RecordsetGetRowCount(int32_t handle, int64_t& count) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    count = recordset->rowCount;
    return 1;
}

int32_t kelDatabaseCache::RecordsetGetPosition(int32_t handle, int64_t& position) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    position = recordset->position;
    return 1;
}

int32_t kelDatabaseCache::RecordsetMoveTo(int32_t handle, int64_t row) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset || row < 0 || row >= recordset->rowCount) return 0;
    // Only the number changes. The row is loaded when a value is next read or written, so passing
    // over rows costs no query.
    recordset->position = row;
    return 1;
}

// Adds a record with a blank key and makes it the current row. The table is not touched until
// CommitRow inserts the row.
int32_t kelDatabaseCache::RecordsetAddNew(int32_t handle) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    return RecordsetAppendRowRecord(*recordset, -1, kelString());
}

int32_t kelDatabaseCache::RecordsetSetValue(int32_t handle, const kelString& column, const kelString& value) {
    // The key ties the record in the row file to its table row, so it cannot be edited like other
    // columns.
    if (column.equalsIgnoreCase(u"keluid")) return 0;
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    RecordsetRow* row = FindCurrentInWindow(*recordset);
    const int32_t index = recordset->columnIndex(column);
    if (!row || index < 0 || static_cast<size_t>(index) >= row->size()) return 0;
    row->setValue(static_cast<size_t>(index), value);
    CacheRowRecord record;
    if (!readRecord(*recordset, recordset->position, record)) return 0;
    // Two marks are kept: changed in the window tells the flush which rows to try, dirty in the
    // record tells CommitRow that there is something to write. With changed alone, CommitRow would
    // clear it and write nothing. Once the record is dirty, further edits of the row need no file
    // write.
    row->changed = 1;
    if (record.dirty) return 1;
    record.dirty = 1;
    return writeRecord(*recordset, recordset->position, record);
}

int32_t kelDatabaseCache::RecordsetGetValue(int32_t handle, const kelString& column, kelString& value) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    RecordsetRow* row = FindCurrentInWindow(*recordset);
    const int32_t index = recordset->columnIndex(column);
    if (!row || index < 0 || static_cast<size_t>(index) >= row->size()) return 0;
    // Loaded values arrive trimmed; a value set since is given back as it was set, so typing a blank
    // into a cell keeps it.
    value = row->value(static_cast<size_t>(index));
    return 1;
}

// Writes one row to the table, then clears its marks. The row has to be in the window, as the
// edited values exist nowhere else. A row that is not dirty succeeds with an empty key.
int32_t kelDatabaseCache::CommitRow(CacheRecordset& recordset, int64_t row, kelString& key) {
    key = kelString();
    CacheRowRecord record;
    if (!readRecord(recordset, row, record)) return 0;
    RecordsetRow* loaded = recordset.windowRow(row);
    if (!record.dirty) {
        if (loaded) loaded->changed = 0;
        return 1;
    }
    if (!loaded) return 0;
    ColumnValueList pairs;
    for (size_t i = 0; i < recordset.columns.size() && i < loaded->size(); ++i) {
        pairs.push_back({recordset.columns[i].name, loaded->value(i)});
    }
    if (pairs.empty()) return 0;
    if (record.newRow) {
        int64_t nativeId = -1;
        kelString newKey;
        if (!InsertRow(recordset.handle, recordset.table, pairs, nativeId, newKey)) return 0;
        // The new key goes into the record so that the row can be loaded again after it has left
        // the window, and so that its next change becomes an update.
        record.key = newKey;
        record.nativeId = -1;
        record.dirty = 0;
        record.newRow = 0;
        if (!writeRecord(recordset, row, record)) return 0;
        loaded->key = newKey;
        loaded->changed = 0;
        key = newKey;
        return 1;
    }
    key = record.key;
    if (!UpdateRow(recordset.handle, recordset.table, record.key, pairs)) {
        key = kelString();
        return 0;
    }
    record.dirty = 0;
    record.newRow = 0;
    if (!writeRecord(recordset, row, record)) return 0;
    loaded->changed = 0;
    return 1;
}

int32_t kelDatabaseCache::RecordsetUpdate(int32_t handle, kelString& key) {
    key = kelString();
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    CacheRowRecord record;
    if (!readRecord(*recordset, recordset->position, record)) return 0;
    // Checked before the row is loaded, so an update of an unchanged row costs one record read and
    // no query.
    if (!record.dirty) return 1;
    if (!FindCurrentInWindow(*recordset)) return 0;
    return CommitRow(*recordset, recordset->position, key);
}

// Deletes the current row from the table and closes the gap in the row file. Its own unsaved edits
// are not written, since the row goes anyway. The position keeps its number and so names the row
// that followed.
int32_t kelDatabaseCache::RecordsetDeleteCurrent(int32_t handle) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    const int64_t position = recordset->position;
    CacheRowRecord deleted;
    if (!readRecord(*recordset, position, deleted)) return 0;
    // The other changed rows of the window are written before the window is emptied.
    for (size_t i = 0; i < recordset->window.size(); ++i) {
        const int64_t row = recordset->windowFirst + static_cast<int64_t>(i);
        kelString ignored;
        if (row != position && recordset->window[i].changed) CommitRow(*recordset, row, ignored);
    }
    SqlStatement remove(kelString(u"DELETE FROM ") + quotedName(recordset->table) + u" WHERE keluid=");
    remove.appendText(deleted.key);
    if (!Execute(remove)) return 0;
    // Every later row gets a new index, so the window could no longer be matched to the records.
    recordset->window.clear();
    recordset->windowFirst = 0;
    // Each later record moves down by one. Deleting row 2 of 5 copies record 3 to 2 and 4 to 3;
    // the old record 4 stays in the file, outside the new count of 4.
    for (int64_t row = position + 1; row < recordset->rowCount; ++row) {
        CacheRowRecord moved;
        if (!readRecord(*recordset, row, moved) || !writeRecord(*recordset, row - 1, moved)) {
            // At this point the records are partly moved, with one of them possibly there twice,
            // so the list is rebuilt from the table.
            RecordsetRequery(*recordset);
            return 0;
        }
    }
    recordset->rowCount -= 1;
    return 1;
}

int32_t kelDatabaseCache::RecordsetKeepRows(int32_t handle, const std::vector<int64_t>& kept) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i] < 0 || kept[i] >= recordset->rowCount || (i > 0 && kept[i] <= kept[i - 1]))
            return fail(u"The rows to keep are not rows of the recordset in ascending order");
    const int64_t rows = recordset->rowCount;
    // The leading rows that stay keep their records where they are.
    int64_t first = 0;
    while (first < static_cast<int64_t>(kept.size()) && kept[static_cast<size_t>(first)] == first) ++first;
    // Nothing goes when the unbroken run from row 0 covers all rows; the position and the window
    // are then left alone. Of 6 rows with 0, 1, 3 and 5 kept, first is 2.
    if (first == rows) return 1;
    // A changed row is written before the window is emptied (one that goes as well: it is deleted next).
    flushWindow(*recordset);
    recordset->window.clear();
    recordset->windowFirst = 0;
    // Opened after the flush on purpose: undoing the deletes then does not undo the edits just
    // written, which the emptied window no longer holds.
    if (!Execute(kelString(u"SAVEPOINT keeprows"))) return 0;
    // The records from the first row that goes are read a chunk at a time; those that stay are written
    // back packed behind the ones before them, which were all read already.
    constexpr int64_t chunkRecords = 256;
    constexpr size_t recordBytes = CacheRowRecord::size;
    std::vector<unsigned char> chunk(static_cast<size_t>(chunkRecords) * recordBytes);
    std::vector<unsigned char> packed;
    packed.reserve(chunk.size());
    int64_t packedFirst = first;
    // The kept indexes before first equal their positions, so the same number serves as the first
    // record to move and as the next entry of the list.
    size_t next = static_cast<size_t>(first);
    // Writes the kept records of one chunk and empties the buffer. The target never runs past the
    // chunk just read, because no more records are written than were read.
    auto writePacked = [&] {
        if (packed.empty()) return true;
        if (!recordset->rowFile->seek(packedFirst * recordBytes) ||
            !recordset->rowFile->write(packed.data(), static_cast<uint32_t>(packed.size())))
            return false;
        packedFirst += static_cast<int64_t>(packed.size() / recordBytes);
        packed.clear();
        return true;
    };
    const kelString remove = kelString(u"DELETE FROM ") + quotedName(recordset->table) + u" WHERE keluid=";
    bool sound = true;
    for (int64_t start = first; sound && start < rows; start += chunkRecords) {
        const int64_t count = std::min(chunkRecords, rows - start);
        if (!recordset->rowFile->seek(start * recordBytes) ||
            !recordset->rowFile->read(chunk.data(), static_cast<uint32_t>(count * recordBytes))) {
            sound = false;
            break;
        }
        for (int64_t i = 0; sound && i < count; ++i) {
            const unsigned char* bytes = chunk.data() + static_cast<size_t>(i) * recordBytes;
            // As both sequences ascend, one comparison per record is enough. With 0, 1, 3 and 5
            // kept of 6, records 2 and 4 are deleted, while 3 and 5 are packed and land at 2 and
            // 3.
            if (next < kept.size() && kept[next] == start + i) {
                ++next;
                packed.insert(packed.end(), bytes, bytes + recordBytes);
                continue;
            }
            CacheRowRecord::Bytes record{};
            std::copy(bytes, bytes + recordBytes, record.begin());
            SqlStatement deletion(remove);
            deletion.appendText(CacheRowRecord::decode(record).key);
            sound = Execute(deletion) == 1;
        }
        // After a failed delete the chunk is not written back; the rebuild below replaces the
        // records in either case.
        sound = sound && writePacked();
    }
    if (!sound) {
        // Copied first because the statements and the query that follow may store an error of
        // their own over the cause.
        const kelString error = lastError;
        Execute(kelString(u"ROLLBACK TO keeprows"));
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released
        // as well.
        Execute(kelString(u"RELEASE keeprows"));
        RecordsetRequery(*recordset);
        return fail(error.isEmpty() ? kelString(u"The row file could not be written") : error);
    }
    Execute(kelString(u"RELEASE keeprows"));
    recordset->rowCount = static_cast<int64_t>(kept.size());
    recordset->position = recordset->rowCount > 0 ? 0 : -1;
    return 1;
}

// Deletes by key only the rows this recordset lists, so table rows outside its filters stay.
// Unsaved edits are dropped with the window. The recordset remains open, and the next added row
// becomes record 0.
int32_t kelDatabaseCache::RecordsetDeleteAll(int32_t handle) {
    CacheRecordset* recordset = findOpenRecordset(handle);
    if (!recordset) return 0;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        CacheRowRecord record;
        if (!recordset->rowFile->seek(row * CacheRowRecord::size)) continue;
        if (!readRecord(*recordset, row, record)) return 0;
        SqlStatement remove(kelString(u"DELETE FROM ") + quotedName(recordset->table) + u" WHERE keluid=");
        remove.appendText(record.key);
        if (!Execute(remove)) return 0;
    }
    recordset->rowCount = 0;
    recordset->position = -1;
    recordset->window.clear();
    recordset->windowFirst = 0;
    return 1;
}

int32_t kelDatabaseCache::RecordsetClose(int32_t handle) {
    for (auto it = recordsets.begin(); it != recordsets.end(); ++it) {
        if ((*it)->handle != handle) continue;
        // The rows' changes stay in the table for the next recordset on it.
        if ((*it)->isOpen()) flushWindow(**it);
        closeRowFile(**it);
        recordsets.erase(it);
        return 1;
    }
    return 0;
}
