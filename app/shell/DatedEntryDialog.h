// The entry form of one dated record that refunds, paid-outs and cash tips share: "OK", "Cancel" and
// "Select Date" with the date in a disabled, centred field, content margins 20 and the columns 180,
// 120, free, 80 and 80. A family's entry dialog derives from it, lays out its rows, and checks its
// inputs in Accept in a fixed order, showing the first failure in an error box with an empty title.
//
// Life (kelStandardDialog's): constructed, values set by the opener -> doModal: windowOpening shows
// them, accepted 0 -> OK or Enter: Accept refuses with a box and stays open, or stores the inputs in
// the public members, accepted 1 and close | Cancel or Escape: accepted 0 and close -> the opener
// reads the members only when accepted is 1. The dialog writes nothing to the database.
#pragma once

#include <cstdint>

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelTablePanel;

class DatedEntryDialog : public kelStandardDialog {
public:
    DatedEntryDialog();
    ~DatedEntryDialog() override = default;

    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    // The checks; all passed: the members set, accepted 1 and close.
    virtual void Accept() = 0;
    void Cancel();

    kelTextField dateField;
    kelButton selectDateButton;

protected:
    // Title, size and centring, accepted 0, the three buttons and the five columns; the content pane.
    kelTablePanel* BeginEntry(const kelString& title, int32_t width, int32_t height);
    // The caption, the date field and "Select Date" over the last three columns of the row.
    void PlaceDateRow(kelTablePanel* pane, kelLabel& caption, int32_t row);
    // OK in column 3 and Cancel in column 4 of the row.
    void PlaceButtonRow(kelTablePanel* pane, int32_t row);
    // The date in display form; an empty date leaves the field empty.
    void ShowDate(const kelString& date);
    // The calendar from the date (empty title); a chosen date goes into the date and the field.
    int32_t ChooseDate(kelString& date);
    // "Select Date" was pressed.
    virtual void SelectDatePressed() = 0;
    // Events of the family's own controls.
    virtual void OtherEntryAction(const ActionEvent& event) {}

private:
    void otherAction(const ActionEvent& event) override;
};
