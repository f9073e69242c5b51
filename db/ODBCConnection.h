// The database layer's thin wrapper over the ODBC 3 driver manager (unixODBC): one environment and one
// connection, statements with and without results, values as UTF-16 text, transactions and the
// catalogue. Every failure leaves the driver's first diagnostic message and SQLSTATE in the object.
// The ODBC headers stay inside the source file: they declare Windows names of their own.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/kelString.h"
#include "db/ODBCColumn.h"
#include "db/SqlParameter.h"

class ODBCConnection {
public:
    using Handle = void*;
    // SQL_C_WCHAR, the target type of GetData for UTF-16 text.
    static constexpr int32_t wideTextType = -8;
    // SQL_HANDLE_DBC and SQL_HANDLE_STMT for ReadDiagnostics.
    static constexpr int32_t connectionHandleType = 2;
    static constexpr int32_t statementHandleType = 3;

    ODBCConnection();
    virtual ~ODBCConnection();
    ODBCConnection(const ODBCConnection&) = delete;
    ODBCConnection& operator=(const ODBCConnection&) = delete;

    // With byConnectionString the text is a connection string, else a data source name used with
    // the user and password (each passed as absent when empty).
    bool Connect(bool byConnectionString, const kelString& text, const kelString& user, const kelString& password);
    bool DriverConnect(const kelString& connectionString);
    void Disconnect();
    bool IsConnected() const { return connected != 0; }

    bool BeginTransaction();
    // Both end the transaction and switch autocommit on again, whether or not the end succeeded.
    bool CommitTransaction();
    bool RollbackTransaction();

    kelString GetLastError() const { return message; }
    // The driver manager's connection handle (SQLHDBC), for a caller that speaks ODBC itself beside
    // the layer on the same connection (the benchmarks).
    Handle GetConnectionHandle() const { return connection; }
    kelString GetSqlState() const { return sqlState; }
    // The driver's own number for the last failure (a server's error number, an SQLite driver's result
    // code); 0 when it gave none.
    int32_t GetNativeError() const { return nativeError; }

    // A statement without result; SQL_NO_DATA (an UPDATE or DELETE that matched nothing) succeeds.
    // One with values is kept prepared for the next of its text (the record writes repeat).
    bool Execute(const kelString& statement);
    bool Execute(const kelString& statement, const std::vector<SqlParameter>& parameters);
    // The rows that the last statement run by Execute inserted, updated or deleted, as the driver counts
    // them (SQLRowCount; a server counts the rows a statement changed); -1 when the driver cannot tell.
    int64_t GetRowCount() const { return rowCount; }
    // A statement with a result on a static, read-only cursor; the caller frees the handle with
    // CloseStatement, or one run with values hands it back with KeepPrepared (query). Null on failure.
    Handle ExecuteQuery(const kelString& statement);
    Handle ExecuteQuery(const kelString& statement, const std::vector<SqlParameter>& parameters);
    bool CloseStatement(Handle statement);
    // A statement prepared once (SQLPrepare) and run again and again with new values; the caller
    // frees the handle with CloseStatement, or hands it back with KeepPrepared. Each run first closes
    // the result of the run before. A statement of the same text handed back before is taken again
    // instead of being prepared anew: on a server, each preparing and freeing is a round trip of its own.
    Handle Prepare(const kelString& statement);
    // The prepared statement of that text kept for the next Prepare of it (its result closed and its
    // values unbound); the oldest kept one is freed when too many are. Freed all at Disconnect. A
    // query's handle of ExecuteQuery with values (query) is kept for the next ExecuteQuery of its text.
    void KeepPrepared(const kelString& statement, Handle prepared, bool query = false);
    // Whether handed-back statements are kept at all: for a server (each preparing is a round trip),
    // not for a driver over a file, whose prepared statement would keep a read lock and the columns of
    // the schema it was prepared on.
    void SetKeepsPrepared(bool keeps) { keepsPrepared = keeps; }
    bool ExecutePrepared(Handle statement, const std::vector<SqlParameter>& parameters);
    // Ends the result of a prepared statement's run (its rows are not needed any more).
    void CloseCursor(Handle statement);
    bool FetchNext(Handle statement);
    int32_t GetColumnCount(Handle statement);
    bool DescribeColumn(Handle statement, int32_t index, kelString& name, int32_t& sqlType, int32_t& size,
                        uint8_t& nullable);
    // One SQLGetData call into the caller's buffer; length is the returned length, 0 for NULL.
    bool GetData(Handle statement, int32_t index, void* buffer, int32_t bufferBytes, int64_t& length,
                 int32_t targetType);
    // The whole value of a column as text, read in as many pieces as it takes. False when the read
    // fails; a NULL gives true, an empty text and isNull set.
    bool GetText(Handle statement, int32_t index, kelString& value, bool& isNull);

    std::vector<kelString> GetTables();
    std::vector<ODBCColumn> GetColumns(const kelString& table);
    std::vector<ODBCColumn> DescribeResultColumns(Handle statement);
    // The schema changed: the result columns kept with prepared statements are described again.
    void ForgetResultDescriptions();
    // The schema is about to change: the statements kept prepared go, to be prepared again on the new
    // one (a server's driver refuses to run a statement whose result has other columns than it had
    // when it was prepared: a SELECT * of a table that gained a column).
    void FreeKeptStatements() { freeKept(); }
    static kelString GetTypeName(int32_t sqlType);
    bool ReadDiagnostics(int32_t handleType, Handle handle);

    // The driver names that the driver manager knows (odbcinst.ini), for checking a requested driver.
    std::vector<kelString> GetDriverNames();

private:
    // The environment and the connection handle, made at the first call that needs them.
    void makeHandles();

    bool handlesMade = false;
    Handle environment = nullptr;
    Handle connection = nullptr;
    uint8_t connected = 0;
    kelString message;
    kelString sqlState;
    int32_t nativeError = 0;
    int64_t rowCount = -1;

    Handle newStatement();
    struct KeptStatement {
        kelString text;
        Handle statement = nullptr;
        bool query = false;
        // Its result's columns as described at a run before; empty until then.
        std::vector<ODBCColumn> described;
    };
    Handle takeKept(const kelString& text, bool query);
    static constexpr size_t keptStatements = 64;
    std::vector<KeptStatement> kept;
    // The result columns of the kept statements taken out for a run, by handle: the same text gives
    // the same columns, and describing them costs the driver more than the run (a conversion set up
    // for every name).
    std::vector<std::pair<Handle, std::vector<ODBCColumn>>> describedInUse;
    void forgetInUse(Handle statement);
    bool keepsPrepared = false;
    void freeKept();
    // The database the connection works in, as the driver names it; empty when it names none.
    kelString currentCatalog();
    bool runDirect(Handle statement, const kelString& text, const std::vector<SqlParameter>& parameters,
                   bool noDataIsSuccess);
};
