#include "app/returns/paidouts/App_ExpenseEntryDialog.h"

#include <cmath>
#include <vector>

#include "app/shell/setup/SupplierDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/SelectionEvent.h"
#include "gui/platform/kelApplication.h"
#include "records/Expense.h"
#include "records/PaymentMethod.h"
#include "records/RecordRecordset.h"
#include "records/Supplier.h"

App_ExpenseEntryDialog::App_ExpenseEntryDialog() {
    dateLabel.setText(u"Payment Date:");
    paidToLabel.setText(u"Paid To:");
    paidToNameLabel.setText(u"Paid To Name:");
    invoiceLabel.setText(u"Invoice No.:");
    descriptionLabel.setText(u"Description:");
    paymentTypeLabel.setText(u"Payment Type:");
    referenceLabel.setText(u"Reference#:");
    amountLabel.setText(u"Payment Amount:");
    amountField.setDecimalPlaces(2);
}

void App_ExpenseEntryDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = BeginEntry(u"Expense Entry", 500, 350);
    paidToBox.setSelectionHandler(this);
    paidToBox.setListHandler(this);
    paidToBox.setShowListButton(1);
    pane->addRow(30, -1);
    for (int32_t row = 0; row < 7; ++row)
        pane->addRow(25, -1);
    pane->addRow(15, -1);
    pane->addRow(30, -1);
    PlaceDateRow(pane, dateLabel, 0);
    const struct {
        kelLabel* label;
        kelComponent* control;
        int32_t span;
    } rows[] = {{&paidToLabel, &paidToBox, 3},         {&paidToNameLabel, &paidToNameField, 3},
                {&invoiceLabel, &invoiceField, 3},     {&descriptionLabel, &descriptionField, 4},
                {&paymentTypeLabel, &paymentTypeBox, 3}, {&referenceLabel, &referenceField, 3},
                {&amountLabel, &amountField, 1}};
    int32_t row = 1;
    for (const auto& r : rows) {
        pane->add(r.label, 0, row, 1, 1);
        pane->add(r.control, 1, row++, r.span, 1);
    }
    PlaceButtonRow(pane, 9);

    LoadPaymentTypes();
    LoadSuppliers();
    ShowDate(paymentDate);
    if (!paidToId.isEmpty()) paidToBox.selectValue(paidToId);
    paidToNameField.setText(paidToName);
    invoiceField.setText(invoiceNo);
    if (!paymentType.isEmpty()) paymentTypeBox.selectValue(paymentType);
    amountField.setText(kelString(paymentAmount, 2));
    referenceField.setText(paymentNumber);
    descriptionField.setText(description);
}

void App_ExpenseEntryDialog::LoadPaymentTypes() {
    paymentTypeBox.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::LoadActiveList(methods);
    for (const PaymentMethod& method : methods)
        paymentTypeBox.addItem(method.Name, method.PaymentType, 1);
}

void App_ExpenseEntryDialog::LoadSuppliers() {
    paidToBox.removeAllItems();
    RecordRecordset recordset;
    if (!recordset.Open(Supplier::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, name;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(u"Name", name);
        paidToBox.addItem(name, key, 1);
    }
}

void App_ExpenseEntryDialog::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() != paidToBox.getId() || paidToBox.getSelectedValue().isEmpty()) return;
    paidToNameField.setText(paidToBox.getSelectedText());
}

void App_ExpenseEntryDialog::editListRequested(kelComboBox* comboBox) {
    SupplierDialog suppliers(0);
    suppliers.doModal(this);
    LoadSuppliers();
    kelString key, name;
    if (suppliers.GetSelection(key, name)) paidToBox.selectValue(key);
}

void App_ExpenseEntryDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    if (paymentDate.isEmpty()) {
        showError(u"Payment date is not set", kelString());
        return;
    }
    paidToId = paidToBox.getSelectedValue();
    paidToName = paidToNameField.getText();
    if (paidToName.isEmpty()) {
        showError(u"Paid To Name is not set", kelString());
        return;
    }
    paymentType = paymentTypeBox.getSelectedValue();
    if (paymentType.isEmpty()) {
        showError(u"Payment type is not set", kelString());
        return;
    }
    paymentAmount = amountField.getText().toDouble();
    // Compared in cents: one cent is refused, two pass.
    if (std::llround(paymentAmount * 100) <= 1) {
        showError(u"Payment amount is not set", kelString());
        return;
    }
    invoiceNo = invoiceField.getText();
    paymentNumber = referenceField.getText();
    description = descriptionField.getText();
    paidById = getApplication().userKey;
    accept();
}

void App_ExpenseEntryDialog::ShowExpense(const Expense& expense) {
    paidToId = expense.PaidToID;
    paidToName = expense.PaidToName;
    invoiceNo = expense.InvoiceNo;
    paidById = expense.PaidByID;
    paymentType = expense.PaymentType;
    paymentDate = expense.PaymentDate;
    paymentNumber = expense.PaymentNumber;
    description = expense.Description;
    paymentAmount = expense.PaymentAmount;
}

void App_ExpenseEntryDialog::TakeExpense(Expense& expense) const {
    expense.PaidToID = paidToId;
    expense.PaidToName = paidToName;
    expense.InvoiceNo = invoiceNo;
    expense.PaidByID = paidById;
    expense.PaymentType = paymentType;
    expense.PaymentDate = paymentDate;
    expense.PaymentNumber = paymentNumber;
    expense.Description = description;
    expense.PaymentAmount = paymentAmount;
}

int32_t AddExpense(kelComponent* parent, kelString& paymentDate, kelString& error) {
    error = kelString();
    App_ExpenseEntryDialog entry;
    entry.doModal(parent);
    if (entry.isAccepted() != 1) return 0;
    Expense expense;
    entry.TakeExpense(expense);
    if (!expense.Save(error)) return 0;
    paymentDate = expense.PaymentDate;
    return 1;
}
