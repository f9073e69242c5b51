// The return without a receipt and the database: the save of the entered items and refunds as one
// batch in one transaction, the question that guards what is entered, New Return, and the lookups of
// a stored batch by its receipt number.
#include <vector>

#include "app/returns/ReturnScreenParts.h"
#include "app/returns/noreceipt/App_ReturnsNoReceipt.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/ReturnOrderSearchDialog.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelApplication.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"
#include "records/Refund.h"
#include "records/Returns.h"

namespace {

bool isWalkIn(const kelString& customerKey) {
    kelString walkIn;
    kelApplication::getWalkInCustomerKey(walkIn);
    return customerKey.equalsIgnoreCase(walkIn);
}

} // namespace

int32_t App_ReturnsNoReceipt::AskSaveChanges() {
    // A looked-up batch is read-only: there is nothing of it to save.
    if (isPosted || (isModified == 0 && returnItemsGrid.isModified() == 0)) return 1;
    if (askQuestion(u"Changes have been made, would you like to save these changes?", u"SAVE CHANGES?", askYesNo) !=
        answeredYes)
        return 1;
    return SaveReturns() ? 1 : 0;
}

int32_t App_ReturnsNoReceipt::CheckRefundRule(double refunds, int32_t units) {
    // Refunds are paid against returned goods: without any they are more than the returns, always.
    const bool ruleApplies =
        units < 1 || !(GetSoftware()->IsWholesale() || GetSoftware()->IsJewelry()) || isWalkIn(customerId);
    if (!ruleApplies) return 1;
    if (returnsTotal - refunds > 0.01) {
        showError(u"You must issue a refund for the full \"customer credit\" amount.", kelString());
        return 0;
    }
    if (refunds - returnsTotal > 0.01) {
        showError(u"The amount refunded to the customer exceeds the returns total, please adjust the refunded "
                  u"amount and press save again.",
                  kelString());
        return 0;
    }
    return 1;
}

int32_t App_ReturnsNoReceipt::SaveReturns() {
    // A looked-up batch is stored already, and a screen without items or refunds holds nothing.
    if (isPosted) return 1;
    int32_t units = 0;
    for (int64_t row = 0; row < returnItemsGrid.storeRowCount(); ++row)
        if (ItemUnits(row) >= 1) units += ItemUnits(row);
    if (units < 1 && refundsGrid.storeRowCount() == 0) return 1;
    if (customerId.isEmpty()) {
        showError(u"Please select a customer", kelString());
        return 0;
    }
    UpdateTotals();
    if (!CheckRefundRule(refundsTotal, units)) return 0;

    kelString error, refundRefused;
    if (!WriteBatch(error, refundRefused)) {
        // Told once the transaction is rolled back, so that no box waits while it holds the tables.
        if (!refundRefused.isEmpty()) showError(kelString(u"Error saving refunds: ") + refundRefused, kelString());
        showError(error, u"Error Saving the returns");
        return 0;
    }
    if (askQuestion(u"Would you like to print a receipt of these returns?", u"Confirm Printing", askYesNo) ==
        answeredYes)
        PrintReceipt();
    isModified = 0;
    isPosted = 1;
    UpdateControlStates();
    ClearScreen();
    // What comes next is another batch, for the same customer until another is chosen.
    ShowCustomer(customerId);
    returnsBatchId = NewReturnsBatchId();
    ShowReceiptNumber();
    return 1;
}

int32_t App_ReturnsNoReceipt::WriteBatch(kelString& error, kelString& refundRefused) {
    auto lastError = [&error] {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    };
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    for (int64_t row = 0; row < returnItemsGrid.storeRowCount(); ++row) {
        const int32_t units = ItemUnits(row);
        if (units < 1) continue;
        Returns item;
        kelString key;
        returnItemsGrid.getCellValue(row, u"itemid", key);
        key.trim();
        if (!key.isEmpty() && !item.FindByKeluid(key)) return lastError();
        item.ReturnsBatchID = returnsBatchId;
        item.CustomerID = customerId;
        returnItemsGrid.getCellValue(row, u"productid", item.ProductID);
        returnItemsGrid.getCellValue(row, u"serialnumber", item.SerialNumber);
        item.Quantity = units;
        item.UnitPrice = CellNumber(returnItemsGrid, row, u"unitprice");
        if (!item.Save(error)) return 0;
    }
    for (int64_t row = 0; row < refundsGrid.storeRowCount(); ++row) {
        Refund refund;
        kelString key;
        refundsGrid.getCellValue(row, u"itemid", key);
        key.trim();
        if (!key.isEmpty() && !refund.FindByKeluid(key)) return lastError();
        refund.ReturnsBatchID = returnsBatchId;
        refund.CustomerID = customerId;
        // Who paid the money out, so that the cashier's shift counts it.
        refund.EmployeeID = CurrentEmployeeKey();
        refundsGrid.getCellValue(row, u"RefundDate", refund.RefundDate);
        refundsGrid.getCellValue(row, u"PaymentType", refund.PaymentType);
        refundsGrid.getCellValue(row, u"Note", refund.Note);
        refund.RefundAmount = CellNumber(refundsGrid, row, u"RefundAmount");
        if (!refund.Save(refundRefused)) {
            if (refundRefused.isEmpty()) refundRefused = u"the refund is no longer stored";
            return lastError();
        }
    }
    if (!transaction.Commit(error)) {
        lastError();
        return 0;
    }
    return 1;
}

void App_ReturnsNoReceipt::NewReturn() {
    if (!AskSaveChanges()) return;
    CustomerSearchDialog picker(0, 1, 0, 0);
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display) || key.isEmpty()) return;
    ClearScreen();
    customerId = key;
    isPosted = 0;
    ShowCustomer(customerId);
    returnItemsGrid.setTitle(formatTextDate(textDateToday()));
    returnItemsGrid.removeAllRows();
    returnItemsGrid.clearModified();
    returnsTotal = refundsTotal = 0;
    for (kelLabel& value : valueLabels)
        value.setText(u"0.00");
    returnsBatchId = NewReturnsBatchId();
    ShowReceiptNumber();
    UpdateControlStates();
    FocusSku();
}

void App_ReturnsNoReceipt::LookupReceiptNumber() {
    if (!AskSaveChanges()) return;
    kelString number;
    int32_t masked = 0;
    if (!askString(this, u"Receipt#", number, masked, kelString())) return;
    number.trim();
    LoadReturnBatch(number);
}

void App_ReturnsNoReceipt::LookupCustomerReceipt() {
    if (!AskSaveChanges()) return;
    if (customerId.isEmpty()) {
        showWarning(u"Please select a customer first", kelString());
        return;
    }
    ReturnOrderSearchDialog picker(customerId);
    picker.doModal(this);
    kelString number, display;
    if (picker.GetSelection(number, display)) LoadReturnBatch(number);
}

void App_ReturnsNoReceipt::LoadReturnBatch(const kelString& receiptNumber) {
    ClearScreen();
    customerId = kelString();
    returnsBatchId = receiptNumber;
    ShowReceiptNumber();
    std::vector<Returns> items;
    if (!receiptNumber.isEmpty()) LoadRecords(u"ReturnsBatchID", receiptNumber, items);
    returnItemsGrid.setPaintEnabled(0);
    for (const Returns& item : items) {
        Product returned;
        if (!item.ProductID.isEmpty()) returned.FindByKeluid(item.ProductID);
        const int64_t row = returnItemsGrid.storeAddRow();
        if (row < 0) break;
        returnItemsGrid.setCellValue(row, u"Sku", returned.Sku);
        returnItemsGrid.setCellValue(row, u"Name", returned.Name);
        returnItemsGrid.setCellValue(row, u"ReturnedQuantity", kelString(item.Quantity, 0));
        returnItemsGrid.setCellValue(row, u"itemid", item.keluid);
        returnItemsGrid.setCellValue(row, u"productid", item.ProductID);
        returnItemsGrid.setCellValue(row, u"serialnumber", item.SerialNumber);
        returnItemsGrid.setCellValue(row, u"unitprice", kelString(item.UnitPrice, 2));
        // What the stored row was booked at, taxes and discount of a returned order line included.
        returnItemsGrid.setCellValue(row, u"total", kelString(item.Amounts().total, 2));
        if (customerId.isEmpty()) customerId = item.CustomerID;
    }
    returnItemsGrid.clearModified();
    returnItemsGrid.setPaintEnabled(1);
    std::vector<Refund> refunds;
    if (!receiptNumber.isEmpty()) LoadRecords(u"ReturnsBatchID", receiptNumber, refunds);
    refundsGrid.setPaintEnabled(0);
    for (const Refund& refund : refunds)
        AddRefundRow(refundsGrid, refund);
    refundsGrid.setPaintEnabled(1);
    isPosted = 1;
    ShowCustomer(customerId);
    UpdateTotals();
    UpdateControlStates();
}
