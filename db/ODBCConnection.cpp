/*
 * Runs SQL through the ODBC driver manager and keeps prepared statements, so that a text asked
 * again need not be prepared again. Connect comes first; the calls that run or read a statement
 * check the connected flag before they touch a handle. A run with parameters takes a kept
 * statement or prepares one and goes through runDirect; Execute then hands it to KeepPrepared,
 * while ExecuteQuery gives it to the caller, who reads it and passes it to KeepPrepared or
 * CloseStatement. Column descriptions follow the statement: in describedInUse while it is out, in
 * its kept entry while it waits. Errors are collected by ReadDiagnostics into the object's
 * message, state and native code.
 */
#include "db/ODBCConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <limits>

#include "db/kelDatabase.h"

namespace {

// Texts cross to ODBC by a pointer cast, without conversion, so both character types must have the
// same size. With a four-byte SQLWCHAR the build stops here instead of passing wrong texts and
// lengths.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use UTF-16 SQLWCHAR");

// Only a cast of the text's own buffer, not a copy: the kelString must stay alive and unchanged
// for as long as ODBC holds the pointer, which for a bound parameter is until the statement has
// run.
SQLWCHAR* wide(const kelString& text) {
    // The driver manager takes non-const pointers for input texts it never writes.
    return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text.getBuffer()));
}

// No length is taken, so the buffer must end in a zero.
kelString fromWide(const SQLWCHAR* text) { return kelString(reinterpret_cast<const char16_t*>(text)); }

// A statement handle freed when the scope ends.
class StatementGuard {
public:
    explicit StatementGuard(SQLHANDLE handle) : handle(handle) {}
    ~StatementGuard() {
        if (handle) SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
    // A copy would free the same handle a second time.
    StatementGuard(const StatementGuard&) = delete;
    StatementGuard& operator=(const StatementGuard&) = delete;
    SQLHANDLE get() const { return handle; }
    // Passes the handle to the caller, who must free it from then on; the destructor then finds
    // null and does nothing.
    SQLHANDLE release() {
        SQLHANDLE h = handle;
        handle = nullptr;
        return h;
    }

private:
    SQLHANDLE handle;
};

// Texts up to this many characters are bound as SQL_WVARCHAR; longer ones as long text, which SQL
// Server needs past 4,000 characters.
constexpr SQLULEN longTextThreshold = 4000;

}  // namespace

ODBCConnection::ODBCConnection() = default;

void ODBCConnection::makeHandles() {
    // Made on first use: a program on the embedded database never starts the driver manager.
    if (handlesMade) return;
    // Set before the allocations, so a failed attempt is not repeated: the environment then stays
    // null, and Connect and GetDriverNames give up on that.
    handlesMade = true;
    SQLHANDLE env = SQL_NULL_HANDLE;
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        environment = env;
        // The version has to be declared before a connection handle can be allocated from the
        // environment.
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLHANDLE dbc = SQL_NULL_HANDLE;
        if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) connection = dbc;
    }
}

// Children go before parents: ODBC refuses to free a connection that is still open, or an
// environment that still has a connection.
ODBCConnection::~ODBCConnection() {
    Disconnect();
    if (connection) SQLFreeHandle(SQL_HANDLE_DBC, connection);
    if (environment) SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

// Opens a connection, ending an earlier one first. With byConnectionString the text is a whole
// connection string and user and password are ignored; otherwise it is a data source name. On
// false the reason is in the diagnostics, except when there is no environment to read them from.
bool ODBCConnection::Connect(bool byConnectionString, const kelString& text, const kelString& user,
                             const kelString& password) {
    makeHandles();
    freeKept();
    if (connected) SQLDisconnect(connection);
    connected = 0;
    // Each attempt gets a new handle, so no attribute or state of an earlier connection carries
    // over.
    if (connection) SQLFreeHandle(SQL_HANDLE_DBC, connection);
    connection = nullptr;
    if (!environment) return false;
    SQLHANDLE dbc = SQL_NULL_HANDLE;
    // A handle that could not be allocated has no diagnostics of its own; they are on its parent,
    // the environment.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment, &dbc))) {
        ReadDiagnostics(SQL_HANDLE_ENV, environment);
        return false;
    }
    connection = dbc;
    // The wait for the login, in seconds, has to be set before connecting. The number itself
    // travels in the pointer argument; it is not an address.
    SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(30), 0);
    SQLSetConnectAttrW(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    SQLRETURN result;
    if (byConnectionString) {
        SQLWCHAR out[512];
        SQLSMALLINT outLength = 0;
        // Without prompting, an incomplete connection string makes the call fail instead of
        // opening a driver dialog. The completed string in out is not used afterwards.
        result = SQLDriverConnectW(dbc, nullptr, wide(text), static_cast<SQLSMALLINT>(text.length()), out, 512,
                                   &outLength, SQL_DRIVER_NOPROMPT);
    } else {
        result = SQLConnectW(dbc, wide(text), SQL_NTS, user.isEmpty() ? nullptr : wide(user), SQL_NTS,
                             password.isEmpty() ? nullptr : wide(password), SQL_NTS);
    }
    if (SQL_SUCCEEDED(result)) {
        connected = 1;
        return true;
    }
    connected = 0;
    // The failed handle stays in connection, where the next Connect or the destructor frees it.
    ReadDiagnostics(SQL_HANDLE_DBC, dbc);
    return false;
}

bool ODBCConnection::DriverConnect(const kelString& connectionString) {
    return Connect(true, connectionString, kelString(), kelString());
}

// freeKept must run while connected is still set, since it frees handles only then. Disconnecting
// also ends the statements callers still hold; with the flag down, CloseStatement and KeepPrepared
// no longer touch those handles.
void ODBCConnection::Disconnect() {
    freeKept();
    describedInUse.clear();
    if (connected) SQLDisconnect(connection);
    connected = 0;
}

// ODBC has no call to begin a transaction: with autocommit off, the next statement starts one, and
// it lasts until CommitTransaction or RollbackTransaction.
bool ODBCConnection::BeginTransaction() {
    if (!connected) return false;
    SQLRETURN result =
        SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    if (SQL_SUCCEEDED(result)) return true;
    ReadDiagnostics(SQL_HANDLE_DBC, connection);
    return false;
}

bool ODBCConnection::CommitTransaction() {
    if (!connected) return false;
    SQLRETURN result = SQLEndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT);
    const bool ok = SQL_SUCCEEDED(result);
    // Read before autocommit is set again, because the next call on the connection discards its
    // diagnostics.
    if (!ok) ReadDiagnostics(SQL_HANDLE_DBC, connection);
    SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return ok;
}

bool ODBCConnection::RollbackTransaction() {
    if (!connected) return false;
    // The rollback has to precede the return to autocommit, since switching autocommit on commits
    // a transaction that is still open.
    SQLRETURN result = SQLEndTran(SQL_HANDLE_DBC, connection, SQL_ROLLBACK);
    const bool ok = SQL_SUCCEEDED(result);
    if (!ok) ReadDiagnostics(SQL_HANDLE_DBC, connection);
    SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return ok;
}

// The handle belongs to the caller, who puts it in a StatementGuard. Null means that the
// allocation failed, with the reason read from the connection, the parent handle.
ODBCConnection::Handle ODBCConnection::newStatement() {
    makeHandles();
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement))) return statement;
    ReadDiagnostics(SQL_HANDLE_DBC, connection);
    return nullptr;
}

// Binds the parameters by address and runs the statement. The driver holds pointers into
// parameters and lengths that are stale after the return, so a handle must have its parameters
// reset before it runs again. Parameters count from 1 in ODBC, hence i + 1.
bool ODBCConnection::runDirect(Handle statement, const kelString& text, const std::vector<SqlParameter>& parameters,
                               bool noDataIsSuccess) {
    // The lengths must live until the statement has run: the driver reads them at execution.
    std::vector<SQLLEN> lengths(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        const SqlParameter& parameter = parameters[i];
        const auto number = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN bound;
        if (parameter.kind == SqlParameter::Kind::Number) {
            lengths[i] = 0;
            bound = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                     const_cast<double*>(&parameter.number), 0, &lengths[i]);
        } else if (parameter.kind == SqlParameter::Kind::Integer) {
            lengths[i] = 0;
            bound = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                     const_cast<int64_t*>(&parameter.integer), 0, &lengths[i]);
        } else {
            // Length and size have different units: a text of 5 characters has column size 5 and a
            // length of 10 bytes. An empty text keeps length 0 but is declared with size 1,
            // because drivers can reject a size of 0.
            const auto units = static_cast<SQLULEN>(parameter.text.length());
            lengths[i] = static_cast<SQLLEN>(units * sizeof(SQLWCHAR));
            bound = SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                     units > longTextThreshold ? SQL_WLONGVARCHAR : SQL_WVARCHAR,
                                     std::max<SQLULEN>(units, 1), 0, wide(parameter.text), lengths[i], &lengths[i]);
        }
        if (!SQL_SUCCEEDED(bound)) {
            ReadDiagnostics(SQL_HANDLE_STMT, statement);
            return false;
        }
    }
    // An empty text runs the statement prepared on the handle before.
    SQLRETURN result = text.isEmpty() ? SQLExecute(statement) : SQLExecDirectW(statement, wide(text), SQL_NTS);
    // -1 stands for an unknown count, and remains when the run fails or the driver does not report
    // one.
    rowCount = -1;
    // ODBC answers SQL_NO_DATA when an update or delete touched no row. Execute and
    // ExecutePrepared take that as success with 0 rows; for ExecuteQuery, which passes false, it
    // falls through to the failure below.
    if (result == SQL_NO_DATA && noDataIsSuccess) {
        rowCount = 0;
        return true;
    }
    if (SQL_SUCCEEDED(result)) {
        SQLLEN rows = -1;
        if (SQL_SUCCEEDED(SQLRowCount(statement, &rows))) rowCount = static_cast<int64_t>(rows);
        return true;
    }
    ReadDiagnostics(SQL_HANDLE_STMT, statement);
    return false;
}

// Gives the caller a statement ready for ExecutePrepared, a kept one if the text matches exactly.
// It is the caller's until handed to KeepPrepared or CloseStatement.
ODBCConnection::Handle ODBCConnection::Prepare(const kelString& statement) {
    if (!connected) return nullptr;
    if (Handle prepared = takeKept(statement, false)) return prepared;
    StatementGuard guard(newStatement());
    if (!guard.get()) return nullptr;
    if (!SQL_SUCCEEDED(SQLPrepareW(guard.get(), wide(statement), SQL_NTS))) {
        ReadDiagnostics(SQL_HANDLE_STMT, guard.get());
        return nullptr;
    }
    return guard.release();
}

// Moves a statement out of the kept list, so two users never hold the same handle. Its column
// descriptions go to describedInUse under that handle, where DescribeResultColumns finds them.
ODBCConnection::Handle ODBCConnection::takeKept(const kelString& text, bool query) {
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        // The same text can be kept twice, once for each kind: statements made by ExecuteQuery
        // carry cursor attributes that those made by Prepare lack.
        if (it->query != query || it->text.compareTo(text) != 0) continue;
        Handle prepared = it->statement;
        if (!it->described.empty()) describedInUse.emplace_back(prepared, std::move(it->described));
        kept.erase(it);
        return prepared;
    }
    return nullptr;
}

void ODBCConnection::KeepPrepared(const kelString& statement, Handle prepared, bool query) {
    // After a disconnect the driver manager has freed the connection's statements itself.
    if (!prepared || !connected) return;
    // The descriptions leave describedInUse even when the statement is not kept: an entry that
    // outlived its handle could be matched to a later statement given the same handle value.
    std::vector<ODBCColumn> described;
    for (auto it = describedInUse.begin(); it != describedInUse.end(); ++it) {
        if (it->first != prepared) continue;
        described = std::move(it->second);
        describedInUse.erase(it);
        break;
    }
    if (!keepsPrepared) {
        SQLFreeHandle(SQL_HANDLE_STMT, prepared);
        return;
    }
    // Ends the open result and drops the pointers to the last run's values; the prepared text
    // itself stays usable.
    SQLFreeStmt(prepared, SQL_CLOSE);
    SQLFreeStmt(prepared, SQL_RESET_PARAMS);
    // Statements are taken out for use and appended on return, so the front one is the one that
    // has waited longest.
    if (kept.size() >= keptStatements) {
        SQLFreeHandle(SQL_HANDLE_STMT, kept.front().statement);
        kept.erase(kept.begin());
    }
    kept.push_back({statement, prepared, query, std::move(described)});
}

void ODBCConnection::freeKept() {
    for (KeptStatement& entry : kept)
        if (connected) SQLFreeHandle(SQL_HANDLE_STMT, entry.statement);
    kept.clear();
}

// Gives up the result but leaves the statement prepared for another ExecutePrepared. With
// SQL_CLOSE it is no error if no cursor is open.
void ODBCConnection::CloseCursor(Handle statement) {
    if (connected && statement) SQLFreeStmt(statement, SQL_CLOSE);
}

// The handle stays with the caller whether the run succeeds or fails.
bool ODBCConnection::ExecutePrepared(Handle statement, const std::vector<SqlParameter>& parameters) {
    if (!connected || !statement) return false;
    // The result of the run before, and its values, go first.
    SQLFreeStmt(statement, SQL_CLOSE);
    SQLFreeStmt(statement, SQL_RESET_PARAMS);
    return runDirect(statement, kelString(), parameters, true);
}

bool ODBCConnection::Execute(const kelString& statement) { return Execute(statement, {}); }

// With parameters the statement is prepared and kept for the next run of the same text; without
// them it runs directly and its handle is freed at once.
bool ODBCConnection::Execute(const kelString& statement, const std::vector<SqlParameter>& parameters) {
    if (!connected) return false;
    if (!parameters.empty()) {
        Handle prepared = Prepare(statement);
        if (!prepared) return false;
        if (!ExecutePrepared(prepared, parameters)) {
            // A statement whose run failed is freed, not kept.
            CloseStatement(prepared);
            return false;
        }
        KeepPrepared(statement, prepared);
        return true;
    }
    StatementGuard guard(newStatement());
    if (!guard.get()) return false;
    return runDirect(guard.get(), statement, parameters, true);
}

ODBCConnection::Handle ODBCConnection::ExecuteQuery(const kelString& statement) { return ExecuteQuery(statement, {}); }

// Returns a handle standing before the first row, or null on failure; FetchNext moves to each row.
// To be found here again, it must go back through KeepPrepared with query set and the same text.
ODBCConnection::Handle ODBCConnection::ExecuteQuery(const kelString& statement,
                                                    const std::vector<SqlParameter>& parameters) {
    if (!connected) return nullptr;
    if (!parameters.empty()) {
        // Prepared once and kept between runs (KeepPrepared), as the records ask the same queries again.
        Handle prepared = takeKept(statement, true);
        if (!prepared) {
            StatementGuard made(newStatement());
            if (!made.get()) return nullptr;
            // The cursor attributes are set before the text is prepared and stay with the handle,
            // so a kept statement needs no new setting. A static cursor reads a fixed result,
            // which later changes to the tables do not alter.
            SQLSetStmtAttrW(made.get(), SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
            SQLSetStmtAttrW(made.get(), SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
            if (!SQL_SUCCEEDED(SQLPrepareW(made.get(), wide(statement), SQL_NTS))) {
                ReadDiagnostics(SQL_HANDLE_STMT, made.get());
                return nullptr;
            }
            prepared = made.release();
        }
        StatementGuard guard(prepared);
        SQLFreeStmt(prepared, SQL_CLOSE);
        SQLFreeStmt(prepared, SQL_RESET_PARAMS);
        if (!runDirect(prepared, kelString(), parameters, false)) return nullptr;
        return guard.release();
    }
    StatementGuard guard(newStatement());
    if (!guard.get()) return nullptr;
    SQLSetStmtAttrW(guard.get(), SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
    SQLSetStmtAttrW(guard.get(), SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    if (!runDirect(guard.get(), statement, parameters, false)) return nullptr;
    return guard.release();
}

// The description entry is dropped even when the connection is already closed; only the freeing of
// the handle depends on it.
bool ODBCConnection::CloseStatement(Handle statement) {
    forgetInUse(statement);
    if (connected && statement) SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return true;
}

void ODBCConnection::forgetInUse(Handle statement) {
    std::erase_if(describedInUse, [statement](const auto& entry) { return entry.first == statement; });
}

// A description made before a table changed could come back from either place, so both are
// emptied. The statements stay prepared and are described afresh when next asked.
void ODBCConnection::ForgetResultDescriptions() {
    describedInUse.clear();
    for (KeptStatement& entry : kept) entry.described.clear();
}

// False means the end of the rows as well as a failure. At the end there is normally no diagnostic
// record, so the stored message stays what it was.
bool ODBCConnection::FetchNext(Handle statement) {
    if (!statement || !connected) return false;
    SQLRETURN result = SQLFetchScroll(statement, SQL_FETCH_NEXT, 0);
    if (SQL_SUCCEEDED(result)) return true;
    ReadDiagnostics(SQL_HANDLE_STMT, statement);
    return false;
}

// 0 also stands for a statement without a result, a null handle and a closed connection, which
// lets DescribeColumn and GetData rely on it for their range check.
int32_t ODBCConnection::GetColumnCount(Handle statement) {
    if (!statement || !connected) return 0;
    SQLSMALLINT count = 0;
    if (SQL_SUCCEEDED(SQLNumResultCols(statement, &count))) return count;
    ReadDiagnostics(SQL_HANDLE_STMT, statement);
    return 0;
}

// Columns count from 0 here and from 1 in ODBC. The outputs are written only on success.
bool ODBCConnection::DescribeColumn(Handle statement, int32_t index, kelString& name, int32_t& sqlType,
                                    int32_t& size, uint8_t& nullable) {
    if (index < 0 || index >= GetColumnCount(statement)) return false;
    SQLWCHAR columnName[256] = {};
    SQLSMALLINT nameLength = 0, dataType = 0, decimals = 0, canBeNull = 0;
    SQLULEN columnSize = 0;
    SQLRETURN result = SQLDescribeColW(statement, static_cast<SQLUSMALLINT>(index + 1), columnName, 256,
                                       &nameLength, &dataType, &columnSize, &decimals, &canBeNull);
    if (!SQL_SUCCEEDED(result)) {
        ReadDiagnostics(SQL_HANDLE_STMT, statement);
        return false;
    }
    name = fromWide(columnName);
    sqlType = dataType;
    // Long types can report sizes beyond the range of int32_t: 4294967295 becomes 2147483647
    // instead of turning negative in the cast.
    size = static_cast<int32_t>(std::min<SQLULEN>(columnSize, std::numeric_limits<int32_t>::max()));
    // A driver that cannot tell whether the column takes nulls gives 0 here, the same as one that
    // does not.
    nullable = canBeNull == SQL_NULLABLE ? 1 : 0;
    return true;
}

// Makes a single read into the caller's buffer, with targetType being the ODBC C type. A null
// gives length 0, so it looks like an empty value, and for a value cut to fit, the length can be
// larger than bufferBytes. GetText tells nulls apart and reads long texts whole.
bool ODBCConnection::GetData(Handle statement, int32_t index, void* buffer, int32_t bufferBytes, int64_t& length,
                             int32_t targetType) {
    if (index < 0 || index >= GetColumnCount(statement)) return false;
    SQLLEN indicator = 0;
    SQLRETURN result = SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1), static_cast<SQLSMALLINT>(targetType),
                                  buffer, bufferBytes, &indicator);
    if (!SQL_SUCCEEDED(result)) {
        ReadDiagnostics(SQL_HANDLE_STMT, statement);
        return false;
    }
    length = indicator == SQL_NULL_DATA ? 0 : indicator;
    return true;
}

bool ODBCConnection::GetText(Handle statement, int32_t index, kelString& value, bool& isNull) {
    value = kelString();
    isNull = false;
    if (!statement || !connected) return false;
    constexpr SQLLEN chunkUnits = 4048;
    SQLWCHAR chunk[chunkUnits];
    // Each call continues where the last one stopped, and the indicator gives the bytes left
    // before that call. A text of 10000 units takes three rounds: 20000 and 11906 bytes left fill
    // the 8096-byte buffer and yield 4047 units each, then 3812 bytes yield the last 1906.
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN result = SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1), SQL_C_WCHAR, chunk,
                                      sizeof chunk, &indicator);
        if (result == SQL_NO_DATA) return true;  // every piece has been read
        if (!SQL_SUCCEEDED(result)) {
            ReadDiagnostics(SQL_HANDLE_STMT, statement);
            return false;
        }
        if (indicator == SQL_NULL_DATA) {
            isNull = true;
            return true;
        }
        // A piece that filled the buffer holds one unit less than it, the last being the zero; the
        // driver then answers with info (01004) and keeps the rest for the next call.
        const bool filled = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof chunk);
        // At the border, 4047 units are 8094 bytes and fit with their zero, while 4048 units are
        // 8096 bytes and count as filled, leaving one unit for the next round.
        const SQLLEN units = filled ? chunkUnits - 1 : indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR));
        value.appendText(reinterpret_cast<const char16_t*>(chunk), static_cast<int32_t>(units));
        // SQL_SUCCESS, unlike success with info, says that nothing was cut off.
        if (result == SQL_SUCCESS || !filled) return true;
    }
}

kelString ODBCConnection::currentCatalog() {
    // Some drivers (MariaDB's) answer a catalogue call without a catalogue for every database of the
    // server; the connection's own database is asked for by name.
    SQLWCHAR name[256] = {};
    SQLINTEGER length = 0;
    // The size is in bytes and leaves out the last unit, which stays zero from the initialisation.
    // On failure the empty result makes the callers ask without a catalogue.
    if (!SQL_SUCCEEDED(SQLGetConnectAttrW(connection, SQL_ATTR_CURRENT_CATALOG, name, sizeof name - sizeof(SQLWCHAR), &length)))
        return kelString();
    return fromWide(name);
}

// Lists the names of ordinary tables; asking for type TABLE leaves out views and system tables. An
// empty list can also mean a closed connection or a failed call.
std::vector<kelString> ODBCConnection::GetTables() {
    std::vector<kelString> names;
    if (!connected) return names;
    StatementGuard guard(newStatement());
    if (!guard.get()) return names;
    kelString tableType(u"TABLE");
    kelString catalog = currentCatalog();
    // Null leaves the catalogue open, whereas an empty text would ask for tables that have no
    // catalogue.
    if (!SQL_SUCCEEDED(SQLTablesW(guard.get(), catalog.isEmpty() ? nullptr : wide(catalog), catalog.isEmpty() ? 0 : SQL_NTS,
                                  nullptr, 0, nullptr, 0, wide(tableType), SQL_NTS))) {
        ReadDiagnostics(SQL_HANDLE_STMT, guard.get());
        return names;
    }
    while (SQL_SUCCEEDED(SQLFetch(guard.get()))) {
        kelString name;
        bool isNull = false;
        // Index 2 is the third column of the catalogue result, the table name.
        if (GetText(guard.get(), 2, name, isNull) && !isNull) names.push_back(name);
    }
    return names;
}

std::vector<ODBCColumn> ODBCConnection::GetColumns(const kelString& table) {
    std::vector<ODBCColumn> columns;
    if (!connected) return columns;
    StatementGuard guard(newStatement());
    if (!guard.get()) return columns;
    kelString catalog = currentCatalog();
    if (!SQL_SUCCEEDED(SQLColumnsW(guard.get(), catalog.isEmpty() ? nullptr : wide(catalog),
                                   catalog.isEmpty() ? 0 : SQL_NTS, nullptr, 0, wide(table), SQL_NTS, nullptr, 0))) {
        ReadDiagnostics(SQL_HANDLE_STMT, guard.get());
        return columns;
    }
    // The table argument is a search pattern in which "_" matches any character, so rows of other
    // tables can come back; only the table's own rows are kept.
    SQLWCHAR tableName[256] = {}, columnName[256] = {};
    SQLLEN tableLength = 0, nameLength = 0, sizeLength = 0, typeLength = 0;
    SQLLEN digitsLength = 0;
    SQLINTEGER columnSize = 0;
    SQLSMALLINT sqlDataType = 0, decimalDigits = 0;
    // The numbers are the positions ODBC fixes for this result: table name, column name, column
    // size, decimal digits and SQL data type. Each fetch writes into these variables, so they must
    // outlive the loop.
    SQLBindCol(guard.get(), 3, SQL_C_WCHAR, tableName, sizeof tableName, &tableLength);
    SQLBindCol(guard.get(), 4, SQL_C_WCHAR, columnName, sizeof columnName, &nameLength);
    SQLBindCol(guard.get(), 7, SQL_C_SLONG, &columnSize, 0, &sizeLength);
    SQLBindCol(guard.get(), 9, SQL_C_SSHORT, &decimalDigits, 0, &digitsLength);
    SQLBindCol(guard.get(), 14, SQL_C_SSHORT, &sqlDataType, 0, &typeLength);
    for (;;) {
        // For a null the driver sets only the length variable, so without this the value of the
        // row before would remain.
        tableName[0] = columnName[0] = 0;
        columnSize = 0;
        sqlDataType = decimalDigits = 0;
        if (!SQL_SUCCEEDED(SQLFetch(guard.get()))) break;
        // Asked for "order_line", the driver may also return rows of "orderXline". The comparison
        // ignores case because a server can report a name in another case than the one asked for.
        if (tableLength == SQL_NULL_DATA || !fromWide(tableName).equalsIgnoreCase(table)) continue;
        ODBCColumn column;
        column.name = nameLength == SQL_NULL_DATA ? kelString() : fromWide(columnName);
        column.size = sizeLength == SQL_NULL_DATA ? 0 : columnSize;
        // A null type becomes 0, which GetTypeName answers with "varchar". Wide types take that
        // name too: type -9 with size 80 ends up as "varchar(80)".
        column.typeName = GetTypeName(typeLength == SQL_NULL_DATA ? 0 : sqlDataType);
        // The type as it was declared, as SQLite's catalogue gives it: "varchar(80)", "decimal(30,2)".
        if (column.size > 0 && (sqlDataType == 12 || sqlDataType == -9 || sqlDataType == 1 || sqlDataType == -8))
            column.typeName = column.typeName + u"(" + kelString(column.size) + u")";
        else if (column.size > 0 && (sqlDataType == 2 || sqlDataType == 3))
            column.typeName = column.typeName + u"(" + kelString(column.size) + u"," +
                              kelString(int32_t(digitsLength == SQL_NULL_DATA ? 0 : decimalDigits)) + u")";
        // Nullability is not read from the catalogue; each column is given as nullable.
        column.nullable = 1;
        columns.push_back(column);
    }
    return columns;
}

// Answers from describedInUse if the handle has an entry there, else asks the driver column by
// column. The entry is keyed by handle alone, so it must be removed before the handle is freed, as
// KeepPrepared and CloseStatement do.
std::vector<ODBCColumn> ODBCConnection::DescribeResultColumns(Handle statement) {
    // A kept statement run again: described at its first run.
    for (const auto& [inUse, described] : describedInUse)
        if (inUse == statement) return described;
    std::vector<ODBCColumn> columns;
    const int32_t count = GetColumnCount(statement);
    for (int32_t i = 0; i < count; ++i) {
        ODBCColumn column;
        int32_t sqlType = 0;
        if (!DescribeColumn(statement, i, column.name, sqlType, column.size, column.nullable)) break;
        column.typeName = GetTypeName(sqlType);
        columns.push_back(column);
    }
    // Kept with the statement once it is handed back for its next run.
    if (keepsPrepared && !columns.empty()) describedInUse.emplace_back(statement, columns);
    return columns;
}

// Maps ODBC's SQL type codes to type names. Codes not listed, among them the wide character types
// such as -9, fall to "varchar". The catalogue reports dates and times under the general code 9,
// while a result description uses 91 to 93, so the same column can be "datetime" from GetColumns
// and "date" from DescribeResultColumns.
kelString ODBCConnection::GetTypeName(int32_t sqlType) {
    switch (sqlType) {
    case -7: return kelString(u"bit");
    case -6: return kelString(u"tinyint");
    case -5: return kelString(u"bigint");
    case -4: return kelString(u"longvarbinary");
    case -3: return kelString(u"varbinary");
    case -2: return kelString(u"binary");
    case 1: return kelString(u"char");
    case 2: return kelString(u"numeric");
    case 3: return kelString(u"decimal");
    case 4: return kelString(u"integer");
    case 5: return kelString(u"smallint");
    case 6: return kelString(u"float");
    case 7: return kelString(u"real");
    case 8: return kelString(u"double");
    case 9: return kelString(u"datetime");
    case 91: return kelString(u"date");
    case 92: return kelString(u"time");
    case 93: return kelString(u"timestamp");
    default: return kelString(u"varchar");
    }
}

// Copies the first diagnostic record of the handle into the object. It has to be called right
// after the failing call, since the next one on that handle replaces the records. Success
// elsewhere does not clear the fields, so they tell the last error read, not the state of the last
// call.
bool ODBCConnection::ReadDiagnostics(int32_t handleType, Handle handle) {
    if (!handle) return false;
    SQLWCHAR state[6] = {};
    SQLWCHAR text[4096] = {};
    SQLINTEGER driverError = 0;
    SQLSMALLINT textLength = 0;
    SQLRETURN result =
        SQLGetDiagRecW(static_cast<SQLSMALLINT>(handleType), handle, 1, state, &driverError, text, 4096, &textLength);
    // With no record to read, the earlier message, state and code stay as they are.
    if (!SQL_SUCCEEDED(result)) return false;
    message = fromWide(text);
    sqlState = fromWide(state);
    nativeError = static_cast<int32_t>(driverError);
    // Another station's lock outlasted the wait (MariaDB's 1205), or the server ended the transaction
    // to break a deadlock between two stations (1213, SQLSTATE 40001): said in the words the embedded
    // engine uses for its lock, so that the user learns that trying again may work.
    if (nativeError == 1205 || nativeError == 1213 || sqlState.compareTo(kelString(u"40001")) == 0)
        message = kelString(kelDatabase::busyText) + u" (" + message + u")";
    return true;
}

// Needs only the environment, so it works before any Connect.
std::vector<kelString> ODBCConnection::GetDriverNames() {
    makeHandles();
    std::vector<kelString> names;
    if (!environment) return names;
    SQLWCHAR description[512];
    SQLWCHAR attributes[2048];
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDriversW(environment, direction, description, 512, &descriptionLength, attributes, 2048,
                                     &attributesLength))) {
        names.push_back(fromWide(description));
        // Asking for the first entry again would restart the list, and the loop would not end.
        direction = SQL_FETCH_NEXT;
    }
    return names;
}
