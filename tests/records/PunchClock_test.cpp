// Punch clock rows: the trimmed and checked punch-in fields, today's punch of an employee in the order
// of the whole update stamp, also across midnight, and the clock's punches of the open row.
#include <string>

#include "RecordDatabaseTest.h"
#include "db/ReadOnlyCursor.h"
#include "records/Employee.h"
#include "records/PunchInOutRecord.h"
#include "records/RecordClaim.h"

using recordtest::RecordDatabaseTest;

namespace {

class PunchClockTest : public RecordDatabaseTest {
protected:
    const kelString table = PunchInOutRecord::TableName();

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, PunchInOutRecord::CreateTable(db));
    }

    // Punches that go by today's punch (FindTodaysPunch): 1 when the punch was taken.
    int32_t punchIn(const kelString& employee) {
        PunchInOutRecord punch;
        if (punch.FindTodaysPunch(employee) && punch.IsOpen()) return 0;  // punched in already
        punch.Reset();
        punch.PunchedInEmployeeID = employee;
        punch.PunchInDate = textDateToday();
        punch.PunchInTime = textTimeNow().left(4);
        kelString error;
        return punch.Save(error);
    }
    int32_t punchOut(const kelString& employee) {
        PunchInOutRecord punch;
        if (!punch.FindTodaysPunch(employee) || !punch.IsOpen()) return 0;  // not punched in
        punch.PunchOutDate = textDateToday();
        punch.PunchOutTime = textTimeNow().left(4);
        kelString error;
        return punch.Save(error);
    }
};

TEST_F(PunchClockTest, SaveTrimsAndChecksThePunchInFieldsOnly) {
    struct Case {
        const char16_t* employee;
        const char16_t* date;
        const char16_t* time;
        const char16_t* outTime;
        const char* message;
        const char* keptDate;
    } cases[] = {
        {u" ", u"", u"", u"", "Employee ID is not set", ""},
        {u"EMP-1", u"", u"", u"", "Invalid Punch-In date", ""},
        {u"EMP-1", u"20240302", u"081500", u"", "Invalid Punch-In time", "20240302"},
        {u"EMP-1", u" 20240302 ", u" 0815 ", u"", "", "20240302"},
        // The punch-out is not compared with the punch-in.
        {u"EMP-1", u"20240302", u"0815", u"0700", "", "20240302"},
    };
    for (const Case& c : cases) {
        PunchInOutRecord punch;
        punch.PunchedInEmployeeID = c.employee;
        punch.PunchInDate = c.date;
        punch.PunchInTime = c.time;
        punch.PunchOutTime = c.outTime;
        kelString error;
        const int32_t result = punch.Save(error);
        SCOPED_TRACE(kelString(c.date).toUtf8() + "/" + kelString(c.time).toUtf8());
        EXPECT_EQ(result, *c.message ? 0 : 1);
        EXPECT_EQ(error.toUtf8(), c.message);
        EXPECT_EQ(punch.PunchInDate.toUtf8(), c.keptDate);
        if (result) {
            EXPECT_EQ(stored(table, punch.keluid, kelString(u"PunchInDate")).toUtf8(), c.keptDate);
        }
    }
    EXPECT_EQ(rowCount(table), 2);
}

TEST_F(PunchClockTest, TodaysPunchIsTheOneWrittenLast) {
    const kelString ann(u"EMP-1");
    at(2024, 3, 2, 8, 0);
    ASSERT_EQ(1, punchIn(ann));
    EXPECT_EQ(0, punchIn(ann));  // punched in already
    at(2024, 3, 2, 12, 0);
    ASSERT_EQ(1, punchOut(ann));
    EXPECT_EQ(0, punchOut(ann));  // not punched in
    at(2024, 3, 2, 13, 0);
    ASSERT_EQ(1, punchIn(ann));   // a second stretch on the same day
    EXPECT_EQ(rowCount(table), 2);

    PunchInOutRecord punch;
    ASSERT_EQ(1, punch.FindTodaysPunch(kelString(u"emp-1")));
    EXPECT_TRUE(punch.IsOpen());
    EXPECT_EQ(punch.PunchInTime.toUtf8(), "1300");
    EXPECT_EQ(0, punch.FindTodaysPunch(kelString(u"EMP-2")));
    EXPECT_TRUE(punch.keluid.isEmpty());
}

TEST_F(PunchClockTest, AStretchPastMidnightIsNotTodaysPunch) {
    const kelString ann(u"EMP-1");
    at(2024, 3, 1, 23, 50);
    ASSERT_EQ(1, punchIn(ann));

    // After midnight yesterday's open row is not today's: the punch-out is refused, the punch-in
    // starts a new stretch, and yesterday's stays open for the labor-records screen.
    at(2024, 3, 2, 0, 10);
    PunchInOutRecord punch;
    EXPECT_EQ(0, punch.FindTodaysPunch(ann));
    EXPECT_EQ(0, punchOut(ann));
    ASSERT_EQ(1, punchIn(ann));
    ASSERT_EQ(1, punch.FindTodaysPunch(ann));
    EXPECT_EQ(punch.PunchInDate.toUtf8(), "20240302");
    EXPECT_EQ(punch.PunchInTime.toUtf8(), "0010");
    EXPECT_EQ(scalar(kelString(u"SELECT COUNT(*) FROM PunchInOutRecord WHERE PunchInDate = '20240301' AND "
                               u"COALESCE(PunchOutTime, '') = ''")).toLong(),
              1);

    // A closed row of today written the evening before at a later time of day (the labor-records
    // screen takes any date) does not hide the open one written after midnight.
    at(2024, 3, 1, 23, 59);
    PunchInOutRecord entered;
    entered.PunchedInEmployeeID = ann;
    entered.PunchInDate = u"20240302";
    entered.PunchInTime = u"0000";
    entered.PunchOutDate = u"20240302";
    entered.PunchOutTime = u"0005";
    kelString error;
    ASSERT_EQ(1, entered.Save(error)) << error;
    at(2024, 3, 2, 0, 20);
    ASSERT_EQ(1, punch.FindTodaysPunch(ann));
    EXPECT_EQ(punch.PunchInTime.toUtf8(), "0010");
    EXPECT_TRUE(punch.IsOpen());
    ASSERT_EQ(1, punchOut(ann));
}

TEST_F(PunchClockTest, TheClockPunchesTheOpenRowOfAnyDayAndRefusesWhatIsNotThere) {
    ASSERT_EQ(1, Employee::CreateTable(db));
    const kelString ann = insertRow(Employee::TableName(), {{u"FirstName", u"Ann"}});
    // The rows as "in-date in-time out-date out-time", in the order written.
    auto rows = [&] {
        std::string out;
        ReadOnlyCursor cursor;
        cursor.Open(db.GetNativeConnection(), db.GetConnectionType(),
                    kelString(u"SELECT PunchInDate, PunchInTime, PunchOutDate, PunchOutTime FROM PunchInOutRecord "
                              u"ORDER BY NativeID"),
                    {});
        while (cursor.FetchNext())
            out += cursor.GetValueAt(0).toUtf8() + " " + cursor.GetValueAt(1).toUtf8() + " " +
                   cursor.GetValueAt(2).toUtf8() + " " + cursor.GetValueAt(3).toUtf8() + "|";
        return out;
    };
    struct Step {
        bool in;
        const char16_t* date;
        const char16_t* time;
        const char16_t* refusal;
        const char* rows;
    } steps[] = {
        {true, u"20240301", u"2300", nullptr, "20240301 2300  |"},
        {true, u"20240301", u"2330", alreadyPunchedInText, "20240301 2300  |"},
        // A stretch past midnight is punched out the next day.
        {false, u"20240302", u"0630", nullptr, "20240301 2300 20240302 0630|"},
        {false, u"20240302", u"0700", notPunchedInText, "20240301 2300 20240302 0630|"},
        // A punch the row refuses leaves nothing behind.
        {true, u"20240302", u"8", u"Invalid Punch-In time", "20240301 2300 20240302 0630|"},
        {true, u"20240302", u"0800", nullptr, "20240301 2300 20240302 0630|20240302 0800  |"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(kelString(s.date).toUtf8() + " " + kelString(s.time).toUtf8());
        kelString error;
        const int32_t punched = s.in ? PunchInOutRecord::PunchIn(ann, s.date, s.time, error)
                                     : PunchInOutRecord::PunchOut(ann, s.date, s.time, error);
        EXPECT_EQ(punched, s.refusal ? 0 : 1) << error;
        EXPECT_EQ(error.toUtf8(), s.refusal ? kelString(s.refusal).toUtf8() : "");
        EXPECT_EQ(rows(), s.rows);
    }

    // An employee removed meanwhile punches neither in nor out.
    for (const bool in : {true, false}) {
        kelString error;
        EXPECT_EQ(0, in ? PunchInOutRecord::PunchIn(u"EMPLOYEE-GONE", u"20240302", u"0900", error)
                        : PunchInOutRecord::PunchOut(u"EMPLOYEE-GONE", u"20240302", u"0900", error));
        EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
    }
    EXPECT_EQ(rowCount(table), 2);
}

}  // namespace
