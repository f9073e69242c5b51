// The local cache database: a small SQLite database of its own that holds the rows a cache grid or a
// table shows and edits, apart from the application database, and the handle-based recordsets through
// which they walk and edit those rows. Results are 1 for success and 0 for failure; a failure's text
// is kept as the last error.
//
// Privacy: every instance has a database of its own in memory, so no other instance, no other copy of
// the program and no other user can see or lock it. The rows that one instance makes are visible to it
// alone, and nothing outlives the instance. The one transaction that starts with the connection is
// never committed; the destructor rolls it back.
//
// SQL: names (tables, columns, indexes) are checked identifiers and written quoted; operators come
// from the fixed list of RecordsetFilter; every value reaches SQLite as a bound parameter.
//
// Recordset life cycle (one handle):
//   created (no row file) --RecordsetOpen--> open (row file made and filled) --RecordsetClose--> gone
//   A failed open leaves the entry created, so it may be opened again. Filters are added only while
//   created.
// Invariants of an open recordset:
//   1. Record i of the row file (i < rowCount) holds the key of row i of the result, in query order.
//   2. The window holds rows windowFirst .. windowFirst + size - 1, at most 30 of them.
//   3. A row whose values changed is marked dirty in its record until it is written to the table;
//      a dirty row is written before it leaves the window, so no edit is lost by moving around,
//      reloading or closing.
//   4. Handles come from one counter of the process, starting at 1, never given out twice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "db/RecordsetColumn.h"
#include "db/RecordsetFilter.h"
#include "db/SqlStatement.h"
#include "gui/grids/CacheRecordset.h"
#include "gui/grids/CacheRowRecord.h"
#include "gui/grids/CacheStatement.h"

struct sqlite3;
struct sqlite3_stmt;

class kelDatabaseCache {
public:
    kelDatabaseCache();
    virtual ~kelDatabaseCache();
    kelDatabaseCache(const kelDatabaseCache&) = delete;
    kelDatabaseCache& operator=(const kelDatabaseCache&) = delete;

    // ---- Connection and statements.
    int32_t Open();
    int32_t IsOpen() const { return openFlag; }
    int32_t BeginTransaction();
    int32_t RollbackTransaction();
    // One statement as it stands (the cache's own fixed statements).
    int32_t Execute(const kelString& sql);
    // One statement with its values bound to the "?" markers.
    int32_t Execute(const SqlStatement& statement);
    int32_t GetLastError(kelString& out) const;
    // The folder of the row files: the temporary folder of the data root in use, made (private to
    // the user) when it is missing; empty when it cannot be made.
    static kelString getTempFolder();

    // ---- Tables.
    // The key column keluid and the six audit columns, a unique index on keluid and an index on
    // lastupdatedate.
    int32_t CreateTable(const kelString& table);
    // type "varchar" (size above 0) or "decimal" (decimal(30,2)), ignoring case; only the table,
    // column, type and size are read.
    int32_t AddColumn(const kelString& table, const kelString& column, const kelString& type, int32_t unused1 = 80,
                      int32_t size = 0, int32_t unused2 = 0, int32_t unused3 = 0, int32_t unused4 = 0,
                      int32_t unused5 = 0, int32_t unused6 = 0, int32_t unused7 = 0);
    // columns: one name or several joined by ",".
    int32_t CreateIndex(const kelString& table, const kelString& columns, int32_t unique);
    // One entry per column in table order; empty when closed or the table is not there.
    std::vector<RecordsetColumn> GetTableColumns(const kelString& table);
    int32_t Prepare(CacheStatement& out, const kelString& sql);
    int32_t Prepare(CacheStatement& out, const SqlStatement& statement);
    // Replaces the list with one entry per result column; 1 when the list is not empty.
    static int32_t DescribeColumns(sqlite3_stmt* statement, std::vector<RecordsetColumn>& columns);
    // The declared length of a column in a CREATE TABLE text, as "name type(length)"; 1 when found.
    static int32_t ParseColumnSize(const kelString& createText, const kelString& column, int32_t& size);
    // The condition after WHERE for the terms, joined by " and ", with their values bound in order;
    // 0 when a term's column is no plain name or its operator not one of the fixed list.
    static int32_t BuildFilterClause(const kelString& table, const std::vector<RecordsetFilter>& filters,
                                     SqlStatement& out);

    // ---- Rows by key (through a recordset handle of this instance).
    // nativeId is always -1; key receives the new keluid.
    int32_t InsertRow(int32_t handle, const kelString& table, const ColumnValueList& pairs, int64_t& nativeId,
                      kelString& key);
    int32_t UpdateRow(int32_t handle, const kelString& table, const kelString& key, const ColumnValueList& pairs);
    // Fills each pair's value from the row with that key.
    int32_t LoadRowValues(const kelString& table, const kelString& key, ColumnValueList& pairs);

    // ---- Recordsets.
    int32_t RecordsetNew(int32_t& handle);
    // The two integers are kept with the term; values are always bound, whatever they say.
    int32_t RecordsetAddFilterColumn(int32_t handle, const kelString& column, const kelString& op,
                                     const kelString& value, int32_t matchKind = 0, int32_t rawValue = 0);
    int32_t RecordsetOpen(int32_t handle, const kelString& table, const kelString& orderBy, int32_t ascending);
    // Runs the query again in the order of that column (one of the recordset's columns), the rows
    // written first. 0 when not open or the column is unknown.
    int32_t RecordsetSetSortOrder(int32_t handle, const kelString& column, int32_t ascending, int32_t unused = 0);
    int32_t RecordsetGetRowCount(int32_t handle, int64_t& count);
    int32_t RecordsetGetPosition(int32_t handle, int64_t& position);
    int32_t RecordsetMoveTo(int32_t handle, int64_t row);
    int32_t RecordsetAddNew(int32_t handle);
    int32_t RecordsetSetValue(int32_t handle, const kelString& column, const kelString& value);
    int32_t RecordsetGetValue(int32_t handle, const kelString& column, kelString& value);
    // Writes the current row when it is dirty (INSERT for a new row, UPDATE otherwise) and gives back
    // its key; a row that is not dirty gives 1 and an empty key.
    int32_t RecordsetUpdate(int32_t handle, kelString& key);
    int32_t RecordsetDeleteCurrent(int32_t handle);
    // Only the rows of those indexes (ascending, each a row of the recordset) stay, in their order; the
    // others leave the table and the row file in one pass over the records, where a delete of each
    // would move every record after it each time. All or none of them go; 0 when the indexes are not
    // rows in ascending order or a delete or the row file fails (the row file is then read again).
    // Once rows went, the position is the first row, -1 when none is left.
    int32_t RecordsetKeepRows(int32_t handle, const std::vector<int64_t>& kept);
    int32_t RecordsetDeleteAll(int32_t handle);
    int32_t RecordsetClose(int32_t handle);

    // For inspection (tests): the entry behind a handle, null when there is none.
    const CacheRecordset* FindRecordset(int32_t handle) const;

private:
    CacheRecordset* findRecordset(int32_t handle);
    CacheRecordset* findOpenRecordset(int32_t handle);
    int32_t fail(const kelString& message);
    int32_t failFromConnection(const kelString& sql);

    int32_t RecordsetQuery(CacheRecordset& recordset);
    int32_t RecordsetFill(CacheRecordset& recordset);
    int32_t RecordsetRequery(CacheRecordset& recordset);
    int32_t RecordsetAppendRowRecord(CacheRecordset& recordset, int64_t nativeId, const kelString& key);
    int32_t EnsureRowLoaded(CacheRecordset& recordset, int64_t row);
    int32_t LoadWindowRow(CacheRecordset& recordset, int64_t row, RecordsetRow& out);
    RecordsetRow* FindCurrentInWindow(CacheRecordset& recordset);
    int32_t CommitRow(CacheRecordset& recordset, int64_t row, kelString& key);
    // Writes every dirty row of the window; 0 when one of them cannot be written.
    int32_t flushWindow(CacheRecordset& recordset);
    int32_t readRecord(CacheRecordset& recordset, int64_t row, CacheRowRecord& out);
    int32_t writeRecord(CacheRecordset& recordset, int64_t row, const CacheRowRecord& record);
    void closeRowFile(CacheRecordset& recordset);

    // The statement of that text, prepared once and kept (a row's insert, update and load repeat for
    // every row), its values bound; null with the error kept. releaseKept resets it after its use.
    sqlite3_stmt* keptStatement(const SqlStatement& statement);
    static void releaseKept(sqlite3_stmt* statement);
    void finalizeKept();

    static constexpr size_t keptStatements = 16;
    sqlite3* connection = nullptr;
    // The kept statements by text, the one used last first.
    std::vector<std::pair<std::string, sqlite3_stmt*>> kept;
    int32_t openFlag = 0;
    kelString lastError;
    uint64_t insertCounter = 0;
    std::vector<std::unique_ptr<CacheRecordset>> recordsets;
};

// The process-wide cache instance that every cache grid keeps its table in, made on first use.
kelDatabaseCache& getGridCacheDatabase();
