// The reservations over real Reservation rows, run modally over the main frame and worked with clicks:
// the entry form's statuses and its refusals in either edition, a reservation booked for the day the
// strip shows (or another day chosen in the form) stored and listed only on its day with a count
// starting at 1, an edit that keeps the day and who took the booking, and a deletion that asks first.
#include "app/restaurant_salon/App_ReservationsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/restaurant_salon/ReservationDialog.h"
#include "app/restaurant_salon/RestaurantTest.h"
#include "records/Reservation.h"

using namespace restauranttest;

namespace {

// Works the reservation list and its entry form with queued steps, on a calendar whose today is 15
// January 2025. Each test queues its steps and then calls runList or doModal, which runs them
// while the dialogs are open; a command in the list opens the form, and the next step fills it in.
// The tests compare two views of the same booking: listed() gives what the grid holds for the day
// shown, stored() gives all rows of the table. Both are plain text, so a whole state is checked
// with one comparison.
class Reservations : public RestaurantTest {
protected:
    static App_ReservationsDialog* list() { return open<App_ReservationsDialog>(); }
    static ReservationDialog* form() { return open<ReservationDialog>(); }
    // Clicks the middle of a rectangle after moving the input clock on by a second, which keeps
    // successive clicks apart in time. A width of 0 means the part is not shown; the ASSERT then
    // returns from this helper only, and the calling step goes on.
    static void clickIn(const kelRect& r) {
        ASSERT_GT(r.width, 0) << "not shown";
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The strip's cell of the given day of the shown month.
    static void clickDay(int32_t day) {
        // The first cell with state 1 is taken as day 1 of the shown month, and the wanted day is
        // counted from there: if that is cell 3, day 16 is cell 3 + 16 - 1 = 18. The day must
        // exist in the shown month.
        for (int32_t i = 0; i < kelHorizontalCalendar::cellCount; ++i) {
            if (list()->dateStrip.getDayCell(i).state != 1) continue;
            clickIn(list()->dateStrip.getDayCell(i + day - 1).rect);
            return;
        }
        FAIL() << "the strip shows no days";
    }
    // The menu is addressed by position: 0 adds a reservation, 1 edits the selected one and 2
    // deletes it. A change in the menu's order has to be followed in the tests.
    static void command(int32_t index) { clickIn(list()->commandMenu.getItemBounds(index)); }
    // Reads the grid's stored rows, not its painted ones, as "date name count" joined by " / ". A
    // day without reservations gives an empty text.
    static std::string listed() {
        std::string out;
        kelGrid& grid = list()->reservationGrid;
        for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
            kelString date, name, count;
            grid.getCellValue(row, u"ReservationDate", date);
            grid.getCellValue(row, u"ReservationName", name);
            grid.getCellValue(row, u"ReservationCount", count);
            out += (out.empty() ? "" : " / ") + u8(date) + " " + u8(name) + " " + u8(count);
        }
        return out;
    }
    // Sorting by name keeps the expected text independent of the order in which rows were saved.
    // Columns are joined by "|" and rows by " / ", so a blank status shows as "||".
    static std::string stored() {
        return rows(u"SELECT ReservationDate, ReservationName, ReservationCount, ReservedObject, ReservationStatus, "
                    u"ReservedOn, ReservedBy FROM Reservation ORDER BY ReservationName");
    }
    // The dialog lives only inside this call, so steps reach it through list(). The test's locals
    // captured by its steps outlive the call and can be compared afterwards.
    void runList() {
        App_ReservationsDialog dialog;
        dialog.doModal(frame.get());
    }
};

TEST_F(Reservations, TheFormListsTheStatusesSortedAndRefusesABlankNameAndABlankTableInEitherEdition) {
    // The edition changes just the noun in the second refusal. The expected texts begin with a
    // colon because these message boxes have an empty title.
    const struct {
        const char16_t* edition;
        const char* refusal;
    } cases[] = {{u"VelRestaurant", ": Please enter the Table"}, {u"VelSalon", ": Please enter the Object"}};
    for (const auto& c : cases) {
        GetSoftware()->SetEdition(c.edition);
        // Message boxes add up over the whole test, so without this the second edition would also
        // be compared with the first one's refusals.
        hl::ClearMessageBoxRecords();
        std::vector<std::u16string> statuses;
        ReservationDialog dialog;
        step([&] {
            for (int32_t i = 0; i < form()->statusList.getItemCount(); ++i) {
                kelString text, value;
                form()->statusList.getItem(i, text, value);
                statuses.push_back(str(text));
            }
            typeInto(form()->nameField, u"  ");
            click(form()->getOkButton());
        });
        // A name is now given, so the check moves on to the table, where blanks are refused as
        // well. Both refusals leave the form open for the next step.
        step([] {
            typeInto(form()->nameField, u"Ada");
            typeInto(form()->tableField, u"   ");
            click(form()->getOkButton());
        });
        step([] { click(form()->getCancelButton()); });
        dialog.doModal(frame.get());
        EXPECT_EQ(statuses, (std::vector<std::u16string>{u"Active", u"Cancelled", u"Completed", u"Seated", u"Waiting"}));
        EXPECT_EQ(boxes(), std::string(": Please enter the reservation name | ") + c.refusal) << u8(c.edition);
        // Leaving by Cancel after two refusals must not count as accepted.
        EXPECT_EQ(dialog.isAccepted(), 0);
    }
}

TEST_F(Reservations, AReservationAddedWhileTomorrowIsShownIsStoredForTomorrowAndListedOnlyThere) {
    std::vector<std::string> shown;
    std::string startCount;
    // The strip opens on the 15th, so day 16 is the tomorrow of the test's name.
    step([] { clickDay(16); });
    step([] { command(0); });
    step([&] {
        ASSERT_NE(form(), nullptr);
        startCount = u8(form()->countSpinner.getValue());
        typeInto(form()->nameField, u" Ada ");
        typeInto(form()->tableField, u"T4");
        click(form()->getOkButton());
    });
    step([&] {
        // Ada is listed right after the form closes, without the day being chosen again. The
        // command then opens a second form, which also starts on the 16th.
        shown.push_back(listed());
        command(0);
    });
    step([] {
        // Another day chosen in the form: stored, not listed on the 16th.
        clickIn(form()->dateField.getDayUpButton());
        typeInto(form()->nameField, u"Bob");
        typeInto(form()->tableField, u"T5");
        click(form()->getOkButton());
    });
    step([&] {
        // Bob was moved to the 17th, so the list still shows Ada alone, and today's list, opened
        // next, is empty.
        shown.push_back(listed());
        clickIn(list()->dateStrip.getTodayRect());
    });
    step([&] {
        shown.push_back(listed());
        clickDay(17);
    });
    step([&] {
        shown.push_back(listed());
        click(list()->closeButton);
    });
    runList();
    EXPECT_EQ(startCount, "1") << "a new count starts at one guest";
    // The blanks typed around Ada are gone. Each row keeps the day it is booked for first and the
    // day the booking was made, the 15th, near its end.
    EXPECT_EQ(stored(), "20250116|Ada|1|T4||20250115|0 / 20250117|Bob|1|T5||20250115|0");
    EXPECT_EQ(shown, (std::vector<std::string>{"20250116 Ada 1", "20250116 Ada 1", "", "20250117 Bob 1"}));
    EXPECT_EQ(boxes(), "");
}

TEST_F(Reservations, EditKeepsTheDayAndWhoTookItAndDeleteAsksFirst) {
    // The row is saved for today, so it is listed as soon as the dialog opens. Its ReservedOn lies
    // before today.
    Reservation booked;
    booked.ReservationDate = u"20250115";
    booked.ReservationName = u"Ada";
    booked.ReservationTelephone = u"555-0101";
    booked.ReservationCount = 4;
    booked.ReservedObject = u"T1";
    booked.ReservationStatus = u"Waiting";
    booked.ReservedOn = u"20250110";
    booked.ReservedBy = u"E-HOST";
    kelString error;
    ASSERT_EQ(booked.Save(error), 1) << u8(error);
    std::string telephone, count, status;
    std::vector<std::string> shown;
    // Edit is pressed without a click on any row, so this also relies on the list having a row
    // selected when it opens.
    step([] { command(1); });
    step([&] {
        ASSERT_NE(form(), nullptr);
        telephone = u8(form()->telephoneField.getText());
        count = u8(form()->countSpinner.getValue());
        status = u8(form()->statusList.getSelectedValue());
        EXPECT_EQ(form()->dateField.isEnabled(), 0) << "a stored reservation keeps its day";
        typeInto(form()->nameField, u"Ada Lovelace");
        click(form()->getOkButton());
    });
    step([&] {
        // The new name is in the list at once, and the edited row can be deleted without being
        // selected again.
        shown.push_back(listed());
        hl::ScriptMessageBoxAnswer(IDNO);
        command(2);
    });
    step([&] {
        // After No the row must still be there. The same command is then answered with Yes.
        shown.push_back(listed());
        hl::ScriptMessageBoxAnswer(IDYES);
        command(2);
    });
    step([&] {
        shown.push_back(listed());
        command(1); // nothing left to edit
    });
    step([] { click(list()->closeButton); });
    runList();
    EXPECT_EQ(telephone, "555-0101") << "the telephone travels in a hidden column";
    EXPECT_EQ(count, "4");
    EXPECT_EQ(status, "Waiting");
    EXPECT_EQ(shown, (std::vector<std::string>{"20250115 Ada Lovelace 4", "20250115 Ada Lovelace 4", ""}));
    EXPECT_EQ(stored(), "");
    // Three boxes are expected: the question answered No, the question answered Yes, and the
    // refusal to edit once the list is empty.
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected reservation? | "
                       "Confirm Deletion: Are you sure you want to delete the selected reservation? | "
                       "Reservation selection missing: Please select the reservation you wish to edit.");
}

TEST_F(Reservations, AnEditIsStoredWithTheDayAndTheBookingOfItsRow) {
    Reservation booked;
    booked.ReservationDate = u"20250115";
    booked.ReservationName = u"Ada";
    // A booking day before today and a named taker make a fresh stamp visible: a new reservation
    // gets 20250115 and 0 in these two columns.
    booked.ReservedOn = u"20250110";
    booked.ReservedBy = u"E-HOST";
    booked.ReservedObject = u"T1";
    booked.ReservationCount = 2;
    kelString error;
    ASSERT_EQ(booked.Save(error), 1) << u8(error);
    step([] { command(1); });
    step([] {
        typeInto(form()->nameField, u"Ada Lovelace");
        typeInto(form()->tableField, u"T2");
        click(form()->getOkButton());
    });
    step([] { click(list()->closeButton); });
    runList();
    // Name and table follow the form, while the count of 2, the day, 20250110 and E-HOST come
    // through the edit unchanged.
    EXPECT_EQ(stored(), "20250115|Ada Lovelace|2|T2|Active|20250110|E-HOST");
}

} // namespace
