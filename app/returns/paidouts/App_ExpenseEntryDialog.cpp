/*
 * Runs the entry form of one paid-out and moves its values between an Expense, the dialog's
 * members and the controls. ShowExpense fills the members before the dialog runs, windowOpening
 * shows them, Accept checks the controls and reads them back, and TakeExpense copies the members
 * into a record. One field table drives all these steps. AddExpense wraps the sequence for a new
 * paid-out and does the saving, which the dialog leaves to its opener.
 */
#include "app/returns/paidouts/App_ExpenseEntryDialog.h"

#include <cmath>
#include <vector>

#include "app/shell/SetupHints.h"
#include "app/shell/setup/SupplierDialog.h"
#include "gui/controls/kelNumberEntry.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/SelectionEvent.h"
#include "gui/platform/kelApplication.h"
#include "records/Expense.h"
#include "records/PaymentMethod.h"
#include "records/RecordRecordset.h"
#include "records/Supplier.h"

App_ExpenseEntryDialog::App_ExpenseEntryDialog() {
    CaptionEntryLabels<App_ExpenseEntryDialog>({&dateLabel, &paidToLabel, &paidToNameLabel, &invoiceLabel,
                                                &descriptionLabel, &paymentTypeLabel, &referenceLabel,
                                                &amountLabel});
    // Two decimals, in line with the check in cents that Accept makes.
    amountField.setDecimalPlaces(2);
}

// Each row ties a caption and a control to a dialog member and the Expense member it stands for.
// Showing, reading and copying all go by this list, so a value without a row here is neither shown
// nor carried over. The last row has no control: the payer is only copied between the dialog and
// the record.
const std::vector<EntryField<App_ExpenseEntryDialog, Expense>>& App_ExpenseEntryDialog::EntryFields() {
    using D = App_ExpenseEntryDialog;
    using E = Expense;
    using enum FieldKind;
    // In the order of the screen: a supplier chosen in "Paid To" names the payee, whose name is shown
    // after it. The date comes from the calendar, the payer is the logged-in user.
    static const std::vector<EntryField<D, E>> fields{
        {{u"Payment Date:", &D::dateField, &D::paymentDate, ShownDate}, &E::PaymentDate},
        {{u"Paid To:", &D::paidToBox, &D::paidToId}, &E::PaidToID},
        {{u"Paid To Name:", &D::paidToNameField, &D::paidToName}, &E::PaidToName},
        {{u"Invoice No.:", &D::invoiceField, &D::invoiceNo}, &E::InvoiceNo},
        {{u"Description:", &D::descriptionField, &D::description}, &E::Description},
        {{u"Payment Type:", &D::paymentTypeBox, &D::paymentType}, &E::PaymentType},
        {{u"Reference#:", &D::referenceField, &D::paymentNumber}, &E::PaymentNumber},
        {{u"Payment Amount:", &D::amountField, &D::paymentAmount, Amount}, &E::PaymentAmount},
        {{u"", {}, &D::paidById}, &E::PaidByID},
    };
    return fields;
}

void App_ExpenseEntryDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = BeginEntry(u"Expense Entry", 500, 350);
    paidToBox.setSelectionHandler(this);
    paidToBox.setListHandler(this);
    paidToBox.setShowListButton(1);
    pane->addRow(30, -1);
    // Grid rows 1 to 7 take the seven label and control pairs placed below. Row 0 holds the date,
    // row 8 is a gap of 15 and row 9 holds the buttons, so a further field also shifts the row
    // number given to PlaceButtonRow.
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

    // Both lists are filled before the values are shown, so that a stored payment type or supplier
    // has an entry to be selected.
    LoadPaymentTypes();
    LoadSuppliers();
    ShowEntryFields(*this);
}

void App_ExpenseEntryDialog::LoadPaymentTypes() {
    paymentTypeBox.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::LoadActiveList(methods);
    // The user sees the method's name, while the paid-out stores its PaymentType as the selected
    // value.
    for (const PaymentMethod& method : methods)
        paymentTypeBox.addItem(method.Name, method.PaymentType, 1);
}

void App_ExpenseEntryDialog::LoadSuppliers() {
    paidToBox.removeAllItems();
    RecordRecordset recordset;
    // The box has already been emptied, so a failed open leaves it without suppliers; a payee can
    // still be typed.
    if (!recordset.Open(Supplier::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, name;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(u"Name", name);
        paidToBox.addItem(name, key, 1);
    }
}

void App_ExpenseEntryDialog::selectionChanged(const SelectionEvent& event) {
    // An empty selection is ignored, so clearing the supplier does not wipe a payee name. Choosing
    // a supplier replaces whatever name was typed before.
    if (event.getSourceId() != paidToBox.getId() || paidToBox.getSelectedValue().isEmpty()) return;
    paidToNameField.setText(paidToBox.getSelectedText());
}

void App_ExpenseEntryDialog::editListRequested(kelComboBox* comboBox) {
    SupplierDialog suppliers(0);
    suppliers.doModal(this);
    // Reloaded whether or not a supplier was chosen, since the setup may have added, renamed or
    // removed some. The selection comes after the reload, because a new supplier's key is not in
    // the old list.
    LoadSuppliers();
    kelString key, name;
    if (suppliers.GetSelection(key, name)) paidToBox.selectValue(key);
}

// The first check that fails gives the message, and the dialog stays open with its members
// untouched. The supplier box is not checked: a typed name alone is enough. A negative amount
// fails the amount check too, as -5.00 becomes -500 cents.
void App_ExpenseEntryDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    kelString refusal;
    if (paymentDate.isEmpty())
        refusal = u"Payment date is not set";
    else if (paidToNameField.getText().isEmpty())
        refusal = u"Paid To Name is not set";
    else if (paymentTypeBox.getSelectedValue().isEmpty())
        // A shop without any payment method yet has none to choose: where one is made.
        refusal = paymentTypeBox.getItemCount() > 0
                      ? kelString(u"Payment type is not set")
                      : WithWhereMade(u"Payment type is not set", paymentMethodsMadeText);
    // Compared in cents: one cent is refused, two pass.
    else if (std::llround(amountField.getText().toDouble() * 100) <= 1)
        refusal = u"Payment amount is not set";
    if (!refusal.isEmpty()) {
        showError(refusal, kelString());
        return;
    }
    ReadEntryFields(*this);
    // Set after the fields are read, and it replaces the payer that ShowExpense brought in from an
    // existing paid-out.
    paidById = getApplication().userKey;
    accept();
}

void App_ExpenseEntryDialog::ShowExpense(const Expense& expense) {
    TakeEntryValues(*this, expense);
}

void App_ExpenseEntryDialog::TakeExpense(Expense& expense) const {
    PutEntryValues(*this, expense);
}

int32_t AddExpense(kelComponent* parent, kelString& paymentDate, kelString& error) {
    // Emptied first, because the caller tells a cancelled dialog from a refused save by whether
    // error holds text.
    error = kelString();
    App_ExpenseEntryDialog entry;
    entry.doModal(parent);
    if (entry.isAccepted() != 1) return 0;
    Expense expense;
    entry.TakeExpense(expense);
    if (!expense.Save(error)) return 0;
    // Written only after a successful save, so the caller's date stays as it was on a cancel or a
    // failure.
    paymentDate = expense.PaymentDate;
    return 1;
}
