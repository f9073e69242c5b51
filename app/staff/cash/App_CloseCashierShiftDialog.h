// "Shift Closing": the end of the logged-in user's open shift. The starting cash as the shift was
// opened, the ending money counted by denomination with the card, check and other non-cash totals in
// the drawer, the takings since the shift's first day (payments by method, refunds, paid-outs), and
// what the drawer should hold, what it holds and the difference as short or over. Closing writes all
// of it into the shift and checks it out for good. The home panels run it modally and read nothing.
//
// States:
//   opened   every count disabled, the summary empty, "Close Shift" disabled: nothing can be written
//            before a shift is loaded.
//   loaded   after the password was typed again and an open shift was found: starting counts shown,
//            summary fetched, ending counts editable, figures recalculated on every edit. Login may
//            be repeated; it loads the start and the summary again and keeps the ending counts.
//   closed   "Close Shift" confirmed and saved (the shift checked out), or "Cancel" / the close box
//            without saving. A failed save keeps the dialog open with what was typed.
// Enter and Escape go to the focused control.
#pragma once

#include <cstdint>

#include "app/staff/cash/CashCountBlock.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextArea.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSeparator.h"

class App_CloseCashierShiftDialog : public kelDialog, public kelDataChangeHandler {
public:
    // The summary's lines, top to bottom.
    enum Summary {
        startingTotal,
        creditCardPayments,
        nonCashPayments,
        cashPayments,
        refunds,
        paidouts,
        tips,
        shouldHave,
        have,
        shortOver,
        summaryCount
    };

    App_CloseCashierShiftDialog();
    ~App_CloseCashierShiftDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;
    void okPressed() override { CloseShift(); }
    void cancelPressed() override { dismiss(); }

    // The logged-in user's open shift into the starting block, its summary, the ending block enabled.
    void LoadOpenShift();
    // The shift's takings from its first day on, through the totals queries.
    void LoadSummary();
    void Recalculate();
    // The ending block and the non-cash totals enabled or not; the starting block never is.
    void SetCountsEnabled(int32_t flag);
    void EnableEndingCounts();
    // Asks, then saves and closes; a failed save says so and the dialog stays.
    void CloseShift();
    // 1 when the loaded shift was written checked out.
    int32_t SaveShift();

    // "YYYYMMDD" and "HHMMSS" of the moment the dialog opened.
    kelString shiftDate;
    kelString shiftTime;
    int32_t modified = 0;

    CashCountBlock starting{kelString(u"STARTING CASH")};
    CashCountBlock ending{kelString(u"ENDING MONEY")};
    kelLabel creditCardsLabel;
    kelMaskedField creditCardsField;
    kelLabel checksLabel;
    kelMaskedField checksField;
    kelLabel otherNonCashLabel;
    kelMaskedField otherNonCashField;
    kelLabel summaryHeading;
    kelLabel summaryCaptions[summaryCount];
    kelLabel summaryValues[summaryCount];
    kelLabel noteLabel;
    kelTextArea noteArea;
    kelButton loginButton;
    kelButton closeShiftButton;
    kelButton cancelButton;
    kelSeparator leftSeparator;
    kelSeparator rightSeparator;

private:
    double SummaryValue(Summary line) const;
    void ShowSummaryValue(Summary line, double value);
    int32_t loaded = 0;
};
