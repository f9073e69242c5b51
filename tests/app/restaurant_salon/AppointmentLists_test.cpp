// The waiting list's dialog and the customer's appointment history on a real database: the requests
// oldest first, a request booked from the list (or from its edit) leaves it, Delete asks first, and the
// history lists one customer's appointments of every status, oldest day first, by a bound key.
#include <gtest/gtest.h>

#include "app/restaurant_salon/App_AppointmentHistoryDialog.h"
#include "app/restaurant_salon/AppointmentRequestDialog.h"
#include "app/restaurant_salon/RequestedAppointmentsDialog.h"
#include "app/restaurant_salon/SalonTest.h"
#include "app/shell/search/MemoryGridSelectionDialog.h"

using namespace salontest;

namespace {

// The tests keep a dialog as a local variable and queue the steps before doModal. Each step then
// looks up whichever dialog it needs, since the waiting list, the request form and the choice of
// times open over one another.
class AppointmentLists : public SalonTest {
protected:
    static RequestedAppointmentsDialog* list() { return open<RequestedAppointmentsDialog>(); }
    // Picks the first free time of the choice list and confirms the booking.
    void bookFirstSlot() {
        // Only queues the step: it must be called right after the step whose click starts the
        // search, as steps are worked in the order queued. Yes is scripted before SelectRow,
        // because the confirmation follows the choice.
        step([] {
            auto* choice = open<MemoryGridSelectionDialog>();
            ASSERT_NE(choice, nullptr);
            choice->GetGrid().setSelectedRow(0);
            hl::ScriptMessageBoxAnswer(IDYES);
            choice->SelectRow();
        });
    }
};

TEST_F(AppointmentLists, ARequestBookedFromTheListOrItsEditLeavesItAndDeleteAsksFirst) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0900", u"1700");
    // Each request has a day of its own, so the bookings cannot take each other's times, and the
    // stored date tells which request was booked.
    addRequest(ann, u"20250115", u"20250115", u"0900", u"1000", 30, u"First");
    addRequest(ann, u"20250116", u"20250116", u"0900", u"1000", 30, u"Second");
    addRequest(ann, u"20250117", u"20250117", u"0900", u"1000", 30, u"Third");
    RequestedAppointmentsDialog dialog;
    step([&] {
        // The column is read again after each action, which shows that the open list refreshes
        // itself and not just that the rows changed in the database.
        EXPECT_EQ(column(list()->list, u"CustomerName"), (std::vector<std::string>{"First", "Second", "Third"}));
        list()->list.setSelectedRow(0);
        click(list()->slotsButton);
    });
    bookFirstSlot();
    step([&] {
        EXPECT_EQ(column(list()->list, u"CustomerName"), (std::vector<std::string>{"Second", "Third"}));
        // Edit, OK (the search runs), a slot booked: the request is gone too.
        list()->list.setSelectedRow(0);
        click(list()->editButton);
    });
    step([] {
        auto* edit = open<AppointmentRequestDialog>();
        ASSERT_NE(edit, nullptr);
        // Only "Second" and "Third" are left, so row 0 is now "Second". The form must open with
        // that request's customer, and with its stylist already selected in the list.
        EXPECT_EQ(u8(edit->customerField.getText()), "Second");
        EXPECT_EQ(u8(edit->stylistList.getSelectedValue()), u8(edit->stylistKey));
        click(edit->getOkButton());
    });
    bookFirstSlot();
    step([&] {
        EXPECT_EQ(column(list()->list, u"CustomerName"), (std::vector<std::string>{"Third"}));
        list()->list.setSelectedRow(0);
        // No first, then Yes in the next step: the request must survive the refusal, and the same
        // click with the other answer removes it.
        hl::ScriptMessageBoxAnswer(IDNO);
        click(list()->deleteButton);
    });
    step([&] {
        EXPECT_EQ(column(list()->list, u"CustomerName"), (std::vector<std::string>{"Third"}));
        hl::ScriptMessageBoxAnswer(IDYES);
        click(list()->deleteButton);
    });
    step([&] {
        EXPECT_EQ(column(list()->list, u"CustomerName"), std::vector<std::string>{});
        // With the list empty no row is selected. The dialog then shows a message in place of the
        // question, so no answer is scripted.
        click(list()->deleteButton);
    });
    step([&] { click(list()->closeButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(waitingRequests(), 0);
    // Both bookings took 09:00, the first time offered on their own days. Nothing is stored for
    // the 17th, as "Third" was deleted and not booked.
    EXPECT_EQ(storedAppointments(), "20250115 0900 30 ACTIVE " + u8(ann) + " | 20250116 0900 30 ACTIVE " + u8(ann));
    EXPECT_NE(boxes().find(": Appointment booked successfully"), std::string::npos) << boxes();
    EXPECT_NE(boxes().find("Confirm Deletion: Are you sure you want to delete the selected request?"),
              std::string::npos);
    EXPECT_NE(boxes().find(": Please select an appointment request your wish to delete"), std::string::npos)
        << boxes();
    EXPECT_EQ(dialog.result, 1);
}

TEST_F(AppointmentLists, TheHistoryListsOneCustomersAppointmentsOldestDayFirst) {
    const kelString ann = addStylist(u"Ann", u"Stylist");
    // Two customers; the key of the second would end the statement were it not bound.
    kelString error;
    // The rows of C-1 are saved as the 20th, 10th and 12th, so the expected Early, Middle, Late
    // can only come from sorting by date, not from the order of saving. Their three statuses
    // differ, which shows that none is filtered out.
    const struct {
        const char16_t* customer;
        const char16_t* date;
        const char16_t* status;
        const char16_t* name;
    } rows[] = {{u"C-1", u"20250120", u"ACTIVE", u"Late"},
                {u"C-1", u"20250110", u"CANCELLED", u"Early"},
                {u"x' OR '1'='1", u"20250111", u"ACTIVE", u"Other"},
                {u"C-1", u"20250112", u"COMPLETED", u"Middle"}};
    for (const auto& r : rows) {
        Appointment one;
        one.CustomerID = r.customer;
        one.AppointmentDate = r.date;
        one.AppointmentTime = u"1000";
        one.AppointmentLengthInMinutes = 30;
        one.AppointmentStatus = r.status;
        one.Name = r.name;
        one.ScheduleeID = ann;
        ASSERT_EQ(one.Save(error), 1) << u8(error);
    }
    // Three cases: a customer with several appointments, one whose key contains quotes, and one
    // with none. Pasted between quotes into the statement, the second key would make the condition
    // true for all four rows; bound, it finds "Other" alone.
    for (const char16_t* key : {u"C-1", u"x' OR '1'='1", u"C-9"}) {
        App_AppointmentHistoryDialog history(key);
        std::vector<std::string> names;
        std::string title;
        // The step fills names and title by reference, while the dialog is open. Both outlive it,
        // because doModal returns within the same pass of the loop.
        step([&] {
            auto* d = open<App_AppointmentHistoryDialog>();
            ASSERT_NE(d, nullptr);
            names = column(d->history, u"Name");
            title = u8(d->history.getTitle());
            click(d->closeButton);
        });
        history.doModal(frame.get());
        EXPECT_EQ(title, "History of appointments for customer " + u8(key));
        if (kelString(key).equalsIgnoreCase(u"C-1"))
            EXPECT_EQ(names, (std::vector<std::string>{"Early", "Middle", "Late"}));
        else if (kelString(key).equalsIgnoreCase(u"C-9"))
            EXPECT_EQ(names, std::vector<std::string>{});
        else
            EXPECT_EQ(names, std::vector<std::string>{"Other"});
        // Closing the history gives 0, whereas the waiting list closed in the test above gives 1.
        EXPECT_EQ(history.result, 0);
    }
}

} // namespace
