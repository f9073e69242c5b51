// One transaction of the application database for a record operation that writes several rows as one
// (a document with its lines): begun on construction, rolled back on destruction unless Commit
// succeeded, so that every failure path undoes what was written.
//
// Transactions do not nest on SQLite: one begun while another is open fails, unless it is made to join
// the open one (joinOpen). A joined transaction neither commits nor rolls back; the caller's
// transaction decides for both, so that a document save can be one step of a larger save (shipments
// with their order). What an operation reads inside one to decide what it writes is read after it has
// claimed its rows (records/RecordClaim.h).
#pragma once

#include <cstdint>

#include "core/kelString.h"

class IDatabase;

class RecordTransaction {
public:
    // joinOpen: join the transaction open on the database, if one is.
    explicit RecordTransaction(bool joinOpen = false);
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;

    // 1 when the transaction was begun (there is a database and it began one).
    int32_t IsBegun() const { return begun; }
    // The same, with the reason in the error text when it was not begun (the database's error, a
    // lock held by another station among them), so that a failed save never shows an empty message.
    int32_t IsBegun(kelString& error) const;
    // 1 when committed; else the database's last error in the error text, and the transaction is
    // rolled back.
    int32_t Commit(kelString& error);
    int32_t Commit();

private:
    IDatabase* database = nullptr;
    int32_t begun = 0;
    int32_t joined = 0;
};
