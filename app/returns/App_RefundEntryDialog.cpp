/*
 * Collects one refund's values in a modal form and hands them to the opener. The constructor sets
 * starting values, windowOpening builds the rows and fills the controls from the members, and
 * Accept checks the controls and copies them back. EntryFields pairs each control with its member
 * and with the Refund field it belongs to. IssueCustomerRefund runs the form in a loop around
 * Refund::Save.
 */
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
    // The walk-in key is tested first and without regard to case, so its name does not depend on a
    // Customer row.
    kelString walkIn;
    kelApplication::getWalkInCustomerKey(walkIn);
    if (key.equalsIgnoreCase(walkIn)) return kelString(u"Walk-in Customer");
    Customer customer;
    return customer.FindByKeluid(key) ? customer.Name : kelString();
}

} // namespace

// Today's date is set here, so an opener that hides the date row still gets a filled refundDate.
// The customer field is disabled because it shows a name, while the key travels separately.
App_RefundEntryDialog::App_RefundEntryDialog(const kelString& customerKey, int32_t customerChange,
                                             int32_t dateChange)
    : allowCustomerChange(customerChange), allowDateChange(dateChange), customerId(customerKey),
      refundDate(textDateToday()) {
    amountField.setDecimalPlaces(2);
    customerField.setEnabled(0);
    ShowDate(refundDate);
}

// Built on the first call and then shared by every instance. That works because the rows hold
// member pointers, not addresses of one dialog's controls. The customer row has no control:
// customerField holds a display name, not the key.
const std::vector<EntryField<App_RefundEntryDialog, Refund>>& App_RefundEntryDialog::EntryFields() {
    using D = App_RefundEntryDialog;
    using R = Refund;
    using enum FieldKind;
    // The customer comes from the picker, the date from the calendar.
    static const std::vector<EntryField<D, R>> fields{
        {{u"Customer:", {}, &D::customerId}, &R::CustomerID},
        {{u"Refund Date:", &D::dateField, &D::refundDate, ShownDate}, &R::RefundDate},
        {{u"Refund Method:", &D::methodBox, &D::paymentType}, &R::PaymentType},
        {{u"Refund Amount:", &D::amountField, &D::refundAmount, Amount}, &R::RefundAmount},
        {{u"Note:", &D::noteField, &D::note}, &R::Note},
    };
    return fields;
}

void App_RefundEntryDialog::windowOpening(const WindowEvent&) {
    // With both optional rows buttonRow is 6 and the height 25 * 10 = 250; with one of them it is
    // 5 and 225. Row buttonRow - 1 is the 15 high gap above the buttons.
    const int32_t optionalRows = (allowDateChange ? 1 : 0) + (allowCustomerChange ? 1 : 0);
    const int32_t buttonRow = optionalRows + 4;
    kelTablePanel* pane = BeginEntry(u"Refund Entry", 500, 25 * (buttonRow + 4));
    setCentered(1);
    for (int32_t row = 0; row < buttonRow; ++row)
        pane->addRow(row == buttonRow - 1 ? 15 : 25, -1);
    pane->addRow(30, -1);

    CaptionEntryLabels<App_RefundEntryDialog>(
        {&customerLabel, &dateLabel, &methodLabel, &amountLabel, &noteLabel});
    selectCustomerButton.setText(u"Select Customer");
    selectCustomerButton.setImage(imagePath(u"select.gif"), 0);
    selectCustomerButton.setActionHandler(this);

    // Counts only the rows placed, so a row left out leaves no hole. With both choosers the note
    // lands on row 4, with neither on row 2, each time just above the gap.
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

    // The choice is kept apart from customerId until Accept, so a cancelled dialog leaves
    // customerId as the opener gave it.
    selectedCustomerId = customerId;
    customerField.setText(selectedCustomerId.isEmpty() ? kelString() : customerName(selectedCustomerId));
    // The methods are loaded before the fields are shown, so that a payment type already set can
    // find its item in the box.
    LoadRefundMethods();
    ShowEntryFields(*this);
}

// Items show the method's name but carry its payment type, the value that Accept tests. The box is
// emptied first so that a second opening does not list the methods twice.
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
    // Leaving the picker without a selection keeps the earlier customer, both key and name.
    if (!picker.GetSelection(key, display)) return;
    selectedCustomerId = key;
    customerField.setText(display);
}

// Each failed check returns before accept(), so the dialog stays open with what was typed.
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
    // An empty method box passes: with no active method on file, a refund can still be entered
    // without one.
    if (methodBox.getSelectedValue().isEmpty() && methodBox.getItemCount() > 0) {
        showError(u"Please select the refund method", kelString());
        return;
    }
    // Compared in cents: one cent is refused, two pass.
    if (std::llround(amountField.getText().toDouble() * 100) <= 1) {
        showError(u"Refund amount is not set", kelString());
        return;
    }
    // Both copies come before accept(), because the opener reads the members once the dialog has
    // ended.
    customerId = selectedCustomerId;
    ReadEntryFields(*this);
    accept();
}

void App_RefundEntryDialog::ShowRefund(const Refund& refund) {
    TakeEntryValues(*this, refund);
}

void App_RefundEntryDialog::TakeRefund(Refund& refund) const {
    PutEntryValues(*this, refund);
}

int32_t IssueCustomerRefund(kelComponent* owner, const kelString& customerKey) {
    // Declared outside the loop, so that a refused refund's values reach the next round, where a
    // new dialog is built. ShowRefund has to run before doModal, since windowOpening fills the
    // controls from the members.
    Refund refund;
    bool refused = false;
    for (;;) {
        App_RefundEntryDialog entry(customerKey, 1, 1);
        // A refund the database refused comes back as it was typed, for the clerk to try again or
        // cancel, instead of being typed anew.
        if (refused) entry.ShowRefund(refund);
        entry.doModal(owner);
        if (entry.isAccepted() != 1) return 0;
        entry.TakeRefund(refund);
        kelString error;
        if (refund.Save(error)) return 1;
        owner->showError(kelString(u"Error saving this refund: ") + error, u"");
        refused = true;
    }
}
