// The entry form of one reservation: name, telephone, the table (in other editions the object), the
// guest count, the day, the time and the status. The opener sets the values, runs it and reads them
// back after OK; the form stores nothing. A new reservation may be booked for any day; a stored one
// keeps its day (the opener turns the day's entry off). Enter and Escape have no meaning of their
// own here.
//
// Life (kelStandardDialog's): constructed (empty values) -> values set by the opener -> doModal:
// windowOpening shows them -> OK: a blank name or table shows its box (empty title) and the form
// stays open, else the values are taken, accepted 1, closed | Cancel, the close box: accepted 0.
// The form is its own record of a record-screen table (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"
#include "gui/controls/kelTimeField.h"

class ReservationDialog : public kelStandardDialog {
public:
    static constexpr int32_t maximumCount = 50;

    ReservationDialog();
    ~ReservationDialog() override = default;

    static const RecordScreenTable<ReservationDialog, ReservationDialog>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    // Checks the name, then the table.
    void okPressed() override;

    // "Table" in the restaurant edition, else "Object".
    static kelString ObjectCaption();

    kelLabel nameLabel;
    kelLabel telephoneLabel;
    kelLabel timeLabel;
    kelLabel tableLabel;
    kelLabel countLabel;
    kelLabel statusLabel;
    kelLabel dateLabel;
    kelTextField nameField;
    kelTextField telephoneField;
    kelTextField tableField;
    kelComboBox statusList;
    kelSpinner countSpinner;
    kelTimeField timeField;
    kelDateSelector dateField;

    kelString name;
    kelString telephone;
    // "HHMM".
    kelString time;
    kelString table;
    kelString count;
    kelString status;
    // "YYYYMMDD"; shown, and taken back only while dateEditable is 1.
    kelString date;
    int32_t dateEditable = 1;
};
