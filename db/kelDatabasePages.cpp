// The recordset queries of kelDatabase: the open (IDatabase::QueryRecordset) and the page fetch
// (IDatabase::FetchPage).
//
// A plain recordset on a table whose NativeID is its integer key is read by key: the open reads the
// NativeIDs of every matching row once, in the recordset's order (the default order is answered by
// the index that CreateTable makes for it), which also gives the row count; a page is then the rows
// of its 50 keys, read by one statement that the recordset keeps prepared and put back in key order.
// Any page costs the same, wherever it lies. Distinct recordsets and other tables are counted and
// read with LIMIT and OFFSET. Both ways give the same rows in the same order and the same count.
#include <sqlite3.h>

#include <algorithm>

#include "db/ReadOnlyCursor.h"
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

}  // namespace

int32_t kelDatabase::QueryRecordset(int32_t id, const kelString& table, const std::vector<RecordsetFilter>& filters,
                                    const kelString& orderColumn, int32_t ascending, int64_t firstRow,
                                    int32_t pageSize) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !checkName(table)) return 0;
    const std::vector<RecordsetColumn> columns = GetTableColumns(table);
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
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsIgnoreCase(u"NativeID")) hasNativeId = 1;
        if (distinct) continue;
        if (i > 0) select.append(u',');
        select.append(columns[i].name);
    }
    std::vector<SqlParameter> parameters;
    kelString from = kelString(u" FROM ") + table;
    if (!filters.empty()) from.append(kelString(u" WHERE ") + BuildWhereClause(filters, parameters, columns));
    const kelString count = kelString(u"SELECT count(") +
                            (distinct ? kelString(u"DISTINCT ") + recordset->distinctClause : kelString(u"*")) +
                            u") as TotalMatchingRecordCount" + from;
    recordset->rowCount = 0;
    recordset->tableName = table;
    recordset->selectText = select + from;
    recordset->selectParameters = parameters;
    recordset->countText = count;
    recordset->orderColumn = orderColumn;
    recordset->ascending = ascending;
    recordset->hasNativeId = hasNativeId;
    recordset->insertPlan.reset();
    RecordsetKeys& keys = recordset->keys;
    keys.page.clear();
    keys.pageMarkers = 0;
    keys.keys.clear();
    keys.order = kelString();
    keys.active = !distinct && hasIntegerKey(columns, connectionType) ? 1 : 0;
    if (keys.active) {
        if (!readKeys(*recordset)) return 0;
        recordset->rowCount = static_cast<int64_t>(keys.keys.size());
        return FetchPage(id, firstRow, pageSize);
    }
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, count, parameters) || !cursor.FetchNext()) {
        lastError = cursor.GetLastError();
        return 0;
    }
    recordset->rowCount = cursor.GetValueAt(0).toInt64();
    cursor.Close();
    return FetchPage(id, firstRow, pageSize);
}

int32_t kelDatabase::readKeys(Recordset& recordset) {
    RecordsetKeys& keys = recordset.keys;
    keys.keys.clear();
    keys.order = kelString();
    if (!recordset.orderColumn.isEmpty() && !checkName(recordset.orderColumn)) return 0;
    const kelString order = BuildOrderPart(recordset);
    // selectText is "SELECT <columns> FROM ...": the same rows, their NativeIDs only.
    const int32_t from = recordset.selectText.indexOf(u" FROM ", 0, true);
    const kelString statement = kelString(u"SELECT NativeID") + recordset.selectText.substring(from, -1) + order;
    if (connectionType == connectionTypeSqlite) {
        sqlite3_stmt* prepared = nullptr;
        const std::string utf8 = statement.toUtf8();
        int result = sqlite3_prepare_v2(native.sqlite, utf8.c_str(), int(utf8.size()), &prepared, nullptr);
        if (result == SQLITE_OK) result = bindSqliteParameters(prepared, recordset.selectParameters);
        while (result == SQLITE_OK && (result = sqlite3_step(prepared)) == SQLITE_ROW) {
            keys.keys.push_back(sqlite3_column_int64(prepared, 0));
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
            return 0;
        }
        while (cursor.FetchNext()) keys.keys.push_back(cursor.GetValueAt(0).toInt64());
    }
    keys.order = order;
    return 1;
}

int32_t kelDatabase::FetchPage(int32_t id, int64_t firstRow, int32_t pageSize) {
    Recordset* recordset = findRecordset(id);
    if (!recordset) return 0;
    if (recordset->isNewRecordset()) return 1;
    if (!recordset->orderColumn.isEmpty() && !checkName(recordset->orderColumn)) return 0;
    if (recordset->keys.active && firstRow >= 0 && pageSize > 0) return fetchPageByKeys(*recordset, firstRow, pageSize);
    kelString statement = recordset->selectText + BuildOrderPart(*recordset);
    if (firstRow >= 0 && pageSize > 0) statement.append(BuildPagingPart(firstRow, pageSize));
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
        row.values.reserve(recordset->columns.size());
        for (int32_t i = 0; i < columnCount; ++i) row.values.push_back(cursor.GetValueAt(i));
        if (keyIndex >= 0) row.key = row.values[static_cast<size_t>(keyIndex)];
        recordset->pageCache.push_back(std::move(row));
    }
    cursor.Close();
    return 1;
}

int32_t kelDatabase::fetchPageByKeys(Recordset& recordset, int64_t firstRow, int32_t pageSize) {
    RecordsetKeys& keys = recordset.keys;
    // A new order (RecordsetSetSortOrder) needs the keys in that order; the row count stays as it was.
    if (keys.order.compareTo(BuildOrderPart(recordset)) != 0 && !readKeys(recordset)) return 0;
    if (!keys.page.isPrepared() || keys.pageMarkers != pageSize) {
        // The recordset's own conditions stay: a row changed since the open so that it no longer
        // matches is not shown, as a fresh query would not show it.
        const bool filtered = recordset.selectText.indexOf(u" WHERE ", 0, true) >= 0;
        kelString text = recordset.selectText + (filtered ? u" AND NativeID IN (" : u" WHERE NativeID IN (");
        for (int32_t i = 0; i < pageSize; ++i) text.append(i ? u",?" : u"?");
        text.append(u")");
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
        keyed.row.values.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            // As ReadOnlyCursor reads a value: UTF-16 text, NULL as empty, trimmed of spaces.
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, i));
            kelString value = text ? kelString(text, sqlite3_column_bytes16(statement, i) / int(sizeof(char16_t)))
                                   : kelString();
            value.trim();
            keyed.row.values.push_back(std::move(value));
        }
        keyed.key = nativeIndex >= 0 ? sqlite3_column_int64(statement, nativeIndex) : 0;
        if (keyIndex >= 0) keyed.row.key = keyed.row.values[size_t(keyIndex)];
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
        for (int32_t i = 0; i < count; ++i) {
            kelString value;
            bool isNull = false;
            if (!odbc.GetText(statement, i, value, isNull)) value = kelString();
            value.trim();
            keyed.row.values.push_back(std::move(value));
        }
        keyed.key = nativeIndex >= 0 ? keyed.row.values[size_t(nativeIndex)].toInt64() : 0;
        if (keyIndex >= 0) keyed.row.key = keyed.row.values[size_t(keyIndex)];
        rows.push_back(std::move(keyed));
    }
    odbc.CloseCursor(statement);
    return 1;
}
