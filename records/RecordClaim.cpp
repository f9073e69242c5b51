/*
 * Builds the claims and counted statements with which an operation holds its rows against other
 * stations. A claim is a select ended by the engine's locking clause, and it lasts as long as the
 * caller's transaction, so that transaction must already be open. Deletes and relative moves then
 * go through one path that turns a changed-row count of zero into a refusal.
 */
#include "records/RecordClaim.h"

#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordOperations.h"

namespace {

int32_t databaseError(kelString& error) {
    error = DatabaseErrorText();
    return 0;
}

} // namespace

kelString LockingReadClause() {
    IDatabase* database = GetDatabase();
    return database != nullptr ? database->LockingReadClause() : kelString();
}

kelString HeldLockingReadClause() {
    IDatabase* database = GetDatabase();
    return database != nullptr && database->LockingReadsHeld() ? database->LockingReadClause() : kelString();
}

// The database is remembered, so the destructor releases the hold on the same one that took it;
// with hold false or no database, both do nothing.
LockingReads::LockingReads(bool hold) : database(hold ? GetDatabase() : nullptr) {
    if (database != nullptr) database->HoldLockingReads(true);
}

LockingReads::~LockingReads() {
    if (database != nullptr) database->HoldLockingReads(false);
}

int32_t ClaimRecordRows(const kelString& table, std::initializer_list<ClaimMatch> matches, int64_t& found,
                        kelString& error) {
    found = 0;
    SqlStatement query(kelString(u"SELECT NativeID FROM ") + table);
    // The first match opens the condition and later ones extend it: two matches give WHERE a = x
    // AND b = y.
    const char16_t* joint = u" WHERE ";
    for (const ClaimMatch& match : matches) {
        query.append(joint).append(match.column).append(u" = ").appendText(match.value);
        joint = u" AND ";
    }
    query.append(LockingReadClause());
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) {
        error = DatabaseErrorText(cursor.GetLastError());
        return 0;
    }
    while (cursor.FetchNext()) ++found;
    // Finding no row is still success here; callers must look at found.
    return 1;
}

int32_t ClaimRecordRow(const kelString& table, const kelString& key, const char16_t* goneText, kelString& error) {
    int64_t found = 0;
    if (!ClaimRecordRows(table, {{u"keluid", key}}, found, error)) return 0;
    if (found > 0) return 1;
    if (goneText != nullptr) error = goneText;
    return 0;
}

int32_t ExecuteRecordStatement(const SqlStatement& statement, kelString& error, int64_t& changed) {
    changed = 0;
    IDatabase* database = GetDatabase();
    if (database == nullptr || !database->Execute(statement)) return databaseError(error);
    changed = database->GetChangedRows();
    return 1;
}

int32_t DeleteClaimedRow(const kelString& table, const kelString& key, kelString& error) {
    SqlStatement statement(kelString(u"DELETE FROM ") + table + u" WHERE keluid = ");
    statement.appendText(key);
    return ExecuteMoveStatement(statement, removedElsewhereText, error);
}

int32_t ExecuteMoveStatement(const SqlStatement& statement, const char16_t* goneText, kelString& error) {
    int64_t changed = 0;
    if (!ExecuteRecordStatement(statement, error, changed)) return 0;
    // Only an exact zero means the row is gone; -1, from an engine that cannot count, passes as
    // done.
    if (changed == 0) {
        error = goneText;
        return 0;
    }
    return 1;
}
