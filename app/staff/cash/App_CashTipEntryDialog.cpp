/*
 * Takes a date and an amount from the user and, for an employee reporting a tip of their own,
 * saves them as a new CashTip. Accept checks the entries and closes the dialog; AddCashTip checks
 * who is logged in, runs the dialog and copies its values into the record.
 */
#include "app/staff/cash/App_CashTipEntryDialog.h"

#include <cmath>

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"

App_CashTipEntryDialog::App_CashTipEntryDialog() {
    CaptionEntryLabels<App_CashTipEntryDialog>({&dateLabel, &amountLabel});
    amountField.setDecimalPlaces(2);
}

const std::vector<EntryField<App_CashTipEntryDialog, CashTip>>& App_CashTipEntryDialog::EntryFields() {
    using D = App_CashTipEntryDialog;
    // The date comes from the calendar.
    static const std::vector<EntryField<D, CashTip>> fields{
        {{u"Reported Date:", &D::dateField, &D::reportedDate, FieldKind::ShownDate}, &CashTip::ReportedDate},
        {{u"Payment Amount:", &D::amountField, &D::amount, FieldKind::Amount}, &CashTip::Amount},
    };
    return fields;
}

void App_CashTipEntryDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = BeginEntry(u"Cash Tip Entry", 500, 200);
    for (int32_t h : {30, 30, 15, 30})
        pane->addRow(h, -1);
    PlaceDateRow(pane, dateLabel, 0);
    pane->add(&amountLabel, 0, 1, 1, 1);
    pane->add(&amountField, 1, 1, 1, 1);
    PlaceButtonRow(pane, 3);
    ShowEntryFields(*this);
}

void App_CashTipEntryDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    if (reportedDate.isEmpty()) {
        showError(u"Reported date is not set", kelString());
        return;
    }
    // Compared in cents: one cent is refused, two pass.
    if (std::llround(amountField.getText().toDouble() * 100) <= 1) {
        showError(u"Amount is not set", kelString());
        return;
    }
    // The date was checked in its member, which is filled when the date is chosen; the amount
    // reaches its member here, after both checks.
    ReadEntryFields(*this);
    accept();
}

int32_t AddCashTip(kelComponent* parent, kelString& reportedDate, kelString& error) {
    // Cleared first, because App_CashTips::AddRecord takes a text left in it as a failed save and
    // shows it.
    error = kelString();
    const kelString employee = getApplication().userKey;
    if (employee.isEmpty() || employee.equalsIgnoreCase(u"0")) {
        parent->showError(u"You must be logged in with your employee credentials in order to report your cash tips",
                          kelString());
        return 0;
    }
    App_CashTipEntryDialog entry;
    entry.doModal(parent);
    if (entry.isAccepted() != 1) return 0;
    CashTip tip;
    tip.ReportedByID = employee;
    tip.TippedEmployeeID = employee;
    PutEntryValues(entry, tip);
    if (!tip.Save(error)) return 0;
    // Read from the saved record, not from the dialog, so that the caller tests the date the
    // record holds.
    reportedDate = tip.ReportedDate;
    return 1;
}
