// "Labor Record Entry": the form of one punch: the employee, the punch-in date and time and the
// punch-out date and time, or "Still clocked in" for a punch not yet punched out. The opener sets the
// five values it has, runs the dialog and reads them when it was accepted; it stores nothing.
//
// A punch that comes in open (a punch-in time and no punch-out) opens with "Still clocked in" ticked
// and stays open unless the user gives it a punch-out; an open punch comes back with an empty
// punch-out date and time, the open row the punch clock finds and closes. A new punch (no values)
// shows today and 12:00 AM for both ends.
//
// Life (kelStandardDialog's): constructed -> values set -> doModal: windowOpening shows them -> OK or
// Enter: the first failed check shows its box (empty title) and the form stays open, else the values
// are taken, accepted 1, closed | Cancel or Escape: accepted 0, closed. The values are the field
// table's (DatedEntryDialog).
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/DatedEntryDialog.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTimeSelector.h"
#include "records/PunchInOutRecord.h"

class PunchInOutEntryDialog : public DatedEntryDialog {
public:
    PunchInOutEntryDialog();
    ~PunchInOutEntryDialog() override = default;

    static const std::vector<EntryField<PunchInOutEntryDialog, PunchInOutRecord>>& EntryFields();

    void windowOpening(const WindowEvent& event) override;
    // Checks the punch-in date and time, the employee, and a punch-out later than the punch-in.
    void Accept() override;

    // The five values from a punch, and back into one.
    void ShowPunch(const PunchInOutRecord& punch);
    void TakePunch(PunchInOutRecord& punch) const;

    kelString employeeId;
    // "YYYYMMDD" and "HHMM"; the punch-out ones empty for a punch still open.
    kelString punchInDate;
    kelString punchInTime;
    kelString punchOutDate;
    kelString punchOutTime;

    kelLabel employeeLabel;
    kelComboBox employeeList;
    kelLabel punchInLabel;
    kelDateSelector punchInDateField;
    kelLabel punchInDash;
    kelTimeSelector punchInTimeField;
    kelLabel punchOutLabel;
    kelDateSelector punchOutDateField;
    kelLabel punchOutDash;
    kelTimeSelector punchOutTimeField;
    kelCheckBox stillClockedInBox;

private:
    void OtherEntryAction(const ActionEvent& event) override;
    // The punch-out selectors take input only while the punch is not open.
    void ShowOpenState();
};
