// Opening and closing cashier shifts on the headless window layer over a real SQLite database: the
// password typed again, the counts and their amounts, the stored shift, the starting-cash receipt on
// the "PDF" printer (read with pdftotext), the shift's takings from its first day on, and short or
// over as the closing screen shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/TotalsQueries.h"
#include "app/staff/cash/App_CloseCashierShiftDialog.h"
#include "app/staff/cash/App_StartCashierShiftDialog.h"
#include "app/staff/cash/CashDrawerTest.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/platform/kelDrawable.h"
#include "records/AdminLogin.h"
#include "records/CashierShift.h"
#include "records/CurrencyDenominations.h"
#include "records/Expense.h"
#include "records/OrderPayment.h"
#include "records/Refund.h"

using namespace cashtest;

namespace {

// Rows of the denomination blocks (the default denominations).
constexpr int32_t quarter = 3, dollar = 5, ten = 8, twenty = 9;

// Each test queues its steps with then() and starts them with the dialog's doModal. What a step
// reads goes into local variables that the checks after doModal compare, so a step that never ran
// shows up as a wrong value.
class CashierShifts : public CashDrawerTest {
protected:
    // The base goes first. The administrator's default password has to be in the settings before a
    // test answers the password question under that user name, as the first test does.
    void prepare() override {
        CashDrawerTest::prepare();
        ASSERT_EQ(AdminLogin::InstallDefaultPassword(shippedSettings()), 1);
    }

    // The steps look the open dialog up again each time and keep no pointer to it from one step to
    // the next.
    static App_StartCashierShiftDialog* start() { return open<App_StartCashierShiftDialog>(); }
    static App_CloseCashierShiftDialog* closing() { return open<App_CloseCashierShiftDialog>(); }
    // The password question answered; what it asked is kept.
    void answerPassword(const std::u16string& password) {
        // The password is captured by value: the step runs only after answerPassword has returned,
        // when a temporary string passed by the caller is gone.
        then([this, password] {
            auto* ask = open<kelGetStringDialog>();
            ASSERT_NE(ask, nullptr);
            // Each call overwrites the text, so after two logins in one test it holds the second
            // question.
            asked = u8(ask->getTitle()) + ": " + u8(ask->promptLabel.getText());
            typeInto(ask->entryField, password);
            press(VK_RETURN);
        });
    }
    // An employee who can log in, logged in.
    kelString logInAsCashier() {
        // No login dialog is involved: the employee is saved and then set as the application's
        // user by key and name. The key is read after Save, and the caller books takings under it.
        Employee cara;
        cara.FirstName = u"Cara";
        cara.LastName = u"Lind";
        cara.UserName = u"cara";
        cara.Password = u"Tulip7";
        kelString error;
        // EXPECT and not ASSERT, since the fatal form needs a function that returns nothing.
        EXPECT_EQ(cara.Save(error), 1) << u8(error);
        getApplication().userKey = cara.keluid;
        getApplication().userName = u"cara";
        return cara.keluid;
    }
    // An open shift of the logged-in user that started at 08:00 today with one 20.0 note (or the notes
    // given).
    static kelString openShift(const char16_t* twenties = u"1") {
        // Call logInAsCashier first, as the shift takes its employee from the application's user
        // key. Only the count is given here, and the tests still read 20.0 as the face of that
        // row.
        CashierShift shift;
        shift.EmployeeID = getApplication().userKey;
        shift.IsCheckedOut = false;
        // Year, month, day, hour, minute, second and milliseconds without separators: 14 March
        // 2026, 08:00:00.000.
        shift.InDateTime = u"20260314080000000";
        shift.InDenomination10Count = twenties;
        kelString error;
        EXPECT_EQ(shift.Save(error), 1) << u8(error);
        return shift.keluid;
    }
    // Reads one column of the newest shift as text. The name is joined into the SQL as it stands,
    // so pass only literal column names.
    static kelString column(const char16_t* name) {
        return scalar(kelString(u"SELECT ") + name + u" FROM CashierShift ORDER BY NativeID DESC LIMIT 1");
    }
    // The receipt's rows (blanks made single), of the last job.
    static std::vector<std::string> receiptRows() {
        std::vector<std::string> out;
        const std::vector<std::string> texts = printedTexts();
        // Nothing printed gives no rows; without this return, back() would be called on an empty
        // vector.
        if (texts.empty()) return out;
        std::string row;
        // The added line end flushes the last row even when the text does not finish with one.
        for (char c : texts.back() + "\n") {
            // pdftotext puts a form feed at the end of a page, so it ends a row just as a line end
            // does.
            if (c == '\n' || c == '\f') {
                // Leading blanks go, so indentation plays no part in the comparison, and a row of
                // nothing but blanks becomes empty and is dropped.
                while (!row.empty() && row.front() == ' ')
                    row.erase(row.begin());
                if (!row.empty()) out.push_back(row);
                row.clear();
            } else {
                row.push_back(c);
            }
        }
        return out;
    }

    // Title and prompt of the last password question, joined by a colon. It is written inside a
    // queued step, so read it only after doModal.
    std::string asked;
};

// Only the user name is set here and no employee is saved; the shift is then stored under employee
// 0.
TEST_F(CashierShifts, AShiftStartsAfterThePasswordAndItsReceiptShowsTheCount) {
    getApplication().userName = u"QWOLT";
    usePdfPrinters();
    App_StartCashierShiftDialog dialog;
    // Starts at -1, so that the 0 expected below can only come from the step.
    int32_t enabledBefore = -1;
    std::string title, date, time;
    then([&] {
        title = u8(start()->getTitle());
        date = u8(start()->dateLabel.getText());
        time = u8(start()->timeLabel.getText());
        // A sum of four flags: it is 0 only if the count field, both buttons and the other amount
        // are all disabled.
        enabledBefore = start()->counts.counts[0].isEnabled() + start()->saveButton.isEnabled() +
                        start()->printButton.isEnabled() + start()->counts.otherField.isEnabled();
        click(start()->loginButton);
    });
    answerPassword(u"wrong");
    std::string refused;
    then([&] {
        // The refusal is kept and the records are cleared, so that the last check of boxes() sees
        // the receipt question alone.
        refused = boxes();
        hl::ClearMessageBoxRecords();
        EXPECT_EQ(start()->saveButton.isEnabled(), 0) << "the fields stay disabled";
        click(start()->loginButton);
    });
    answerPassword(u"QWOLT");
    std::string quarters, twenties, label;
    then([&] {
        EXPECT_EQ(start()->saveButton.isEnabled(), 1);
        EXPECT_EQ(u8(start()->startLabel.getText()), "") << "no shift was open";
        label = u8(start()->counts.denominations[quarter].getText());
        // 3 x 0.25 makes 0.75, 2 x 20.0 makes 40.00, and with the other amount of 1.00 the
        // receipt's total is 41.75.
        typeInto(start()->counts.counts[quarter], u"3");
        typeInto(start()->counts.counts[twenty], u"2");
        typeInto(start()->counts.otherField, u"1");
    });
    // The amounts are read in a step of their own, once the typing step is over.
    then([&] {
        quarters = u8(start()->counts.amounts[quarter].getText());
        twenties = u8(start()->counts.amounts[twenty].getText());
        // The answer has to be scripted before the click, because the question comes up while the
        // click is being handled.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(start()->saveButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(title, "Start Cashier Shift");
    EXPECT_EQ(date, "03/14/2026");
    EXPECT_EQ(time, "09:05");
    EXPECT_EQ(enabledBefore, 0);
    EXPECT_EQ(asked, "Cashier In...: Please enter password for user: QWOLT");
    EXPECT_EQ(refused, "Invalid Credentials: Invalid username and/or password");
    // The trailing blanks belong to the label's text and are compared too.
    EXPECT_EQ(label, "0.25      ");
    EXPECT_EQ(quarters, "0.75");
    EXPECT_EQ(twenties, "40.00");
    EXPECT_EQ(boxes(), "Print Report?: Would you like to print a receipt");

    // The administrator's shift, open, from the moment of the save.
    EXPECT_EQ(count(u"CashierShift"), 1);
    EXPECT_EQ(u8(column(u"EmployeeID")), "0");
    EXPECT_EQ(u8(column(u"IsCheckedOut")), "N");
    // The time label stops at the minutes, while the stored start goes on to the seconds:
    // 09:05:33.000.
    EXPECT_EQ(u8(column(u"InDateTime")), "20260314090533000");
    EXPECT_EQ(u8(column(u"EntryDate")), "20260314");
    // Rows of a block count from 0 and the columns from 1: row 3, the quarter, is InDenomination4,
    // and row 9, the twenty, is InDenomination10.
    EXPECT_EQ(u8(column(u"InDenomination4") + u"x" + column(u"InDenomination4Count")), "0.25x3");
    EXPECT_EQ(u8(column(u"InDenomination10") + u"x" + column(u"InDenomination10Count")), "20.0x2");
    // Compared as a number, so the way the database spells 1.0 does not matter.
    EXPECT_EQ(column(u"InAdditionalAmount").toDouble(), 1.0);

    const std::vector<std::string> rows = receiptRows();
    // A row has to match as a whole; a longer row that merely contains the text does not count.
    auto has = [&rows](const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
    // The 0.01 row stands for a denomination nobody counted: its count is blank, so only the face
    // and 0.00 remain.
    for (const char* row : {"Date: 03/14/2026-09:05:33", "Shift Start Date/Time: 03/14/2026-09:05:33",
                            "STARTING CASH", "Denomination Count Amount", "0.25 3 0.75", "20.0 2 40.00",
                            "0.01 0.00", "Other Amount 1.00", "Total: 41.75"})
        EXPECT_TRUE(has(row)) << row << " in\n" << (printedTexts().empty() ? "" : printedTexts().back());
}

TEST_F(CashierShifts, AnOpenShiftReloadsAndASecondSaveKeepsItsRowAndStart) {
    logInAsCashier();
    const kelString key = openShift();
    // The clock moves on to hour 11, so a save that wrote a new start could be told from one that
    // keeps 08:00.
    kelClockReading later;
    later.year = 2026;
    later.month = 3;
    later.day = 14;
    later.hour = 11;
    setClockOverride(later);
    App_StartCashierShiftDialog dialog;
    then([&] { click(start()->loginButton); });
    answerPassword(u"Tulip7");
    std::string started, twenties, twentyAmount;
    std::string cancelAsked;
    // A successful login has loaded the open shift by now: its start, its count and the amount
    // worked out from the count.
    then([&] {
        started = u8(start()->startLabel.getText());
        twenties = u8(start()->counts.counts[twenty].getText());
        twentyAmount = u8(start()->counts.amounts[twenty].getText());
        // This edit is what makes the Cancel below ask; the second dialog at the end has none and
        // closes without a question.
        typeInto(start()->counts.counts[dollar], u"5");
        // Cancel after an edit asks; No keeps the dialog.
        hl::ScriptMessageBoxAnswer(IDNO);
        click(start()->cancelButton);
    });
    then([&] {
        cancelAsked = boxes();
        hl::ClearMessageBoxRecords();
        // No to the receipt question: the shift is saved all the same, but no print job may
        // appear.
        hl::ScriptMessageBoxAnswer(IDNO);
        click(start()->saveButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(asked, "Cashier In...: Please enter password for user: cara");
    EXPECT_EQ(started, "Shift started on: 03/14/2026-08:00:00");
    EXPECT_EQ(twenties, "1");
    EXPECT_EQ(twentyAmount, "20.00");
    EXPECT_EQ(cancelAsked, "Confirm Cancel: Are you sure you wish to cancel?");
    EXPECT_EQ(count(u"CashierShift"), 1) << "the open shift's row is updated";
    EXPECT_EQ(u8(column(u"keluid")), u8(key));
    EXPECT_EQ(u8(column(u"InDateTime")), "20260314080000000");
    // The dollar is row 5 of the block and therefore the sixth column.
    EXPECT_EQ(u8(column(u"InDenomination6Count")), "5");
    EXPECT_EQ(u8(column(u"EntryDate")), "20260314");
    EXPECT_TRUE(compat::PrintJobRecords().empty()) << "no receipt was asked for";

    // Cancel without an edit closes at once.
    App_StartCashierShiftDialog again;
    // Drops the receipt question of the first dialog, so that the empty result below speaks for
    // this Cancel only.
    hl::ClearMessageBoxRecords();
    then([&] { click(start()->cancelButton); });
    again.doModal(frame.get());
    EXPECT_EQ(boxes(), "");
}

// There are no takings, so the drawer should hold just the starting 20.00, and the ending count
// alone decides the caption, sign and colour.
TEST_F(CashierShifts, TheClosingShowsShortOrOverByTheCountAgainstWhatTheDrawerShouldHold) {
    logInAsCashier();
    openShift();
    const kelColor red(255, 0, 0);
    const kelColor theme = kelDrawable::getThemeTextColor();
    // One 20.0 note gives 20.00 - 20.00 = 0.00. A dollar more gives 21.00 - 20.00 = 1.00 over.
    // Nineteen dollars give 19.00 - 20.00 = -1.00 short, the one case shown in red.
    const struct {
        std::vector<std::pair<int32_t, const char16_t*>> counts;
        std::string caption;
        std::string value;
        kelColor colour;
    } cases[] = {
        {{{twenty, u"1"}}, "Over/Short:", "0.00", theme},
        {{{twenty, u"1"}, {dollar, u"1"}}, "Over:", "1.00", theme},
        {{{dollar, u"19"}}, "Short:", "-1.00", red},
    };
    // All three rounds use the same open shift. That works because each one ends with Cancel,
    // which leaves the shift open for the next login.
    for (const auto& c : cases) {
        App_CloseCashierShiftDialog dialog;
        then([&] { click(closing()->loginButton); });
        answerPassword(u"Tulip7");
        std::string caption, value, should, starting;
        kelColor colour;
        then([&] {
            for (const auto& [row, text] : c.counts)
                typeInto(closing()->ending.counts[row], text);
        });
        then([&] {
            App_CloseCashierShiftDialog& d = *closing();
            caption = u8(d.summaryCaptions[App_CloseCashierShiftDialog::shortOver].getText());
            value = u8(d.summaryValues[App_CloseCashierShiftDialog::shortOver].getText());
            should = u8(d.summaryValues[App_CloseCashierShiftDialog::shouldHave].getText());
            starting = u8(d.summaryValues[App_CloseCashierShiftDialog::startingTotal].getText());
            // The colour is taken from the caption, not from the value beside it.
            colour = d.summaryCaptions[App_CloseCashierShiftDialog::shortOver].getForeground();
            click(d.cancelButton);
        });
        dialog.doModal(frame.get());
        EXPECT_EQ(starting, "20.00");
        EXPECT_EQ(should, "20.00");
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(value, c.value);
        // Compared as text, so that a failure prints both colours in readable form.
        EXPECT_EQ(colour.toString().toUtf8(), c.colour.toString().toUtf8()) << c.caption;
    }
    EXPECT_EQ(u8(column(u"IsCheckedOut")), "N") << "Cancel closes nothing";
}

// The denominations' setup takes a change while a shift is open: the close still reads the start by
// the faces it was counted with, shows them, and stores them as they were.
TEST_F(CashierShifts, TheCloseReadsTheStartByTheFacesItWasCountedWith) {
    logInAsCashier();
    // The shift has to be saved before the faces change, since it is the earlier face that it must
    // keep.
    openShift(u"3");
    kelString error;
    CurrencyDenominations faces;
    faces.LoadActive();
    // Row 9 now has another face. Read by it, the three notes would make 3 x 0.05 = 0.15 and not
    // the 60.00 expected below.
    faces.Denomination10 = u"0.05";
    ASSERT_EQ(faces.Save(error), 1) << u8(error);

    App_CloseCashierShiftDialog dialog;
    then([&] { click(closing()->loginButton); });
    answerPassword(u"Tulip7");
    std::string face, starting;
    then([&] {
        App_CloseCashierShiftDialog& d = *closing();
        face = u8(d.starting.Denomination(twenty));
        starting = u8(d.summaryValues[App_CloseCashierShiftDialog::startingTotal].getText());
        typeInto(d.ending.counts[twenty], u"3");
    });
    then([&] {
        hl::ScriptMessageBoxAnswer(IDYES);
        click(closing()->closeShiftButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(face, "20.0");
    EXPECT_EQ(starting, "60.00");
    // The close has written the row again by now, so this shows that the face was not replaced on
    // the way.
    EXPECT_EQ(u8(column(u"InDenomination10") + u"x" + column(u"InDenomination10Count")), "20.0x3");
    EXPECT_EQ(u8(column(u"IsCheckedOut")), "Y");
}

TEST_F(CashierShifts, EveryTenderOfTheShiftsFirstDayCountsAndTheCloseChecksTheShiftOut) {
    addMethod(u"Cash", u"Cash");
    addMethod(u"Visa", u"CreditCard");
    const kelString customer = addCustomer(u"Ann");
    const kelString cara = logInAsCashier();
    openShift();
    // Today's takings of the cashier (and one of someone else, which does not count).
    auto pay = [&](const char16_t* type, double amount, const kelString& employee) {
        OrderPayment payment;
        payment.CustomerID = customer;
        payment.PaymentType = type;
        payment.PaymentDate = u"20260314";
        payment.PaymentAmount = amount;
        kelString error;
        EXPECT_EQ(payment.SaveAs(employee, error), 1) << u8(error);
    };
    pay(u"Cash", 15, cara);
    pay(u"CreditCard", 20, cara);
    // If this payment were counted, the cash line would read 114.00 and the drawer should hold
    // 149.00.
    pay(u"Cash", 99, kelString(u"E-OTHER"));
    Refund refund;
    refund.CustomerID = customer;
    refund.EmployeeID = cara;
    refund.RefundDate = u"20260314";
    // Refund and expense are entered as positive amounts; the closing takes them off.
    refund.RefundAmount = 2;
    kelString error;
    ASSERT_EQ(refund.Save(error), 1) << u8(error);
    Expense paidOut;
    paidOut.PaidToName = u"Window cleaner";
    paidOut.PaidByID = cara;
    paidOut.PaymentType = u"Cash";
    paidOut.PaymentDate = u"20260314";
    paidOut.PaymentAmount = 3;
    ASSERT_EQ(paidOut.Save(error), 1) << u8(error);

    App_CloseCashierShiftDialog dialog;
    int32_t closable = -1;
    std::string summary, refused, stillOpen;
    then([&] {
        // Taken before the login click, while the close button must still be disabled.
        closable = closing()->closeShiftButton.isEnabled();
        click(closing()->loginButton);
    });
    answerPassword(u"Tulip7");
    then([&] {
        App_CloseCashierShiftDialog& d = *closing();
        // 20.00 + 10.00 in notes; the credit card total typed later brings what the drawer has to
        // 50.00.
        typeInto(d.ending.counts[twenty], u"1");
        typeInto(d.ending.counts[ten], u"1");
        // A lone point is no amount: the close is refused by name, before its question, and the shift
        // stays open.
        typeInto(d.creditCardsField, u".");
        click(d.closeShiftButton);
    });
    then([&] {
        refused = boxes();
        // Read from the database between the refusal and the second try, since at the end the row
        // says Y in any case.
        stillOpen = u8(column(u"IsCheckedOut"));
        hl::ClearMessageBoxRecords();
        App_CloseCashierShiftDialog& d = *closing();
        // Takes the place of the lone point, so the next close is not refused.
        typeInto(d.creditCardsField, u"20.00");
        d.noteArea.setText(u"quiet day");
    });
    then([&] {
        App_CloseCashierShiftDialog& d = *closing();
        // The lines are joined in the order of their index, so the expected text fixes their order
        // as well as their captions and values.
        for (int32_t line = 0; line < App_CloseCashierShiftDialog::summaryCount; ++line)
            summary += u8(d.summaryCaptions[line].getText()) + " " + u8(d.summaryValues[line].getText()) + "; ";
        hl::ScriptMessageBoxAnswer(IDYES);
        click(d.closeShiftButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(refused, "Shift Closing: Credit Cards Total must be a number: \".\" is not one. Please correct it and "
                       "try again.");
    EXPECT_NE(stillOpen, "Y");
    EXPECT_EQ(closable, 0);
    // Should have: 20.00 start + 20.00 non-cash + 15.00 cash - 2.00 refund - 3.00 paid out =
    // 50.00. Have: 30.00 in notes + 20.00 credit cards = 50.00, so the difference is 0.00.
    EXPECT_EQ(summary, "Starting Total: 20.00; Credit Card Payments: 0.00; Non-Cash Payments: 20.00; Cash Payments: "
                       "15.00; Refunds: 2.00; Paidouts: 3.00; Tips: 0.00; SHOULD HAVE: 50.00; HAVE: 50.00; "
                       "Over/Short: 0.00; ");
    EXPECT_EQ(boxes(), "Are you sure you want to close this shift?: If you close the shift, you will not be able to "
                       "modify this information again.");
    EXPECT_EQ(u8(column(u"IsCheckedOut")), "Y");
    EXPECT_EQ(u8(column(u"OutDateTime")), "20260314090533000");
    EXPECT_EQ(u8(column(u"OutDenomination10") + u"x" + column(u"OutDenomination10Count")), "20.0x1");
    EXPECT_EQ(u8(column(u"OutDenomination9") + u"x" + column(u"OutDenomination9Count")), "10.00x1");
    EXPECT_EQ(u8(column(u"InDenomination10Count")), "1") << "the starting counts stay";
    EXPECT_EQ(column(u"OutAmountCreditCards").toDouble(), 20.0);
    EXPECT_EQ(column(u"OutCashPayments").toDouble(), 15.0);
    EXPECT_EQ(column(u"OutOtherNonCashPayments").toDouble(), 20.0);
    EXPECT_EQ(column(u"OutCashRefunds").toDouble(), 2.0);
    EXPECT_EQ(column(u"OutCashPaidouts").toDouble(), 3.0);
    EXPECT_EQ(u8(column(u"OutNote")), "quiet day");

    // Checked out for good: a new login finds no open shift.
    App_CloseCashierShiftDialog again;
    hl::ClearMessageBoxRecords();
    then([&] { click(closing()->loginButton); });
    answerPassword(u"Tulip7");
    then([&] {
        EXPECT_EQ(closing()->closeShiftButton.isEnabled(), 0);
        click(closing()->cancelButton);
    });
    again.doModal(frame.get());
    // boxes() puts a colon between title and text; this message has no title, so the colon comes
    // first.
    EXPECT_EQ(boxes(), ": There is currently no shift started for user cara");
}

// The income of a closed shift is its ending count less its starting count, and the amounts typed
// beside the denominations belong to both sides.
TEST_F(CashierShifts, TheCashiersIncomeCountsTheLooseMoneyOfTheCloseAsItDoesThatOfTheStart) {
    // Rows of the 0.10 and the 5.00, needed in this test only.
    constexpr int32_t dime = 2, five = 7;
    logInAsCashier();
    App_StartCashierShiftDialog opening;
    then([&] { click(start()->loginButton); });
    answerPassword(u"Tulip7");
    then([&] {
        // 2 x 20.0 + 5.00 + 1.00 and 0.20 beside them: 46.20.
        typeInto(start()->counts.counts[twenty], u"2");
        typeInto(start()->counts.counts[five], u"1");
        typeInto(start()->counts.counts[dollar], u"1");
        typeInto(start()->counts.otherField, u"0.20");
    });
    then([&] {
        hl::ScriptMessageBoxAnswer(IDNO);
        click(start()->saveButton);
    });
    // The first dialog has to be finished before the second logs in, because the closing loads the
    // shift that this one saves.
    opening.doModal(frame.get());

    App_CloseCashierShiftDialog closingDialog;
    std::string starting, have;
    then([&] { click(closing()->loginButton); });
    answerPassword(u"Tulip7");
    then([&] {
        // 4 x 20.0 + 1.00 + 0.25 + 2 x 0.10 and 0.50 beside them: 81.95.
        App_CloseCashierShiftDialog& d = *closing();
        typeInto(d.ending.counts[twenty], u"4");
        typeInto(d.ending.counts[dollar], u"1");
        typeInto(d.ending.counts[quarter], u"1");
        typeInto(d.ending.counts[dime], u"2");
        typeInto(d.ending.otherField, u"0.50");
    });
    then([&] {
        App_CloseCashierShiftDialog& d = *closing();
        starting = u8(d.summaryValues[App_CloseCashierShiftDialog::startingTotal].getText());
        have = u8(d.summaryValues[App_CloseCashierShiftDialog::have].getText());
        hl::ScriptMessageBoxAnswer(IDYES);
        click(d.closeShiftButton);
    });
    closingDialog.doModal(frame.get());
    EXPECT_EQ(starting, "46.20");
    EXPECT_EQ(have, "81.95");
    // Fatal, because an income figure would say little about a shift that is not closed.
    ASSERT_EQ(u8(column(u"IsCheckedOut")), "Y");
    // 81.95 - 46.20 = 35.75. Leaving out the loose 0.50 of the close would give 35.25, and leaving
    // out both loose amounts 35.45.
    EXPECT_EQ(u8(kelString(QueryCashierIncomeTotal(u"20260314", u"20260314", kelString()), 2)), "35.75");
}

TEST_F(CashierShifts, BeforeLoginNothingCanBeTypedOrClosed) {
    logInAsCashier();
    openShift();
    App_CloseCashierShiftDialog dialog;
    int32_t enabled = 0;
    std::string summary;
    then([&] {
        App_CloseCashierShiftDialog& d = *closing();
        EXPECT_EQ(u8(d.getTitle()), "Shift Closing");
        // Every field of both blocks goes into one sum, together with the fields and the button
        // below, so a single enabled one makes it more than 0.
        for (int32_t row = 0; row < CashCountBlock::rowCount; ++row)
            enabled += d.starting.counts[row].isEnabled() + d.ending.counts[row].isEnabled();
        enabled += d.creditCardsField.isEnabled() + d.checksField.isEnabled() + d.otherNonCashField.isEnabled() +
                   d.closeShiftButton.isEnabled();
        for (const kelLabel& value : d.summaryValues)
            summary += u8(value.getText());
        // A Yes stands ready on purpose: if the click or okPressed did ask, the shift would be
        // closed and the checks at the end would fail.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(d.closeShiftButton);
        // Called directly, because OK is a second way into the close that does not depend on the
        // disabled button.
        d.okPressed();
    });
    // Ends the modal loop; nothing before this step has closed the dialog.
    then([&] { click(closing()->cancelButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(summary, "");
    EXPECT_EQ(boxes(), "") << "nothing was asked or written";
    EXPECT_EQ(u8(column(u"IsCheckedOut")), "N");
    EXPECT_EQ(u8(column(u"InDenomination10Count")), "1");
}

} // namespace
