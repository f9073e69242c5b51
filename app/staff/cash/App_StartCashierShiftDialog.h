// "Start Cashier Shift": the cash put into the drawer at the start of a shift, counted by denomination,
// saved as the logged-in user's open shift (CashierShift; a new row, or the starting counts of the one
// already open) and printed as a starting-cash receipt on the receipt printer. The home panels run it
// modally and read nothing back.
//
// States:
//   opened     counts, "Print" and "Save" disabled; only "Login" and "Cancel" work.
//   logged in  the password was typed again: an open shift's counts and start are shown (nothing for
//              a cashier without one), the counts can be typed, amounts follow every edit.
//   closed     after "Save" (saved, the receipt printed when asked) or "Cancel" (asked first when
//              something was typed); the close box closes at once without saving.
// Saving while the shift stays open updates the same row and keeps its InDateTime, the start of the
// shift's takings. Enter and Escape go to the focused control.
#pragma once

#include <cstdint>

#include "app/staff/cash/CashCountBlock.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialog.h"

class App_StartCashierShiftDialog : public kelDialog, public kelDataChangeHandler {
public:
    App_StartCashierShiftDialog();
    ~App_StartCashierShiftDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;
    void okPressed() override { SaveAndPrint(); }
    void cancelPressed() override { ConfirmCancel(); }

    // The open shift's counts and start (empty ones when there is none), then counts enabled.
    void LoadOpenShift();
    void Recalculate();
    // The counts, "Print" and "Save" enabled or not.
    void SetCountsEnabled(int32_t flag);
    // 1 when the shift was saved (an error box with the save's text otherwise).
    int32_t SaveShift();
    void SaveAndPrint();
    void ConfirmCancel();
    // What the screen shows, saved or not, as one page on the receipt printer; printer failures are
    // silent.
    void PrintShiftReceipt();

    // "YYYYMMDD" and "HHMMSS" of the moment the dialog opened.
    kelString shiftDate;
    kelString shiftTime;
    int32_t modified = 0;

    kelLabel dateLabel;
    kelLabel timeLabel;
    kelLabel startLabel;
    CashCountBlock counts{kelString(u"STARTING CASH")};
    kelButton loginButton;
    kelButton printButton;
    kelButton saveButton;
    kelButton cancelButton;

private:
    int32_t loggedIn = 0;
};
