#include "app/staff/PunchInOutEntryDialog.h"

#include "app/staff/EmployeeLists.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

const std::vector<EntryField<PunchInOutEntryDialog, PunchInOutRecord>>& PunchInOutEntryDialog::EntryFields() {
    using D = PunchInOutEntryDialog;
    using P = PunchInOutRecord;
    // A date of any other length than 8 shows today; a time of any other length than 4 leaves
    // 12:00 AM.
    static const std::vector<EntryField<D, P>> fields{
        {{u"Employee:", &D::employeeList, &D::employeeId}, &P::PunchedInEmployeeID},
        {{u"Punch-In Date/Time:", &D::punchInDateField, &D::punchInDate}, &P::PunchInDate},
        {{u"", &D::punchInTimeField, &D::punchInTime}, &P::PunchInTime},
        {{u"Punch-Out Date/Time:", &D::punchOutDateField, &D::punchOutDate}, &P::PunchOutDate},
        {{u"", &D::punchOutTimeField, &D::punchOutTime}, &P::PunchOutTime},
    };
    return fields;
}

PunchInOutEntryDialog::PunchInOutEntryDialog() {
    const auto& fields = EntryFields();
    employeeLabel.setText(fields[0].value.caption);
    punchInLabel.setText(fields[1].value.caption);
    punchOutLabel.setText(fields[3].value.caption);
    for (kelLabel* dash : {&punchInDash, &punchOutDash}) {
        dash->setText(u" - ");
        dash->setAlignment(kelAlignment::centre);
    }
    stillClockedInBox.setText(u"Still clocked in");
    stillClockedInBox.setActionHandler(this);
    FillEmployeeList(employeeList, 0);
}

void PunchInOutEntryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Labor Record Entry");
    kelTablePanel* pane = beginContents(600, 220, 20, 20, 20, 20);
    for (int32_t w : {180, 120, kelTablePanel::stretch, 20, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t row = 0; row < 6; ++row)
        pane->addRow(25, -1);
    pane->add(&employeeLabel, 0, 0, 1, 1);
    pane->add(&employeeList, 1, 0, 5, 1);
    pane->add(&punchInLabel, 0, 2, 1, 1);
    pane->add(&punchInDateField, 1, 2, 2, 1);
    pane->add(&punchInDash, 3, 2, 1, 1);
    pane->add(&punchInTimeField, 4, 2, 2, 1);
    pane->add(&punchOutLabel, 0, 3, 1, 1);
    pane->add(&punchOutDateField, 1, 3, 2, 1);
    pane->add(&punchOutDash, 3, 3, 1, 1);
    pane->add(&punchOutTimeField, 4, 3, 2, 1);
    pane->add(&stillClockedInBox, 1, 4, 5, 1);
    pane->add(&okButton, 4, 5, 1, 1);
    pane->add(&cancelButton, 5, 5, 1, 1);
    setSize(600, 250);

    ShowEntryFields(*this);
    stillClockedInBox.setChecked(punchInTime.length() == 4 && punchOutTime.length() < 4 ? 1 : 0);
    ShowOpenState();
}

void PunchInOutEntryDialog::ShowOpenState() {
    const int32_t open = stillClockedInBox.isChecked();
    punchOutDateField.setEnabled(open ? 0 : 1);
    punchOutTimeField.setEnabled(open ? 0 : 1);
}

void PunchInOutEntryDialog::Accept() {
    const kelString inDate = punchInDateField.getDateText();
    const kelString inTime = punchInTimeField.getTime();
    const kelString employee = employeeList.getSelectedValue();
    const bool open = stillClockedInBox.isChecked() != 0;
    const kelString outDate = open ? kelString() : punchOutDateField.getDateText();
    const kelString outTime = open ? kelString() : punchOutTimeField.getTime();
    const char16_t* refusal = nullptr;
    if (inDate.isEmpty())
        refusal = u"Punch-In date is not set";
    else if (inTime.isEmpty())
        refusal = u"Punch-In time is not set";
    else if (employee.isEmpty())
        refusal = u"Please select an employee";
    else if (!open && (outDate + outTime).compareTo(inDate + inTime) <= 0)
        // Dates and times of fixed width compare in time order as text.
        refusal = u"The punch-out must be later than the punch-in";
    if (refusal != nullptr) {
        showError(refusal, kelString());
        return;
    }
    ReadEntryFields(*this);
    if (open) {
        punchOutDate = kelString();
        punchOutTime = kelString();
    }
    accept();
}

void PunchInOutEntryDialog::ShowPunch(const PunchInOutRecord& punch) {
    TakeEntryValues(*this, punch);
}

void PunchInOutEntryDialog::TakePunch(PunchInOutRecord& punch) const {
    PutEntryValues(*this, punch);
}

void PunchInOutEntryDialog::OtherEntryAction(const ActionEvent& event) {
    if (event.getSourceId() == stillClockedInBox.getId()) ShowOpenState();
}
