/*
 * Two flags carry the state: begun means a transaction is still to be finished, joined that
 * finishing it is the caller's part.
 */
#include "records/RecordTransaction.h"

#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"

RecordTransaction::RecordTransaction(bool joinOpen) : database(GetDatabase()) {
    if (database == nullptr) return;
    joined = joinOpen && database->InTransaction() ? 1 : 0;
    begun = joined || database->BeginTransaction() ? 1 : 0;
}

RecordTransaction::~RecordTransaction() {
    // begun is set only with a database present, so the pointer needs no check here.
    if (begun && !joined) database->RollbackTransaction();
}

int32_t RecordTransaction::IsBegun(kelString& error) const {
    if (begun) return 1;
    error = database != nullptr ? database->GetLastError() : kelString();
    if (error.isEmpty()) error = u"The database could not begin the save";
    return 0;
}

int32_t RecordTransaction::Commit(kelString& error) {
    if (!begun) return 0;
    if (joined || database->CommitTransaction()) {
        // Disarms the destructor's rollback; a second Commit then gives 0 and leaves the error
        // text as it was.
        begun = 0;
        return 1;
    }
    database->GetLastError(error);
    return 0;
}

int32_t RecordTransaction::Commit() {
    kelString error;
    return Commit(error);
}
