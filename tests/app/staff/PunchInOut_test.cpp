// The labor records on the headless window layer over a real SQLite database: the worked time of a
// punch, an open punch that stays open through a correction until the punch clock closes it, the entry
// form's checks (a punch-out before the punch-in among them), and add and delete from the menu.
#include "StaffTest.h"

#include "app/shell/App_PunchCardDialog.h"
#include "app/staff/PunchInOutDialog.h"
#include "app/staff/PunchInOutEntryDialog.h"
#include "records/PunchInOutRecord.h"

using namespace stafftest;

namespace {

// Punches are held as text, dates as yyyymmdd and times as hhmm. An open punch is one whose
// punch-out date and time are both empty.
class LaborRecords : public StaffTest {
protected:
    static PunchInOutEntryDialog* entry() { return open<PunchInOutEntryDialog>(); }
    // Saves past the entry form and its checks. Empty texts for the last two arguments store an
    // open punch.
    static kelString addPunch(const kelString& employee, const char16_t* inDate, const char16_t* inTime,
                              const char16_t* outDate, const char16_t* outTime) {
        PunchInOutRecord punch;
        punch.PunchedInEmployeeID = employee;
        punch.PunchInDate = inDate;
        punch.PunchInTime = inTime;
        punch.PunchOutDate = outDate;
        punch.PunchOutTime = outTime;
        kelString error;
        EXPECT_EQ(punch.Save(error), 1) << u8(error);
        return punch.keluid;
    }
    // Reads the row afresh from the database, so a test compares what was saved and not what a
    // dialog still holds.
    static PunchInOutRecord stored(const kelString& key) {
        PunchInOutRecord punch;
        EXPECT_EQ(punch.FindByKeluid(key), 1);
        return punch;
    }
    // Item 0 adds a record, item 2 modifies the selected one and item 3 deletes it.
    static void clickItem(PunchInOutList& list, int32_t index) {
        const kelRect r = list.menu.getItemBounds(index);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Finds the row by key, so the tests do not depend on the order of the list. A missing key
    // fails the expectation and gives the row count, which is no valid row.
    static int64_t rowOf(PunchInOutList& list, const kelString& key) {
        const auto keys = column(list.grid, u"keluid");
        const auto at = std::find(keys.begin(), keys.end(), u8(key));
        EXPECT_NE(at, keys.end());
        return at - keys.begin();
    }
};

// Needs no fixture: WorkedTime is called without a list, on four texts.
TEST(WorkedTime, HoursAndMinutesFromThePunchInToThePunchOut) {
    // 22:00 to 06:00 the next day is 8 hours, so the dates count as well as the times. Two days
    // and 15 minutes give 48h-15m, with no wrap at 24 hours. An open punch counts as zero. From
    // 10:00 back to 08:30 is minus 90 minutes, shown as -1 hours and -30 minutes, each part with
    // its own sign.
    struct Case {
        const char16_t *inDate, *inTime, *outDate, *outTime;
        const char* shown;
    } cases[] = {
        {u"20250114", u"2200", u"20250115", u"0600", "8h-0m"},
        {u"20250115", u"0800", u"20250115", u"1630", "8h-30m"},
        {u"20250115", u"0800", u"", u"", "0h-0m"},
        {u"20250115", u"1000", u"20250115", u"0830", "-1h--30m"},
        {u"20250101", u"0900", u"20250103", u"0915", "48h-15m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u8(PunchInOutList::WorkedTime(c.inDate, c.inTime, c.outDate, c.outTime)), c.shown)
            << u8(kelString(c.inTime)) << "-" << u8(kelString(c.outTime));
}

TEST_F(LaborRecords, AnOpenPunchShowsNoPunchOutStaysOpenThroughACorrectionAndThePunchClockClosesIt) {
    // Built by hand because addEmployee sets no password, and the punch clock at the end needs a
    // login name and password to know Gil.
    Employee gil;
    gil.FirstName = u"Gil";
    gil.LastName = u"Hart";
    gil.UserName = u"gil";
    gil.Password = u"pw";
    kelString error;
    ASSERT_EQ(gil.Save(error), 1) << u8(error);
    const kelString night = addPunch(gil.keluid, u"20250113", u"2200", u"20250114", u"0600");
    const kelString open = addPunch(gil.keluid, u"20250115", u"0800", u"", u"");

    PunchInOutDialog dialog;
    PunchInOutList& list = dialog.records;
    EXPECT_EQ(u8(list.grid.getTitle()), "L A B O R   R E C O R D S  -  01/01/2025-01/15/2025");
    step([&] {
        // The rows are looked up again in each step, since a reload of the list may move them.
        const int64_t n = rowOf(list, night), o = rowOf(list, open);
        EXPECT_EQ(column(list.grid, u"TotalMinutes")[n], "8h-0m");
        // The list turns the stored 20250114 and 0600 into 01/14/2025 and 06:00.
        EXPECT_EQ(column(list.grid, u"OutDate")[n], "01/14/2025");
        EXPECT_EQ(column(list.grid, u"OutTime")[n], "06:00");
        EXPECT_EQ(column(list.grid, u"TotalMinutes")[o], "0h-0m");
        EXPECT_EQ(column(list.grid, u"OutDate")[o], "") << "an open punch has no punch-out to show";
        EXPECT_EQ(column(list.grid, u"OutTime")[o], "");
        EXPECT_EQ(column(list.grid, u"PunchedInEmployeeID")[o], u8(gil.keluid));
        // Two punches are listed, so the open one is selected explicitly before the modify item is
        // used.
        list.grid.setSelectedRow(o);
        clickItem(list, 2);
    });
    step([] {
        PunchInOutEntryDialog& e = *entry();
        // The form has to recognise the open punch by itself: the box is ticked and the punch-out
        // time is locked.
        EXPECT_EQ(e.stillClockedInBox.isChecked(), 1);
        EXPECT_EQ(e.punchOutTimeField.isEnabled(), 0);
        EXPECT_EQ(u8(e.employeeList.getSelectedText()), "Gil Hart");
        // Just the punch-in is changed, from 08:00 to 07:45; accepting the form must not fill in a
        // punch-out.
        e.punchInTimeField.setTime(u"0745");
        press(VK_RETURN);
    });
    step([&] {
        EXPECT_EQ(boxes(), "");
        // Still zero after the correction: the list has not counted time up to now or to a default
        // punch-out.
        EXPECT_EQ(column(list.grid, u"TotalMinutes")[rowOf(list, open)], "0h-0m");
        press(VK_ESCAPE);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.result, 0);

    PunchInOutRecord corrected = stored(open);
    EXPECT_TRUE(corrected.IsOpen());
    EXPECT_EQ(u8(corrected.PunchInTime), "0745");
    EXPECT_EQ(u8(corrected.PunchOutDate), "");
    // The field holds the administrator's "0" and not Gil's key, although the punch itself is
    // still open.
    EXPECT_EQ(u8(corrected.PunchedOutEmployeeID), "0") << "the administrator corrected it";

    // The punch clock finds the corrected row open and closes it (the clock stands at 10:00).
    App_PunchCardDialog clock(0);
    // The clock has its own login, separate from the administrator who is logged in to the
    // application.
    step([&] {
        clock.GetUserNameField().setText(u"gil");
        clock.GetPasswordField().setText(u"pw");
        clock.Punch();
    });
    clock.doModal(frame.get());
    EXPECT_EQ(boxes(), "");
    // Read by the same key as before, which shows that the clock closed this row and did not write
    // a second one.
    corrected = stored(open);
    EXPECT_FALSE(corrected.IsOpen());
    EXPECT_EQ(u8(corrected.PunchOutDate), "20250115");
    EXPECT_EQ(u8(corrected.PunchOutTime), "1000");
}

TEST_F(LaborRecords, TheEntryChecksEmployeeAndAPunchOutLaterThanThePunchIn) {
    const kelString gil = addEmployee(u"Gil", u"Hart");
    // An equal punch-in and punch-out is refused, as is an earlier one. 22:00 to 06:00 passes
    // because the punch-out lies on the next day. In the last case the punch-out is two weeks too
    // early, yet it passes, because the ticked box puts the punch-out aside.
    struct Case {
        bool employee;
        const char16_t* inTime;
        const char16_t* outDate;
        const char16_t* outTime;
        bool stillIn;
        const char* box;
    } cases[] = {
        {false, u"0900", u"20250115", u"1700", false, ": Please select an employee"},
        {true, u"1000", u"20250115", u"0830", false, ": The punch-out must be later than the punch-in"},
        {true, u"1000", u"20250115", u"1000", false, ": The punch-out must be later than the punch-in"},
        {true, u"2200", u"20250116", u"0600", false, ""},
        {true, u"0900", u"20250101", u"0000", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(kelString(c.inTime)) + "-" + u8(kelString(c.outTime)));
        // Leaves just this pass's boxes for the comparison after doModal.
        hl::ClearMessageBoxRecords();
        PunchInOutEntryDialog dialog;
        step([&] {
            PunchInOutEntryDialog& e = *entry();
            EXPECT_EQ(e.stillClockedInBox.isChecked(), 0) << "a new punch is given both ends";
            EXPECT_EQ(u8(e.punchInDateField.getDateText()), "20250115");
            EXPECT_EQ(u8(e.punchOutTimeField.getTime()), "0000");
            if (c.employee) e.employeeList.selectValue(gil);
            e.punchInTimeField.setTime(c.inTime);
            e.punchOutDateField.setDate(c.outDate);
            e.punchOutTimeField.setTime(c.outTime);
            // The box starts unticked, so one click ticks it.
            if (c.stillIn) click(e.stillClockedInBox);
            click(e.getOkButton());
        });
        // A refused form stays open and needs Cancel to end doModal. An accepted form closes
        // itself, and a step queued for it would be left over for the next pass.
        if (*c.box) step([] { click(entry()->getCancelButton()); });
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(dialog.isAccepted(), *c.box ? 0 : 1);
        if (*c.box) continue;
        EXPECT_EQ(u8(dialog.employeeId), u8(gil));
        EXPECT_EQ(u8(dialog.punchInTime), u8(kelString(c.inTime)));
        // With the box ticked both punch-out texts come back empty, whatever the fields were set
        // to.
        EXPECT_EQ(u8(dialog.punchOutDate), c.stillIn ? "" : u8(kelString(c.outDate)));
        EXPECT_EQ(u8(dialog.punchOutTime), c.stillIn ? "" : u8(kelString(c.outTime)));
    }
    EXPECT_EQ(count(u"PunchInOutRecord"), 0) << "the form stores nothing";
}

TEST_F(LaborRecords, AddAndDeleteFromTheMenu) {
    const kelString gil = addEmployee(u"Gil", u"Hart");
    PunchInOutDialog dialog;
    PunchInOutList& list = dialog.records;
    step([&] { clickItem(list, 0); });
    step([gil] {
        PunchInOutEntryDialog& e = *entry();
        e.employeeList.selectValue(gil);
        e.punchInTimeField.setTime(u"0800");
        // The punch-out date is left as offered; 08:00 to 12:15 gives 4h-15m just if it is the day
        // of the punch-in.
        e.punchOutTimeField.setTime(u"1215");
        click(e.getOkButton());
    });
    step([&] {
        EXPECT_EQ(column(list.grid, u"TotalMinutes"), (std::vector<std::string>{"4h-15m"}));
        // The answer is scripted before the click, because the question is put while the click is
        // being handled.
        hl::ScriptMessageBoxAnswer(IDNO);
        clickItem(list, 3);
    });
    step([&] {
        EXPECT_EQ(list.grid.storeRowCount(), 1) << "No keeps it";
        // Drops the first question, so that the check in the next step sees the second one alone.
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(IDYES);
        clickItem(list, 3);
    });
    step([&] {
        EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected labor record?");
        EXPECT_EQ(list.grid.storeRowCount(), 0);
        hl::ClearMessageBoxRecords();
        // The list is empty now, so there is no selected record to modify and a message has to
        // appear in place of the form.
        clickItem(list, 2);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": Please select the labor record you wish to modify");
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.result, 0);
    EXPECT_EQ(count(u"PunchInOutRecord"), 0);
}

} // namespace
