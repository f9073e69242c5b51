// How a document that a screen loads and saves back whole (an order with its lines, payments and
// refunds; a quote; a purchase order; a repair order; an airtime payment; an employee's schedule row)
// is stored only over the version that screen loaded, so that two stations saving the same document
// never both hear "saved" while one of them is lost. (The gas station's day sheets and invoices, which
// have no row of their own, keep the same rules by the keys of their rows: records/GasSheetRows.h.)
// The rules, on top of those of records/RecordClaim.h:
//
//   1. The document's row keeps a revision, a whole number (NULL, on rows of an older version, and
//      an empty text that an older write-back left on SQLite read as 0). Its column is the last of the
//      class's column table and load-only: every load reads it, no save writes it.
//   2. A save of a stored document first claims it with ClaimLoadedRevision, inside its transaction
//      and before it reads or writes anything else of it: a conditional update that moves the
//      revision by one only where it still is the one the document was loaded with. When another
//      station stored the document meanwhile, nothing is written and the save answers
//      changedElsewhereText; the screen keeps what was typed and offers to load the stored one again.
//      When another station removed it meanwhile, the save says so (removedElsewhereText; an order or
//      a quote in words of its own) and the screen keeps what was typed.
//   3. Only after its commit does the document take the revision it now has, so that a refused or
//      failed save can be tried again as it stands.
//   4. A write of one of the document's rows outside its save (a payment of an order taken back, a
//      refund stored on an order at the returns counter, the order settled) moves the revision too
//      (MoveRecordRevision), inside that write's transaction; a screen that holds the document and made
//      that write itself follows it (the held revision plus one), so that only another station's
//      write refuses its next save.
//   5. A removal of such a document from its screen claims the revision that screen showed, as a save
//      does, so that a document changed elsewhere meanwhile is not removed unseen.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTable.h"
#include "records/RecordTransaction.h"

// The revision's column, as rule 1 declares it: {RevisionColumn(&QuoteHeader::Revision)}.
template <class T> RecordColumn<T> RevisionColumn(int32_t T::*member) {
    return {u"Revision", member, ColumnType::Decimal, 0, u"", ColumnForm::LoadOnly};
}

// The stored row with the key claimed and its revision moved by one, when the row is active and still
// at the loaded revision. 1 then; 0 with changedElsewhereText when its revision has moved, with goneText
// when no active row has the key (a null goneText leaves the error text as it was, for a caller that
// words the refusal itself), or with the database's error. Runs in the caller's open transaction.
int32_t ClaimLoadedRevision(const kelString& table, const kelString& key, int32_t loaded, const char16_t* goneText,
                            kelString& error);

// The stored row's revision moved by one (rule 4); 1 also for an empty key or one no row has, 0 with
// the database's error. Runs in the caller's transaction.
int32_t MoveRecordRevision(const kelString& table, const kelString& key, kelString& error);

// The common save (records/RecordOperations.h) of a record of one row that a screen loads and writes
// back whole (a repair order, an airtime payment): a new one inserted; a stored one written in one
// transaction (the caller's, when one is open) only over the revision it holds, which then moves by
// one. A row removed or retired meanwhile stays so and gives removedElsewhereText; one saved elsewhere
// meanwhile gives changedElsewhereText; either way nothing is written.
template <class T> int32_t SaveRecordAsLoaded(T& record, kelString& error) {
    if (record.keluid.isEmpty()) {
        if (!InsertRecord(record, error)) return 0;
        record.Revision = 0;
        return 1;
    }
    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return 0;
    if (!ClaimLoadedRevision(T::TableName(), record.keluid, record.Revision, removedElsewhereText, error) ||
        !UpdateRecord(record, error) || !transaction.Commit(error))
        return 0;
    ++record.Revision;
    return 1;
}
