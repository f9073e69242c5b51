/*
 * Stores reported cash tips through the shared record functions. Save works on a copy of the tip,
 * so that the reporter's key reaches the row but not the caller's object, and then hands back only
 * the row's keys.
 */
#include "records/CashTip.h"

#include "db/DatabaseHooks.h"
#include "records/RecordOperations.h"

const RecordTable<CashTip>& CashTip::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<CashTip> table{
        {
            {u"ReportedByID", &CashTip::ReportedByID, Varchar, 40},
            {u"TippedEmployeeID", &CashTip::TippedEmployeeID, Varchar, 40},
            {u"ReportedDate", &CashTip::ReportedDate, Varchar, 10},
            {u"Amount", &CashTip::Amount, Decimal},
        },
        {u"TippedEmployeeID", u"ReportedDate"}};
    return table;
}

CashTip::CashTip() { Reset(); }

int32_t CashTip::Reset() { return ResetRecord(*this); }

int32_t CashTip::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t CashTip::Save(kelString& error) {
    if (TippedEmployeeID.isEmpty()) {
        error = u"Tipped Employee ID is not set";
        return 0;
    }
    // The negated form refuses NaN as well, which a test for Amount <= 0.0 would let through.
    if (!(Amount > 0.0)) {
        error = u"Amount is not set";
        return 0;
    }
    // The row names who reported it; the member keeps what the caller gave.
    CashTip written = *this;
    written.ReportedByID = CurrentEmployeeKey();
    if (!SaveRecord(written, error)) return 0;
    // Without these keys the object would still look like a tip that was never stored, and saving
    // it again could add a second row. A failed save returns before this and leaves them
    // unchanged.
    keluid = written.keluid;
    NativeID = written.NativeID;
    return 1;
}

int32_t CashTip::Remove(const kelString& key) { return RemoveRecord<CashTip>(key); }

int32_t CashTip::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t CashTip::CreateTable(IDatabase& database) { return CreateRecordTable<CashTip>(database); }
