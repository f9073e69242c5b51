#include "app/staff/PunchInOutEntryDialog.h"

#include "app/staff/EmployeeLists.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "records/PunchInOutRecord.h"

PunchInOutEntryDialog::PunchInOutEntryDialog() {
    employeeLabel.setText(u"Employee:");
    punchInLabel.setText(u"Punch-In Date/Time:");
    punchOutLabel.setText(u"Punch-Out Date/Time:");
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

    // A date of any other length shows today; a time of any other length leaves 12:00 AM.
    punchInDateField.setDate(punchInDate);
    punchInTimeField.setTime(punchInTime);
    punchOutDateField.setDate(punchOutDate);
    punchOutTimeField.setTime(punchOutTime);
    employeeList.selectValue(employeeId);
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
    employeeId = employee;
    punchInDate = inDate;
    punchInTime = inTime;
    punchOutDate = outDate;
    punchOutTime = outTime;
    accept();
}

void PunchInOutEntryDialog::Cancel() {
    accepted = 0;
    close();
}

void PunchInOutEntryDialog::ShowPunch(const PunchInOutRecord& punch) {
    employeeId = punch.PunchedInEmployeeID;
    punchInDate = punch.PunchInDate;
    punchInTime = punch.PunchInTime;
    punchOutDate = punch.PunchOutDate;
    punchOutTime = punch.PunchOutTime;
}

void PunchInOutEntryDialog::TakePunch(PunchInOutRecord& punch) const {
    punch.PunchedInEmployeeID = employeeId;
    punch.PunchInDate = punchInDate;
    punch.PunchInTime = punchInTime;
    punch.PunchOutDate = punchOutDate;
    punch.PunchOutTime = punchOutTime;
}

void PunchInOutEntryDialog::otherAction(const ActionEvent& event) {
    if (event.getSourceId() == stillClockedInBox.getId()) ShowOpenState();
}
