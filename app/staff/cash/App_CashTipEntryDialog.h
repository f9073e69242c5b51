// "Cash Tip Entry": the date and the amount of one report of cash tips, for the cash-tips list (add and
// edit) and for AddCashTip. The opener sets the values it has, runs the dialog and reads them when
// accepted is 1; the dialog stores nothing. There is no default date.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/DatedEntryDialog.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/platform/kelSelectionHandler.h"
#include "records/CashTip.h"

class App_CashTipEntryDialog : public DatedEntryDialog, public kelSelectionHandler {
public:
    App_CashTipEntryDialog();
    ~App_CashTipEntryDialog() override = default;

    static const std::vector<EntryField<App_CashTipEntryDialog, CashTip>>& EntryFields();

    void windowOpening(const WindowEvent& event) override;
    // Checks the date, then an amount above one cent.
    void Accept() override;
    void selectionChanged(const SelectionEvent& event) override {}

    // "YYYYMMDD"; empty until one is chosen.
    kelString reportedDate;
    double amount = 0;

    kelLabel dateLabel;
    kelLabel amountLabel;
    kelMaskedField amountField;

private:
    void SelectDatePressed() override { ChooseDate(reportedDate); }
};

// "Add Cash Tip" and the restaurant's "ReportCashTips": the logged-in employee reports a tip of their
// own, reported by and for them. The administrator (or nobody) is told to log in as an employee and
// gets no dialog. 1 when a tip was saved (its date in reportedDate); 0 with the save's message in
// error when it was refused, 0 with an empty error when the dialog was cancelled or refused.
int32_t AddCashTip(kelComponent* parent, kelString& reportedDate, kelString& error);
