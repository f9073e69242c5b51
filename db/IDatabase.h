// The one interface through which every record, grid and report reaches the SQL database: opening and
// creating databases, transactions, statements, schema changes, the row work behind recordsets, and
// the table of open recordsets (integer handles) through which callers read and write rows.
// Results are 1 for success and 0 for failure; a failure's text is kept as the last error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "db/DatabaseConstants.h"
#include "db/DatabaseIndex.h"
#include "db/Recordset.h"
#include "db/RecordsetColumn.h"
#include "db/RecordsetFilter.h"
#include "db/SqlParameter.h"
#include "db/SqlStatement.h"

// Recordset life cycle (one handle):
//   created (closed, writable) --RecordsetOpen / RecordsetOpenForAppend--> open --RecordsetClose--> gone
// Within an open recordset:
//   update mode: values refer to the current cached row; a changed row is marked and written by
//     RecordsetUpdate, by the next move, by a requery or by the close. The write sends the values
//     the caller set to a text other than the one the row read, less those the row already holds as
//     the write would store them (FindHeldValues), with the audit stamps: every other column stays
//     as stored (a NULL stays NULL, a column another station changed since the read keeps its change).
//   new-row mode: RecordsetAddNew .. the write of the pending values (RecordsetUpdate, a move, a
//     requery, the close).
//   a write that failed: the operation that wrote fails with the engine's reason, and the values stay
//     pending (Recordset::writeFailed) for the caller to read, change (RecordsetSetValue, which makes
//     them a new try) and write again with RecordsetUpdate, or to cancel (RecordsetCancelUpdate).
//     Nothing writes them on its own: a move, a requery, a new row or a delete refuses with the
//     reason, and the close drops them unwritten.
//
// Transaction life cycle (one connection, the transaction that BeginTransaction begins):
//   none --BeginTransaction--> open
//   open --CommitTransaction, RollbackTransaction (on SQLite also the caller's own COMMIT)--> none
//   open --a statement fails and the engine has ended the transaction itself--> ended
//   ended --RollbackTransaction, CommitTransaction (refused), Close--> none
// An engine ends a transaction on some failures of its own accord: SQLite on a full disk, an I/O error,
// a lack of memory and some waits for a lock; a server when it breaks a deadlock by failing this
// station, or when it rolls back a lock wait that ran out. The statements after it would each run
// alone and be kept at once, while the caller still believes them part of its transaction, which it
// then rolls back, or commits without the rows before them. (A transaction that the caller opens
// with a statement of its own, a SAVEPOINT outside one, is the caller's to follow.)
// Invariants:
//   1. Handles come from one process-wide counter starting at 1 and are never given out twice.
//   2. At most one page (50 rows) is cached; pageCache[i] is row pageStart + i of the result.
//   3. rowCount is the number of rows the query matched when it last counted: at open, and again
//      after a delete through the recordset. While the count is pending (Recordset::rowCountPending),
//      rowCount is the rows found so far: each of them exists, and rows beyond them are looked for
//      (FindRowsUpTo) before a move, a read or the count says there are none.
//   4. Values whose write failed are written only when the caller asks again (RecordsetUpdate, or a
//      move after it set a value); the close and the database object's end never write them.
//   5. After every failed statement inside an open transaction the layer asks the engine whether the
//      transaction still stands (SQLite: its autocommit state; an SQLite ODBC driver, which cannot be
//      asked: the failure's result code; a server: an answer that says it rolled back, else its own
//      transaction state). In ended, every statement, read or write (Execute, the recordsets' row
//      work, a kelDatabase::OpenCursor of the caller's), every begin and the commit are refused with
//      the reason of the failure that ended it, so that no row is written in autocommit while the
//      caller believes its transaction open; InTransaction answers 0.
//   6. RollbackTransaction in ended leaves the engine as it is (it has rolled back already) and
//      answers 1; CommitTransaction there answers 0 with the reason and also leaves ended, so that a
//      caller that only commits is not refused for ever.
class IDatabase {
public:
    static constexpr int32_t pageSize = 50;

    IDatabase();
    virtual ~IDatabase();
    IDatabase(const IDatabase&) = delete;
    IDatabase& operator=(const IDatabase&) = delete;

    // Row work behind the recordsets.
    virtual int32_t QueryRecordset(int32_t id, const kelString& table, const std::vector<RecordsetFilter>& filters,
                                   const kelString& orderColumn, int32_t ascending, int64_t firstRow,
                                   int32_t pageSize) = 0;
    virtual int32_t PrepareAppendRecordset(int32_t id, const kelString& table) = 0;
    virtual int32_t FetchPage(int32_t id, int64_t firstRow, int32_t pageSize) = 0;
    virtual int32_t LoadRow(const kelString& table, int32_t unused1, int32_t unused2, const kelString& key,
                            ColumnValueList& pairs) = 0;
    virtual int32_t InsertRow(int32_t id, const kelString& table, const ColumnValueList& pairs, int64_t& outValue,
                              kelString& outKey, kelString& outNativeId) = 0;
    virtual int32_t UpdateRow(int32_t id, const kelString& table, int32_t unused, const kelString& key,
                              const ColumnValueList& pairs) = 0;
    // Which of the values the row with the key already holds exactly as UpdateRow would store them
    // (held[i] = 1 for pairs[i]), so that a write may leave them out; the default knows of none. 1
    // when held has been filled, 0 when the engine failed (nothing is then known to be held).
    virtual int32_t FindHeldValues(int32_t, const kelString&, const kelString&, const ColumnValueList& pairs,
                                   std::vector<uint8_t>& held) {
        held.assign(pairs.size(), 0);
        return 1;
    }
    virtual int32_t DeleteRow(int32_t unused1, const kelString& table, int32_t unused2, int32_t unused3,
                              const kelString& key) = 0;
    virtual int32_t DeletePage(int32_t id, int64_t firstRow, int64_t count) = 0;
    // For a recordset whose count is pending: finds its rows at least up to the row (rowCount then
    // exceeds it, or the count is complete), or counts them all. 1 unless the engine failed.
    virtual int32_t FindRowsUpTo(int32_t, int64_t) { return 1; }
    virtual int32_t CountRows(int32_t) { return 1; }

    // Connections. Open and OpenConnectionString reach an existing database only (a missing SQLite
    // file is an error, never a new empty database); CreateDatabase makes a missing one.
    virtual int32_t CreateDatabase(const kelString& name, const kelString& driver, const kelString& server,
                                   int32_t port, const kelString& user, const kelString& password,
                                   int32_t windowsAuthentication) = 0;
    virtual int32_t Open(const kelString& name, const kelString& driver, const kelString& server, int32_t port,
                         const kelString& user, const kelString& password, int32_t windowsAuthentication) = 0;
    virtual int32_t OpenConnectionString(const kelString& text) = 0;
    virtual int32_t Close() = 0;
    virtual int32_t IsOpen() = 0;
    virtual int32_t GetLastError(kelString& out);
    virtual kelString GetConnectionString();
    virtual void* GetNativeHandle() = 0;
    virtual kelString GetLengthFunctionName();

    // Schema.
    virtual int32_t CreateTable(const kelString& table) = 0;
    // Only the table, column, type and size are read.
    virtual int32_t AddColumn(const kelString& table, const kelString& column, const kelString& type,
                              int32_t unused1 = 80, int32_t size = 0, int32_t unused2 = 0, int32_t unused3 = 0,
                              int32_t unused4 = 0, int32_t unused5 = 0, int32_t unused6 = 0,
                              const kelString& unused7 = kelString()) = 0;
    virtual int32_t CreateIndex(const kelString& table, const kelString& column, int32_t unique) = 0;
    // A plain index named as CreateIndex names it, comparing texts ignoring letter case (A-Z as a-z)
    // as every filter term of the layer does, so that finds of typed texts (a Sku, a name) are
    // answered by it; one of that name that compares texts as stored is made again so. An engine whose
    // texts compare ignoring case already makes a plain one. 1 when made, or there already.
    virtual int32_t CreateFoldedIndex(const kelString& table, const kelString& column) {
        return CreateIndex(table, column, 0);
    }
    // An index of parts of the texts in the columns, kept up to date by the engine, that answers the
    // "contains", "startsWith" and "endsWith" terms on them; 1 when made, 0 where the engine has none.
    virtual int32_t CreateSubstringIndex(const kelString&, const std::vector<kelString>&) { return 0; }
    virtual int32_t MakesSubstringIndexes() { return 0; }
    // An index named table_name over the columns (joined by ",") of only the rows that meet the
    // condition (SQL of the program's own), where the engine has such indexes or a stand-in for them
    // (MakesPartialIndexes); 1 when made or there already, 0 where the engine has none. A server's
    // stand-in computes serverCondition: the same rows in the words of an engine whose number columns
    // hold numbers or NULL only (a comparison with '' there refuses every write of the table). With
    // unique, no two of those rows hold the same values in the columns: the write of a second is
    // refused; one that cannot be made over the rows there already is not made.
    virtual int32_t CreatePartialIndex(const kelString&, const kelString&, const kelString&, const kelString&,
                                       const kelString&, int32_t unique = 0) {
        return 0;
    }
    virtual int32_t MakesPartialIndexes() { return 0; }
    // The term of a query that picks the rows of the partial index (as CreatePartialIndex was given its
    // name and condition) so that the engine reads them through it: the condition itself where the
    // index is one of some rows, the index's own term where the engine has a stand-in.
    virtual kelString PartialIndexTerm(const kelString&, const kelString&, const kelString& condition) {
        return condition;
    }
    // What follows the table's name in the query's FROM so that the engine reads the table through that
    // index: nothing where its planner takes the index for the term, the index named where the
    // planner's guess of the stand-in's rows may be far off (a range that many rows have left).
    virtual kelString PartialIndexHint(const kelString&, const kelString&) { return kelString(); }
    // Every index of the database (the substring indexes among them), as its catalogue lists them;
    // 0 when it cannot list them.
    virtual int32_t GetIndexes(std::vector<DatabaseIndex>& out) {
        out.clear();
        return 0;
    }

    // No nesting: a second begin fails on SQLite. Any number of schema operations (CreateTable,
    // AddColumn, CreateIndex, also failing ones) may run inside one transaction and are committed or
    // rolled back together; a schema build should run in one, so that it is written to disk once.
    // A transaction that the engine ended after a failed statement refuses the rest (invariants 5, 6).
    virtual int32_t BeginTransaction() = 0;
    virtual int32_t CommitTransaction() = 0;
    virtual int32_t RollbackTransaction() = 0;
    // 1 while a transaction begun by BeginTransaction (or by the caller's own statement) is open; 0 once
    // the engine has ended it.
    virtual int32_t InTransaction() { return 0; }
    // The statement reaches the engine as written; values go to its "?" markers.
    virtual int32_t Execute(const kelString& statement) = 0;
    virtual int32_t Execute(const kelString& statement, const std::vector<SqlParameter>& parameters) = 0;
    int32_t Execute(const SqlStatement& statement) { return Execute(statement.text, statement.parameters); }
    // The rows that the last successful Execute of an INSERT, UPDATE or DELETE changed (a trigger's
    // rows not counted), so that a conditional update or a delete can tell whether it was this
    // station's: 0 when it matched none. -1 when the engine cannot tell, or the statement failed.
    virtual int64_t GetChangedRows() { return -1; }
    virtual std::vector<kelString> GetTableNames() = 0;
    virtual std::vector<RecordsetColumn> GetTableColumns(const kelString& table) = 0;
    virtual int32_t SchemaBuilt() = 0;
    virtual int32_t ExportToTextFile(const kelString& fileName) = 0;
    virtual int32_t ExportToSqlScript(const kelString& fileName) = 0;
    virtual int32_t ExportToSqlServer(const kelString& connectionString, const kelString& databaseName) = 0;
    virtual int32_t ExportToDB2(const kelString& connectionString, const kelString& databaseName) = 0;
    virtual int32_t ExportToMariaDB(const kelString& host, int32_t port, const kelString& databaseName,
                                    const kelString& user, const kelString& password) = 0;
    virtual int32_t ExportToSqlite(const kelString& databaseName) = 0;
    virtual int32_t BackupToDrive(const kelString& drive) = 0;

    // Connection type 1001 SQLite, 1002 MariaDB, 1003 ODBC; setting it also sets the dialect code
    // (4, 3 and 1: ODBC starts as SQL Server).
    void SetConnectionType(int32_t type);
    int32_t GetConnectionType() const { return connectionType; }
    // The dialect whose SQL forms the layer writes: 1 SQL Server, 2 DB2, 3 MariaDB, 4 SQLite. An ODBC
    // connection to a SQLite driver uses 4.
    void SetDialect(int32_t code) { dialect = code; }
    int32_t GetDialect() const { return dialect; }
    kelString GetLastError() const { return lastError; }

    // Locking reads, for what an operation reads to decide its writes once it has claimed its rows
    // (records/RecordClaim.h). On a server a plain read inside a transaction in REPEATABLE READ sees
    // the snapshot of the transaction's first read, not what another station committed since; a
    // locking read sees the rows as last committed and keeps them from other writers until the
    // transaction ends. LockingReadClause ends such a select: " FOR UPDATE" on MariaDB, empty on
    // SQLite, whose transaction holds the whole database from its start. While a hold is in force
    // (holds nest), every recordset opened reads its rows so, its later pages and counts too.
    kelString LockingReadClause() const {
        return dialect == dialectMariaDb ? kelString(u" FOR UPDATE") : kelString();
    }
    void HoldLockingReads(bool hold) { lockingReadHolds += hold ? 1 : -1; }
    bool LockingReadsHeld() const { return lockingReadHolds > 0; }
    const kelString& GetTempFolder() const { return tempFolder; }

    // Recordsets.
    int32_t RecordsetNew(int32_t& id);
    int32_t RecordsetAddFilterColumn(int32_t id, const kelString& column, const kelString& op, const kelString& value,
                                     int32_t matchKind = 0, int32_t rawValue = 0);
    int32_t RecordsetSetDistinctClause(int32_t id, const kelString& clause);
    int32_t RecordsetOpen(int32_t id, const kelString& table, const kelString& orderColumn, int32_t ascending);
    int32_t RecordsetOpenForAppend(int32_t id, const kelString& table);
    int32_t RecordsetAddNew(int32_t id);
    int32_t RecordsetSetValue(int32_t id, const kelString& column, const kelString& value);
    int32_t RecordsetUpdate(int32_t id, kelString& key, kelString& nativeId);
    int32_t RecordsetMoveFirst(int32_t id);
    int32_t RecordsetMoveNext(int32_t id);
    int32_t RecordsetMoveTo(int32_t id, int64_t row);
    int32_t RecordsetGetValue(int32_t id, const kelString& column, kelString& value);
    int32_t RecordsetGetDouble(int32_t id, const kelString& column, double& value);
    int32_t RecordsetGetInt(int32_t id, const kelString& column, int32_t& value);
    int32_t RecordsetGetRowCount(int32_t id, int64_t& count);
    // The rows found so far without looking further, and whether that is all of them: for a screen
    // that shows the first rows at once and the count a moment later.
    int32_t RecordsetGetRowsFound(int32_t id, int64_t& count, int32_t& complete);
    int32_t RecordsetGetPosition(int32_t id, int64_t& position);
    int32_t RecordsetSetSortOrder(int32_t id, const kelString& column, int32_t ascending, int32_t unused = 0);
    int32_t RecordsetLocate(int32_t id, const kelString& column, const kelString& value);
    int32_t RecordsetDeleteCurrent(int32_t id);
    int32_t RecordsetDeleteAll(int32_t id);
    // Writes the pending values and closes the recordset whatever the write gave: values that cannot be
    // written are dropped, never kept for a later write. 0 when values set were not stored (this
    // write failed, or an earlier one whose values waited), with the reason as the last error.
    int32_t RecordsetClose(int32_t id);
    // Drops the values set and not yet written (the new row, or the changes of the cached rows), so
    // that the recordset moves on after a write that failed.
    int32_t RecordsetCancelUpdate(int32_t id);
    // Every row of the open recordset in its order, from the row given to the last, the values of the
    // named columns handed to take one row at a time, as RecordsetMoveTo and RecordsetGetValue give
    // them (a column the recordset lacks reads as empty): for a reader of all of them, an export. take
    // answers 0 to stop. 1 when the rows were read. The current row may move.
    virtual int32_t RecordsetReadRows(int32_t id, int64_t firstRow, const std::vector<kelString>& columns,
                                      const std::function<int32_t(const std::vector<kelString>& values)>& take);
    // The descriptor behind a handle, for inspection; null for an unknown handle.
    const Recordset* FindRecordset(int32_t id) const;

protected:
    int32_t connectionType = connectionTypeSqlite;
    int32_t dialect = dialectSqlite;
    kelString tempFolder;
    kelString connectionText;
    kelString lastError;
    std::vector<std::unique_ptr<Recordset>> recordsets;
    int32_t lockingReadHolds = 0;

    Recordset* findRecordset(int32_t id);
    // Closes every recordset, from the last to the first; with write, pending values are written first
    // (their failure is ignored here: the descriptors go all the same), never those whose write failed.
    void closeAllRecordsets(bool write);
    // A recordset closes: the engine may keep what it prepared for it (its insert, for the next
    // recordset that writes the same columns of the same table).
    virtual void recordsetClosing(Recordset&) {}

private:
    int32_t openQuery(Recordset& recordset);
    // The pending values written before the recordset moves on (a move, a requery, a new row, a
    // delete); 0 with the reason while values whose write failed wait for the caller (invariant 4).
    int32_t writePending(Recordset& recordset);
    // A write refused: its values wait for the caller, with the reason.
    void keepFailedWrite(Recordset& recordset);
    int32_t writeRow(Recordset& recordset, kelString& key, kelString& nativeId);
    RecordsetRow* loadRow(Recordset& recordset, int64_t row);
    // Whether the row exists, finding rows as far as it when the count is pending.
    bool hasRow(Recordset& recordset, int64_t row);
    // rowCount made the number of all the rows.
    int32_t countAllRows(Recordset& recordset);
    int32_t requery(Recordset& recordset);
    int32_t refuseReadOnly(const Recordset& recordset);
};
