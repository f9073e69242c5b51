// The chooser dialogs on the real window layer: dates, date ranges and months picked on their
// calendars, the pick-number grid with its size and "Nothing selected" box, and the drive list.
#include "AskDialogSupport.h"

#include <cstdlib>
#include <filesystem>

#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelCalendarDialog.h"
#include "gui/controls/kelGetDateRangeDialog.h"
#include "gui/controls/kelGetDriveDialog.h"
#include "gui/controls/kelMonthlyCalendarDialog.h"
#include "gui/controls/kelPickNumberDialog.h"
#include "support/TempHome.h"

using namespace askdialogs;

namespace {

// Takes a rectangle from a control and clicks its middle in the active window. The rectangle is
// read as that window's coordinates, so the dialog under test has to be the active window when the
// step runs.
void clickIn(const kelRect& r) {
    hl::Click(windowObjectOf(GetActiveWindow())->getHandle(), r.x + r.width / 2, r.y + r.height / 2);
}

} // namespace

// The steps given to then() are queued first, because the ask call does not return until its
// dialog is answered; they run in order while it is open. The expected dates rely on today being
// 15 January 2025 in the test.
TEST_F(AskDialogs, DateOpensAtTodayAndGivesTheChosenDayOnOk) {
    kelString date(u"20200101");
    int32_t day = 1, month = 1, year = 2020;
    then([&] {
        auto* d = open<kelCalendarDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(str(d->getTitle()), u"Calendar");
        EXPECT_EQ(str(d->calendar.getSelectedDate()), u"20250115"); // the given date is not shown
        // Months count from 0 here, so 1 is February, while getDayRect below takes the day of the
        // month as it is.
        clickIn(d->calendar.getMonthRect(1));
    });
    // Asked for in a step of its own, so the rectangle of the 28th is read after the calendar has
    // turned to February.
    then([&] { clickIn(open<kelCalendarDialog>()->calendar.getDayRect(28)); });
    then([&] { click(open<kelCalendarDialog>()->getOkButton()); });
    EXPECT_EQ(askDate(nullptr, date, day, month, year, u"Due date"), 1);
    EXPECT_EQ(str(date), u"20250228");
    // Folds the three outputs into one number, 2025 * 10000 + 2 * 100 + 28 = 20250228, so one
    // check covers them.
    EXPECT_EQ(year * 10000 + month * 100 + day, 20250228);

    // A day is picked before Escape, so a choice that leaked into the outputs would show as a 3
    // instead of the 28.
    then([&] { clickIn(open<kelCalendarDialog>()->calendar.getDayRect(3)); });
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askDate(frame.get(), date, day, month, year, u"Due date"), 0);
    EXPECT_EQ(str(date), u"20250228");
    EXPECT_EQ(day, 28);
}

TEST_F(AskDialogs, MonthGivesYearAndMonthOfThePicker) {
    kelString text;
    int32_t month = 0, year = 0;
    then([&] {
        auto* d = open<kelMonthlyCalendarDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(str(d->getTitle()), u"Statement month");
        // Index 9 is October. The next step goes back one year from 2025 and must keep that month,
        // which gives 202410.
        clickIn(d->calendar.getMonthRect(9));
    });
    then([&] { clickIn(open<kelMonthlyCalendarDialog>()->calendar.getPreviousYearRect()); });
    then([&] { press(VK_RETURN); });
    EXPECT_EQ(askMonth(nullptr, text, month, year, u"Statement month"), 1);
    EXPECT_EQ(str(text), u"202410");
    EXPECT_EQ(month, 10);
    EXPECT_EQ(year, 2024);

    then([&] { click(open<kelMonthlyCalendarDialog>()->getCancelButton()); });
    EXPECT_EQ(askMonth(nullptr, text, month, year, u"Statement month"), 0);
    EXPECT_EQ(str(text), u"202410");
}

TEST_F(AskDialogs, DateRangeRefusesAStartAfterTheEndAndTakesEqualDates) {
    // Neither text is a date, and the range dialog opens all the same; both are overwritten once
    // OK is accepted.
    kelString start(u"x"), end(u"y");
    then([&] {
        auto* d = open<kelGetDateRangeDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(str(d->getTitle()), u"Please select the start and end dates");
        clickIn(d->startCalendar.getDayRect(20));
    });
    // The end calendar still stands at 15 January, so a start on the 20th is refused. The dialog
    // has to stay open, as the next step moves the end to the 20th in it.
    then([&] { click(open<kelGetDateRangeDialog>()->getOkButton()); });
    then([&] { clickIn(open<kelGetDateRangeDialog>()->endCalendar.getDayRect(20)); });
    then([&] { click(open<kelGetDateRangeDialog>()->getOkButton()); });
    EXPECT_EQ(askDateRange(nullptr, start, end, u"Report"), 1);
    EXPECT_EQ(boxes(), "Invalid date range: Start date cannot be after the end date");
    EXPECT_EQ(str(start), u"20250120");
    EXPECT_EQ(str(end), u"20250120");

    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askDateRange(nullptr, start, end, u"Report"), 0);
    EXPECT_EQ(str(start), u"20250120");
}

TEST_F(AskDialogs, PickNumberGridIsNoLargerThanItsNumbers) {
    struct Case {
        int32_t count, columns, rows;
    } cases[] = {{12, 4, 3}, {7, 3, 3}, {100, 10, 10}, {101, 10, 10}, {2, 2, 1}, {30, 6, 5}};
    // The expected sizes fit a column count of the square root rounded up, with as many rows as
    // the numbers then need, both held to 10: 30 gives 6 columns and 5 rows, while 101 stays at 10
    // by 10.
    for (const Case& c : cases) {
        int32_t columns = 0, rows = 0;
        kelPickNumberDialog::gridSize(c.count, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.count;
        EXPECT_EQ(rows, c.rows) << c.count;
    }
    // Both limits count, so 5 to 5 is one button. An empty noun is replaced by "number".
    kelPickNumberDialog one(5, 5, u"");
    EXPECT_EQ(one.numberButtons.getItemCount(), 1);
    EXPECT_EQ(str(one.noun), u"number");
    // The maximum of 250 is cut to 100. From 0 to 100 there are 101 numbers, one more than a page
    // of 100 holds, so the last one is on a second page.
    kelPickNumberDialog many(0, 250, u"Table");
    EXPECT_EQ(many.maximum, 100);
    EXPECT_EQ(many.numberButtons.getItemCount(), 101);
    EXPECT_EQ(many.numberButtons.getPageSize(), 100);
    // A minimum below 0 is raised to 0, and 0 to 12 makes 13 buttons: 4 columns, and 4 rows
    // because three would hold only 12.
    kelPickNumberDialog repaired(-3, 12, u"Seat");
    EXPECT_EQ(repaired.minimum, 0);
    EXPECT_EQ(repaired.numberButtons.getItemCount(), 13);
    EXPECT_EQ(repaired.columns, 4);
    EXPECT_EQ(repaired.rows, 4);
}

TEST_F(AskDialogs, PickNumberWantsAPressBeforeOk) {
    // Lies outside the range of 1 to 12, so it cannot be mistaken for an answer.
    int32_t number = -7;
    then([&] {
        auto* d = open<kelPickNumberDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->columns, 4);
        EXPECT_EQ(d->rows, 3);
        EXPECT_EQ(d->numberButtons.getItemCount(), 12);
        click(d->getOkButton());
    });
    then([&] {
        auto* d = open<kelPickNumberDialog>();
        ASSERT_NE(d, nullptr);
        // Items count from 0 and the range starts at 1, so item 6 carries the 7.
        clickIn(d->numberButtons.getItemBounds(6)); // "7"
    });
    then([&] { press(VK_RETURN); });
    EXPECT_EQ(askPickNumber(nullptr, 1, 12, number, u"Guests"), 1);
    EXPECT_EQ(number, 7);
    // Has to stop the test when no box was shown, since the first record is read below.
    ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(boxes(), "Nothing selected: Please select a Guests");
    EXPECT_EQ(hl::MessageBoxRecords()[0].icon, static_cast<UINT>(MB_ICONERROR));

    // Item 2 is the number 3; Escape drops it and the earlier 7 stays.
    then([&] { clickIn(open<kelPickNumberDialog>()->numberButtons.getItemBounds(2)); });
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askPickNumber(nullptr, 1, 12, number, u"Guests"), 0);
    EXPECT_EQ(number, 7);

    // boxes() joins the texts of the recorded boxes, so the earlier warning has to go before the
    // next one is compared.
    hl::ClearMessageBoxRecords();
    then([&] { press(VK_RETURN); });
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askPickNumber(nullptr, 1, 3, number, u""), 0);
    EXPECT_EQ(boxes(), "Nothing selected: Please select a number");
}

TEST_F(AskDialogs, DriveOffersTheMachinesDrivesAndWantsOne) {
    // The list offers the root and the home folder. Pointing HOME at a temporary folder makes the
    // second entry known in advance.
    corvanta::test::TempHome home;
    // Copied into a string before setenv, which may invalidate the pointer from getenv; the test
    // for null is needed because a std::string cannot be built from one.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.root().c_str(), 1);
    kelString drive(u"none");
    then([&] {
        auto* d = open<kelGetDriveDialog>();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->driveList.getItemCount(), 2);
        kelString text, value;
        d->driveList.getItem(0, text, value);
        EXPECT_EQ(str(text), u"/");
        d->driveList.getItem(1, text, value);
        EXPECT_EQ(text.toUtf8(), home.root().string() + "/");
        // Nothing is selected yet, so Enter brings the warning and leaves the dialog open for the
        // next step.
        press(VK_RETURN);
    });
    then([&] {
        auto* d = open<kelGetDriveDialog>();
        ASSERT_NE(d, nullptr);
        d->driveList.selectIndex(1);
        click(d->getOkButton());
    });
    EXPECT_EQ(askDrive(nullptr, drive, u"Backup"), 1);
    EXPECT_EQ(boxes(), "No drive selected: Please select a drive");
    EXPECT_EQ(drive.toUtf8(), home.root().string() + "/");

    then([&] { press(VK_ESCAPE); });
    kelString kept(u"kept");
    EXPECT_EQ(askDrive(nullptr, kept, u"Backup"), 0);
    EXPECT_EQ(str(kept), u"kept");
    // Still reached when an ASSERT in a step fails, because that leaves only the step's lambda.
    // Later tests would otherwise look for the temporary folder.
    setenv("HOME", savedHome.c_str(), 1);
}
