// The weekly schedules on the headless window layer over a real SQLite database: a time chosen in the
// grid is stored at once (the first change makes the employee's row of that weekday, the next one
// updates it), the two modes and what reloads them, and the department names.
#include "StaffTest.h"

#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/staff/EmployeeScheduleDialog.h"
#include "gui/controls/kelGetTimeDialog.h"
#include "records/Department.h"
#include "records/EmployeeSchedule.h"
#include "records/RecordClaim.h"

using namespace stafftest;

namespace {

class WeeklySchedules : public StaffTest {
protected:
    static EmployeeScheduleDialog* schedule() { return open<EmployeeScheduleDialog>(); }
    // Clicks the time cell and answers the time dialog with the time; the row is read when the step
    // runs.
    void chooseTime(const int64_t& row, int32_t column, const char16_t* time) {
        step([&row, column] { clickCell(schedule()->grid, row, column); });
        step([time] {
            auto* dialog = open<kelGetTimeDialog>();
            ASSERT_NE(dialog, nullptr) << "a time cell opens the time dialog";
            dialog->timeSelector.setTime(time);
            press(VK_RETURN);
        });
    }
    void chooseDay(int32_t index) {
        step([index] {
            const kelRect day = schedule()->daySelector.getButtonBounds(index);
            ASSERT_GT(day.width, 0);
            clickAt(day.x + day.width / 2, day.y + day.height / 2);
        });
    }
    void selectEmployee(const kelString& key) {
        step([] { click(schedule()->selectEmployeeButton); });
        step([key] { open<EmployeeSearchDialog>()->CloseWithSelection(1, key, kelString()); });
    }
    static std::string rows() {
        return u8(scalar(u"SELECT group_concat(EmployeeID || ' ' || DayNumber || ' ' || DayName || ' ' || StartTime || "
                         u"'-' || EndTime, ', ') FROM (SELECT * FROM EmployeeSchedule ORDER BY NativeID)"));
    }
};

TEST_F(WeeklySchedules, AChosenTimeMakesTheRowOfItsEmployeeAndWeekdayAndTheNextOneUpdatesIt) {
    const kelString ann = addEmployee(u"Ann", u"Lee"), bob = addEmployee(u"Bob", u"Ray");
    EmployeeScheduleDialog dialog;
    step([] {
        EmployeeScheduleDialog& d = *schedule();
        EXPECT_EQ(d.allEmployeesMode, 1);
        EXPECT_EQ(u8(d.headingLabel.getText()), "All Employees");
        EXPECT_EQ(d.grid.storeRowCount(), 2);
        EXPECT_EQ(column(d.grid, u"StartTime"), (std::vector<std::string>{"", ""}));
    });
    chooseDay(2);
    // Bob's row of Tuesday: made by the start time, updated by the end time. The employees stand in
    // the database's order.
    int64_t bobRow = -1;
    step([&] {
        const auto keys = column(schedule()->grid, u"employeeid");
        bobRow = std::find(keys.begin(), keys.end(), u8(bob)) - keys.begin();
        ASSERT_LT(bobRow, 2);
        EXPECT_EQ(column(schedule()->grid, u"EmployeeName")[bobRow], "Bob Ray");
    });
    chooseTime(bobRow, 2, u"0830");
    step([bob] { EXPECT_EQ(rows(), u8(bob) + " 3 Tuesday 0830-"); });
    chooseTime(bobRow, 3, u"1615");
    step([bob] {
        EXPECT_EQ(rows(), u8(bob) + " 3 Tuesday 0830-1615");
        EXPECT_EQ(boxes(), "");
    });
    // Another day shows no times for him; Tuesday again shows his.
    chooseDay(4);
    step([] { EXPECT_EQ(column(schedule()->grid, u"StartTime"), (std::vector<std::string>{"", ""})); });
    chooseDay(2);
    step([&] { EXPECT_EQ(column(schedule()->grid, u"StartTime")[bobRow], "0830"); });

    // His week: the day selector hides, seven days with Tuesday's times; a Monday time makes day 2.
    selectEmployee(bob);
    step([] {
        EmployeeScheduleDialog& d = *schedule();
        EXPECT_EQ(d.allEmployeesMode, 0);
        EXPECT_EQ(u8(d.headingLabel.getText()), "Schedule of Bob Ray");
        EXPECT_FALSE(d.daySelector.isShowing());
        EXPECT_EQ(column(d.grid, u"DayName"), (std::vector<std::string>{"Sunday", "Monday", "Tuesday", "Wednesday",
                                                                         "Thursday", "Friday", "Saturday"}));
        EXPECT_EQ(column(d.grid, u"EndTime")[2], "1615");
    });
    const int64_t monday = 1;
    chooseTime(monday, 1, u"0900");
    step([bob] {
        EXPECT_EQ(rows(), u8(bob) + " 3 Tuesday 0830-1615, " + u8(bob) + " 2 Monday 0900-");
        EXPECT_EQ(column(schedule()->grid, u"scheduleentryid")[1].empty(), false);
        click(schedule()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.result, 0);
    EXPECT_EQ(count(kelString(u"EmployeeSchedule WHERE EmployeeID = '") + ann + u"'"), 0);
}

TEST_F(WeeklySchedules, ARowChangedElsewhereSinceItWasShownIsNotWrittenOverAndTheScheduleIsShownAgain) {
    const kelString bob = addEmployee(u"Bob", u"Ray");
    EmployeeScheduleDialog dialog;
    chooseDay(2);
    const int64_t row = 0;
    chooseTime(row, 2, u"0830");
    step([&] {
        // Another station moves the start of Bob's Tuesday while this one shows 08:30.
        EmployeeSchedule other;
        ASSERT_EQ(other.FindByEmployeeIDAndDayName(bob, u"Tuesday"), 1);
        other.StartTime = u"0700";
        kelString error;
        ASSERT_EQ(other.Save(error), 1) << u8(error);
    });
    // The end chosen here would write 08:30 back: refused, and the offer to show the stored schedule
    // again taken with its default answer.
    chooseTime(row, 3, u"1700");
    step([bob] {
        EXPECT_EQ(rows(), u8(bob) + " 3 Tuesday 0700-");
        EXPECT_EQ(boxes(), "Error saving the selected employee schedule: " + u8(kelString(changedElsewhereText)) +
                               ".\n\nLoad the stored schedule again? The changes made on this screen will then be lost.");
        EXPECT_EQ(column(schedule()->grid, u"StartTime")[0], "0700");
    });
    // Its next change goes over what it shows now.
    chooseTime(row, 2, u"0900");
    step([bob] {
        EXPECT_EQ(rows(), u8(bob) + " 3 Tuesday 0900-");
        click(schedule()->closeButton);
    });
    dialog.doModal(frame.get());
}

TEST_F(WeeklySchedules, TheModesReloadOnlyWhenTheyChangeAndDepartmentsShowTheirNames) {
    kelString error;
    Department sales, closed;
    sales.Name = u"Sales";
    ASSERT_EQ(sales.Save(error), 1);
    closed.Name = u"Closed";
    ASSERT_EQ(closed.Save(error), 1);
    ASSERT_EQ(db->Execute(kelString(u"UPDATE Department SET isactive = 'N' WHERE keluid = '") + closed.keluid + u"'"), 1);
    struct Person {
        const char16_t* first;
        kelString department;
    } people[] = {{u"Cal", sales.keluid}, {u"Dee", closed.keluid}, {u"Eli", kelString()}};
    kelString keys[3];
    for (int i = 0; i < 3; ++i) {
        Employee employee;
        employee.FirstName = people[i].first;
        employee.LastName = u"Moss";
        employee.DepartmentID = people[i].department;
        ASSERT_EQ(employee.Save(error), 1) << u8(error);
        keys[i] = employee.keluid;
    }
    EmployeeSchedule row;
    row.EmployeeID = keys[0];
    row.DayNumber = 1;
    row.DayName = u"Sunday";
    row.StartTime = u"0700";
    ASSERT_EQ(row.Save(error), 1);

    EmployeeScheduleDialog dialog;
    step([&] {
        EmployeeScheduleDialog& d = *schedule();
        std::vector<std::string> byName;
        const auto names = column(d.grid, u"EmployeeName"), departments = column(d.grid, u"Department");
        for (size_t i = 0; i < names.size(); ++i)
            byName.push_back(names[i] + ":" + departments[i]);
        std::sort(byName.begin(), byName.end());
        EXPECT_EQ(byName, (std::vector<std::string>{"Cal Moss:Sales", "Dee Moss:" + u8(closed.keluid), "Eli Moss:"}));
    });
    selectEmployee(keys[0]);
    step([] {
        EXPECT_EQ(column(schedule()->grid, u"StartTime")[0], "0700");
        // A time written behind the screen's back shows only after a reload.
        EmployeeSchedule monday;
        monday.EmployeeID = schedule()->shownEmployeeId;
        monday.DayNumber = 2;
        monday.DayName = u"Monday";
        monday.StartTime = u"1100";
        kelString error;
        ASSERT_EQ(monday.Save(error), 1);
    });
    // The same employee again reloads nothing.
    selectEmployee(keys[0]);
    step([] { EXPECT_EQ(column(schedule()->grid, u"StartTime")[1], ""); });
    step([] { click(schedule()->allEmployeesButton); });
    step([] {
        EXPECT_EQ(schedule()->allEmployeesMode, 1);
        EXPECT_EQ(u8(schedule()->headingLabel.getText()), "All Employees");
        EXPECT_TRUE(schedule()->daySelector.isShowing());
        EXPECT_EQ(schedule()->grid.storeRowCount(), 3);
    });
    selectEmployee(keys[0]);
    step([] {
        EXPECT_EQ(column(schedule()->grid, u"StartTime")[1], "1100") << "another mode reloads";
        press(VK_RETURN);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.result, 1);
}

} // namespace
