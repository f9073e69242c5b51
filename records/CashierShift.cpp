#include "records/CashierShift.h"

#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "records/Employee.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

const RecordTable<CashierShift>& CashierShift::ColumnTable() {
    using enum ColumnType;
    using C = CashierShift;
    static const RecordTable<CashierShift> table{
        {
            // EntryDate and InDateTime default to the moment of the Reset, which fills them in.
            {u"EntryDate", &C::EntryDate, Varchar, 10},
            {u"InDateTime", &C::InDateTime, Varchar, 20},
            {u"OutDateTime", &C::OutDateTime, Varchar, 20},
            {u"EmployeeID", &C::EmployeeID, Varchar, 40},
            {u"IsCheckedOut", &C::IsCheckedOut, Varchar, 1, u"Y"},
            // The face values are the currency denominations' defaults; the tenth has one decimal.
            {u"InDenomination1", &C::InDenomination1, Varchar, 10, u"0.01"},
            {u"InDenomination2", &C::InDenomination2, Varchar, 10, u"0.05"},
            {u"InDenomination3", &C::InDenomination3, Varchar, 10, u"0.10"},
            {u"InDenomination4", &C::InDenomination4, Varchar, 10, u"0.25"},
            {u"InDenomination5", &C::InDenomination5, Varchar, 10, u"0.50"},
            {u"InDenomination6", &C::InDenomination6, Varchar, 10, u"1.00"},
            {u"InDenomination7", &C::InDenomination7, Varchar, 10, u"2.00"},
            {u"InDenomination8", &C::InDenomination8, Varchar, 10, u"5.00"},
            {u"InDenomination9", &C::InDenomination9, Varchar, 10, u"10.00"},
            {u"InDenomination10", &C::InDenomination10, Varchar, 10, u"20.0"},
            {u"InDenomination11", &C::InDenomination11, Varchar, 10, u"50.00"},
            {u"InDenomination12", &C::InDenomination12, Varchar, 10, u"100.00"},
            {u"InDenomination1Count", &C::InDenomination1Count, Varchar, 10},
            {u"InDenomination2Count", &C::InDenomination2Count, Varchar, 10},
            {u"InDenomination3Count", &C::InDenomination3Count, Varchar, 10},
            {u"InDenomination4Count", &C::InDenomination4Count, Varchar, 10},
            {u"InDenomination5Count", &C::InDenomination5Count, Varchar, 10},
            {u"InDenomination6Count", &C::InDenomination6Count, Varchar, 10},
            {u"InDenomination7Count", &C::InDenomination7Count, Varchar, 10},
            {u"InDenomination8Count", &C::InDenomination8Count, Varchar, 10},
            {u"InDenomination9Count", &C::InDenomination9Count, Varchar, 10},
            {u"InDenomination10Count", &C::InDenomination10Count, Varchar, 10},
            {u"InDenomination11Count", &C::InDenomination11Count, Varchar, 10},
            {u"InDenomination12Count", &C::InDenomination12Count, Varchar, 10},
            {u"InAdditionalAmount", &C::InAdditionalAmount, Decimal},
            {u"OutDenomination1", &C::OutDenomination1, Varchar, 10, u"0.01"},
            {u"OutDenomination2", &C::OutDenomination2, Varchar, 10, u"0.05"},
            {u"OutDenomination3", &C::OutDenomination3, Varchar, 10, u"0.10"},
            {u"OutDenomination4", &C::OutDenomination4, Varchar, 10, u"0.25"},
            {u"OutDenomination5", &C::OutDenomination5, Varchar, 10, u"0.50"},
            {u"OutDenomination6", &C::OutDenomination6, Varchar, 10, u"1.00"},
            {u"OutDenomination7", &C::OutDenomination7, Varchar, 10, u"2.00"},
            {u"OutDenomination8", &C::OutDenomination8, Varchar, 10, u"5.00"},
            {u"OutDenomination9", &C::OutDenomination9, Varchar, 10, u"10.00"},
            {u"OutDenomination10", &C::OutDenomination10, Varchar, 10, u"20.0"},
            {u"OutDenomination11", &C::OutDenomination11, Varchar, 10, u"50.00"},
            {u"OutDenomination12", &C::OutDenomination12, Varchar, 10, u"100.00"},
            {u"OutDenomination1Count", &C::OutDenomination1Count, Varchar, 10},
            {u"OutDenomination2Count", &C::OutDenomination2Count, Varchar, 10},
            {u"OutDenomination3Count", &C::OutDenomination3Count, Varchar, 10},
            {u"OutDenomination4Count", &C::OutDenomination4Count, Varchar, 10},
            {u"OutDenomination5Count", &C::OutDenomination5Count, Varchar, 10},
            {u"OutDenomination6Count", &C::OutDenomination6Count, Varchar, 10},
            {u"OutDenomination7Count", &C::OutDenomination7Count, Varchar, 10},
            {u"OutDenomination8Count", &C::OutDenomination8Count, Varchar, 10},
            {u"OutDenomination9Count", &C::OutDenomination9Count, Varchar, 10},
            {u"OutDenomination10Count", &C::OutDenomination10Count, Varchar, 10},
            {u"OutDenomination11Count", &C::OutDenomination11Count, Varchar, 10},
            {u"OutDenomination12Count", &C::OutDenomination12Count, Varchar, 10},
            {u"OutAmountOther", &C::OutAmountOther, Decimal},
            {u"OutAmountCreditCards", &C::OutAmountCreditCards, Decimal},
            {u"OutAmountChecks", &C::OutAmountChecks, Decimal},
            {u"OutAmountNonCash", &C::OutAmountNonCash, Decimal},
            {u"OutCreditCardPayments", &C::OutCreditCardPayments, Decimal},
            {u"OutOtherNonCashPayments", &C::OutOtherNonCashPayments, Decimal},
            {u"OutCashPayments", &C::OutCashPayments, Decimal},
            {u"OutCashRefunds", &C::OutCashRefunds, Decimal},
            {u"OutCashPaidouts", &C::OutCashPaidouts, Decimal},
            {u"OutTips", &C::OutTips, Decimal},
            {u"OutNote", &C::OutNote, Varchar, 255},
        },
        {u"EntryDate", u"EmployeeID", u"IsCheckedOut"},
        {},
        {},
        // One open shift per user, also for a user without an employee row to claim (the
        // administrator): the second station's insert waits for the first and is refused.
        {{u"openshift", u"EmployeeID", openCondition, serverOpenCondition, true}}};
    return table;
}

CashierShift::CashierShift() { Reset(); }

int32_t CashierShift::Reset() {
    ResetRecord(*this);
    EntryDate = textDateToday();
    InDateTime = textTimestampNow();
    return 1;
}

int32_t CashierShift::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t CashierShift::Save(kelString& error) { return SaveRecord(*this, error); }

namespace {

// The refusal of a new shift while the employee has one open: which shift that is (when it started),
// whether another station started it a moment ago or it was left open long before (a database of an
// older program may hold two of one employee, of which closing one leaves the other).
kelString stillOpenText(const CashierShift& open) {
    return kelString(u"A shift of this employee started on ") + formatTextTimestamp(open.InDateTime) +
           u" is still open (started at this or another station); nothing was saved. Please load it again, "
           u"or close that shift first";
}

}  // namespace

int32_t CashierShift::SaveOpen(kelString& error) {
    const char16_t* closed = u"This shift has been closed at another station meanwhile; nothing was saved";
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // Two stations starting the employee's shift take turns on the employee's row. A user without one
    // (the administrator) claims nothing there: the index on the open shift of each user refuses the
    // second of two new shifts. A stored shift is claimed itself.
    int64_t found = 0;
    if (!ClaimRecordRows(Employee::TableName(), {{u"keluid", CurrentEmployeeKey()}}, found, error)) return 0;
    if (!keluid.isEmpty() && !ClaimRecordRow(TableName(), keluid, closed, error)) return 0;
    CashierShift open;
    bool isOpen = false;
    {
        // Unclaimed, a locking look would let two stations both lock the gap where the new row goes
        // and then wait for each other; the index decides there.
        const LockingReads claimed(found > 0 || !keluid.isEmpty());
        isOpen = open.FindOpenShift() != 0;
    }
    if (keluid.isEmpty() && isOpen) {
        error = stillOpenText(open);
        return 0;
    }
    if (!keluid.isEmpty() && (!isOpen || !open.keluid.equalsIgnoreCase(keluid))) {
        error = closed;
        return 0;
    }
    CashierShift written = *this;
    written.IsCheckedOut = false;
    if (!SaveRecord(written, error)) {
        // The index refused it: the shift the other station started is stored now.
        const LockingReads stored;
        if (keluid.isEmpty() && open.FindOpenShift()) error = stillOpenText(open);
        return 0;
    }
    if (!transaction.Commit(error)) return 0;
    *this = written;
    return 1;
}

int32_t CashierShift::SaveClosed(kelString& error) {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    SqlStatement claim(u"UPDATE CashierShift SET IsCheckedOut = 'Y' WHERE keluid = ");
    claim.appendText(keluid).append(u" AND (IsCheckedOut IS NULL OR UPPER(IsCheckedOut) <> 'Y')");
    int64_t claimed = 0;
    if (!ExecuteRecordStatement(claim, error, claimed)) return 0;
    if (claimed == 0) {
        error = u"This shift has already been closed, at this or another station; nothing was saved";
        return 0;
    }
    CashierShift written = *this;
    written.IsCheckedOut = true;
    if (!UpdateRecord(written, error) || !transaction.Commit(error)) return 0;
    *this = written;
    return 1;
}

int32_t CashierShift::FindOpenShift() {
    // "<>" also matches a row whose IsCheckedOut is empty or NULL: such a shift was never closed. The
    // common find's order is the whole update stamp, date before time of day, so the shift written
    // last is taken even across midnight.
    return FindRecord(*this, {{u"EmployeeID", CurrentEmployeeKey()}, {u"IsCheckedOut", kelString(u"Y"), u"<>"}});
}

int32_t CashierShift::CreateTable(IDatabase& database) { return CreateRecordTable<CashierShift>(database); }

namespace {

using C = CashierShift;
using Member = kelString C::*;

const Member inFaces[C::countRows] = {&C::InDenomination1, &C::InDenomination2,  &C::InDenomination3,
                                      &C::InDenomination4, &C::InDenomination5,  &C::InDenomination6,
                                      &C::InDenomination7, &C::InDenomination8,  &C::InDenomination9,
                                      &C::InDenomination10, &C::InDenomination11, &C::InDenomination12};
const Member inCounts[C::countRows] = {&C::InDenomination1Count,  &C::InDenomination2Count,  &C::InDenomination3Count,
                                       &C::InDenomination4Count,  &C::InDenomination5Count,  &C::InDenomination6Count,
                                       &C::InDenomination7Count,  &C::InDenomination8Count,  &C::InDenomination9Count,
                                       &C::InDenomination10Count, &C::InDenomination11Count, &C::InDenomination12Count};
const Member outFaces[C::countRows] = {&C::OutDenomination1,  &C::OutDenomination2,  &C::OutDenomination3,
                                       &C::OutDenomination4,  &C::OutDenomination5,  &C::OutDenomination6,
                                       &C::OutDenomination7,  &C::OutDenomination8,  &C::OutDenomination9,
                                       &C::OutDenomination10, &C::OutDenomination11, &C::OutDenomination12};
const Member outCounts[C::countRows] = {
    &C::OutDenomination1Count, &C::OutDenomination2Count,  &C::OutDenomination3Count,  &C::OutDenomination4Count,
    &C::OutDenomination5Count, &C::OutDenomination6Count,  &C::OutDenomination7Count,  &C::OutDenomination8Count,
    &C::OutDenomination9Count, &C::OutDenomination10Count, &C::OutDenomination11Count, &C::OutDenomination12Count};

}  // namespace

kelString CashierShift::*CashierShift::FaceMember(Side side, int32_t row) {
    return (side == Side::in ? inFaces : outFaces)[row];
}

kelString CashierShift::*CashierShift::CountMember(Side side, int32_t row) {
    return (side == Side::in ? inCounts : outCounts)[row];
}

double CashierShift::RowMoney(const kelString& face, const kelString& count) {
    return face.toDouble() * count.toDouble();
}

double CashierShift::CountedMoney(Side side) const {
    double money = side == Side::in ? InAdditionalAmount : OutAmountOther;
    for (int32_t row = 0; row < countRows; ++row)
        money += RowMoney(this->*FaceMember(side, row), this->*CountMember(side, row));
    return money;
}

int32_t CashierShift::SumIncome(const SqlStatement& rows, double& total) {
    total = 0;
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, rows)) return 0;
    while (cursor.FetchNext()) {
        CashierShift shift;
        for (const RecordColumn<CashierShift>& column : ColumnTable().columns)
            ReadStoredText(shift, column, cursor.GetValue(kelString(column.name)), column.form);
        total += shift.Income();
    }
    return 1;
}
