// The transactions of kelDatabase, and what the layer does when the engine ends one of its own accord
// after a failed statement (IDatabase.h: the transaction life cycle, invariants 5 and 6).
#include <sqlite3.h>

#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"

namespace {

// When the engine ended the transaction without a failure the layer saw (a cursor's read of the
// caller's own that failed).
constexpr const char16_t* endedWithoutReasonText =
    u"The database ended the save's transaction after a failed statement; nothing of it was kept";

// The result codes on which SQLite may end the transaction itself, as an SQLite ODBC driver gives them
// for its native error; an ODBC driver cannot be asked whether the engine is still inside one.
bool sqliteMayEndTransactionOn(int32_t code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_NOMEM ||
           primary == SQLITE_BUSY || primary == SQLITE_CORRUPT;
}

} // namespace

int32_t kelDatabase::BeginTransaction() {
    if (!openFlag || !admitStatement()) return 0;
    if (connectionType == connectionTypeSqlite) {
        // IMMEDIATE takes the write lock at the start (waiting for it as long as the busy timeout
        // allows), so a transaction never fails half-way because another connection began writing.
        if (!sqliteExec(kelString(u"BEGIN IMMEDIATE TRANSACTION"))) return 0;
        return transactionBegun = 1;
    }
    if (reachedThroughOdbc(connectionType)) {
        // As SQLite refuses a BEGIN inside an open transaction: otherwise the inner commit would end the
        // caller's transaction half-way, and its rollback would no longer take back what came before.
        if (transactionBegun) {
            lastError = kelString(u"cannot start a transaction within a transaction");
            return 0;
        }
        if (native.odbc->BeginTransaction()) return transactionBegun = 1;
        lastError = native.odbc->GetLastError();
        return 0;
    }
    return 1;
}

int32_t kelDatabase::InTransaction() {
    if (!openFlag || transactionEnded) return 0;
    if (connectionType == connectionTypeSqlite) return sqlite3_get_autocommit(native.sqlite) ? 0 : 1;
    return reachedThroughOdbc(connectionType) ? transactionBegun : 0;
}

int32_t kelDatabase::CommitTransaction() {
    if (!openFlag) return 0;
    if (!admitStatement()) {
        // The commit is the caller's end of a transaction that the engine has ended: it learns that
        // nothing was kept, and the connection serves the next operation.
        leaveEndedTransaction();
        return 0;
    }
    if (connectionType == connectionTypeSqlite) {
        if (sqliteExec(kelString(u"COMMIT TRANSACTION"))) {
            transactionBegun = 0;
            return 1;
        }
        // A commit that the engine answered by rolling back ends the transaction all the same; one it
        // refused with the transaction still open (a reader in the way) waits for the caller's rollback.
        if (transactionEnded) leaveEndedTransaction();
        return 0;
    }
    if (reachedThroughOdbc(connectionType)) {
        transactionBegun = 0; // the connection is back in autocommit whatever the end gave
        if (native.odbc->CommitTransaction()) return 1;
        lastError = native.odbc->GetLastError();
        return 0;
    }
    return 0;
}

int32_t kelDatabase::RollbackTransaction() {
    if (!openFlag) return 0;
    forgetColumnCache();
    if (!admitStatement()) {
        // The engine has rolled back already; the reason stays the last error.
        leaveEndedTransaction();
        return 1;
    }
    transactionBegun = 0;
    if (connectionType == connectionTypeSqlite) return sqliteExec(kelString(u"ROLLBACK TRANSACTION"));
    if (reachedThroughOdbc(connectionType)) {
        if (native.odbc->RollbackTransaction()) return 1;
        lastError = native.odbc->GetLastError();
        return 0;
    }
    return 0;
}

int32_t kelDatabase::admitStatement() {
    // A failure of a statement the layer did not run itself (a cursor's step) that ended the
    // transaction shows in the engine's state.
    if (!transactionEnded && transactionBegun && connectionType == connectionTypeSqlite && native.sqlite &&
        sqlite3_get_autocommit(native.sqlite)) {
        transactionEnded = 1;
        transactionEndedText = kelString(endedWithoutReasonText);
    }
    if (!transactionEnded) return 1;
    lastError = transactionEndedText;
    return 0;
}

void kelDatabase::checkTransactionAfterFailure(bool rowStatement) {
    if (!transactionBegun || transactionEnded) return;
    bool ended = false;
    if (connectionType == connectionTypeSqlite) {
        ended = native.sqlite && sqlite3_get_autocommit(native.sqlite);
    } else if (reachedThroughOdbc(connectionType) && native.odbc) {
        const ODBCConnection& odbc = *native.odbc;
        // SQLSTATE class 40 is the driver's own word that the transaction was rolled back (a deadlock).
        ended = odbc.GetSqlState().startsWith(kelString(u"40"), true);
        if (!ended && dialect == dialectSqlite) ended = sqliteMayEndTransactionOn(odbc.GetNativeError());
        // A server may also roll back a lock wait that ran out (innodb_rollback_on_timeout), which it
        // answers as a plain error: it is asked. A statement that changes the schema has ended the
        // transaction on its own, with or without a failure, so only a row's statement is followed.
        if (!ended && dialect == dialectMariaDb && rowStatement) ended = !serverHoldsTransaction();
    }
    if (!ended) return;
    transactionEnded = 1;
    transactionEndedText = lastError.isEmpty() ? kelString(endedWithoutReasonText) : lastError;
}

bool kelDatabase::serverHoldsTransaction() {
    ODBCConnection& odbc = *native.odbc;
    kelString holds;
    bool isNull = true;
    ODBCConnection::Handle statement = odbc.ExecuteQuery(kelString(u"SELECT @@in_transaction"));
    const bool read = statement && odbc.FetchNext(statement) && odbc.GetText(statement, 0, holds, isNull);
    if (statement) odbc.CloseStatement(statement);
    // A server that cannot be asked has lost the connection, and the transaction with it.
    return read && holds.toInt() == 1;
}

void kelDatabase::leaveEndedTransaction() {
    lastError = transactionEndedText;
    transactionEnded = 0;
    transactionEndedText = kelString();
    if (transactionBegun && reachedThroughOdbc(connectionType) && native.odbc) {
        // An SQLite driver still believes in the transaction that its engine ended: its rollback then
        // fails, and it would run every statement of the next transaction on its own. A BEGIN gives
        // the rollback a transaction to end (where the engine kept its own, the BEGIN fails and the
        // rollback ends that one).
        if (dialect == dialectSqlite) native.odbc->Execute(kelString(u"BEGIN TRANSACTION"));
        // The driver still works without autocommit: its rollback switches it back on (what the server
        // had of the transaction is gone already).
        native.odbc->RollbackTransaction();
    }
    transactionBegun = 0;
}

int32_t kelDatabase::OpenCursor(ReadOnlyCursor& cursor, const SqlStatement& query) {
    if (!openFlag) return 0;
    if (!admitStatement()) return cursor.Refuse(lastError);
    if (cursor.Open(&native, connectionType, query)) return 1;
    lastError = cursor.GetLastError();
    checkTransactionAfterFailure(true);
    return 0;
}
