/*
 * Lists the payments of one layaway item and lets the clerk take or delete them. The constructor
 * loads the item and its payments through Init, before the window opens; if the item is not found,
 * layawayItemId is emptied and the loading and adding methods return at once. A successful
 * addition or deletion runs in a fixed order: the stored data first, then ReloadItem, then
 * LoadPayments. A card may be charged before its payment is stored, so AddPayment hands a payment
 * it cannot keep to TakeBackCharge.
 */
#include "app/returns/layaway/App_LayawayPaymentsDialog.h"

#include <cmath>

#include "app/sale/payments/App_PaymentDialog.h"
#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/PaymentReferenceText.h"
#include "app/sale/payments/SalePaymentVoids.h"
#include "app/shell/UserRights.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/OrderPayment.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"
#include "records/RecordTransaction.h"

namespace {

constexpr int32_t waitCursor = 4;
constexpr int32_t arrowCursor = 1;

} // namespace

// Reads into a separate record first, so a failed read leaves the last good copy in layawayItem.
void App_LayawayPaymentsDialog::ReloadItem() {
    Layaway stored;
    if (stored.FindByKeluid(layawayItemId)) layawayItem = stored;
}

App_LayawayPaymentsDialog::App_LayawayPaymentsDialog(const kelString& layawayItemKey) : layawayItemId(layawayItemKey) {
    Init();
}

void App_LayawayPaymentsDialog::Init() {
    using C = kelGridColumn;
    paymentsChanged = 0;
    const kelColor white(255, 255, 255), black(0, 0, 0);
    paymentsGrid.setTitle(u"SELECTED LAYAWAY ITEM PAYMENTS");
    paymentsGrid.setShowRowNumbers(0);
    paymentsGrid.addColumn(u"PaymentType", u"Payment Type", 2, kelAlignment::left, 0, C::typeText, kelString());
    paymentsGrid.addColumn(u"PaymentReference", u"Reference#", 2, kelAlignment::left, 0, C::typeText, kelString());
    paymentsGrid.addColumn(u"PaymentAmount", u"Amount", 1, kelAlignment::right, 0, C::typeDecimal, kelString());
    // Despite its name, itemid holds the key of the payment, not of the layaway item;
    // DeletePayment finds the record by it.
    paymentsGrid.addColumn(u"itemid", u"paymentid", 1, kelAlignment::right, 0, C::typeText, kelString(), 9, 2, white,
                           black, 0);
    if (layawayItemId.isEmpty()) return;
    // An unknown key empties layawayItemId and leaves the warning to windowOpened. The add and
    // delete buttons and the action handler are set up further down, so without an item the grid
    // offers neither.
    if (!layawayItem.FindByKeluid(layawayItemId)) {
        layawayItemId = kelString();
        itemMissing = 1;
        return;
    }
    LoadPayments();
    paymentsGrid.setShowAddButton(1);
    paymentsGrid.setShowDeleteButton(1);
    paymentsGrid.setActionHandler(this);
}

void App_LayawayPaymentsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Layway");
    setSize(800, 500);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    paymentsChanged = 0;
    PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 120, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&paymentsGrid, 0, 0, 3, 1);
    pane->add(&closeButton, 2, 2, 1, 1);
}

void App_LayawayPaymentsDialog::windowOpened(const WindowEvent&) {
    // Told once the dialog is on the screen, so that the box stands over it.
    if (itemMissing) showWarning(u"Invalid Layaway Item ID", u"Layaway Payments");
    itemMissing = 0;
}

void App_LayawayPaymentsDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId()) {
        Cancel();
    } else if (source == paymentsGrid.getId()) {
        if (paymentsGrid.isAddRowAction(event.commandText))
            AddPayment();
        else if (paymentsGrid.isDeleteRowAction(event.commandText))
            DeletePayment();
    }
}

int32_t App_LayawayPaymentsDialog::LoadPayments() {
    if (layawayItemId.isEmpty()) return 0;
    setCursor(waitCursor);
    paymentsGrid.setPaintEnabled(0);
    paymentsGrid.removeAllRows();
    {
        // In the order they were taken.
        // A payment voided at the card gateway paid nothing.
        RecordRecordset recordset;
        const RecordMatch counted = OrderPayment::CountedMatch();
        // Both filters must be accepted before the recordset is opened. Without the first one,
        // payments of other items would be listed and added to this item's total.
        if (recordset.AddFilter(u"LayawayItemID", u"=", layawayItemId) &&
            recordset.AddFilter(counted.column, counted.op, counted.value) &&
            recordset.Open(OrderPayment::TableName(), u"NativeID", 1)) {
            for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
                OrderPayment payment;
                payment.Load(recordset.Id());
                const int64_t row = paymentsGrid.storeAddRow();
                if (row < 0) break;
                paymentsGrid.setCellValue(row, u"PaymentType", payment.PaymentMethodName);
                paymentsGrid.setCellValue(row, u"PaymentReference",
                                          ShownPaymentReference(payment.PaymentType, payment.PaymentReferenceNo));
                // Stored as text with two decimals, and UpdatePaymentsTotal adds up these very
                // cells, so the total agrees with what the list shows.
                paymentsGrid.setCellValue(row, u"PaymentAmount", kelString(payment.PaymentAmount, 2));
                paymentsGrid.setCellValue(row, u"itemid", payment.keluid);
            }
        }
    }
    // The recordset's block has ended, so it is destroyed before this call, which may write to the
    // item. The total is settled before the title with the remaining balance is built.
    UpdatePaymentsTotal();
    paymentsGrid.setTitle(kelString(u"[") + layawayItem.Name + u"] Payments / Remaining Balance = [" +
                          kelString(RemainingBalance(), 2) + u"]");
    paymentsGrid.setPaintEnabled(1);
    setCursor(arrowCursor);
    return 1;
}

int32_t App_LayawayPaymentsDialog::UpdatePaymentsTotal() {
    if (layawayItemId.isEmpty()) return 0;
    // Kept before layawayItem.PaymentsTotal is overwritten below, as the comparison needs the old
    // figure.
    const double stored = layawayItem.PaymentsTotal;
    double listed = 0;
    for (int64_t row = 0; row < paymentsGrid.storeRowCount(); ++row) {
        kelString amount;
        paymentsGrid.getCellValue(row, u"PaymentAmount", amount);
        listed += amount.toDouble();
    }
    // The copy in memory takes the listed sum in any case; the table is corrected only beyond a
    // cent. With 50.00 stored, a sum of 50.01 is left alone and 50.02 is written. The added 1e-9
    // keeps binary rounding from making one cent look like more.
    layawayItem.PaymentsTotal = listed;
    // A cent's drift is what rounding leaves; a larger one is written right, from the payments as
    // stored when the item is claimed.
    if (std::fabs(listed - stored) > 0.01 + 1e-9) {
        kelString error;
        // Gets the item's key and not the listed sum. After a success ReloadItem replaces the sum
        // in memory with the stored total.
        if (Layaway::UpdatePaymentsTotal(layawayItemId, error)) ReloadItem();
        paymentsChanged = 1;
    }
    return 1;
}

void App_LayawayPaymentsDialog::TakeBackCharge(const PaymentInfo& payment) {
    // A payment whose transaction type cannot be reversed has nothing to void, so it returns
    // without a message.
    if (!IsReversibleTransactionType(payment.GatewayAuthorizationType)) return;
    kelString reason;
    if (VoidPaymentAtGateway(payment, reason))
        showInformation(kelString(u"The card payment of ") + kelString(payment.PaymentAmount, 2) +
                            u" was voided at the card gateway.",
                        u"Card Payment Voided");
    else if (!reason.isEmpty())
        showError(kelString(u"The payment could not be voided at the card gateway: ") + reason,
                  u"Payment Processing Error");
}

void App_LayawayPaymentsDialog::AddPayment() {
    if (layawayItemId.isEmpty()) return;
    const double remaining = RemainingBalance();
    // Written as a negated comparison so that a balance that is not a number is refused as well. A
    // balance of 0.01 counts as paid, one of 0.02 can still be paid.
    if (!(remaining > 0.01)) {
        showError(u"This layway item has already been paid in full", kelString());
        return;
    }
    OrderPayment payment;
    if (RunPaymentDialog(this, remaining, payment) != 1) return;
    // The dialog may already have charged the card by now, so refusing the amount has to go
    // together with taking the charge back.
    if (payment.PaymentAmount - remaining > overpaymentTolerance) {
        showError(kelString(u"The payment exceeds the remaining balance of ") + kelString(remaining, 2), kelString());
        TakeBackCharge(payment);
        return;
    }
    // The payment belongs to the layaway item and to no order, so OrderID is emptied and
    // LayawayItemID set; LoadPayments finds it by the latter.
    payment.OrderID = kelString();
    payment.CustomerID = layawayItem.CustomerID;
    payment.EmployeeID = CurrentEmployeeKey();
    payment.LayawayItemID = layawayItem.keluid;
    payment.PaymentDate = textDateToday();
    kelString error;
    // If storing fails, the charge is taken back too; otherwise the card would stay charged for a
    // payment this item does not have.
    if (!Layaway::TakePayment(layawayItem.keluid, payment, error)) {
        showError(error, u"Error saving the new layway payment");
        TakeBackCharge(payment);
        return;
    }
    // Must come before LoadPayments, which compares the listed sum with layawayItem.PaymentsTotal.
    // With the old copy, a new payment of 20.00 would look like a drift of 20.00 and cause a
    // needless second write.
    ReloadItem();
    paymentsChanged = 1;
    LoadPayments();
}

void App_LayawayPaymentsDialog::DeletePayment() {
    const int64_t row = paymentsGrid.getSelectedRow();
    if (row < 0) {
        showWarning(u"Please select the payment yopu wish to delete", kelString());
        return;
    }
    // The right is checked before the question, so a clerk without it is not asked to confirm.
    if (!CheckRight(this, &EmployeePermissions::EditPayments, u"delete payments")) return;
    if (askQuestion(u"Are you sure you want to delete the selected payment?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    kelString key;
    OrderPayment payment;
    // The payment is read again by its key, so one deleted elsewhere since the list was read ends
    // here with the error.
    if (!paymentsGrid.getCellValue(row, u"itemid", key) || key.isEmpty() || !FindRecordByKeluid(payment, key)) {
        showError(u"Error retrieving the selected payment id", kelString());
        return;
    }
    kelString reason;
    // Only takenBack goes on to the reload below the switch. A declined payment returns with the
    // list as it is, while the other outcomes list the payments again before returning.
    switch (TakeBackPayment(payment, payment.keluid, reason)) {
    case PaymentTakeBack::takenBack:
        break;
    case PaymentTakeBack::declined:
        if (!reason.isEmpty())
            showError(kelString(u"The payment could not be voided at the card gateway: ") + reason,
                      u"Payment Processing Error");
        return;
    case PaymentTakeBack::voidedStillCounted:
        showError(StillCountedText(reason), u"Error deleting selected payment");
        LoadPayments();
        return;
    case PaymentTakeBack::voidedButStored:
    case PaymentTakeBack::notRemoved:
        showError(reason, u"Error deleting selected payment");
        LoadPayments();
        return;
    }
    // The same order as in AddPayment, for the same reason: the fresh total has to be there when
    // the list is added up.
    ReloadItem();
    paymentsChanged = 1;
    LoadPayments();
}

void App_LayawayPaymentsDialog::Cancel() {
    // paymentsChanged is left alone here, because the caller reads it after the window has closed.
    result = 0;
    close();
}
