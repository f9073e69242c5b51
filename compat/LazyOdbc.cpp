// The ODBC driver manager (unixODBC), opened on the first call of one of its functions (see
// compat/LazyLibrary.h): a program on its embedded database never maps it. Without the library
// every call answers SQL_ERROR, so no connection is made and the database layer says so.
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include "compat/LazyLibrary.h"

namespace {

// The driver manager's file name, not that of a database driver; the driver manager loads the
// drivers itself once a connection is asked for.
constexpr const char* odbc = "libodbc.so.2";

} // namespace

// Usually the first ODBC call of a program, and so the one that opens the library. SQL_ERROR is
// -1, which SQL_SUCCEEDED rejects; test the result before using OutputHandle, since only the real
// function writes it.
SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT HandleType, SQLHANDLE InputHandle, SQLHANDLE* OutputHandle) {
    CORVANTA_LAZY_CALL(odbc, SQLAllocHandle, SQL_ERROR, HandleType, InputHandle, OutputHandle);
}
// The addresses are passed on, not copied. The driver writes to them at each later fetch, so the
// buffer and its length variable must outlive the fetching or be unbound first.
SQLRETURN SQL_API SQLBindCol(SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType,
                             SQLPOINTER TargetValue, SQLLEN BufferLength, SQLLEN* StrLen_or_Ind) {
    CORVANTA_LAZY_CALL(odbc, SQLBindCol, SQL_ERROR, StatementHandle, ColumnNumber, TargetType, TargetValue,
                       BufferLength, StrLen_or_Ind);
}
// Bound by address as well: the value and its length are read when the statement is executed, not
// here, so both must still exist then.
SQLRETURN SQL_API SQLBindParameter(SQLHSTMT hstmt, SQLUSMALLINT ipar, SQLSMALLINT fParamType,
                                   SQLSMALLINT fCType, SQLSMALLINT fSqlType, SQLULEN cbColDef,
                                   SQLSMALLINT ibScale, SQLPOINTER rgbValue, SQLLEN cbValueMax,
                                   SQLLEN* pcbValue) {
    CORVANTA_LAZY_CALL(odbc, SQLBindParameter, SQL_ERROR, hstmt, ipar, fParamType, fCType, fSqlType, cbColDef,
                       ibScale, rgbValue, cbValueMax, pcbValue);
}
// May be called from another thread while the statement runs. LazySymbol's lock is held only for
// the lookup and not during the real call, so a long SQLExecute does not block a cancel.
SQLRETURN SQL_API SQLCancel(SQLHSTMT StatementHandle) {
    CORVANTA_LAZY_CALL(odbc, SQLCancel, SQL_ERROR, StatementHandle);
}
// Reports an error when no cursor is open, unlike SQLFreeStmt with SQL_CLOSE.
SQLRETURN SQL_API SQLCloseCursor(SQLHSTMT StatementHandle) {
    CORVANTA_LAZY_CALL(odbc, SQLCloseCursor, SQL_ERROR, StatementHandle);
}
// The W belongs in the macro's argument: #name turns it into the text for dlsym exactly as
// written, and the wide and narrow functions are separate symbols. The name lengths count
// characters, or are SQL_NTS for a terminated text.
SQLRETURN SQL_API SQLColumnsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                              SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                              SQLSMALLINT cbTableName, SQLWCHAR* szColumnName, SQLSMALLINT cbColumnName) {
    CORVANTA_LAZY_CALL(odbc, SQLColumnsW, SQL_ERROR, hstmt, szCatalogName, cbCatalogName, szSchemaName,
                       cbSchemaName, szTableName, cbTableName, szColumnName, cbColumnName);
}
SQLRETURN SQL_API SQLConnectW(SQLHDBC hdbc, SQLWCHAR* szDSN, SQLSMALLINT cbDSN, SQLWCHAR* szUID,
                              SQLSMALLINT cbUID, SQLWCHAR* szAuthStr, SQLSMALLINT cbAuthStr) {
    CORVANTA_LAZY_CALL(odbc, SQLConnectW, SQL_ERROR, hdbc, szDSN, cbDSN, szUID, cbUID, szAuthStr, cbAuthStr);
}
// cbColNameMax counts characters, not bytes. A longer name is cut and the result is
// SQL_SUCCESS_WITH_INFO (1), which still counts as success.
SQLRETURN SQL_API SQLDescribeColW(SQLHSTMT hstmt, SQLUSMALLINT icol, SQLWCHAR* szColName,
                                  SQLSMALLINT cbColNameMax, SQLSMALLINT* pcbColName, SQLSMALLINT* pfSqlType,
                                  SQLULEN* pcbColDef, SQLSMALLINT* pibScale, SQLSMALLINT* pfNullable) {
    CORVANTA_LAZY_CALL(odbc, SQLDescribeColW, SQL_ERROR, hstmt, icol, szColName, cbColNameMax, pcbColName,
                       pfSqlType, pcbColDef, pibScale, pfNullable);
}
// Has to come before SQLFreeHandle for the connection, which is refused while it is still open.
SQLRETURN SQL_API SQLDisconnect(SQLHDBC ConnectionHandle) {
    CORVANTA_LAZY_CALL(odbc, SQLDisconnect, SQL_ERROR, ConnectionHandle);
}
// The output text and its length may be null when the caller does not want the completed
// connection string. Both lengths count characters.
SQLRETURN SQL_API SQLDriverConnectW(SQLHDBC hdbc, SQLHWND hwnd, SQLWCHAR* szConnStrIn,
                                    SQLSMALLINT cbConnStrIn, SQLWCHAR* szConnStrOut,
                                    SQLSMALLINT cbConnStrOutMax, SQLSMALLINT* pcbConnStrOut,
                                    SQLUSMALLINT fDriverCompletion) {
    CORVANTA_LAZY_CALL(odbc, SQLDriverConnectW, SQL_ERROR, hdbc, hwnd, szConnStrIn, cbConnStrIn, szConnStrOut,
                       cbConnStrOutMax, pcbConnStrOut, fDriverCompletion);
}
// Called repeatedly to list the drivers until SQL_NO_DATA (100). Without the library the first
// call gives SQL_ERROR (-1), so a loop must stop on that too.
SQLRETURN SQL_API SQLDriversW(SQLHENV henv, SQLUSMALLINT fDirection, SQLWCHAR* szDriverDesc,
                              SQLSMALLINT cbDriverDescMax, SQLSMALLINT* pcbDriverDesc,
                              SQLWCHAR* szDriverAttributes, SQLSMALLINT cbDrvrAttrMax,
                              SQLSMALLINT* pcbDrvrAttr) {
    CORVANTA_LAZY_CALL(odbc, SQLDriversW, SQL_ERROR, henv, fDirection, szDriverDesc, cbDriverDescMax,
                       pcbDriverDesc, szDriverAttributes, cbDrvrAttrMax, pcbDrvrAttr);
}
// HandleType decides the reach: one connection, or with an environment handle the connections open
// on it.
SQLRETURN SQL_API SQLEndTran(SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT CompletionType) {
    CORVANTA_LAZY_CALL(odbc, SQLEndTran, SQL_ERROR, HandleType, Handle, CompletionType);
}
// The driver's code comes back unchanged, so an UPDATE or DELETE that touches no row can answer
// SQL_NO_DATA (100), which is not a failure.
SQLRETURN SQL_API SQLExecDirectW(SQLHSTMT hstmt, SQLWCHAR* szSqlStr, SQLINTEGER cbSqlStr) {
    CORVANTA_LAZY_CALL(odbc, SQLExecDirectW, SQL_ERROR, hstmt, szSqlStr, cbSqlStr);
}
SQLRETURN SQL_API SQLExecute(SQLHSTMT StatementHandle) {
    CORVANTA_LAZY_CALL(odbc, SQLExecute, SQL_ERROR, StatementHandle);
}
// SQL_NO_DATA (100) ends the rows, while the failure answer is SQL_ERROR (-1), so a missing
// library cannot pass for an empty result.
SQLRETURN SQL_API SQLFetch(SQLHSTMT StatementHandle) {
    CORVANTA_LAZY_CALL(odbc, SQLFetch, SQL_ERROR, StatementHandle);
}
SQLRETURN SQL_API SQLFetchScroll(SQLHSTMT StatementHandle, SQLSMALLINT FetchOrientation, SQLLEN FetchOffset) {
    CORVANTA_LAZY_CALL(odbc, SQLFetchScroll, SQL_ERROR, StatementHandle, FetchOrientation, FetchOffset);
}
// Free in reverse order of allocation: statements, then the connection, then the environment.
// After SQL_ERROR the handle has not been freed.
SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT HandleType, SQLHANDLE Handle) {
    CORVANTA_LAZY_CALL(odbc, SQLFreeHandle, SQL_ERROR, HandleType, Handle);
}
// SQL_CLOSE, SQL_UNBIND and SQL_RESET_PARAMS each clear one side of the statement and keep the
// handle for further use.
SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT StatementHandle, SQLUSMALLINT Option) {
    CORVANTA_LAZY_CALL(odbc, SQLFreeStmt, SQL_ERROR, StatementHandle, Option);
}
// Unlike the name lengths above, cbValueMax counts bytes for text attributes: a buffer of 64
// two-byte SQLWCHAR is passed as 128.
SQLRETURN SQL_API SQLGetConnectAttrW(SQLHDBC hdbc, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                     SQLINTEGER cbValueMax, SQLINTEGER* pcbValue) {
    CORVANTA_LAZY_CALL(odbc, SQLGetConnectAttrW, SQL_ERROR, hdbc, fAttribute, rgbValue, cbValueMax, pcbValue);
}
// BufferLength counts bytes. Long values come in pieces: each call continues where the last one
// stopped, with SQL_SUCCESS_WITH_INFO while more remains.
SQLRETURN SQL_API SQLGetData(SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType,
                             SQLPOINTER TargetValue, SQLLEN BufferLength, SQLLEN* StrLen_or_Ind) {
    CORVANTA_LAZY_CALL(odbc, SQLGetData, SQL_ERROR, StatementHandle, ColumnNumber, TargetType, TargetValue,
                       BufferLength, StrLen_or_Ind);
}
SQLRETURN SQL_API SQLGetDiagFieldW(SQLSMALLINT fHandleType, SQLHANDLE handle, SQLSMALLINT iRecord,
                                   SQLSMALLINT fDiagField, SQLPOINTER rgbDiagInfo, SQLSMALLINT cbDiagInfoMax,
                                   SQLSMALLINT* pcbDiagInfo) {
    CORVANTA_LAZY_CALL(odbc, SQLGetDiagFieldW, SQL_ERROR, fHandleType, handle, iRecord, fDiagField,
                       rgbDiagInfo, cbDiagInfoMax, pcbDiagInfo);
}
// Records are numbered from 1, and SQL_NO_DATA ends them. Without the library the answer is
// SQL_ERROR with state and message unwritten, so an error reporter must not print its buffers
// then. szSqlState needs 6 characters: five and the terminator.
SQLRETURN SQL_API SQLGetDiagRecW(SQLSMALLINT fHandleType, SQLHANDLE handle, SQLSMALLINT iRecord,
                                 SQLWCHAR* szSqlState, SQLINTEGER* pfNativeError, SQLWCHAR* szErrorMsg,
                                 SQLSMALLINT cbErrorMsgMax, SQLSMALLINT* pcbErrorMsg) {
    CORVANTA_LAZY_CALL(odbc, SQLGetDiagRecW, SQL_ERROR, fHandleType, handle, iRecord, szSqlState,
                       pfNativeError, szErrorMsg, cbErrorMsgMax, pcbErrorMsg);
}
// The type of rgbInfoValue depends on fInfoType, and for texts cbInfoValueMax counts bytes.
SQLRETURN SQL_API SQLGetInfoW(SQLHDBC hdbc, SQLUSMALLINT fInfoType, SQLPOINTER rgbInfoValue,
                              SQLSMALLINT cbInfoValueMax, SQLSMALLINT* pcbInfoValue) {
    CORVANTA_LAZY_CALL(odbc, SQLGetInfoW, SQL_ERROR, hdbc, fInfoType, rgbInfoValue, cbInfoValueMax,
                       pcbInfoValue);
}
SQLRETURN SQL_API SQLGetStmtAttrW(SQLHSTMT hstmt, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                  SQLINTEGER cbValueMax, SQLINTEGER* pcbValue) {
    CORVANTA_LAZY_CALL(odbc, SQLGetStmtAttrW, SQL_ERROR, hstmt, fAttribute, rgbValue, cbValueMax, pcbValue);
}
SQLRETURN SQL_API SQLGetTypeInfoW(SQLHSTMT StatementHandle, SQLSMALLINT DataType) {
    CORVANTA_LAZY_CALL(odbc, SQLGetTypeInfoW, SQL_ERROR, StatementHandle, DataType);
}
// Discards what is left of the current result and moves to the next one; SQL_NO_DATA means there
// is none.
SQLRETURN SQL_API SQLMoreResults(SQLHSTMT hstmt) {
    CORVANTA_LAZY_CALL(odbc, SQLMoreResults, SQL_ERROR, hstmt);
}
SQLRETURN SQL_API SQLNumParams(SQLHSTMT hstmt, SQLSMALLINT* pcpar) {
    CORVANTA_LAZY_CALL(odbc, SQLNumParams, SQL_ERROR, hstmt, pcpar);
}
// A count of 0 marks a statement without a result set, such as an UPDATE. On SQL_ERROR the count
// is not written and must not be read as 0.
SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT StatementHandle, SQLSMALLINT* ColumnCount) {
    CORVANTA_LAZY_CALL(odbc, SQLNumResultCols, SQL_ERROR, StatementHandle, ColumnCount);
}
// cbSqlStr counts characters, or is SQL_NTS for a terminated text.
SQLRETURN SQL_API SQLPrepareW(SQLHSTMT hstmt, SQLWCHAR* szSqlStr, SQLINTEGER cbSqlStr) {
    CORVANTA_LAZY_CALL(odbc, SQLPrepareW, SQL_ERROR, hstmt, szSqlStr, cbSqlStr);
}
SQLRETURN SQL_API SQLPrimaryKeysW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                  SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                  SQLSMALLINT cbTableName) {
    CORVANTA_LAZY_CALL(odbc, SQLPrimaryKeysW, SQL_ERROR, hstmt, szCatalogName, cbCatalogName, szSchemaName,
                       cbSchemaName, szTableName, cbTableName);
}
// The driver may store -1 where it does not know the count, as is common after a SELECT.
SQLRETURN SQL_API SQLRowCount(SQLHSTMT StatementHandle, SQLLEN* RowCount) {
    CORVANTA_LAZY_CALL(odbc, SQLRowCount, SQL_ERROR, StatementHandle, RowCount);
}
// rgbValue is either a pointer or an integer cast to one, depending on the attribute, so it is
// handed on without being looked at.
SQLRETURN SQL_API SQLSetConnectAttrW(SQLHDBC hdbc, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                     SQLINTEGER cbValue) {
    CORVANTA_LAZY_CALL(odbc, SQLSetConnectAttrW, SQL_ERROR, hdbc, fAttribute, rgbValue, cbValue);
}
// SQL_ATTR_ODBC_VERSION must be set here after the environment is allocated and before a
// connection is allocated on it.
SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV EnvironmentHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                SQLINTEGER StringLength) {
    CORVANTA_LAZY_CALL(odbc, SQLSetEnvAttr, SQL_ERROR, EnvironmentHandle, Attribute, Value, StringLength);
}
SQLRETURN SQL_API SQLSetStmtAttrW(SQLHSTMT hstmt, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                  SQLINTEGER cbValueMax) {
    CORVANTA_LAZY_CALL(odbc, SQLSetStmtAttrW, SQL_ERROR, hstmt, fAttribute, rgbValue, cbValueMax);
}
// Like the other catalogue calls, answers with a result set on the statement, read through
// SQLFetch. Rows of type SQL_TABLE_STAT describe the table and not an index, so readers have to
// tell them apart.
SQLRETURN SQL_API SQLStatisticsW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                                 SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                                 SQLSMALLINT cbTableName, SQLUSMALLINT fUnique, SQLUSMALLINT fAccuracy) {
    CORVANTA_LAZY_CALL(odbc, SQLStatisticsW, SQL_ERROR, hstmt, szCatalogName, cbCatalogName, szSchemaName,
                       cbSchemaName, szTableName, cbTableName, fUnique, fAccuracy);
}
// Null for a name or type argument leaves that column unfiltered.
SQLRETURN SQL_API SQLTablesW(SQLHSTMT hstmt, SQLWCHAR* szCatalogName, SQLSMALLINT cbCatalogName,
                             SQLWCHAR* szSchemaName, SQLSMALLINT cbSchemaName, SQLWCHAR* szTableName,
                             SQLSMALLINT cbTableName, SQLWCHAR* szTableType, SQLSMALLINT cbTableType) {
    CORVANTA_LAZY_CALL(odbc, SQLTablesW, SQL_ERROR, hstmt, szCatalogName, cbCatalogName, szSchemaName,
                       cbSchemaName, szTableName, cbTableName, szTableType, cbTableType);
}
