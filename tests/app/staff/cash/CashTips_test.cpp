// The cash-tips family on the headless window layer over a real SQLite database: who may report a
// tip, the entry's checks, and the list's caption, names, range and edit.
#include <gtest/gtest.h>

#include <string>

#include "app/staff/StaffTest.h"
#include "app/staff/cash/App_CashTipEntryDialog.h"
#include "app/staff/cash/App_CashTipsDialog.h"
#include "gui/controls/kelCalendarDialog.h"
#include "records/CashTip.h"

using namespace stafftest;

namespace {

// Tests queue their user input with step and then before the modal call (AddCashTip or doModal),
// and the queued steps run while that call holds its dialog open. Anything a step captures must
// therefore outlive the call, and results are checked after it returns.
class CashTips : public StaffTest {
protected:
    static App_CashTipEntryDialog* entry() { return open<App_CashTipEntryDialog>(); }
    // "Select Date" pressed, and the calendar answered with the day ("YYYYMMDD") as a user picks it.
    void chooseDate(const char16_t* date) {
        then([] { click(entry()->selectDateButton); });
        // The pointer is captured by value because chooseDate has returned by the time the step
        // runs; the text it points to must still exist then, as a literal does.
        then([date] {
            auto* calendar = open<kelCalendarDialog>();
            ASSERT_NE(calendar, nullptr);
            const kelString day(date);
            // The day is cut by position: "20250114" gives 2025, 01 and 14.
            calendar->calendar.setDate(day.left(4).toInt(), day.substring(4, 2).toInt(), day.substring(6, 2).toInt());
            press(VK_RETURN);
        });
    }
    // Returns the new employee's key, which is also made the session's user, so a test can compare
    // it with the keys stored in a tip.
    kelString logInAs(const char16_t* first, const char16_t* last) {
        const kelString key = addEmployee(first, last);
        logInAsEmployee({});
        getApplication().userKey = key;
        return key;
    }
    static int64_t tipRows() { return count(u"CashTip"); }
    // What a lookup column shows for the row: the looked-up text, or the key itself.
    static std::string shownAt(kelGrid& grid, int64_t row, int32_t column) {
        kelString key;
        grid.getCellValue(row, grid.getColumn(column).name, key);
        const kelString* text = grid.getColumn(column).lookupText(key);
        // A failed lookup comes back as the raw key, so a comparison with a name fails and shows
        // that key.
        return u8(text ? *text : key);
    }
};

TEST_F(CashTips, OnlyAnEmployeeReportsATipAndTheEntryChecksDateThenAmount) {
    // The administrator: the login message, no dialog.
    kelString date, error;
    EXPECT_EQ(AddCashTip(frame.get(), date, error), 0);
    EXPECT_EQ(boxes(), ": You must be logged in with your employee credentials in order to report your cash tips");
    EXPECT_EQ(u8(error), "");

    const kelString ann = logInAs(u"Ann", u"Lee");
    // The first case has a valid amount, so only the date can refuse it. The other two pin the
    // limit: 0.01 is refused and 0.02 accepted.
    const struct {
        const char16_t* date; // "" for none chosen
        std::u16string amount;
        std::string box; // "" when accepted
    } cases[] = {
        {u"", u"5.00", ": Reported date is not set"},
        {u"20250110", u"0.01", ": Amount is not set"},
        {u"20250110", u"0.02", ""},
    };
    for (const auto& c : cases) {
        // Without this, boxes() would still hold the message of the previous case.
        hl::ClearMessageBoxRecords();
        step([&] {
            ASSERT_NE(entry(), nullptr);
            EXPECT_EQ(u8(entry()->getTitle()), "Cash Tip Entry");
            EXPECT_EQ(u8(entry()->dateField.getText()), "") << "no default date";
        });
        if (*c.date) chooseDate(c.date);
        then([&] {
            typeInto(entry()->amountField, c.amount);
            press(VK_RETURN);
        });
        // A refused entry stays open after its message, so Escape has to end it or AddCashTip
        // would not return.
        if (!c.box.empty()) then([&] { press(VK_ESCAPE); });
        date = kelString();
        EXPECT_EQ(AddCashTip(frame.get(), date, error), c.box.empty() ? 1 : 0);
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(u8(error), "") << "a refused or cancelled entry is no save error";
    }
    EXPECT_EQ(u8(date), "20250110");
    // The two refused cases left no row behind.
    EXPECT_EQ(tipRows(), 1);
    EXPECT_EQ(u8(scalar(u"SELECT ReportedByID || '|' || TippedEmployeeID || '|' || Amount FROM CashTip")),
              u8(ann + u"|" + ann + u"|0.02"));
}

TEST_F(CashTips, TheListNamesTheEmployeesWithinItsMonthAndEditsDateAndAmount) {
    logInAs(u"Ann", u"Lee");
    App_CashTipsDialog history;
    App_CashTips& list = history.cashTips;
    EXPECT_EQ(u8(list.startDate), "20250101");
    EXPECT_EQ(u8(list.endDate), "20250115");
    // Clicks the middle of a menu item: 0 opens an empty entry, 2 opens the selected row's tip for
    // editing.
    auto clickItem = [&list](int32_t index) {
        const kelRect r = list.menu.getItemBounds(index);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    };
    std::string caption, names, rowsAfterOtherMonth;
    then([&] {
        caption = u8(list.grid.getTitle());
        clickItem(0);
    });
    chooseDate(u"20250114");
    then([&] {
        typeInto(entry()->amountField, u"12.50");
        press(VK_RETURN);
    });
    then([&] {
        names = shownAt(list.grid, 0, 0) + " / " + shownAt(list.grid, 0, 1);
        // A tip of another month is saved without a reload.
        clickItem(0);
    });
    // 20 December lies before the list's start of 20250101.
    chooseDate(u"20241220");
    then([&] {
        typeInto(entry()->amountField, u"4.00");
        press(VK_RETURN);
    });
    then([&] {
        // Still 1, the tip of 14 January, although the table now holds two.
        rowsAfterOtherMonth = std::to_string(list.grid.storeRowCount());
        list.grid.setSelectedRow(0);
        clickItem(2);
    });
    std::string shown;
    step([&] { shown = u8(entry()->dateField.getText()) + " " + u8(entry()->amountField.getText()); });
    chooseDate(u"20250115");
    then([&] {
        typeInto(entry()->amountField, u"13.00");
        press(VK_RETURN);
    });
    then([&] { click(history.closeButton); });
    history.doModal(frame.get());
    EXPECT_EQ(caption, "C A S H   T I P S  -  01/01/2025-01/15/2025");
    EXPECT_EQ(names, "Ann Lee / Ann Lee");
    EXPECT_EQ(rowsAfterOtherMonth, "1");
    EXPECT_EQ(shown, "01/14/2025 12.50");
    EXPECT_EQ(tipRows(), 2);
    // The condition leaves out the December tip, so the single value read is the edited row.
    EXPECT_EQ(u8(scalar(u"SELECT ReportedDate || '|' || printf('%.2f', Amount) FROM CashTip WHERE ReportedDate >= '20250101'")),
              "20250115|13.00");
}

} // namespace
