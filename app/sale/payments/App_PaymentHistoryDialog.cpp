/*
 * Lists stored payments in a grid, narrowed by customer and date range, and deletes a selected
 * one. The filter fields are the shared state: SelectCustomer, FilterDates and ClearFilters change
 * them and then call LoadPayments, which rebuilds the grid from them. The reference column is
 * computed row by row through computeColumnValue. DeletePayment hands the record to
 * TakeBackPayment, which may involve the card gateway, and reloads the grid unless the payment was
 * declined.
 */
#include "app/sale/payments/App_PaymentHistoryDialog.h"

#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/PaymentReferenceText.h"
#include "app/sale/payments/SalePaymentVoids.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelCipher.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Customer.h"
#include "records/OrderPayment.h"
#include "records/RecordOperations.h"

namespace {

// Names a column that exists only in the grid. LoadPayments adds it and computeColumnValue
// recognises it by this same text.
const kelString referenceColumn(u"ShownReference");

kelString trimmed(kelString text) {
    text.trim();
    return text;
}

} // namespace

App_PaymentHistoryDialog::App_PaymentHistoryDialog() {
    setOkOnEnter(1);
}

void App_PaymentHistoryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Payment History");
    setSize(1400, 800);
    setCentered(1);
    result = 0;
    struct Button {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {
        {&closeButton, u"Close", u"close.gif"},
        {&selectButton, u"Select", u"select.gif"},
        {&filterDatesButton, u"Filter Dates", u"calendar.gif"},
        {&clearFiltersButton, u"Clear Filters", u"clear.gif"},
        {&deleteButton, u"Delete Payment", u"delete.gif"},
    };
    for (const Button& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image));
        b.button->setActionHandler(this);
    }
    // There is nothing to clear until a customer or a date range has been chosen; those two
    // methods enable the button and ClearFilters disables it again.
    clearFiltersButton.setEnabled(0);
    customerCaption.setText(u"Customer:");
    fromCaption.setText(u"From Date:");
    toCaption.setText(u"To Date:");
    for (kelLabel* value : {&customerName, &fromDateValue, &toDateValue}) {
        value->setBorder(1);
        value->setAlignment(kelAlignment::left);
    }

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {150, 190, 140, kelTablePanel::stretch, 100, 100, 100, 100, 130, 110})
        pane->addColumn(w, -1);
    // The grid takes the stretching third row across all ten columns, so it receives the spare
    // height while the filter row and the button row stay 30 high.
    for (int32_t h : {30, 10, kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&customerCaption, 0, 0, 1, 1);
    pane->add(&customerName, 1, 0, 1, 1);
    pane->add(&selectButton, 2, 0, 1, 1);
    pane->add(&fromCaption, 4, 0, 1, 1);
    pane->add(&fromDateValue, 5, 0, 1, 1);
    pane->add(&toCaption, 6, 0, 1, 1);
    pane->add(&toDateValue, 7, 0, 1, 1);
    pane->add(&filterDatesButton, 8, 0, 1, 1);
    pane->add(&clearFiltersButton, 9, 0, 1, 1);
    pane->add(&grid, 0, 2, 10, 1);
    pane->add(&deleteButton, 0, 4, 1, 1);
    pane->add(&closeButton, 9, 4, 1, 1);
    grid.setTitle(u"Payment History");
    grid.setShowRowNumbers(0);
}

void App_PaymentHistoryDialog::LoadPayments() {
    setCursor(CursorWait);
    // Painting is off while the grid is torn down and refilled, so the half-built state is not
    // drawn. Each path through this method has to switch it on again, along with the arrow cursor.
    grid.setPaintEnabled(0);
    // The reset is followed by title, row numbers, columns and filters all over again, so a change
    // to the grid's setup belongs here, not only in windowOpening.
    grid.reset();
    grid.setTitle(u"Payment History");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CustomerID", u"Customer", 2, kelAlignment::left, 0, kelGridColumn::typeLookup, kelString());
    // The payment holds the customer's keluid; the lookup turns it into the name for display,
    // while the filter below still compares the key.
    grid.setLookupColumn(u"CustomerID", Customer::TableName(), u"keluid", u"Name");
    grid.addColumn(u"PaymentAmount", u"Payment<br>Amount", 1, kelAlignment::right, 0, kelGridColumn::typeAmount,
                   kelString());
    grid.addColumn(u"PaymentDate", u"Payment Date", 1, kelAlignment::centre, 0, kelGridColumn::typeDate, kelString());
    grid.addColumn(u"PaymentMethodName", u"Payment Method", 1, kelAlignment::centre, 0, kelGridColumn::typeText,
                   kelString());
    // The stored reference is enciphered; a card number is shown only by its last four digits.
    grid.addColumn(referenceColumn, u"Reference#", 1, kelAlignment::left, 0, kelGridColumn::typeComputed,
                   kelString());
    grid.setComputedColumnListener(this);
    // A payment voided at the card gateway paid nothing.
    const RecordMatch counted = OrderPayment::CountedMatch();
    // The condition comes from OrderPayment, so this list follows the same definition of a counted
    // payment as the record itself.
    grid.addFilter(counted.column, counted.op, counted.value, 0, 0);
    if (!customerFilter.isEmpty()) grid.addFilter(u"CustomerID", u"=", customerFilter, 0, 0);
    // The two bounds are independent and inclusive: with both set to the same day, payments dated
    // that day are listed. An empty bound adds no filter.
    if (!fromDate.isEmpty()) grid.addFilter(u"PaymentDate", u">=", fromDate, 0, 0);
    if (!toDate.isEmpty()) grid.addFilter(u"PaymentDate", u"<=", toDate, 0, 0);
    // Opened last, when the columns and filters it is to use are in place.
    grid.open(OrderPayment::TableName(), u"UpdateDatetime", 0);
    grid.setPaintEnabled(1);
    setCursor(CursorArrow);
}

kelString App_PaymentHistoryDialog::computeColumnValue(int, int64_t row, const kelString& columnName) {
    if (!columnName.equalsIgnoreCase(referenceColumn)) return kelString();
    kelString type, reference;
    // The payment type and the enciphered reference are read from the row although neither is a
    // column of its own. The type is needed because it decides how the reference may be shown.
    grid.getCellValue(row, u"PaymentType", type);
    grid.getCellValue(row, u"PaymentReferenceNo", reference);
    // Deciphered in a local copy for ShownPaymentReference; the plain value does not go back into
    // the grid.
    DecryptField(reference);
    return ShownPaymentReference(type, reference);
}

void App_PaymentHistoryDialog::actionPerformed(const ActionEvent& event) {
    const int32_t source = event.getSourceId();
    if (source == closeButton.getId())
        Cancel();
    else if (source == selectButton.getId())
        SelectCustomer();
    else if (source == filterDatesButton.getId())
        FilterDates();
    else if (source == clearFiltersButton.getId())
        ClearFilters();
    else if (source == deleteButton.getId())
        DeletePayment();
}

void App_PaymentHistoryDialog::Accept() {
    result = 1;
    close();
}

void App_PaymentHistoryDialog::Cancel() {
    result = 0;
    close();
}

void App_PaymentHistoryDialog::SelectCustomer() {
    CustomerSearchDialog search(0, 0, 0, 0);
    search.doModal(this);
    kelString key, display;
    Customer customer;
    // A search left without a choice, an empty key or a customer that can't be found keeps the
    // present filter and list.
    if (!search.GetSelection(key, display) || key.isEmpty() || !customer.FindByKeluid(key)) return;
    // Filtering goes by key, so two customers with the same name are not mixed up; the name is
    // only for the label.
    customerFilter = customer.keluid;
    customerName.setText(customer.Name);
    clearFiltersButton.setEnabled(1);
    LoadPayments();
}

void App_PaymentHistoryDialog::FilterDates() {
    kelString start, end;
    if (!askDateRange(this, start, end, u"Date Range")) return;
    // The filter keeps the dates as askDateRange returned them, and only the labels get the
    // formatted text. A formatted date in the filter would not compare properly with the stored
    // one.
    fromDate = start;
    toDate = end;
    fromDateValue.setText(formatTextDate(start));
    toDateValue.setText(formatTextDate(end));
    clearFiltersButton.setEnabled(1);
    LoadPayments();
}

void App_PaymentHistoryDialog::ClearFilters() {
    customerFilter = kelString();
    fromDate = kelString();
    toDate = kelString();
    customerName.setText(kelString());
    fromDateValue.setText(kelString());
    toDateValue.setText(kelString());
    clearFiltersButton.setEnabled(0);
    LoadPayments();
}

void App_PaymentHistoryDialog::DeletePayment() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarning(u"No payment is currently selected", kelString());
        return;
    }
    kelString key;
    OrderPayment payment;
    // The record is read again by its key instead of being put together from grid cells, so the
    // take-back works on the stored payment even if the list is out of date. A payment deleted
    // meanwhile ends here with the error box.
    if (!grid.getCellValue(row, u"keluid", key) || key.isEmpty() || !FindRecordByKeluid(payment, key)) {
        showError(u"Error retrieving the selected payment info", kelString());
        return;
    }
    // A payment of neither an order nor a layaway is never deleted here; it is told apart before the
    // gateway is asked, so that no void goes out for a payment that then stays.
    if (trimmed(payment.OrderID).isEmpty() && trimmed(payment.LayawayItemID).isEmpty()) return;
    if (askQuestion(u"The payment will be deleted permanently, are you sure you want to delete the selected payment?",
                    u"Confirm Deletion", askYesNo) != answeredYes) {
        return;
    }

    kelString reason;
    // Only a decline returns without a reload, since the payment then stands as before. The other
    // outcomes leave the switch by break and refresh the list, including those with an error box,
    // because the gateway or the database may already have changed something.
    switch (TakeBackPayment(payment, payment.keluid, reason)) {
    case PaymentTakeBack::takenBack:
        break;
    case PaymentTakeBack::declined:
        // A declined or held void: the gateway's reason. Without a gateway, or without an answer, the
        // facade or the transport has said why already.
        if (!reason.isEmpty()) showError(reason, u"Payment Processing Error");
        return;
    // The void has gone through at the gateway while the row is still stored, so the message
    // states both halves; a plain deletion error would suggest that nothing had happened.
    case PaymentTakeBack::voidedButStored:
        showError(kelString(u"The payment was voided at the gateway but could not be deleted: ") + reason,
                  u"Database Error");
        break;
    case PaymentTakeBack::voidedStillCounted:
        showError(StillCountedText(reason), u"Database Error");
        break;
    case PaymentTakeBack::notRemoved:
        showError(reason, u"Database Error");
        break;
    }
    LoadPayments();
}
