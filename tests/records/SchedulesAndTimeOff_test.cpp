// Work schedules (one row per employee and weekday, found by employee and day name) and time off (the
// trimmed employee key and dates, the date format and order checks).
#include "RecordDatabaseTest.h"
#include "records/EmployeeSchedule.h"
#include "records/EmployeeTimeOff.h"

using recordtest::RecordDatabaseTest;

namespace {

// These tests save work schedule and time off records into a test database, then check them
// through the records' own finders and by reading stored columns directly. The fixture creates
// both tables before each test, so every test begins by adding its own rows. Schedule lookups run
// against whole weeks written by a helper, while the validation rules are driven by case tables
// that pair each input with its result and message. The day names are indexed from zero but
// DayNumber counts from one, hence the day - 1 at each use.
const char16_t* const weekdays[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                    u"Thursday", u"Friday", u"Saturday"};

class ScheduleTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the table creation would go on with a database that may not be open.
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, EmployeeSchedule::CreateTable(db));
        ASSERT_EQ(1, EmployeeTimeOff::CreateTable(db));
    }
    // The week the employee setup writes for a new employee: day N starts at N o'clock.
    void saveWeek(const char16_t* employee, int32_t endHour) {
        for (int32_t day = 1; day <= 7; ++day) {
            EmployeeSchedule row;
            row.EmployeeID = employee;
            row.DayNumber = day;
            row.DayName = weekdays[day - 1];
            // The fixed leading zero gives four digits only because days stop at 7: day 3 starts
            // at 0300. The end hour gets no padding, so callers pass two digits, as 17 for 1730.
            row.StartTime = kelString(u"0") + kelString(day) + u"00";
            row.EndTime = kelString(endHour) + u"30";
            kelString error;
            ASSERT_EQ(1, row.Save(error)) << error;
        }
    }
};

TEST_F(ScheduleTest, EachWeekdayIsFoundByEmployeeAndDayName) {
    saveWeek(u"EMP-1", 17);
    saveWeek(u"EMP-2", 21);
    EXPECT_EQ(rowCount(EmployeeSchedule::TableName()), 14);
    for (int32_t day = 1; day <= 7; ++day) {
        // The second key is in lower case although its rows were saved as EMP-2, so the employee
        // match has to ignore case as well.
        for (const char16_t* employee : {u"EMP-1", u"emp-2"}) {
            const kelString name = kelString(weekdays[day - 1]);
            // The salon asks with the name as its calendar spells it; letter case does not matter.
            kelString asked = name;
            // Odd days ask in capitals, such as SUNDAY for day 1, and even days as stored. The
            // DayName check below then shows that the record holds the stored spelling, not the
            // one asked for.
            if (day % 2) asked.toUpper();
            EmployeeSchedule row;
            ASSERT_EQ(1, row.FindByEmployeeIDAndDayName(kelString(employee), asked)) << name;
            EXPECT_EQ(row.DayNumber, day);
            EXPECT_EQ(row.DayName.toUtf8(), name.toUtf8());
            EXPECT_EQ(row.StartTime.toUtf8(), (kelString(u"0") + kelString(day) + u"00").toUtf8());
            // Both weeks share the same start times, so only the end time tells whose row was
            // found.
            EXPECT_EQ(row.EndTime.toUtf8(), kelString(employee).equalsIgnoreCase(u"EMP-1") ? "1730" : "2130");
            EXPECT_EQ(stored(EmployeeSchedule::TableName(), row.keluid, kelString(u"DayNumber")).toLong(), day);
        }
    }

    // A day without a row: the employee does not work, and the record is reset.
    EmployeeSchedule row;
    // A successful find fills the record first; on a fresh one the empty fields checked below
    // would prove nothing about the reset.
    ASSERT_EQ(1, row.FindByEmployeeIDAndDayName(kelString(u"EMP-1"), kelString(u"Monday")));
    EXPECT_EQ(0, row.FindByEmployeeIDAndDayName(kelString(u"EMP-3"), kelString(u"Monday")));
    // A shortened day name finds nothing: the whole name has to match.
    EXPECT_EQ(0, row.FindByEmployeeIDAndDayName(kelString(u"EMP-1"), kelString(u"Mon")));
    EXPECT_EQ(row.DayNumber, 0);
    EXPECT_TRUE(row.keluid.isEmpty() && row.StartTime.isEmpty() && row.EndTime.isEmpty());
}

// The first case lacks both the day name and the employee, and gets only the day name message,
// which fixes the order of the checks. Unknown day names and impossible times such as 2500 are
// stored as given.
TEST_F(ScheduleTest, ScheduleSaveWantsADayNameThenAnEmployeeAndTakesAnyTimes) {
    struct Case {
        const char16_t* employee;
        const char16_t* dayName;
        const char16_t* start;
        int32_t result;
        const char* message;
    } cases[] = {
        {u"", u"", u"0900", 0, "Invalid Day Name"},
        {u"", u"Monday", u"0900", 0, "Invalid Employee ID"},
        {u"EMP-1", u"Monday", u"9", 1, ""},
        {u"EMP-1", u"Someday", u"2500", 1, ""},
    };
    for (const Case& c : cases) {
        EmployeeSchedule row;
        row.EmployeeID = c.employee;
        row.DayName = c.dayName;
        row.StartTime = c.start;
        kelString error;
        EXPECT_EQ(row.Save(error), c.result) << kelString(c.dayName);
        EXPECT_EQ(error.toUtf8(), c.message);
    }
    // Only the last two cases are stored; a refused save leaves no row.
    EXPECT_EQ(rowCount(EmployeeSchedule::TableName()), 2);
}

// The kept values show how far Save got. With a blank employee the start date keeps its spaces, so
// it is trimmed only after the employee check passes. Equal dates are refused, and the order check
// holds across a year's end, 20231231 before 20240101.
TEST_F(ScheduleTest, TimeOffTrimsAndChecksItsDatesInOrder) {
    struct Case {
        const char16_t* employee;
        const char16_t* start;
        const char16_t* back;
        const char* message;  // empty when saved
        const char* keptEmployee;
        const char* keptStart;
    } cases[] = {
        {u"   ", u" 20240301 ", u"20240305", "Employee ID is not set", "", " 20240301 "},
        {u" EMP-1 ", u"2024031", u"20240305", "Start Date must be in the format YYYYMMDD", "EMP-1", "2024031"},
        {u"EMP-1", u"20240301", u" 2024035 ", "Return Date must be in the format YYYYMMDD", "EMP-1", "20240301"},
        {u"EMP-1", u"20240301", u"20240301", "Start Date must be earlier than the Return Date", "EMP-1", "20240301"},
        {u"EMP-1", u"20240302", u"20240301", "Start Date must be earlier than the Return Date", "EMP-1", "20240302"},
        {u"EMP-1", u"20231231", u"20240101", "", "EMP-1", "20231231"},
        {u"EMP-1", u" 20240301 ", u"20240302", "", "EMP-1", "20240301"},
        // Read as a number, a dashed date is its year alone, earlier than any eight-digit date.
        {u"EMP-1", u"2024-3-5", u"20240101", "", "EMP-1", "2024-3-5"},
    };
    int32_t saved = 0;
    for (const Case& c : cases) {
        EmployeeTimeOff leave;
        leave.EmployeeID = c.employee;
        leave.StartDate = c.start;
        leave.ReturnDate = c.back;
        kelString error;
        const int32_t result = leave.Save(error);
        SCOPED_TRACE(kelString(c.start).toUtf8() + " to " + kelString(c.back).toUtf8());
        // An empty message starts with the terminating zero, so it stands for an expected result
        // of 1.
        EXPECT_EQ(result, *c.message ? 0 : 1);
        EXPECT_EQ(error.toUtf8(), c.message);
        EXPECT_EQ(leave.EmployeeID.toUtf8(), c.keptEmployee);
        EXPECT_EQ(leave.StartDate.toUtf8(), c.keptStart);
        if (result) {
            ++saved;
            EXPECT_EQ(stored(EmployeeTimeOff::TableName(), leave.keluid, kelString(u"StartDate")).toUtf8(), c.keptStart);
        }
    }
    // The counter follows the actual results, three with these cases, so a refused record that
    // still left a row would show here.
    EXPECT_EQ(rowCount(EmployeeTimeOff::TableName()), saved);
}

TEST_F(ScheduleTest, TimeOffKeepsItsDaysAndTakenFlag) {
    EmployeeTimeOff leave;
    leave.EmployeeID = u"EMP-1";
    leave.StartDate = u"20240701";
    leave.ReturnDate = u"20240715";
    leave.VacationDays = 10;  // as entered, not the span of the dates
    leave.IsTaken = true;
    kelString error;
    ASSERT_EQ(1, leave.Save(error)) << error;
    const kelString table = EmployeeTimeOff::TableName();
    EXPECT_EQ(stored(table, leave.keluid, kelString(u"VacationDays")).toLong(), 10);
    EXPECT_EQ(stored(table, leave.keluid, kelString(u"IsTaken")).toUtf8(), "Y");

    // Save writes a capital Y, so the lower case letter has to be put in by SQL to show that
    // loading accepts it too. The table holds a single row, so no WHERE is needed.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE EmployeeTimeOff SET IsTaken = 'y'")));
    EmployeeTimeOff loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(leave.keluid));
    EXPECT_TRUE(loaded.IsTaken);
    EXPECT_EQ(loaded.VacationDays, 10);
}

}  // namespace
