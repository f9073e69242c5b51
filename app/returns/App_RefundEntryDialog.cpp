#include "app/returns/App_RefundEntryDialog.h"

#include <cmath>
#include <vector>

#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/Refund.h"

namespace {

// The name a customer key is shown by: "Walk-in Customer" for the walk-in key, else the stored name;
// empty when no customer has the key.
kelString customerName(const kelString& key) {
    kelString walkIn;
    kelApplication::getWalkInCustomerKey(walkIn);
    if (key.equalsIgnoreCase(walkIn)) return kelString(u"Walk-in Customer");
    Customer customer;
    return customer.FindByKeluid(key) ? customer.Name : kelString();
}

} // namespace

App_RefundEntryDialog::App_RefundEntryDialog(const kelString& customerKey, int32_t customerChange,
                                             int32_t dateChange)
    : allowCustomerChange(customerChange), allowDateChange(dateChange), customerId(customerKey),
      refundDate(textDateToday()) {
    amountField.setDecimalPlaces(2);
    customerField.setEnabled(0);
    ShowDate(refundDate);
}

void App_RefundEntryDialog::windowOpening(const WindowEvent&) {
    const int32_t optionalRows = (allowDateChange ? 1 : 0) + (allowCustomerChange ? 1 : 0);
    const int32_t buttonRow = optionalRows + 4;
    kelTablePanel* pane = BeginEntry(u"Refund Entry", 500, 25 * (buttonRow + 4));
    setCentered(1);
    for (int32_t row = 0; row < buttonRow; ++row)
        pane->addRow(row == buttonRow - 1 ? 15 : 25, -1);
    pane->addRow(30, -1);

    customerLabel.setText(u"Customer:");
    dateLabel.setText(u"Refund Date:");
    methodLabel.setText(u"Refund Method:");
    noteLabel.setText(u"Note:");
    amountLabel.setText(u"Refund Amount:");
    selectCustomerButton.setText(u"Select Customer");
    selectCustomerButton.setImage(imagePath(u"select.gif"), 0);
    selectCustomerButton.setActionHandler(this);

    int32_t row = 0;
    if (allowDateChange) PlaceDateRow(pane, dateLabel, row++);
    if (allowCustomerChange) {
        pane->add(&customerLabel, 0, row, 1, 1);
        pane->add(&customerField, 1, row, 1, 1);
        pane->add(&selectCustomerButton, 2, row, 3, 1);
        ++row;
    }
    pane->add(&methodLabel, 0, row, 1, 1);
    pane->add(&methodBox, 1, row++, 4, 1);
    pane->add(&amountLabel, 0, row, 1, 1);
    pane->add(&amountField, 1, row++, 1, 1);
    pane->add(&noteLabel, 0, row, 1, 1);
    pane->add(&noteField, 1, row, 4, 1);
    PlaceButtonRow(pane, buttonRow);

    selectedCustomerId = customerId;
    customerField.setText(selectedCustomerId.isEmpty() ? kelString() : customerName(selectedCustomerId));
    LoadRefundMethods();
    if (!refundDate.isEmpty()) ShowDate(refundDate);
    if (!paymentType.isEmpty()) methodBox.selectValue(paymentType);
    amountField.setText(kelString(refundAmount, 2));
    if (!note.isEmpty()) noteField.setText(note);
}

void App_RefundEntryDialog::LoadRefundMethods() {
    methodBox.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::LoadActiveList(methods);
    for (const PaymentMethod& method : methods)
        methodBox.addItem(method.Name, method.PaymentType, 1);
}

void App_RefundEntryDialog::SelectDatePressed() {
    if (allowDateChange) ChooseDate(refundDate);
}

void App_RefundEntryDialog::OtherEntryAction(const ActionEvent& event) {
    if (event.getSourceId() == selectCustomerButton.getId()) SelectCustomer();
}

void App_RefundEntryDialog::SelectCustomer() {
    if (!allowCustomerChange) return;
    CustomerSearchDialog picker(0, 0, 0, 0);
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display)) return;
    selectedCustomerId = key;
    customerField.setText(display);
}

void App_RefundEntryDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    if (refundDate.isEmpty()) {
        showError(u"Refund date is not set", kelString());
        return;
    }
    if (selectedCustomerId.isEmpty()) {
        showError(u"Please select the customer to whom the refund is issued", kelString());
        return;
    }
    customerId = selectedCustomerId;
    paymentType = methodBox.getSelectedValue();
    if (paymentType.isEmpty() && methodBox.getItemCount() > 0) {
        showError(u"Please select the refund method", kelString());
        return;
    }
    refundAmount = amountField.getText().toDouble();
    // Compared in cents: one cent is refused, two pass.
    if (std::llround(refundAmount * 100) <= 1) {
        showError(u"Refund amount is not set", kelString());
        return;
    }
    note = noteField.getText();
    accept();
}

void App_RefundEntryDialog::ShowRefund(const Refund& refund) {
    customerId = refund.CustomerID;
    refundDate = refund.RefundDate;
    paymentType = refund.PaymentType;
    note = refund.Note;
    refundAmount = refund.RefundAmount;
}

void App_RefundEntryDialog::TakeRefund(Refund& refund) const {
    refund.CustomerID = customerId;
    refund.RefundDate = refundDate;
    refund.PaymentType = paymentType;
    refund.Note = note;
    refund.RefundAmount = refundAmount;
}

int32_t IssueCustomerRefund(kelComponent* owner, const kelString& customerKey) {
    App_RefundEntryDialog entry(customerKey, 1, 1);
    entry.doModal(owner);
    if (entry.isAccepted() != 1) return 0;
    Refund refund;
    entry.TakeRefund(refund);
    kelString error;
    if (!refund.Save(error)) {
        owner->showError(kelString(u"Error saving this refund: ") + error, u"");
        return 0;
    }
    return 1;
}
