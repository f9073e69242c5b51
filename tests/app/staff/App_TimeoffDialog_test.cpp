// Time off on the headless window layer over a real SQLite database: the entry form's checks in their
// order, the days as typed, and the list's range, employee filter, add, edit and delete.
#include "StaffTest.h"

#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/staff/App_TimeoffDialog.h"
#include "app/staff/App_TimeoffEntryDialog.h"
#include "records/EmployeeTimeOff.h"

using namespace stafftest;

namespace {

// Fixture for the time-off list and its entry form. The form can be open on top of the list, and
// list() and entry() find each by its type. They are static, so queued steps can reach the dialogs
// without capturing anything.
class TimeOff : public StaffTest {
protected:
    static App_TimeoffDialog* list() { return open<App_TimeoffDialog>(); }
    static App_TimeoffEntryDialog* entry() { return open<App_TimeoffEntryDialog>(); }
    // Stores a leave directly through its record class, bypassing the entry form and its checks,
    // and returns the new key. Dates are given as yyyymmdd.
    static kelString addLeave(const kelString& employee, const char16_t* start, const char16_t* back, int32_t days) {
        EmployeeTimeOff leave;
        leave.EmployeeID = employee;
        leave.StartDate = start;
        leave.ReturnDate = back;
        leave.VacationDays = days;
        kelString error;
        EXPECT_EQ(leave.Save(error), 1) << u8(error);
        return leave.keluid;
    }
};

TEST_F(TimeOff, TheEntryChecksEmployeeDatesTheirOrderAndTheDaysAsTyped) {
    const kelString ann = addEmployee(u"Ann", u"Lee");
    // Each refused row breaks exactly one rule, so the box names that rule and no other. Equal
    // dates are refused like reversed ones. The days are read from the leading digits: "3 days"
    // gives 3, while "abc" gives no number and is treated like 0.
    struct Case {
        const char16_t* employee; // "" for none
        const char16_t* start;
        const char16_t* back;
        const char16_t* days;
        const char* box; // "" when accepted
        int32_t acceptedDays;
    } cases[] = {
        {u"", u"20250201", u"20250204", u"3", ": Employee not selected", 0},
        {u"ann", u"", u"20250204", u"3", ": Start date is not set", 0},
        {u"ann", u"20250201", u"", u"3", ": Return date is not set", 0},
        {u"ann", u"20250201", u"20250201", u"3", ": Return date must be later than the Start date", 0},
        {u"ann", u"20250201", u"20250131", u"3", ": Return date must be later than the Start date", 0},
        {u"ann", u"20250201", u"20250204", u"0", ": Number of Days is not set", 0},
        {u"ann", u"20250201", u"20250204", u"abc", ": Number of Days is not set", 0},
        {u"ann", u"20250201", u"20250204", u"3 days", "", 3},
        // The days are not checked against the dates.
        {u"ann", u"20250201", u"20250202", u"12", "", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + u8(kelString(c.days)));
        hl::ClearMessageBoxRecords();
        App_TimeoffEntryDialog dialog;
        // The text in the table is just a marker: when it is not empty, the real key of the
        // employee is used.
        dialog.employeeId = *c.employee ? ann : kelString();
        dialog.startDate = c.start;
        dialog.returnDate = c.back;
        step([&c] {
            EXPECT_EQ(u8(entry()->employeeField.getText()), *c.employee ? "Ann Lee" : "");
            // One expected date is enough, because the rows that have a start date share 20250201.
            EXPECT_EQ(u8(entry()->startField.getText()), *c.start ? "02/01/2025" : "");
            typeInto(entry()->daysField, c.days);
            click(entry()->takenBox);
            typeInto(entry()->noteArea, u"family visit");
            click(entry()->getOkButton());
        });
        // A refused form stays open and needs a further step to cancel it, or doModal would not
        // return. An accepted one has already closed on OK, so no step is queued for it.
        if (*c.box) step([] { click(entry()->getCancelButton()); });
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(dialog.isAccepted(), *c.box ? 0 : 1);
        // The remaining checks read what OK copied from the controls into the dialog's fields,
        // which applies to accepted rows only.
        if (*c.box) continue;
        EXPECT_EQ(dialog.vacationDays, c.acceptedDays);
        EXPECT_EQ(dialog.isTaken, 1);
        EXPECT_EQ(u8(dialog.note), "family visit");
    }
    // Two rows were accepted, and still no leave is in the table: storing is left to the caller of
    // the form.
    EXPECT_EQ(count(u"EmployeeTimeOff"), 0) << "the form stores nothing";
}

TEST_F(TimeOff, TheListShowsLeavesStartingWithin180DaysUntilTheRangeIsWidened) {
    const kelString ann = addEmployee(u"Ann", u"Lee"), bob = addEmployee(u"Bob", u"Ray");
    // Today is 2025-01-15: 180 days back is 2024-07-19, 180 days ahead 2025-07-14.
    addLeave(ann, u"20240719", u"20240720", 1);
    // Starts one day before the range but ends inside it, on 20240725. It is not listed, so the
    // start date alone decides. In the same way the leave from 20250714 is listed although it ends
    // after the range.
    addLeave(ann, u"20240718", u"20240725", 5);
    addLeave(bob, u"20250714", u"20250720", 4);
    addLeave(bob, u"20250715", u"20250716", 1);
    App_TimeoffDialog dialog;
    step([] {
        App_TimeoffDialog& d = *list();
        EXPECT_EQ(u8(d.startField.getText()), "07/19/2024");
        EXPECT_EQ(u8(d.endField.getText()), "07/14/2025");
        EXPECT_EQ(column(d.grid, u"StartDate"), (std::vector<std::string>{"20240719", "20250714"}));
        // A new range shows only after "Filter".
        d.startDate = u"20240101";
        d.endDate = u"20251231";
    });
    // Still the two leaves of the old range: setting the dates does not reload the grid.
    step([] { EXPECT_EQ(list()->grid.storeRowCount(), 2); });
    step([] { click(list()->filterButton); });
    step([] { EXPECT_EQ(list()->grid.storeRowCount(), 4); });
    // One employee's leaves, for the rest of the run.
    step([] { click(list()->selectEmployeeButton); });
    // Closes the employee search with Bob's key, as picking his row would. The key is captured by
    // copy.
    step([bob] { open<EmployeeSearchDialog>()->CloseWithSelection(1, bob, kelString()); });
    step([] {
        EXPECT_EQ(u8(list()->employeeFilterLabel.getText()), "Bob Ray");
        // The range stays as widened when the employee is chosen: 20250715 lies outside the first
        // range and is listed here.
        EXPECT_EQ(column(list()->grid, u"StartDate"), (std::vector<std::string>{"20250714", "20250715"}));
        click(list()->closeButton);
    });
    dialog.doModal(frame.get());
}

TEST_F(TimeOff, AddEditAndDeleteWorkThroughTheEntryForm) {
    const kelString ann = addEmployee(u"Ann", u"Lee");
    App_TimeoffDialog dialog;
    // Nothing listed: nothing to edit or delete.
    step([] { click(list()->editButton); });
    step([] { click(list()->deleteButton); });
    step([] {
        EXPECT_EQ(boxes(), ": Please select the record you wish to modify | : Please select the record you wish to delete");
        hl::ClearMessageBoxRecords();
        click(list()->addButton);
    });
    // The form was opened by Add and starts with 0 days, which OK would refuse, so a number has to
    // be typed.
    step([ann] {
        App_TimeoffEntryDialog& e = *entry();
        EXPECT_EQ(u8(e.daysField.getText()), "0");
        // What the employee picker and the calendars would have set.
        e.employeeId = ann;
        e.startDate = u"20250301";
        e.returnDate = u"20250308";
        typeInto(e.daysField, u"5");
        click(e.getOkButton());
    });
    // The list reloads itself after the form is accepted. The new leave shows N because the taken
    // box was not ticked.
    step([] {
        EXPECT_EQ(boxes(), "");
        EXPECT_EQ(column(list()->grid, u"VacationDays"), (std::vector<std::string>{"5"}));
        EXPECT_EQ(column(list()->grid, u"IsTaken"), (std::vector<std::string>{"N"}));
    });
    step([] {
        // Edit works on the selected row, so one has to be selected first; without it the box seen
        // at the start of this test would come instead.
        list()->grid.setSelectedRow(0);
        click(list()->editButton);
    });
    step([] {
        App_TimeoffEntryDialog& e = *entry();
        EXPECT_EQ(u8(e.employeeField.getText()), "Ann Lee");
        EXPECT_EQ(u8(e.returnField.getText()), "03/08/2025");
        typeInto(e.daysField, u"6");
        click(e.takenBox);
        click(e.getOkButton());
    });
    step([] {
        // There is still a single row, now with 6 days, so the edit changed the stored leave and
        // did not add another.
        EXPECT_EQ(column(list()->grid, u"VacationDays"), (std::vector<std::string>{"6"}));
        EXPECT_EQ(column(list()->grid, u"IsTaken"), (std::vector<std::string>{"Y"}));
        hl::ClearMessageBoxRecords();
        // The answer has to be queued before the click, because the question appears while the
        // click is being handled.
        hl::ScriptMessageBoxAnswer(IDYES);
        list()->grid.setSelectedRow(0);
        click(list()->deleteButton);
    });
    step([] {
        EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected record?");
        EXPECT_EQ(list()->grid.storeRowCount(), 0);
        click(list()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(count(u"EmployeeTimeOff"), 0);
}

} // namespace
