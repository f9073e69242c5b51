// How an operation that moves stock, money or a stored count stays right when another station acts on
// the same record at the same moment, on SQLite and on a server alike. The rules, which every such
// operation of the records and the screens keeps:
//
//   1. The operation is one RecordTransaction: a step that is refused or fails rolls back every step
//      before it, so that "try again" is always safe.
//   2. A stored figure (a stock count, a balance, a paid, received, returned, shipped or fulfilled
//      total) moves by one relative statement, SET X = COALESCE(X, 0) + ?, never by writing back a
//      sum that was read before. A money figure is rounded to the cent in that statement,
//      SET X = ROUND(COALESCE(X, 0) + ?, 2), the bound change being whole cents already, so that it
//      stays in whole cents on SQLite too, which adds in binary floating point.
//   3. What decides what the operation does (an order's status, the row a removal takes back, the
//      quantity still open on a line, the payments a total counts) is read after the row is claimed
//      inside the transaction: by a conditional update whose changed-row count decides ("status not
//      yet voided"), or by a locking read on a server (ClaimRecordRow, ClaimRecord, a query ended by
//      LockingReadClause, recordsets read under LockingReads). SQLite's transactions take the write
//      lock at their start, so there every read inside one is already the last word.
//   4. On a server every read that decides a write after a claim is a locking read, never a plain
//      one: a plain read in a transaction whose session runs in REPEATABLE READ (the level a server
//      that writes its binary log as statements keeps) sees the snapshot of the transaction's first
//      read, taken perhaps before the station ahead of it committed. A locking read sees what the
//      stations before it stored, whatever the level, and no station after it changes those rows
//      until it ends.
//   5. A removal moves stock or money only when its delete removed exactly the row it claimed; one
//      that finds the row gone answers 0 and says that another station already removed it.
//   6. Where an operation claims a document and one of its rows (an order and its payment), it claims
//      the document first, as the document's save does, so that two such operations wait for each
//      other instead of each holding what the other needs.
//   7. Where there is no row to claim yet (the first open shift of a user without an employee row),
//      a unique index is the claim: the second station's insert waits for the first and is refused.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/kelString.h"
#include "db/SqlStatement.h"
#include "records/RecordOperations.h"

class IDatabase;

// The answers of an operation that finds its record taken by another station first (changedElsewhereText:
// a document saved back whole over a version that is no longer stored, records/RecordRevision.h).
inline constexpr const char16_t* removedElsewhereText =
    u"Another station has already removed this record; nothing was changed";
inline constexpr const char16_t* changedElsewhereText =
    u"Another station has changed this record meanwhile; nothing was saved. Please look at it again";

// The clause that makes a select a locking read on the application database's engine: " FOR UPDATE"
// on a MariaDB server; empty on SQLite, whose transaction holds the database already.
kelString LockingReadClause();
// The same while LockingReads are held, else empty: a query of a record's own that decides a write
// after the operation's claims, and also runs outside them.
kelString HeldLockingReadClause();

// While one lives, the recordsets that the records open on the application database are locking reads
// (IDatabase::HoldLockingReads): put one around the finds that decide an operation's writes after its
// claims, so that a record and the lines it loads are read as last committed. hold false holds
// nothing.
class LockingReads {
public:
    explicit LockingReads(bool hold = true);
    ~LockingReads();
    LockingReads(const LockingReads&) = delete;
    LockingReads& operator=(const LockingReads&) = delete;

private:
    IDatabase* database = nullptr;
};

// Claims the rows of the table where every column equals its value (compared as stored), for the
// caller's open transaction: on a server no other station may change or claim them until it ends.
// found is the number of rows claimed. 1 when the read ran; 0 with the database's error when not.
struct ClaimMatch {
    const char16_t* column;
    kelString value;
};
int32_t ClaimRecordRows(const kelString& table, std::initializer_list<ClaimMatch> matches, int64_t& found,
                        kelString& error);

// The row with the key claimed. 1 when it is there (deactivated or not); 0 when it is not, with
// goneText as the error (a null goneText leaves the error text as it was, for a caller that words
// the refusal itself), or when the read failed, with the database's error.
int32_t ClaimRecordRow(const kelString& table, const kelString& key, const char16_t* goneText, kelString& error);

// The row claimed, then read through the class's own find (its active row, its load-time repairs) as a
// locking read. 0 with goneText when no active row has the key.
template <class T>
int32_t ClaimRecord(T& record, const kelString& key, const char16_t* goneText, kelString& error) {
    if (!ClaimRecordRow(T::TableName(), key, goneText, error)) return 0;
    const LockingReads claimed;
    int32_t found = 0;
    if constexpr (requires { record.FindByKeluid(key); })
        found = record.FindByKeluid(key);
    else
        found = FindRecordByKeluid(record, key);
    if (found) return 1;
    if (goneText != nullptr) error = goneText;
    return 0;
}

// A statement of a record's own with the number of rows it changed, for a conditional update or a
// delete whose count decides. 1 when it ran (changed then holds the count, -1 where the engine cannot
// tell); 0 with the database's error.
int32_t ExecuteRecordStatement(const SqlStatement& statement, kelString& error, int64_t& changed);

// Deletes the row with the key. 1 when exactly that row went (or the engine cannot count); 0 with
// removedElsewhereText when no row had the key any more, or with the database's error.
int32_t DeleteClaimedRow(const kelString& table, const kelString& key, kelString& error);

// A relative move of a stored figure (rule 2) on the row that its statement names: 1 when it changed
// that row (or the engine cannot count); 0 with goneText when no row matched (gone meanwhile, never
// stored), so that the operation fails and rolls back instead of counting a move that went nowhere;
// or 0 with the database's error.
int32_t ExecuteMoveStatement(const SqlStatement& statement, const char16_t* goneText, kelString& error);
