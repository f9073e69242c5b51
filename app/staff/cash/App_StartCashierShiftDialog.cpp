#include "app/staff/cash/App_StartCashierShiftDialog.h"

#include "app/sale/ticket/kelTicketPage.h"
#include "app/staff/cash/CashierLogin.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/CashierShift.h"

App_StartCashierShiftDialog::App_StartCashierShiftDialog() {
    const kelString font = kelApplication::getDefaultFontName();
    const int32_t size = kelApplication::getDefaultFontSize();
    dateLabel.setAlignment(kelAlignment::right);
    dateLabel.setFont(font, size, 1, 0);
    timeLabel.setAlignment(kelAlignment::left);
    timeLabel.setFont(font, size, 1, 0);
    startLabel.setAlignment(kelAlignment::centre);
    startLabel.setFont(font, size, 1, 0);
    loginButton.setText(u"Login");
    printButton.setText(u"Print");
    saveButton.setText(u"Save");
    cancelButton.setText(u"Cancel");
}

void App_StartCashierShiftDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Start Cashier Shift");
    setSize(450, 585);
    setCentered(1);
    const struct {
        kelButton* button;
        const char16_t* image;
    } buttons[] = {{&loginButton, u"login.gif"}, {&printButton, u"print.gif"}, {&saveButton, u"save.gif"},
                   {&cancelButton, u"cancel.gif"}};
    for (const auto& b : buttons) {
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }

    kelTablePanel* pane = getContentPane();
    pane->setMargins(10, 10, 10, 10);
    for (int32_t column = 0; column < 3; ++column)
        pane->addColumn(kelTablePanel::stretch, -1);
    pane->addRow(30, -1);
    pane->addRow(35, -1);
    for (int32_t row = 0; row < 15; ++row)
        pane->addRow(25, -1);
    pane->addRow(15, -1);
    pane->addRow(30, -1);
    pane->add(&dateLabel, 0, 0, 1, 1);
    pane->add(&timeLabel, 1, 0, 1, 1);
    pane->add(&loginButton, 2, 0, 1, 1);
    pane->add(&startLabel, 0, 1, 3, 1);
    counts.Place(*pane, 0, 2);
    pane->add(&printButton, 0, 18, 1, 1);
    pane->add(&saveButton, 1, 18, 1, 1);
    pane->add(&cancelButton, 2, 18, 1, 1);

    shiftDate = textDateToday();
    shiftTime = textTimeNow();
    dateLabel.setText(formatTextDate(shiftDate));
    timeLabel.setText(shiftTime.length() < 4 ? shiftTime
                                             : formatHourMinute(shiftTime.left(2), shiftTime.substring(2, 2)));
    counts.SetHandler(this);
    counts.ShowActiveDenominations();
    SetCountsEnabled(0);
}

void App_StartCashierShiftDialog::SetCountsEnabled(int32_t flag) {
    counts.SetCountsEnabled(flag);
    printButton.setEnabled(flag);
    saveButton.setEnabled(flag);
}

void App_StartCashierShiftDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId()) {
        SaveAndPrint();
    } else if (source == cancelButton.getId()) {
        ConfirmCancel();
    } else if (source == printButton.getId()) {
        if (loggedIn) PrintShiftReceipt();
    } else if (source == loginButton.getId()) {
        if (ConfirmCashierPassword(this)) LoadOpenShift();
    }
}

void App_StartCashierShiftDialog::dataChanged(const ChangeEvent& event) {
    if (counts.IsEntryField(event.getSourceId())) modified = 1;
    if (modified) Recalculate();
}

void App_StartCashierShiftDialog::LoadOpenShift() {
    if (shiftDate.length() != 8) {
        showError(u"Invalid Date", kelString());
        return;
    }
    startLabel.setText(kelString());
    counts.ClearCounts();
    CashierShift shift;
    if (shift.FindOpenShift()) {
        counts.ShowCounts(shift, CashCountBlock::Side::in);
        startLabel.setText(kelString(u"Shift started on: ") + formatTextTimestamp(shift.InDateTime));
    }
    Recalculate();
    SetCountsEnabled(1);
    loggedIn = 1;
    modified = 0;
}

void App_StartCashierShiftDialog::Recalculate() {
    counts.RecalculateRows();
}

int32_t App_StartCashierShiftDialog::SaveShift() {
    if (!loggedIn || shiftDate.length() != 8) return 0;
    Recalculate();
    CashierShift shift;
    if (!shift.FindOpenShift()) {
        shift.Reset();
        shift.InDateTime = textTimestampNowMs();
    }
    shift.IsCheckedOut = false;
    shift.EmployeeID = getApplication().userKey;
    shift.EntryDate = shiftDate;
    counts.TakeCounts(shift, CashCountBlock::Side::in);
    kelString error;
    if (!shift.SaveOpen(error)) {
        showError(error, kelString());
        return 0;
    }
    modified = 0;
    return 1;
}

void App_StartCashierShiftDialog::SaveAndPrint() {
    if (!kelNumberEntry::checkFields(*this)) return;
    if (!SaveShift()) {
        showError(u"Error saving the information", u"Database Error");
        return;
    }
    if (askQuestion(u"Would you like to print a receipt", u"Print Report?", askYesNo) == answeredYes)
        PrintShiftReceipt();
    close();
}

void App_StartCashierShiftDialog::ConfirmCancel() {
    if (modified && askQuestion(u"Are you sure you wish to cancel?", u"Confirm Cancel", askYesNo) != answeredYes)
        return;
    dismiss();
}

void App_StartCashierShiftDialog::PrintShiftReceipt() {
    PrinterSettings settings;
    getApplication().getReceiptPrinterSettings(settings);
    kelTicketPage page;
    page.setBold(0);
    if (!page.open(settings) || !page.begin()) return;
    // Three cells of a row: the left and the right text over the whole width, the middle one centred.
    auto line = [&page](const kelString& left, const kelString& middle, const kelString& right) {
        const kelRect row = page.takeRow();
        if (!left.isEmpty()) page.text(left, row, kelAlignment::left);
        if (!middle.isEmpty()) page.text(middle, row, kelAlignment::centre);
        if (!right.isEmpty()) page.text(right, row, kelAlignment::right);
    };
    auto rule = [&page] {
        page.rule();
        page.skipRows(1);
    };
    // The start of the open shift; a shift not saved yet starts now.
    CashierShift shift;
    const kelString started =
        shift.FindOpenShift() ? formatTextTimestamp(shift.InDateTime) : displayTimestampNow();

    line(u"Date:", kelString(), displayTimestampNow());
    line(u"Shift Start Date/Time:", kelString(), started);
    rule();
    line(kelString(), u"STARTING CASH", kelString());
    line(u"Denomination", u"Count", u"Amount");
    rule();
    for (int32_t row = 0; row < CashCountBlock::rowCount; ++row) {
        const kelString face = counts.Denomination(row);
        if (face.isEmpty()) continue;
        kelString count = counts.counts[row].getText();
        count.trim();
        line(kelString(u"   ") + counts.denominations[row].getText(), count,
             kelString(CashierShift::RowMoney(face, count), 2));
    }
    line(u"   Other Amount", kelString(), kelString(counts.OtherAmount(), 2));
    rule();
    line(u"   Total:", kelString(), kelString(counts.CountedMoney(CashCountBlock::Side::in), 2));
    page.finish();
}
