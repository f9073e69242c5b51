// The recordset queries of kelDatabase: the open (IDatabase::QueryRecordset), the rows found later
// (FindRowsUpTo, CountRows) and the page fetch (IDatabase::FetchPage).
//
// A plain recordset on a table whose NativeID is its integer key is read by key. The open reads the
// rows of its first page and one more, in the recordset's order, with one statement: what a screen
// shows first costs what the engine's own first-page query costs, however long the table. When more
// rows may follow, the count stays pending (Recordset::rowCountPending): it is counted when asked for,
// and the keys of the other rows (their NativeIDs, in order) are read once a row beyond the first page
// is wanted; a page is then the rows of its 50 keys, read by one statement that the recordset keeps
// prepared and put back in key order. Any page costs the same, wherever it lies. Keys read after the
// open are those of rows that were there at the open, so that a walk over the rows that writes rows
// of the same table ends with the rows it began with. Distinct recordsets and other tables are counted
// and read with LIMIT and OFFSET. Both ways give the same rows in the same order and the same count.
//
// A recordset opened under a hold of locking reads (IDatabase::HoldLockingReads) ends each of its
// selects with the engine's locking clause: its first page, its keys, its count and its later pages.
//
// When no index answers a recordset's conditions, its rows are found by reading the table through
// and sorting what matched, not along the index of its order (which reads the table row by row); the
// first page alone is looked for along that index for a moment first, since rows that match often
// are found there at once. A part of a text that many rows hold (a common word in a "contains") is
// looked for the same way before its substring index's candidates are read; when that is not enough,
// they are counted, up to as many as the walk would cost, and read when there are fewer.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "db/ReadOnlyCursor.h"
#include "db/RecordsetRow.h"
#include "db/SqlColumns.h"
#include "db/SqliteBind.h"
#include "db/kelDatabase.h"

using namespace sqlcolumns;

namespace {

// Pages by key need NativeID to be the table's own integer key: unique, never NULL, indexed.
bool hasIntegerKey(const std::vector<RecordsetColumn>& columns, int32_t connectionType) {
    for (const RecordsetColumn& column : columns) {
        if (!column.name.equalsIgnoreCase(u"NativeID")) continue;
        if (connectionType == connectionTypeSqlite) return column.primaryKey && column.typeName.equalsIgnoreCase(u"INTEGER");
        return reachedThroughOdbc(connectionType) && column.numeric == 1;
    }
    return false;
}

// Whether the terms hold a condition of their own (beyond the deleted-row flag) that no index of the
// table answers, as far as its catalogue entries tell (SQLite's).
bool unindexedTerms(const std::vector<RecordsetFilter>& filters, const std::vector<RecordsetColumn>& columns) {
    bool conditions = false;
    for (const RecordsetFilter& filter : filters) {
        if (filter.hidesDeletedRows || filter.column.equalsIgnoreCase(u"isActive")) continue;
        conditions = true;
        const bool equals = filter.op.compareTo(u"=") == 0;
        if (equals && filter.column.equalsIgnoreCase(u"NativeID")) return false;
        for (const RecordsetColumn& column : columns) {
            if (!column.name.equalsIgnoreCase(filter.column)) continue;
            if (equals && (column.plainIndex || column.foldedIndex)) return false;
            if (filter.isPattern() && filter.op.equalsIgnoreCase(u"startsWith") && column.foldedIndex) return false;
            // A date's range or start, compared as stored or COLLATE NOCASE (kelDatabase::appendFoldedTerm).
            if ((filter.isOrderComparison() || filter.isPrefixPattern()) && !filter.rawValue &&
                filter.hasCaseFreeValue() && (column.plainIndex || column.foldedIndex))
                return false;
            if (filter.isPattern() && !column.substringIndex.isEmpty() && filter.value.length() >= 3) return false;
        }
    }
    return conditions;
}

// Whether each term that a substring index answers is on the column that the recordset is ordered
// by and that a plain index begins with: a walk along that index tests the term on its entries,
// without reading the rows it passes (the picker's "contains" on the name it lists by). Where it
// reads them (a Sku found among the rows in the order they were written), its candidates serve.
bool walkReadsTerms(const std::vector<RecordsetFilter>& filters, const std::vector<RecordsetColumn>& columns,
                    const kelString& orderColumn) {
    for (const RecordsetFilter& filter : filters) {
        for (const RecordsetColumn& column : columns) {
            if (!column.name.equalsIgnoreCase(filter.column) || column.substringIndex.isEmpty() || !filter.isPattern())
                continue;
            if (!column.name.equalsIgnoreCase(orderColumn) || !column.plainIndex) return false;
        }
    }
    return true;
}

// The order part with every term kept from being answered by an index ("+column"), so that the
// engine reads the table and sorts.
kelString sortedOrder(const kelString& order) {
    kelString text = order;
    text.replaceAll(kelString(u" ORDER BY "), kelString(u" ORDER BY +"));
    text.replaceAll(kelString(u", "), kelString(u", +"));
    return text;
}

// How long the first page is looked for along the order's index before the table is read through
// instead: about what reading the table through takes (a tenth of a microsecond a row), so that the
// search costs at most twice that, and at least two milliseconds. The engine asks every 1000 steps.
std::chrono::microseconds firstPageSearchTime(int64_t rows) {
    return std::chrono::microseconds(std::max<int64_t>(2000, rows / 10));
}

// How far the first page of a part of a text is looked for along the order's index before its
// substring index's candidates are counted, in the engine's calls of the progress handler (one each
// 1000 steps of its program; a walk takes some five steps an index entry, more where it reads the
// rows): about a thousand entries, so that a part that one row in twenty holds from the start of the
// order has its page there, whatever the machine's speed, and a rare part loses little there.
constexpr int64_t firstWalkCalls = 5;

// How many of a term's candidates make it one that many rows meet, in a table of that many rows:
// reading a candidate costs about twenty steps of a walk along the order's index, and a walk finds a
// page of the rows that one step in k meets in about k pages of steps; the two costs meet near the
// square root of a page's worth of rows times the table's. Counting a candidate costs about a step.
int64_t candidateCountLimit(int64_t rows, int32_t pageSize) {
    const int64_t page = std::max<int64_t>(1, pageSize);
    return std::max<int64_t>(4 * page, static_cast<int64_t>(std::sqrt(static_cast<double>(page) * rows)) / 2);
}

// A time, or a count of the engine's calls of the progress handler, after which a read stops.
struct SearchBudget {
    std::chrono::steady_clock::time_point end = std::chrono::steady_clock::time_point::max();
    int64_t calls = -1;  // -1: no count
    bool spent = false;
};

int stopWhenSpent(void* data) {
    SearchBudget& budget = *static_cast<SearchBudget*>(data);
    if ((budget.calls >= 0 && --budget.calls < 0) || std::chrono::steady_clock::now() >= budget.end) budget.spent = true;
    return budget.spent ? 1 : 0;
}

}  // namespace

int32_t kelDatabase::QueryRecordset(int32_t id, const kelString& table, const std::vector<RecordsetFilter>& filters,
                                    const kelString& orderColumn, int32_t ascending, int64_t firstRow,
                                    int32_t pageSize) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !admitStatement() || !checkName(table)) return 0;
    std::vector<RecordsetColumn> held;
    const std::vector<RecordsetColumn>& columns = tableColumns(table, held);
    if (columns.empty()) {
        noColumnsText(table, lastError);
        return 0;
    }
    const bool distinct = !recordset->distinctClause.isEmpty();
    kelString select(u"SELECT ");
    int32_t hasNativeId = 0;
    if (distinct) {
        select.append(kelString(u"DISTINCT ") + recordset->distinctClause);
    }
    for (const RecordsetColumn& column : columns) {
        if (column.name.equalsIgnoreCase(u"NativeID")) hasNativeId = 1;
    }
    // Every column in the table's order: what a list of their names would give, parsed at once.
    if (!distinct) select.append(u'*');
    std::vector<SqlParameter> parameters;
    std::vector<SqlStatement> candidateQueries;
    kelString from = kelString(u" FROM ") + table;
    if (!filters.empty())
        from.append(kelString(u" WHERE ") + buildWhere(filters, parameters, columns, {true, &candidateQueries}));
    const kelString count = kelString(u"SELECT count(") +
                            (distinct ? kelString(u"DISTINCT ") + recordset->distinctClause : kelString(u"*")) +
                            u") as TotalMatchingRecordCount" + from;
    recordset->rowCount = 0;
    recordset->rowCountPending = 0;
    recordset->tableName = table;
    recordset->selectText = select + from;
    recordset->selectParameters = parameters;
    recordset->countText = count;
    recordset->lockingClause = LockingReadsHeld() ? LockingReadClause() : kelString();
    recordset->orderColumn = orderColumn;
    recordset->ascending = ascending;
    recordset->hasNativeId = hasNativeId;
    recordset->insertPlan.reset();
    RecordsetKeys& keys = recordset->keys;
    keys.page.clear();
    keys.pageMarkers = 0;
    keys.keys.clear();
    keys.order = kelString();
    keys.complete = 0;
    keys.active = !distinct && hasIntegerKey(columns, connectionType) ? 1 : 0;
    keys.unindexed = connectionType == connectionTypeSqlite && unindexedTerms(filters, columns) ? 1 : 0;
    keys.walkSelectText = kelString();
    keys.walkParameters.clear();
    keys.candidateQueries.clear();
    if (keys.active && connectionType == connectionTypeSqlite && !candidateQueries.empty() &&
        walkReadsTerms(filters, columns, orderColumn)) {
        keys.candidateQueries = std::move(candidateQueries);
        keys.walkSelectText = select + u" FROM " + table + u" WHERE " +
                              buildWhere(filters, keys.walkParameters, columns, {false, nullptr});
    }
    if (keys.active) {
        if (firstRow == 0 && pageSize > 0) return readFirstPage(*recordset, pageSize);
        if (!readKeys(*recordset)) return 0;
        return FetchPage(id, firstRow, pageSize);
    }
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, count + recordset->lockingClause, parameters) || !cursor.FetchNext()) {
        lastError = cursor.GetLastError();
        return 0;
    }
    recordset->rowCount = cursor.GetValueAt(0).toInt64();
    cursor.Close();
    return FetchPage(id, firstRow, pageSize);
}

int32_t kelDatabase::readFirstPage(Recordset& recordset, int32_t pageSize) {
    RecordsetKeys& keys = recordset.keys;
    keys.keys.clear();
    keys.complete = 0;
    keys.order = kelString();
    recordset.pageCache.clear();
    recordset.pageStart = 0;
    if (!recordset.orderColumn.isEmpty() && !checkName(recordset.orderColumn)) return 0;
    const kelString order = BuildOrderPart(recordset);
    const kelString paging = BuildPagingPart(0, pageSize + 1);
    // The rows of the select in that order; false when the query failed (or was stopped).
    auto readSelect = [&](const kelString& select, const std::vector<SqlParameter>& values, const kelString& orderText) {
        keys.keys.clear();
        recordset.pageCache.clear();
        ReadOnlyCursor cursor;
        if (!openCursor(cursor, select + orderText + paging + recordset.lockingClause, values)) {
            lastError = cursor.GetLastError();
            return false;
        }
        cursor.ReadColumns(recordset.columns);
        const int32_t keyAt = recordset.columnIndex(kelString(u"keluid"));
        const int32_t nativeAt = recordset.columnIndex(kelString(u"NativeID"));
        while (cursor.FetchNext()) {
            RecordsetRow row;
            cursor.GetRow(row);
            if (keyAt >= 0) row.key = row.value(static_cast<size_t>(keyAt));
            keys.keys.push_back(nativeAt >= 0 ? row.value(static_cast<size_t>(nativeAt)).toInt64() : 0);
            if (static_cast<int32_t>(recordset.pageCache.size()) < pageSize) recordset.pageCache.push_back(std::move(row));
        }
        return true;
    };
    auto read = [&](const kelString& orderText) {
        return readSelect(recordset.selectText, recordset.selectParameters, orderText);
    };
    // The rows there are now; those written after the open are not the recordset's.
    auto readLastNativeId = [&] {
        ReadOnlyCursor last;
        keys.lastNativeId = INT64_MAX;
        if (openCursor(last, kelString(u"SELECT max(NativeID) FROM ") + recordset.tableName) && last.FetchNext())
            keys.lastNativeId = last.GetValueAt(0).toInt64();
    };
    // The rows of the select in the order within the budget; done is false when it was spent first.
    auto readFor = [&](const kelString& select, const std::vector<SqlParameter>& values, const kelString& orderText,
                       SearchBudget budget, bool& done) {
        sqlite3_progress_handler(native.sqlite, 1000, &stopWhenSpent, &budget);
        const bool found = readSelect(select, values, orderText);
        sqlite3_progress_handler(native.sqlite, 0, nullptr, nullptr);
        done = !budget.spent;
        return found;
    };
    bool ok = false, done = true;
    bool lastKnown = false;
    if (keys.unindexed || !keys.walkSelectText.isEmpty()) {
        readLastNativeId();
        lastKnown = true;
    }
    const int64_t rows = keys.lastNativeId == INT64_MAX ? 0 : keys.lastNativeId;
    // For that long from now.
    auto during = [](std::chrono::microseconds time) {
        SearchBudget budget;
        budget.end = std::chrono::steady_clock::now() + time;
        return budget;
    };
    if (keys.unindexed) {
        // Along the order's index for a moment; when that is not enough, through the table.
        ok = readFor(recordset.selectText, recordset.selectParameters, order, during(firstPageSearchTime(rows)), done);
        if (!done) ok = read(sortedOrder(order));
    } else if (!keys.walkSelectText.isEmpty()) {
        // A part that many rows hold has its first page along the order's index soon, without the
        // candidates, and the index holds the part's column: along it for a few steps first. When
        // that is not enough, through the candidates if they are few, else along the index for about
        // as long as reading them might take.
        SearchBudget first;
        first.calls = firstWalkCalls;
        ok = readFor(keys.walkSelectText, keys.walkParameters, order, first, done);
        if (!done && candidatesAreMany(keys.candidateQueries, candidateCountLimit(rows, pageSize)))
            ok = readFor(keys.walkSelectText, keys.walkParameters, order, during(3 * firstPageSearchTime(rows)), done);
        if (!done) ok = read(order);
    } else {
        ok = read(order);
    }
    if (!ok) {
        keys.keys.clear();
        recordset.pageCache.clear();
        return 0;
    }
    recordset.open = 1;
    recordset.insertPlan.reset();
    keys.order = order;
    recordset.rowCount = static_cast<int64_t>(keys.keys.size());
    keys.complete = recordset.rowCount <= pageSize ? 1 : 0;
    recordset.rowCountPending = keys.complete ? 0 : 1;
    if (!keys.complete && !lastKnown) readLastNativeId();
    return 1;
}

bool kelDatabase::candidatesAreMany(const std::vector<SqlStatement>& queries, int64_t limit) {
    const kelString counted = kelString(u" LIMIT ") + kelString(static_cast<long long>(limit)) + u')';
    for (const SqlStatement& query : queries) {
        ReadOnlyCursor cursor;
        if (!openCursor(cursor, kelString(u"SELECT count(*) FROM (") + query.text + counted, query.parameters) ||
            !cursor.FetchNext() || cursor.GetValueAt(0).toInt64() < limit)
            return false;
    }
    return !queries.empty();
}

int32_t kelDatabase::RecordsetReadRows(int32_t id, int64_t firstRow, const std::vector<kelString>& columns,
                                       const std::function<int32_t(const std::vector<kelString>&)>& take) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->open) return 0;
    RecordsetKeys& keys = recordset->keys;
    bool streamed = connectionType == connectionTypeSqlite && keys.active && !recordset->newRow && firstRow >= 0 &&
                    (recordset->orderColumn.isEmpty() || checkName(recordset->orderColumn));
    for (const RecordsetRow& row : recordset->pageCache) streamed = streamed && !row.changed;
    const kelString order = streamed ? BuildOrderPart(*recordset) : kelString();
    streamed = streamed && keys.order.compareTo(order) == 0 && firstRow <= static_cast<int64_t>(keys.keys.size());
    kelString names(u"NativeID");
    for (const kelString& column : columns) {
        streamed = streamed && recordset->columnIndex(column) >= 0 && checkName(column);
        names.append(kelString(u", ") + column);
    }
    const int32_t from = recordset->selectText.indexOf(u" FROM ", 0, true);
    if (!streamed || from < 0) return IDatabase::RecordsetReadRows(id, firstRow, columns, take);

    // The rows the keys name, in their order: those of the open and, while the keys are not all read,
    // the others that were there at the open. Where the query finds another row than the keys name,
    // the rest is read row by row.
    const bool filtered = recordset->selectText.indexOf(u" WHERE ", 0, true) >= 0;
    kelString text = kelString(u"SELECT ") + names + recordset->selectText.substring(from, -1);
    if (!keys.complete) {
        text.append(filtered ? u" AND NativeID <= " : u" WHERE NativeID <= ");
        text.append(kelString(static_cast<long long>(keys.lastNativeId)));
    }
    text.append(keys.unindexed ? sortedOrder(order) : order);
    const std::string utf8 = text.toUtf8();
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(native.sqlite, utf8.c_str(), int(utf8.size()), &statement, nullptr);
    if (result == SQLITE_OK) result = bindSqliteParameters(statement, recordset->selectParameters);
    if (result != SQLITE_OK) {
        sqlite3_finalize(statement);
        return IDatabase::RecordsetReadRows(id, firstRow, columns, take);
    }
    std::vector<kelString> values(columns.size());
    int64_t position = 0;
    bool stopped = false, differs = false;
    while (!stopped && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        const int64_t key = sqlite3_column_int64(statement, 0);
        if (position < static_cast<int64_t>(keys.keys.size()) ? keys.keys[static_cast<size_t>(position)] != key
                                                               : keys.complete != 0) {
            differs = true;
            break;
        }
        if (position++ < firstRow) continue;
        // Each value read once, straight into the row handed on (into the room its column had): nothing
        // is kept of it.
        for (size_t c = 0; c < columns.size(); ++c) readSqliteColumnValue(statement, static_cast<int>(c) + 1, values[c]);
        stopped = take(values) == 0;
    }
    sqlite3_finalize(statement);
    if (stopped) return 1;
    // Fewer rows than the keys name, another row, or a failed read: from there on, row by row.
    if (differs || result != SQLITE_DONE || (keys.complete && position < static_cast<int64_t>(keys.keys.size())))
        return IDatabase::RecordsetReadRows(id, std::max(position, firstRow), columns, take);
    return 1;
}

int32_t kelDatabase::FindRowsUpTo(int32_t id, int64_t row) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->rowCountPending || row < recordset->rowCount) return 1;
    return readKeys(*recordset);
}

int32_t kelDatabase::CountRows(int32_t id) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !recordset->rowCountPending) return 1;
    // The rows that were there at the open, as the keys read later are.
    const bool filtered = recordset->countText.indexOf(u" WHERE ", 0, true) >= 0;
    const kelString statement = recordset->countText + (filtered ? u" AND NativeID <= " : u" WHERE NativeID <= ") +
                                kelString(static_cast<long long>(recordset->keys.lastNativeId)) +
                                recordset->lockingClause;
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, statement, recordset->selectParameters) || !cursor.FetchNext()) {
        lastError = cursor.GetLastError();
        return 0;
    }
    // Never fewer than the rows already found.
    recordset->rowCount = std::max(recordset->rowCount, cursor.GetValueAt(0).toInt64());
    recordset->rowCountPending = 0;
    return 1;
}

int32_t kelDatabase::readKeys(Recordset& recordset) {
    RecordsetKeys& keys = recordset.keys;
    if (!recordset.orderColumn.isEmpty() && !checkName(recordset.orderColumn)) return 0;
    const kelString order = BuildOrderPart(recordset);
    // Keys found before in this order keep their places: the rows shown stay where they were.
    std::vector<int64_t> found;
    if (keys.order.compareTo(order) == 0 && !keys.complete) found = keys.keys;
    const std::set<int64_t> known(found.begin(), found.end());
    const int64_t lastNativeId = found.empty() ? INT64_MAX : keys.lastNativeId;
    keys.keys = found;
    keys.order = kelString();
    // selectText is "SELECT <columns> FROM ...": the same rows, their NativeIDs only.
    const int32_t from = recordset.selectText.indexOf(u" FROM ", 0, true);
    const kelString statement = kelString(u"SELECT NativeID") + recordset.selectText.substring(from, -1) +
                                (keys.unindexed ? sortedOrder(order) : order) + recordset.lockingClause;
    auto take = [&](int64_t key) {
        if (key <= lastNativeId && !known.count(key)) keys.keys.push_back(key);
    };
    if (connectionType == connectionTypeSqlite) {
        sqlite3_stmt* prepared = nullptr;
        const std::string utf8 = statement.toUtf8();
        int result = sqlite3_prepare_v2(native.sqlite, utf8.c_str(), int(utf8.size()), &prepared, nullptr);
        if (result == SQLITE_OK) result = bindSqliteParameters(prepared, recordset.selectParameters);
        while (result == SQLITE_OK && (result = sqlite3_step(prepared)) == SQLITE_ROW) {
            take(sqlite3_column_int64(prepared, 0));
            result = SQLITE_OK;
        }
        const bool ok = result == SQLITE_DONE;
        if (!ok) {
            lastError = kelString::fromUtf8(sqlite3_errmsg(native.sqlite));
            keys.keys.clear();
        }
        sqlite3_finalize(prepared);
        if (!ok) return 0;
    } else {
        ReadOnlyCursor cursor;
        if (!openCursor(cursor, statement, recordset.selectParameters)) {
            lastError = cursor.GetLastError();
            keys.keys.clear();
            return 0;
        }
        while (cursor.FetchNext()) take(cursor.GetValueAt(0).toInt64());
    }
    keys.order = order;
    keys.complete = 1;
    recordset.rowCount = static_cast<int64_t>(keys.keys.size());
    recordset.rowCountPending = 0;
    return 1;
}

int32_t kelDatabase::FetchPage(int32_t id, int64_t firstRow, int32_t pageSize) {
    Recordset* recordset = findRecordset(id);
    if (!recordset) return 0;
    if (recordset->isNewRecordset()) return 1;
    if (!admitStatement()) return 0;
    if (!recordset->orderColumn.isEmpty() && !checkName(recordset->orderColumn)) return 0;
    if (recordset->keys.active && firstRow >= 0 && pageSize > 0) return fetchPageByKeys(*recordset, firstRow, pageSize);
    kelString statement = recordset->selectText + BuildOrderPart(*recordset);
    if (firstRow >= 0 && pageSize > 0) statement.append(BuildPagingPart(firstRow, pageSize));
    statement.append(recordset->lockingClause);
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, statement, recordset->selectParameters)) {
        lastError = cursor.GetLastError();
        return 0;
    }
    recordset->open = 1;
    recordset->insertPlan.reset();
    cursor.ReadColumns(recordset->columns);
    const int32_t keyIndex = recordset->columnIndex(kelString(u"keluid"));
    const int32_t columnCount = static_cast<int32_t>(recordset->columns.size());
    while (cursor.FetchNext()) {
        RecordsetRow row;
        std::vector<kelString> values;
        values.reserve(recordset->columns.size());
        for (int32_t i = 0; i < columnCount; ++i) values.push_back(cursor.GetValueAt(i));
        row.assign(std::move(values));
        if (keyIndex >= 0) row.key = row.value(static_cast<size_t>(keyIndex));
        recordset->pageCache.push_back(std::move(row));
    }
    cursor.Close();
    return 1;
}

int32_t kelDatabase::fetchPageByKeys(Recordset& recordset, int64_t firstRow, int32_t pageSize) {
    RecordsetKeys& keys = recordset.keys;
    // A new order (RecordsetSetSortOrder) needs the keys in that order: from its first page it is read
    // as an open reads it.
    if (keys.order.compareTo(BuildOrderPart(recordset)) != 0) {
        if (firstRow == 0) return readFirstPage(recordset, pageSize);
        if (!readKeys(recordset)) return 0;
    }
    if (!keys.complete && firstRow + pageSize > static_cast<int64_t>(keys.keys.size()) && !readKeys(recordset)) return 0;
    if (!keys.page.isPrepared() || keys.pageMarkers != pageSize) {
        // The recordset's own conditions stay: a row changed since the open so that it no longer
        // matches is not shown, as a fresh query would not show it.
        const bool filtered = recordset.selectText.indexOf(u" WHERE ", 0, true) >= 0;
        kelString text = recordset.selectText + (filtered ? u" AND NativeID IN (" : u" WHERE NativeID IN (");
        for (int32_t i = 0; i < pageSize; ++i) text.append(i ? u",?" : u"?");
        text.append(u")").append(recordset.lockingClause);
        keys.pageMarkers = 0;
        if (!keys.page.prepare(&native, connectionType, text)) {
            if (connectionType == connectionTypeSqlite) lastError = kelString::fromUtf8(sqlite3_errmsg(native.sqlite));
            else lastError = native.odbc->GetLastError();
            return 0;
        }
        keys.pageMarkers = pageSize;
    }
    const int64_t total = static_cast<int64_t>(keys.keys.size());
    const int64_t first = std::min(firstRow, total);
    const int64_t last = std::min(firstRow + pageSize, total);
    const std::vector<int64_t> pageKeys(keys.keys.begin() + first, keys.keys.begin() + last);
    std::vector<PageRow> rows;
    const int32_t ok = connectionType == connectionTypeSqlite ? readPageSqlite(recordset, pageKeys, rows)
                                                              : readPageOdbc(recordset, pageKeys, rows);
    if (!ok) return 0;
    recordset.open = 1;
    recordset.insertPlan.reset();
    // Back in the keys' order; a row that is gone since the open (or no longer matches) is left out.
    for (int64_t key : pageKeys) {
        for (PageRow& row : rows) {
            if (row.key != key) continue;
            recordset.pageCache.push_back(std::move(row.row));
            row.key = -1;  // each row once, also for a key that came twice
            break;
        }
    }
    return 1;
}

int32_t kelDatabase::readPageSqlite(Recordset& recordset, const std::vector<int64_t>& pageKeys,
                                    std::vector<PageRow>& rows) {
    sqlite3_stmt* statement = recordset.keys.page.sqlite();
    const int count = sqlite3_column_count(statement);
    recordset.columns.clear();
    for (int i = 0; i < count; ++i) recordset.columns.push_back(RecordsetColumn::sqliteResult(kelString::fromUtf8(sqlite3_column_name(statement, i))));
    if (pageKeys.empty()) return 1;
    sqlite3_reset(statement);
    int result = bindSqliteParameters(statement, recordset.selectParameters);
    const int first = static_cast<int>(recordset.selectParameters.size()) + 1;
    // Markers beyond the keys of a short page repeat its last key: the statement stays the same.
    for (int32_t i = 0; i < recordset.keys.pageMarkers && result == SQLITE_OK; ++i) {
        const int64_t key = pageKeys[std::min<size_t>(size_t(i), pageKeys.size() - 1)];
        result = sqlite3_bind_int64(statement, first + i, key);
    }
    const int32_t keyIndex = recordset.columnIndex(kelString(u"keluid"));
    const int32_t nativeIndex = recordset.columnIndex(kelString(u"NativeID"));
    while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        PageRow keyed;
        // As ReadOnlyCursor reads a value.
        keyed.row.readSqlite(statement, count);
        keyed.key = nativeIndex >= 0 ? sqlite3_column_int64(statement, nativeIndex) : 0;
        if (keyIndex >= 0) keyed.row.key = keyed.row.value(size_t(keyIndex));
        rows.push_back(std::move(keyed));
        result = SQLITE_OK;
    }
    const bool ok = result == SQLITE_DONE;
    if (!ok) lastError = kelString::fromUtf8(sqlite3_errmsg(native.sqlite));
    sqlite3_reset(statement);
    return ok ? 1 : 0;
}

int32_t kelDatabase::readPageOdbc(Recordset& recordset, const std::vector<int64_t>& pageKeys,
                                  std::vector<PageRow>& rows) {
    ODBCConnection& odbc = *native.odbc;
    void* statement = recordset.keys.page.odbc();
    auto describe = [&] {
        recordset.columns.clear();
        for (const ODBCColumn& described : odbc.DescribeResultColumns(statement))
            recordset.columns.push_back(RecordsetColumn::ofOdbc(described));
    };
    if (pageKeys.empty()) {
        describe();
        return 1;
    }
    std::vector<SqlParameter> values = recordset.selectParameters;
    for (int32_t i = 0; i < recordset.keys.pageMarkers; ++i) {
        values.push_back(SqlParameter::fromInteger(pageKeys[std::min<size_t>(size_t(i), pageKeys.size() - 1)]));
    }
    if (!odbc.ExecutePrepared(statement, values)) {
        lastError = odbc.GetLastError();
        return 0;
    }
    describe();
    const int32_t keyIndex = recordset.columnIndex(kelString(u"keluid"));
    const int32_t nativeIndex = recordset.columnIndex(kelString(u"NativeID"));
    const int32_t count = static_cast<int32_t>(recordset.columns.size());
    while (odbc.FetchNext(statement)) {
        PageRow keyed;
        std::vector<kelString> values;
        for (int32_t i = 0; i < count; ++i) {
            kelString value;
            bool isNull = false;
            if (!odbc.GetText(statement, i, value, isNull)) value = kelString();
            value.trim();
            values.push_back(std::move(value));
        }
        keyed.row.assign(std::move(values));
        keyed.key = nativeIndex >= 0 ? keyed.row.value(size_t(nativeIndex)).toInt64() : 0;
        if (keyIndex >= 0) keyed.row.key = keyed.row.value(size_t(keyIndex));
        rows.push_back(std::move(keyed));
    }
    odbc.CloseCursor(statement);
    return 1;
}
