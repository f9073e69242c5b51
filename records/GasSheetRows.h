// The stored rows behind a gas-station sheet (one day's rows of a table, or the lines of one vendor
// invoice): how a sheet reads them and writes them back. A sheet shows one row per key (a tank, a
// product, an income type); its save rewrites, in one transaction, only the stored rows of the keys it
// shows, so that the rows of a tank, product or income type deactivated since they were entered
// survive every later save of that day or invoice. Every value reaches the database bound.
//
// A sheet is saved only over the version its screen loaded, as a document with a revision is
// (records/RecordRevision.h), without a column of its own: its version is the set of keys (keluid) of
// its stored rows. Every save writes the rows it keeps anew, under keys no row had before, so that a
// save at another station always leaves another version, also one that stored the same figures. The
// rewrite claims that version before it writes (a claim that found rows holds them, so that a second
// station's claim waits and then finds them changed); its deletes remove no more rows than the claim
// found, and after its writes no row of the sheet is there that neither it wrote nor the version held:
// two stations that both found the sheet empty (there is no row yet to hold) meet there, and the one
// that comes second is refused.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"

// One column that singles out the sheet's rows and its value.
struct SheetMatch {
    const char16_t* column;
    kelString value;
};

struct GasSheetRows {
    kelString table;
    // EntryDate for a day; SupplierID and InvoiceNo for an invoice.
    std::vector<SheetMatch> match;
    // The column of a row's key (TankID, ProductID, CurrencyTypeID).
    const char16_t* keyColumn = u"";
};

enum class SheetWrite {
    Saved,
    // No transaction could be begun, or no recordset made: nothing was written (the error text is
    // the database's).
    NotOpened,
    // A delete, a move, an insert or the commit failed: everything was rolled back.
    WriteFailed,
    // The sheet's rows were not as the save expected once claimed (another station stored, moved or
    // removed them meanwhile): nothing was written; the error text says what was found.
    Taken,
};

// The keys of a sheet's active rows as its screen read them: the version its save may write over.
struct SheetVersion {
    std::vector<kelString> rowKeys;
};

// What a rewrite claims inside its transaction before it writes, so that two stations saving the same
// day or invoice neither make two of it nor write over each other.
struct SheetClaims {
    // Rows claimed first, so that two stations saving sheets of them take turns (the vendors of an
    // invoice: where it was and where it goes); a key no row has claims nothing.
    kelString ownerTable;
    std::vector<kelString> ownerKeys;
    // The sheet's active rows must be those of the version its screen loaded (a day sheet, a stored
    // invoice loaded for editing), and after the writes none but those kept and those written may be
    // there; else changedElsewhereText. Null for a sheet loaded from nothing (a new invoice).
    const SheetVersion* loaded = nullptr;
    // No row of this sheet may be there (an invoice about to be made or moved onto it).
    const GasSheetRows* free = nullptr;
    // The answer when the loaded version had rows and none is left (an invoice removed or moved at
    // another station); null: that is a change like any other.
    const char16_t* goneText = nullptr;
};

// The sheet's active rows, in the database layer's order (the latest updated first); 0 and no rows
// when they cannot be read, with the database's error text.
template <class Record> int32_t LoadSheetRows(const GasSheetRows& sheet, std::vector<Record>& out, kelString& error) {
    out.clear();
    RecordRecordset recordset;
    bool filtered = recordset.IsCreated() != 0;
    for (const SheetMatch& m : sheet.match)
        filtered = filtered && recordset.AddFilter(kelString(m.column), kelString(u"="), m.value);
    if (!filtered || !recordset.Open(sheet.table)) {
        error = DatabaseErrorText();
        return 0;
    }
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        Record record;
        record.Load(recordset.Id());
        out.push_back(record);
    }
    return 1;
}
template <class Record> int32_t LoadSheetRows(const GasSheetRows& sheet, std::vector<Record>& out) {
    kelString error;
    return LoadSheetRows(sheet, out, error);
}

// The version of the rows a screen loaded.
template <class Record> SheetVersion SheetVersionOf(const std::vector<Record>& rows) {
    SheetVersion version;
    for (const Record& row : rows) version.rowKeys.push_back(row.keluid);
    return version;
}

// Every active row of the record's table (tanks, fuel types, products, income types), in the database
// layer's order; 0 and none when they cannot be read.
template <class Record> int32_t LoadActiveRows(std::vector<Record>& out) {
    return LoadSheetRows(GasSheetRows{Record::TableName(), {}, u""}, out);
}

// In one transaction: the sheet's active rows whose key is one of shownKeys are deleted; the other
// active rows of the sheet take the values of moveTo (an invoice moved to another vendor or date;
// nothing when it is empty); the new rows are inserted, in order. The claims are made first; Taken
// when one finds the rows otherwise than the save expects.
SheetWrite RewriteSheetRows(const GasSheetRows& sheet, const std::vector<kelString>& shownKeys,
                            const ColumnValueList& moveTo, const std::vector<ColumnValueList>& newRows,
                            kelString& error, const SheetClaims& claims = {});
