/*
 * Closes the logged-in cashier's open shift: the counted money is compared with what the shift
 * should have brought in, and both are stored in the shift's record. Login confirms the password,
 * loads the starting counts and the totals, and then opens the ending counts for entry. Each
 * change runs Recalculate, which rebuilds the last three summary lines from the counts and from
 * the other lines. Those labels are also the store of the totals: Recalculate and SaveShift read
 * the figures back from their texts. Saving needs a loaded shift and ends the dialog.
 */
#include "app/staff/cash/App_CloseCashierShiftDialog.h"

#include <cmath>
#include <vector>

#include "app/reports/TotalsQueries.h"
#include "app/staff/cash/CashierLogin.h"
#include "core/kelColor.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelProperty.h"
#include "records/CashierShift.h"
#include "records/PaymentMethod.h"

namespace {

// The open end of a shift's range: everything after its start counts.
const char16_t openEnd[] = u"22001231235959999";

// In the order of the Summary values: the same index picks the caption, its label and its amount,
// so a line added or moved here has to be moved there too.
const char16_t* const captions[App_CloseCashierShiftDialog::summaryCount] = {
    u"Starting Total:", u"Credit Card Payments:", u"Non-Cash Payments:", u"Cash Payments:", u"Refunds:",
    u"Paidouts:",       u"Tips:",                 u"SHOULD HAVE:",       u"HAVE:",          u"SHORT/OVER:"};

const kelColor red(255, 0, 0);

} // namespace

App_CloseCashierShiftDialog::App_CloseCashierShiftDialog() {
    creditCardsLabel.setText(u"Credit Cards Total:");
    checksLabel.setText(u"Checks Total:");
    otherNonCashLabel.setText(u"Other Non-Cash Total:");
    // Card slips and checks come to amounts with cents.
    for (kelMaskedField* field : {&creditCardsField, &checksField, &otherNonCashField})
        field->setDecimalPlaces(2);
    summaryHeading.setText(u"SUMMARY");
    summaryHeading.setAlignment(kelAlignment::centre);
    summaryHeading.setUnderline(1);
    summaryHeading.setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0);
    for (int32_t line = 0; line < summaryCount; ++line) {
        summaryCaptions[line].setText(captions[line]);
        summaryValues[line].setUnderline(1);
        // Red marks the lines that Recalculate subtracts.
        if (line == refunds || line == paidouts || line == tips) {
            summaryCaptions[line].setForeground(red);
            summaryValues[line].setForeground(red);
        }
    }
    noteLabel.setText(u"Note:");
    noteLabel.setAlignment(kelAlignment::left);
    noteArea.setMaxLength(255);
    loginButton.setText(u"Login");
    closeShiftButton.setText(u"Close Shift");
    cancelButton.setText(u"Cancel");
    leftSeparator.setHorizontal(0);
    rightSeparator.setHorizontal(0);
}

void App_CloseCashierShiftDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Shift Closing");
    setSize(1000, 685);
    setCentered(1);
    const struct {
        kelButton* button;
        const char16_t* image;
    } buttons[] = {{&loginButton, u"login.gif"}, {&closeShiftButton, u"closeshift.gif"}, {&cancelButton, u"cancel.gif"}};
    for (const auto& b : buttons) {
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {100, 100, 100, 10, 100, 100, 100, 10, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    // Row 0 holds Login and row 1 is a gap; the nineteen rows 2 to 20 hold the counts and the
    // summary; row 21 is a gap and row 22 holds the closing buttons.
    pane->addRow(30, -1);
    pane->addRow(15, -1);
    for (int32_t row = 0; row < 19; ++row)
        pane->addRow(25, -1);
    pane->addRow(15, -1);
    pane->addRow(30, -1);
    pane->add(&loginButton, 10, 0, 1, 1);
    starting.Place(*pane, 0, 2);
    ending.Place(*pane, 4, 2);
    const struct {
        kelLabel* label;
        kelMaskedField* field;
    } nonCash[] = {{&creditCardsLabel, &creditCardsField},
                   {&checksLabel, &checksField},
                   {&otherNonCashLabel, &otherNonCashField}};
    for (int32_t i = 0; i < 3; ++i) {
        pane->add(nonCash[i].label, 4, 18 + i, 2, 1);
        pane->add(nonCash[i].field, 6, 18 + i, 1, 1);
        nonCash[i].field->setDataChangeHandler(this);
    }
    pane->add(&summaryHeading, 8, 2, 3, 1);
    // The ten lines fill rows 3 to 12, directly above the note's caption in row 13.
    for (int32_t line = 0; line < summaryCount; ++line) {
        pane->add(&summaryCaptions[line], 8, 3 + line, 2, 1);
        pane->add(&summaryValues[line], 10, 3 + line, 1, 1);
    }
    pane->add(&noteLabel, 8, 13, 3, 1);
    pane->add(&noteArea, 8, 14, 3, 5);
    pane->add(&leftSeparator, 3, 2, 1, 19);
    pane->add(&rightSeparator, 7, 2, 1, 19);
    pane->add(&closeShiftButton, 8, 22, 2, 1);
    pane->add(&cancelButton, 10, 22, 1, 1);

    starting.SetHandler(this);
    ending.SetHandler(this);
    // Taken once, at opening: this day becomes the shift's EntryDate, while OutDateTime takes the
    // moment of saving.
    shiftDate = textDateToday();
    shiftTime = textTimeNow();
    SetCountsEnabled(0);
    starting.ShowActiveDenominations();
    ending.ShowActiveDenominations();
    // Nothing to close until Login has loaded the shift.
    closeShiftButton.setEnabled(0);
}

void App_CloseCashierShiftDialog::SetCountsEnabled(int32_t flag) {
    // The starting counts stay off whatever the flag says: they were entered when the shift began
    // and are shown here for comparison.
    starting.SetCountsEnabled(0);
    ending.SetCountsEnabled(flag);
    for (kelMaskedField* field : {&creditCardsField, &checksField, &otherNonCashField})
        field->setEnabled(flag);
}

void App_CloseCashierShiftDialog::EnableEndingCounts() {
    SetCountsEnabled(1);
    for (kelLabel& label : ending.denominations)
        label.setEnabled(1);
}

void App_CloseCashierShiftDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeShiftButton.getId()) {
        CloseShift();
    } else if (source == cancelButton.getId()) {
        dismiss();
    } else if (source == loginButton.getId()) {
        // Nothing of the shift is loaded until the password is confirmed; a failed confirmation
        // leaves the counts and "Close Shift" as they were.
        if (ConfirmCashierPassword(this)) LoadOpenShift();
    }
}

void App_CloseCashierShiftDialog::dataChanged(const ChangeEvent& event) {
    const int64_t source = event.getSourceId();
    // Stays set once a count or an amount has changed, so that later change events recalculate
    // too, until a load or a save clears it.
    if (starting.IsEntryField(source) || ending.IsEntryField(source) || source == creditCardsField.getId() ||
        source == checksField.getId() || source == otherNonCashField.getId())
        modified = 1;
    if (modified) Recalculate();
}

void App_CloseCashierShiftDialog::LoadOpenShift() {
    if (shiftDate.length() != 8) {
        showError(u"Invalid Date", kelString());
        return;
    }
    CashierShift shift;
    if (!shift.FindOpenShift()) {
        showError(kelString(u"There is currently no shift started for user ") + getApplication().userName,
                  kelString());
        return;
    }
    // The starting counts go on screen before the totals are worked out, because Recalculate reads
    // them from there.
    starting.ShowCounts(shift, CashCountBlock::Side::in);
    Recalculate();
    LoadSummary();
    EnableEndingCounts();
    // CloseShift and SaveShift both refuse to run without this flag, so it is set after the shift
    // has been found and shown.
    loaded = 1;
    closeShiftButton.setEnabled(1);
    modified = 0;
}

// Looks the open shift up again on its own. Without one the sums stay 0 and are shown as such, so
// that no earlier figures remain on screen.
void App_CloseCashierShiftDialog::LoadSummary() {
    double cash = 0, nonCash = 0, refundTotal = 0, paidoutTotal = 0;
    CashierShift shift;
    if (shift.FindOpenShift()) {
        // The totals compare eight-digit days: the range starts at the shift's first day, so that what
        // was taken in on that day counts.
        const kelString start = shift.InDateTime.left(8);
        const kelString end(openEnd);
        const kelString employee = getApplication().userKey;
        std::vector<kelProperty> byMethod;
        QueryPaymentsByMethod(byMethod, start, end, kelString(), employee);
        PaymentMethod cashMethod;
        // Without a cash method there is no name to compare with, and every payment counts as
        // non-cash.
        const bool hasCash = PaymentMethod::FindCash(cashMethod) != 0;
        for (const kelProperty& method : byMethod) {
            // The query's rows carry the method's name, not its key, so cash is recognised by
            // name, ignoring case. With Cash 250.50, Check 30 and Gift 50, cash becomes 250.50 and
            // nonCash 80.
            if (hasCash && method.name.equalsIgnoreCase(cashMethod.Name))
                cash += method.number;
            else
                nonCash += method.number;
        }
        refundTotal = QueryRefundsTotal(start, end, kelString(), employee);
        paidoutTotal = QueryExpensesTotal(start, end, kelString(), employee);
    }
    ShowSummaryValue(creditCardPayments, 0);
    ShowSummaryValue(nonCashPayments, nonCash);
    ShowSummaryValue(cashPayments, cash);
    ShowSummaryValue(refunds, refundTotal);
    ShowSummaryValue(paidouts, paidoutTotal);
    ShowSummaryValue(tips, 0);
    // Comes last, because the expected amount is added up from the lines just shown.
    Recalculate();
}

// Gives the amount as shown, so what is added up and saved agrees with the two decimals the
// cashier sees.
double App_CloseCashierShiftDialog::SummaryValue(Summary line) const {
    return summaryValues[line].getText().toDouble();
}

void App_CloseCashierShiftDialog::ShowSummaryValue(Summary line, double value) {
    summaryValues[line].setText(kelString(value, 2));
}

void App_CloseCashierShiftDialog::Recalculate() {
    // The rows are brought up to date before their money is added up.
    starting.RecalculateRows();
    ending.RecalculateRows();
    const double startingTotalValue = starting.CountedMoney(CashCountBlock::Side::in);
    const double haveValue = ending.CountedMoney(CashCountBlock::Side::out) + creditCardsField.getText().toDouble() +
                             checksField.getText().toDouble() + otherNonCashField.getText().toDouble();
    ShowSummaryValue(startingTotal, startingTotalValue);
    // What the drawer should hold counts the same tenders as what it holds: the starting cash and every
    // payment taken, cash or not, less what went out.
    const double shouldHaveValue = startingTotalValue + SummaryValue(cashPayments) + SummaryValue(nonCashPayments) +
                                   SummaryValue(creditCardPayments) - SummaryValue(refunds) - SummaryValue(paidouts) -
                                   SummaryValue(tips);
    ShowSummaryValue(shouldHave, shouldHaveValue);
    ShowSummaryValue(have, haveValue);
    const double difference = haveValue - shouldHaveValue;
    ShowSummaryValue(shortOver, difference);
    // By the cents shown, so that a difference that shows 0.00 reads as neither.
    const long long cents = std::llround(difference * 100);
    kelLabel& caption = summaryCaptions[shortOver];
    // A difference of 0.004 rounds to 0 cents and takes the neutral caption. The colour is set
    // each time, so that a red left from an earlier shortage goes away when the count is
    // corrected.
    caption.setText(cents > 0 ? u"Over:" : cents < 0 ? u"Short:" : u"Over/Short:");
    caption.setForeground(cents < 0 ? red : kelDrawable::getThemeTextColor());
    caption.repaint();
}

void App_CloseCashierShiftDialog::CloseShift() {
    // The number fields are checked before the question, so that the user is not asked to confirm
    // entries that are then refused.
    if (!loaded || !kelNumberEntry::checkFields(*this)) return;
    if (askQuestion(u"If you close the shift, you will not be able to modify this information again.",
                    u"Are you sure you want to close this shift?", askYesNo) != answeredYes)
        return;
    if (!SaveShift()) {
        showError(u"Error saving the information", u"Database Error");
        // The dialog stays open with its entries, and the user can try again or cancel.
        return;
    }
    close();
}

int32_t App_CloseCashierShiftDialog::SaveShift() {
    if (!loaded || shiftDate.length() != 8) return 0;
    // Brings the summary up to date with the fields, since the amounts below are taken from its
    // labels.
    Recalculate();
    CashierShift shift;
    // Fetched anew, so that the closing values go onto the stored record; if no shift is open by
    // now, nothing is written.
    if (!shift.FindOpenShift()) return 0;
    shift.OutDateTime = textTimestampNowMs();
    shift.IsCheckedOut = true;
    shift.EntryDate = shiftDate;
    starting.TakeCounts(shift, CashCountBlock::Side::in);
    ending.TakeCounts(shift, CashCountBlock::Side::out);
    shift.OutAmountCreditCards = creditCardsField.getText().toDouble();
    shift.OutAmountChecks = checksField.getText().toDouble();
    shift.OutAmountNonCash = otherNonCashField.getText().toDouble();
    // The totals as they were read at Login and shown since; they are not queried again for the
    // save.
    shift.OutCreditCardPayments = SummaryValue(creditCardPayments);
    shift.OutOtherNonCashPayments = SummaryValue(nonCashPayments);
    shift.OutCashPayments = SummaryValue(cashPayments);
    shift.OutCashRefunds = SummaryValue(refunds);
    shift.OutCashPaidouts = SummaryValue(paidouts);
    shift.OutTips = SummaryValue(tips);
    shift.OutNote = noteArea.getText();
    kelString error;
    // The closing is stored by this call; until then the changes above exist in the local record
    // alone, and a failure leaves modified as it was.
    if (!shift.SaveClosed(error)) {
        showError(error, kelString());
        return 0;
    }
    modified = 0;
    return 1;
}
