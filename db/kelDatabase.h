// The database object of the program: IDatabase over the embedded SQLite engine (connection type
// 1001), an ODBC driver (1003, SQL Server or DB2 forms; SQLite forms for an SQLite driver) or a MariaDB
// server through its ODBC driver (1002, MariaDB forms).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "db/IDatabase.h"
#include "db/LocationRecord.h"
#include "db/NativeConnection.h"

class ReadOnlyCursor;

class kelDatabase : public IDatabase {
public:
    static constexpr const char16_t* systemLocationTable = u"system_locations_table1234";

    kelDatabase();
    ~kelDatabase() override;

    int32_t QueryRecordset(int32_t id, const kelString& table, const std::vector<RecordsetFilter>& filters,
                           const kelString& orderColumn, int32_t ascending, int64_t firstRow,
                           int32_t pageSize) override;
    int32_t PrepareAppendRecordset(int32_t id, const kelString& table) override;
    int32_t FetchPage(int32_t id, int64_t firstRow, int32_t pageSize) override;
    int32_t LoadRow(const kelString& table, int32_t unused1, int32_t unused2, const kelString& key,
                    ColumnValueList& pairs) override;
    int32_t InsertRow(int32_t id, const kelString& table, const ColumnValueList& pairs, int64_t& outValue,
                      kelString& outKey, kelString& outNativeId) override;
    int32_t UpdateRow(int32_t id, const kelString& table, int32_t unused, const kelString& key,
                      const ColumnValueList& pairs) override;
    int32_t FindHeldValues(int32_t id, const kelString& table, const kelString& key, const ColumnValueList& pairs,
                           std::vector<uint8_t>& held) override;
    int32_t DeleteRow(int32_t unused1, const kelString& table, int32_t unused2, int32_t unused3,
                      const kelString& key) override;
    int32_t DeletePage(int32_t id, int64_t firstRow, int64_t count) override;
    int32_t FindRowsUpTo(int32_t id, int64_t row) override;
    int32_t CountRows(int32_t id) override;

    int32_t CreateDatabase(const kelString& name, const kelString& driver, const kelString& server, int32_t port,
                           const kelString& user, const kelString& password, int32_t windowsAuthentication) override;
    int32_t Open(const kelString& name, const kelString& driver, const kelString& server, int32_t port,
                 const kelString& user, const kelString& password, int32_t windowsAuthentication) override;
    int32_t OpenConnectionString(const kelString& text) override;
    int32_t Close() override;
    int32_t IsOpen() override { return openFlag; }
    void* GetNativeHandle() override;

    int32_t CreateTable(const kelString& table) override;
    int32_t AddColumn(const kelString& table, const kelString& column, const kelString& type, int32_t unused1 = 80,
                      int32_t size = 0, int32_t unused2 = 0, int32_t unused3 = 0, int32_t unused4 = 0,
                      int32_t unused5 = 0, int32_t unused6 = 0, const kelString& unused7 = kelString()) override;
    int32_t CreateIndex(const kelString& table, const kelString& column, int32_t unique) override;
    int32_t CreateFoldedIndex(const kelString& table, const kelString& column) override;
    // Drops the table's index of that name when it has one (a server names an index within its table).
    int32_t DropIndex(const kelString& table, const kelString& index);
    // SQLite forms: a full-text table of trigrams named <table>_substrings over the table's rows, with
    // the triggers that keep it up to date, made in one step (all or nothing). It is no table of the
    // program's: GetTableNames and the copies leave it out.
    int32_t CreateSubstringIndex(const kelString& table, const std::vector<kelString>& columns) override;
    // SQLite: an index WHERE the condition. MariaDB has no such index: an invisible generated column
    // <name>_partial, 1 for a row that meets serverCondition and NULL for the others, computed by the
    // server at every write of every station (peers' rows, SELECT * and INSERT without a column list
    // stay as they were), and a plain index over it and the columns, whose range of 1 holds the rows
    // kept. The column is kept in the row (PERSISTENT): the server never clears the entries that rows
    // leaving the range leave behind in an index of a column it computes at each read (VIRTUAL), and
    // the range would grow with every row that ever passed through it. GetTableColumns leaves that
    // column out.
    int32_t CreatePartialIndex(const kelString& table, const kelString& name, const kelString& columns,
                               const kelString& condition, const kelString& serverCondition,
                               int32_t unique = 0) override;
    int32_t MakesSubstringIndexes() override { return openFlag && sqliteForms() ? 1 : 0; }
    int32_t MakesPartialIndexes() override { return openFlag && (sqliteForms() || dialect == dialectMariaDb) ? 1 : 0; }
    kelString PartialIndexTerm(const kelString& table, const kelString& name, const kelString& condition) override;
    // MariaDB guesses the rows of the stand-in's range of 1 from its statistics, which after many lines
    // came and went through that range count half the table: the index is named.
    kelString PartialIndexHint(const kelString& table, const kelString& name) override;
    static constexpr const char16_t* partialIndexColumnSuffix = u"_partial";
    int32_t GetIndexes(std::vector<DatabaseIndex>& out) override;
    static constexpr const char16_t* substringIndexSuffix = u"_substrings";
    static bool isSubstringIndexTable(const kelString& name);

    int32_t BeginTransaction() override;
    int32_t CommitTransaction() override;
    int32_t RollbackTransaction() override;
    int32_t InTransaction() override;
    // A cursor of the caller's own on the connection (a record's query, a claim's locking read), held
    // to the transaction's state as the layer's statements are: refused once the transaction has ended,
    // and its failure followed. 1 when open; 0 with the reason as the last error.
    int32_t OpenCursor(ReadOnlyCursor& cursor, const SqlStatement& query);
    using IDatabase::Execute;
    int32_t Execute(const kelString& statement) override;
    int32_t Execute(const kelString& statement, const std::vector<SqlParameter>& parameters) override;
    int64_t GetChangedRows() override { return changedRows; }
    std::vector<kelString> GetTableNames() override;
    std::vector<RecordsetColumn> GetTableColumns(const kelString& table) override;
    int32_t SchemaBuilt() override { return 0; }
    int32_t ExportToTextFile(const kelString& fileName) override;
    // The copies (kelDatabaseExport.cpp). Each answers 1 when the copy is complete; 0 with the reason
    // as the last error. A target that exists already is refused, never written over.
    // The statements that rebuild every table and row in an empty SQLite database, as one file.
    int32_t ExportToSqlScript(const kelString& fileName) override;
    // No driver for these in Debian: both answer 0 with a text that says so.
    int32_t ExportToSqlServer(const kelString& connectionString, const kelString& databaseName) override;
    int32_t ExportToDB2(const kelString& connectionString, const kelString& databaseName) override;
    // A new database of that (checked) name on the server, through the MariaDB ODBC driver.
    int32_t ExportToMariaDB(const kelString& host, int32_t port, const kelString& databaseName,
                            const kelString& user, const kelString& password) override;
    // A new SQLite file at the path: the backup API's copy of an SQLite database, else table by table.
    int32_t ExportToSqlite(const kelString& databaseName) override;
    // An SQLite database: a consistent copy into the folder as <edition>_<YYYYMMDDHHMMSS>.db, created
    // exclusively with mode 0600 (GetLastBackupPath names it). A server database answers 0: its server
    // backs it up.
    int32_t BackupToDrive(const kelString& drive) override;
    kelString GetLastBackupPath() const { return backupPath; }

    // How long a statement waits for another connection's lock before it fails, 5 seconds unless set
    // (a MariaDB server waits whole seconds, rounded up); the failure's text then begins with busyText,
    // on a server also when it broke a deadlock between two stations by failing this one.
    static constexpr int32_t defaultBusyTimeoutMs = 5000;
    static constexpr const char16_t* busyText =
        u"The database is in use by another program or station and stayed locked; please try again";
    void SetBusyTimeout(int32_t milliseconds);
    // For a new SQLite database that nobody opens before it is whole (a first start builds it beside
    // its name and then puts it there): set before CreateDatabase, the connection keeps no journal and
    // makes no syncs, and whoever puts the file in place syncs it once. Never for a database in use.
    void SetUnsharedBuild(int32_t flag) { unsharedBuild = flag; }

    NativeConnection* GetNativeConnection() { return &native; }
    void EnsureSystemLocationTable();
    int32_t SaveSystemLocation(const LocationRecord& record);
    int32_t LoadSystemLocation(LocationRecord& record);

    // The condition text after WHERE for the terms, with their values bound in order; empty for no
    // terms. A term that is not valid (see RecordsetFilter::isValid) is written as a condition that
    // holds for no row, so that it can never widen what a statement reaches.
    kelString BuildWhereClause(const std::vector<RecordsetFilter>& filters, std::vector<SqlParameter>& parameters);
    // The same, knowing the table's columns: a term on a numeric column, or with a raw number as its
    // value, compares numbers and is not folded to upper case.
    kelString BuildWhereClause(const std::vector<RecordsetFilter>& filters, std::vector<SqlParameter>& parameters,
                               const std::vector<RecordsetColumn>& tableColumns);
    // The statements of CreateTable and AddColumn for the current dialect (empty when refused).
    kelString BuildCreateTableStatement(const kelString& table) const;
    kelString BuildAddColumnStatement(const kelString& table, const kelString& column, const kelString& type,
                                      int32_t size) const;
    // The order and paging of a recordset's select, as the engine is given it.
    kelString BuildOrderPart(const Recordset& recordset) const;
    kelString BuildPagingPart(int64_t firstRow, int64_t count) const;
    // The statement that deletes rows firstRow .. firstRow + count - 1 of a recordset's select.
    kelString BuildDeletePageStatement(const Recordset& recordset, int64_t firstRow, int64_t count) const;
    // A value written into SQL text as a string literal, quotes doubled, with the N prefix of national
    // text for SQL Server. For the few statements whose values cannot be bound.
    kelString QuoteLiteral(const kelString& value) const;

    // The ODBC connection string of Open for the dialect (empty for a dialect without one). Values
    // that could be misread (";", braces, spaces at the ends) are brace-quoted; the driver always is.
    kelString BuildConnectionString(const kelString& driver, const kelString& server, const kelString& database,
                                    int32_t port, const kelString& user, const kelString& password,
                                    int32_t windowsAuthentication) const;
    // The statements that CreateDatabase runs on SQL Server after connecting to "master".
    std::vector<SqlStatement> BuildSqlServerCreateStatements(const kelString& name) const;
    // The password of the server login "keluser" that a new SQL Server database is given. It is a
    // setting of the installation; without one no login is made.
    void SetDatabaseUserPassword(const kelString& password) { databaseUserPassword = password; }
    // 1 when the driver name is one the driver manager knows (no file paths).
    int32_t IsKnownDriver(const kelString& driver);

private:
    int32_t openFlag = 0;
    int64_t insertCounter = 0;
    int32_t busyTimeoutMs = defaultBusyTimeoutMs;
    int32_t unsharedBuild = 0;
    int64_t changedRows = -1;
    // 1 between a successful BeginTransaction and its end (on ODBC the driver manager cannot be asked;
    // on SQLite also ended by a statement of the caller's own that ends it, a COMMIT).
    int32_t transactionBegun = 0;
    // That transaction ended by the engine after a failed statement, with the failure's text
    // (IDatabase.h, the transaction life cycle): every statement is refused with it until the caller
    // ends the transaction.
    int32_t transactionEnded = 0;
    kelString transactionEndedText;
    // Before a statement: 1 when it may run; 0 with the reason as the last error once the transaction
    // has ended (which it also finds out on SQLite, where a cursor's read may have ended it).
    int32_t admitStatement();
    // After a statement failed, its reason the last error: whether the engine ended the transaction
    // with it. rowStatement: one that reads or writes rows (not a schema statement).
    void checkTransactionAfterFailure(bool rowStatement);
    // A server asked whether it still holds this connection's transaction.
    bool serverHoldsTransaction();
    // Back to no transaction from ended, the reason kept as the last error.
    void leaveEndedTransaction();
    NativeConnection native;
    // The prepared inserts of recordsets that closed, the latest last, for the next recordset that
    // writes the same columns of the same table (a record saved one row at a time); declared after the
    // connection, whose statements they hold.
    std::vector<std::unique_ptr<RecordsetInsertPlan>> keptInsertPlans;
    kelString databaseUserPassword;
    kelString backupPath;
    // The column lists that GetTableColumns read, kept while SQLite's schema version stays the one they
    // were read under (any change of the schema, by any connection, moves it on); -1: none kept.
    std::map<kelString, std::vector<RecordsetColumn>, kelString::LessIgnoreCase> columnCache;
    int64_t columnCacheSchema = -1;
    int64_t sqliteSchemaVersion();
    int64_t fileSchemaVersion();
    // Whether the kept column lists still hold (they are dropped when not); forgetColumnCache drops
    // them at the next call (after a rollback, which may undo schema changes).
    bool columnCacheIsCurrent();
    void forgetColumnCache();
    // The table's columns as GetTableColumns gives them, without a copy where they are kept: valid
    // until the next read of the catalogue (holder keeps them where they are not).
    const std::vector<RecordsetColumn>& tableColumns(const kelString& table, std::vector<RecordsetColumn>& holder);
    // The statement SQLite's catalogue keeps for the table or index of that name; empty for none.
    kelString sqliteCatalogueText(const kelString& name);
    // What the table's indexes answer for its columns (RecordsetColumn::plainIndex and the others).
    void readIndexFacts(const kelString& table, std::vector<RecordsetColumn>& columns);

    // SQLite's own SQL forms: the embedded engine, or an ODBC driver over SQLite.
    bool sqliteForms() const { return connectionType == connectionTypeSqlite || dialect == dialectSqlite; }
    // The open of OpenConnectionString; only CreateDatabase creates a missing SQLite file.
    int32_t openConnection(const kelString& text, bool create);
    int32_t sqliteExec(const kelString& statement);
    // How the terms answered by a substring index's candidates are written: with them (written), or
    // without (the same rows, found by the terms alone); probes, where given, receive each such term's
    // query of its candidates.
    struct CandidateUse {
        bool written = true;
        std::vector<SqlStatement>* probes = nullptr;
    };
    kelString buildWhere(const std::vector<RecordsetFilter>& filters, std::vector<SqlParameter>& parameters,
                         const std::vector<RecordsetColumn>& tableColumns, const CandidateUse& use);
    // A text term of BuildWhereClause in SQLite's forms; false when it has none for it.
    bool appendFoldedTerm(kelString& text, std::vector<SqlParameter>& parameters, const RecordsetFilter& filter,
                          const RecordsetColumn* column, const CandidateUse& use) const;
    // Each MariaDB connection reads SQL as the layer writes it, on a server that folds table names to
    // lower case; otherwise 0 with lastError saying what the server lacks.
    int32_t setMariaDbSession();
    int32_t setMariaDbLockWait();
    // Whether the server's text columns compare ignoring case: the database's own collation (which the
    // tables it makes take) and that of every text column of its tables, read at connect. Where one
    // does not (a database made COLLATE utf8mb4_bin), the terms ignoring case keep UPPER on both sides.
    // A catalogue that cannot be read counts as one that does not.
    void readServerCaseRule();
    int32_t serverIgnoresCase = 1;

    void recordSqliteError(int result, const char* message);
    // ODBC execution, forgiving the server's "exists already" answers to schema statements.
    int32_t odbcExecute(const kelString& statement, const std::vector<SqlParameter>& parameters);
    int32_t runSchemaStatement(const kelString& statement);
    int32_t checkName(const kelString& name);
    int32_t checkDriverInConnectionString(const kelString& text);
    int32_t openCursor(ReadOnlyCursor& cursor, const kelString& statement,
                       const std::vector<SqlParameter>& parameters = {});

    // The prepared insert of a recordset (kelDatabaseInsert.cpp).
    RecordsetInsertPlan* insertPlanFor(Recordset& recordset, const kelString& table, const ColumnValueList& pairs);
    kelString buildInsertText(const RecordsetInsertPlan& plan, const ColumnValueList& pairs) const;
    int32_t prepareInsert(RecordsetInsertPlan& plan, const ColumnValueList& pairs);
    int32_t insertSqlite(RecordsetInsertPlan& plan, const ColumnValueList& pairs, kelString& outNativeId);
    int32_t insertOdbc(RecordsetInsertPlan& plan, const ColumnValueList& pairs, kelString& outNativeId);
    // Frees every recordset's prepared statements and the kept inserts: before the connection closes,
    // and when a table changes its shape. They are prepared again when next needed.
    void clearPreparedStatements();
    void recordsetClosing(Recordset& recordset) override;

public:
    // On SQLite a recordset read by key is read through by one query in its order, its keys held
    // against the ones it keeps (kelDatabasePages.cpp); elsewhere, and where they differ (rows
    // written meanwhile by another station), row by row as IDatabase reads it.
    int32_t RecordsetReadRows(int32_t id, int64_t firstRow, const std::vector<kelString>& columns,
                              const std::function<int32_t(const std::vector<kelString>& values)>& take) override;

private:

    // Pages read by key (kelDatabasePages.cpp).
    struct PageRow {
        int64_t key = 0;
        RecordsetRow row;
    };
    // The open's first page and the key after it, at once (kelDatabasePages.cpp, at its top).
    int32_t readFirstPage(Recordset& recordset, int32_t pageSize);
    // Every key, those found before kept in their places; the count then complete.
    int32_t readKeys(Recordset& recordset);
    // Whether each of the queries of candidates finds at least limit rows (counted no further).
    bool candidatesAreMany(const std::vector<SqlStatement>& queries, int64_t limit);
    int32_t fetchPageByKeys(Recordset& recordset, int64_t firstRow, int32_t pageSize);
    int32_t readPageSqlite(Recordset& recordset, const std::vector<int64_t>& pageKeys, std::vector<PageRow>& rows);
    int32_t readPageOdbc(Recordset& recordset, const std::vector<int64_t>& pageKeys, std::vector<PageRow>& rows);
};
