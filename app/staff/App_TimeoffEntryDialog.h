// "Timeoff Entry": the form of one employee's leave: the employee, the first day of leave, the day
// back, the number of leave days as typed, whether the leave was taken, and a note. The opener sets the
// six values it has, runs the dialog and reads them when it was accepted; the dialog stores nothing.
//
// Life (kelStandardDialog's): constructed (no employee, no dates, 0 days, not taken) -> values set by
// the opener -> doModal: windowOpening shows them -> OK or Enter: the first failed check shows its box
// (empty title) and the form stays open, else the values are taken, accepted 1, closed | Cancel or
// Escape: accepted 0, closed. The values are the field table's (DatedEntryDialog).
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/DatedEntryDialog.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "records/EmployeeTimeOff.h"

class App_TimeoffEntryDialog : public DatedEntryDialog {
public:
    App_TimeoffEntryDialog();
    ~App_TimeoffEntryDialog() override = default;

    static const std::vector<EntryField<App_TimeoffEntryDialog, EmployeeTimeOff>>& EntryFields();

    void windowOpening(const WindowEvent& event) override;
    // Checks the employee, both dates, their order and the number of days, in that order.
    void Accept() override;

    // The six values from a leave, and back into one.
    void ShowTimeOff(const EmployeeTimeOff& entry);
    void TakeTimeOff(EmployeeTimeOff& entry) const;

    kelString employeeId;
    // "YYYYMMDD"; the return date is the first day back at work.
    kelString startDate;
    kelString returnDate;
    kelString note;
    int32_t vacationDays = 0;
    int32_t isTaken = 0;

    kelLabel employeeLabel;
    kelTextField employeeField;
    kelButton selectEmployeeButton;
    kelLabel startLabel;
    kelTextField startField;
    kelButton selectStartButton;
    kelLabel returnLabel;
    kelTextField returnField;
    kelButton selectReturnButton;
    kelLabel daysLabel;
    kelTextField daysField;
    kelCheckBox takenBox;
    kelLabel noteLabel;
    kelTextArea noteArea;

private:
    void OtherEntryAction(const ActionEvent& event) override;
    void SelectEmployee();
};
