/*
 * Provides free functions for numbering a return batch and for showing its refunds and balance. A
 * refund's values go from the entry dialog through EnterReturnRefund into a Refund, and
 * AddRefundRow writes such a record into grid cells, from which CellNumber and ColumnSum read
 * numbers back. Cells hold text, so a sum of refund amounts adds values already rounded to two
 * decimals. Only NewReturnsBatchId keeps state between calls.
 */
#include "app/returns/ReturnScreenParts.h"

#include "app/returns/App_RefundEntryDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelLabel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelAlignment.h"
#include "records/Refund.h"

kelString NewReturnsBatchId() {
    static int64_t lastIssued = 0;
    const int64_t now = textTimestampNowMs().toInt64();
    // Adds 1 when the clock has not moved past the last number. A number ending in 59999 can thus
    // be followed by one ending in 60000, so the result is unique and rising but not always a
    // valid time.
    lastIssued = now > lastIssued ? now : lastIssued + 1;
    return kelString(static_cast<long long>(lastIssued));
}

void AddRefundColumns(kelGridMemory& grid) {
    using C = kelGridColumn;
    const kelColor white(255, 255, 255), black(0, 0, 0);
    // The column names must match those AddRefundRow writes to. The last argument is 1 for the
    // shown columns and 0 for the two hidden ones.
    grid.addColumn(u"RefundDate", u"Date", 1, kelAlignment::centre, 0, C::typeDate, kelString(), 9, 2, white, black, 1);
    grid.addColumn(u"PaymentType", u"Refund Method", 1, kelAlignment::centre, 0, C::typeText, kelString(), 9, 2,
                   white, black, 1);
    grid.addColumn(u"RefundAmount", u"Refund Amount", 1, kelAlignment::right, 0, C::typeAmount, kelString(), 9, 2,
                   white, black, 1);
    grid.addColumn(u"Note", u"Note", 1, kelAlignment::left, 0, C::typeText, kelString(), 9, 2, white, black, 0);
    grid.addColumn(u"itemid", u"itemid", 30, kelAlignment::left, 0, C::typeText, kelString(), 9, 2, white, black, 0);
}

int32_t AddRefundRow(kelGrid& grid, const Refund& refund) {
    const int64_t row = grid.storeAddRow();
    // A negative row means that the grid added none, so no cell is written.
    if (row < 0) return 0;
    grid.setCellValue(row, u"RefundDate", refund.RefundDate);
    grid.setCellValue(row, u"PaymentType", refund.PaymentType);
    grid.setCellValue(row, u"RefundAmount", kelString(refund.RefundAmount, 2));
    grid.setCellValue(row, u"Note", refund.Note);
    grid.setCellValue(row, u"itemid", refund.keluid);
    return 1;
}

double CellNumber(kelGrid& grid, int64_t row, const kelString& column) {
    kelString text;
    grid.getCellValue(row, column, text);
    return text.toDouble();
}

int32_t CellUnits(kelGrid& grid, int64_t row, const kelString& column) {
    kelString text;
    grid.getCellValue(row, column, text);
    return text.toLong();
}

double ColumnSum(kelGrid& grid, const kelString& column) {
    double sum = 0;
    for (int64_t row = 0; row < grid.storeRowCount(); ++row)
        sum += CellNumber(grid, row, column);
    return sum;
}

int32_t EnterReturnRefund(kelComponent* owner, const kelString& customerKey, Refund& refund) {
    App_RefundEntryDialog entry(customerKey, 0, 0);
    entry.doModal(owner);
    // The form !(amount > 0) also turns away a NaN, which a test for amount <= 0 would let
    // through.
    if (entry.isAccepted() != 1 || !(entry.refundAmount > 0)) return 0;
    // The customer is not copied; refund.CustomerID stays as the caller left it.
    refund.RefundDate = entry.refundDate;
    refund.PaymentType = entry.paymentType;
    refund.Note = entry.note;
    refund.RefundAmount = entry.refundAmount;
    return 1;
}

// Rounds by way of text: -0.004 is written with two decimals, read back as a zero, and compares as
// neither above nor below 0.
double ShownBalance(double balance) {
    // Adding 0 turns a negative zero into a plain one.
    return kelString(balance, 2).toDouble() + 0.0;
}

// Expects a balance already rounded by ShownBalance; an unrounded 0.004 would be captioned as due
// beside a shown 0.00.
void ShowBalanceCaption(kelLabel& caption, double shownBalance) {
    if (shownBalance > 0)
        caption.setText(u"Balance Due:");
    else if (shownBalance < 0)
        caption.setText(u"Customer Credit:");
}
