// The waiting list's matching with free time on a real database: the starts the search offers (window,
// length, free runs, working hours, leave, the 21-day bound), the requests a freed spot is offered, and
// the booking, which takes the request off the waiting list in the same transaction as the insert.
#include "app/restaurant_salon/AppointmentBooking.h"

#include <gtest/gtest.h>

#include "app/restaurant_salon/SalonTest.h"
#include "app/shell/search/MemoryGridSelectionDialog.h"

using namespace salontest;

namespace {

class Booking : public SalonTest {
protected:
    // Gives each slot as day@time, the day being the last two digits of the date: 20250115 at 9:00
    // becomes "15@0900". The stylist is not part of the text.
    static std::string times(const std::vector<AvailableTimeSlot>& slots) {
        std::string out;
        for (const AvailableTimeSlot& s : slots)
            out += (out.empty() ? "" : " ") + u8(s.date.substring(6, 2) + u"@" + makeTextTime(s.hour, s.minute));
        return out;
    }
    static std::string customers(const std::vector<AppointmentRequest>& requests) {
        std::string out;
        for (const AppointmentRequest& r : requests) out += (out.empty() ? "" : ", ") + u8(r.CustomerName);
        return out;
    }
    // The rows of the open choice list in the column, then the row chosen (or Cancel for -1).
    void choose(int64_t row, const char16_t* column, std::vector<std::string>* offered = nullptr) {
        // The step runs after choose has returned, so its arguments are captured by value. Only
        // the pointer offered is copied: the caller's vector must live until the step has run.
        step([=] {
            auto* list = open<MemoryGridSelectionDialog>();
            ASSERT_NE(list, nullptr);
            // The column is read before a row is chosen or the list cancelled, while the list is
            // still open.
            if (offered != nullptr)
                for (int64_t r = 0; r < list->GetGrid().storeRowCount(); ++r)
                    offered->push_back(u8(list->GetValue(r, column)));
            if (row < 0) {
                list->Cancel();
                return;
            }
            list->GetGrid().setSelectedRow(row);
            list->SelectRow();
        });
    }
};

TEST_F(Booking, TheSearchOffersEveryFreeStartOfTheWindowThatFitsTheLength) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0800", u"1800");
    const kelString ben = addStylist(u"Ben", u"Barber", u"1000", u"1800");
    // Ann's only free run of the late morning is 11:00-12:00; a cancelled booking frees its time.
    addAppointment(ann, u"20250116", u"0800", 180);
    // The booking from 08:00 lasts 180 minutes, to 11:00, and this one starts at 12:00. In the 60
    // minutes between, a length of 45 fits at 11:00 and at 11:15, which ends at 12:00 exactly;
    // 11:30 would end at 12:15.
    addAppointment(ann, u"20250116", u"1200", 60);
    addAppointment(ann, u"20250116", u"1300", 60, u"CANCELLED");
    // The expected starts lie on quarter hours and stop before the to time: 09:00 to 10:00 ends
    // with 09:45, although 60 minutes from there run to 10:45. The end of the working day does
    // limit the length: with work until 18:00, 17:00 fits 60 minutes and 17:15 does not.
    struct Case {
        const char* what;
        kelString stylist;
        const char16_t *from, *to, *fromTime, *toTime;
        int32_t length;
        const char* offered;
    } cases[] = {
        {"a free day: the to time bounds the start only", ann, u"20250115", u"20250115", u"0900", u"1000", 60,
         "15@0900 15@0915 15@0930 15@0945"},
        {"from 09:10 the first start is 09:00", ann, u"20250115", u"20250115", u"0910", u"0930", 15, "15@0900 15@0915"},
        {"a free run of 11:00-12:00 and 45 minutes", ann, u"20250116", u"20250116", u"1000", u"1200", 45,
         "16@1100 16@1115"},
        {"a cancelled booking frees its slots", ann, u"20250116", u"20250116", u"1300", u"1315", 60, "16@1300"},
        {"a stylist working from 10:00 gets no 09:00 start", ben, u"20250115", u"20250115", u"0900", u"1015", 15,
         "15@1000"},
        {"a start must end within the working hours", ann, u"20250115", u"20250115", u"1700", u"1800", 60, "15@1700"},
        {"from date after to date", ann, u"20250116", u"20250115", u"0900", u"1000", 15, ""},
        {"to time not after from time", ann, u"20250115", u"20250115", u"1000", u"1000", 15, ""},
        {"any stylist: stylist by stylist within the day", kelString(), u"20250115", u"20250115", u"1000", u"1030",
         30, "15@1000 15@1015 15@1000 15@1015"},
    };
    // A null stylist key searches all stylists. As times() leaves the stylist out, Ann's 10:00 and
    // 10:15 are followed by the same two times for Ben, and the order of the result is checked
    // too.
    for (const Case& c : cases)
        EXPECT_EQ(times(CollectAvailableTimeSlots(c.stylist, c.from, c.to, c.fromTime, c.toTime, c.length)),
                  c.offered)
            << c.what;
}

TEST_F(Booking, ASixtyDayRangeSearchesTwentyOneDaysAndSkipsTheStylistsLeave) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0900", u"1700");
    addTimeOff(ann, u"20250117", u"20250119");
    // A window of 09:00 to 09:15 with a length of 15 leaves one possible start a day, so each slot
    // stands for one day searched. The 21 days run from 15 January to 4 February; less the two
    // days of leave, 19 remain.
    const auto slots = CollectAvailableTimeSlots(ann, u"20250115", u"20250315", u"0900", u"0915", 15);
    std::string days;
    for (const AvailableTimeSlot& s : slots) days += u8(s.date.substring(6, 2)) + " ";
    // 15 January and the 20 days after it, without the 17th and 18th (back on the 19th).
    EXPECT_EQ(days, "15 16 19 20 21 22 23 24 25 26 27 28 29 30 31 01 02 03 04 ");
}

TEST_F(Booking, AFreedSpotIsOfferedToTheRequestsWhoseDaysWindowStylistAndLengthFitIt) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0900", u"1800");
    const kelString ben = addStylist(u"Ben", u"Barber", u"0900", u"1800");
    // Free from 14:00 to 15:00, then booked.
    addAppointment(ann, u"20250115", u"1500", 60);
    // The spot under test is 14:00 on the 15th with 60 free minutes. Each request that must not be
    // offered misses it in one respect only: the stylist, the length (90 minutes), the days (from
    // the 16th) or the window (from 14:15).
    addRequest(ann, u"20250115", u"20250115", u"1400", u"1600", 30, u"Window after");
    // An edge case twice over: the window ends at 14:00, the very start of the spot, and still
    // counts, and the 60 minutes fill the free run exactly.
    addRequest(ann, u"20250110", u"20250120", u"1000", u"1400", 60, u"Window before");
    addRequest(ben, u"20250115", u"20250115", u"1400", u"1600", 30, u"Other stylist");
    addRequest(kelString(), u"20250115", u"20250115", u"1400", u"1600", 30, u"Any stylist");
    addRequest(ann, u"20250115", u"20250115", u"1400", u"1600", 90, u"Too long");
    addRequest(ann, u"20250116", u"20250120", u"1400", u"1600", 30, u"Later days");
    addRequest(ann, u"20250115", u"20250115", u"1415", u"1600", 30, u"Window later");
    std::string offered = customers(CollectRequestsForSpot(ann, u"20250115", u"1400"));
    // Names are searched for in the joined text, so the order of the offered requests is left
    // open.
    for (const char* in : {"Window after", "Window before", "Any stylist"})
        EXPECT_NE(offered.find(in), std::string::npos) << in << " in " << offered;
    for (const char* out : {"Other stylist", "Too long", "Later days", "Window later"})
        EXPECT_EQ(offered.find(out), std::string::npos) << out << " in " << offered;
    // The free run ends at the next booking or at the end of work: 14:00 to the booking at 15:00
    // is 60 minutes, 15:30 lies inside that booking and gives 0, and 17:00 to 18:00 is 60 again.
    EXPECT_EQ(FreeRunAt(ann, u"20250115", u"1400"), 60);
    EXPECT_EQ(FreeRunAt(ann, u"20250115", u"1530"), 0);
    EXPECT_EQ(FreeRunAt(ann, u"20250115", u"1700"), 60);
}

TEST_F(Booking, ABookedRequestLeavesTheWaitingListAndOneWhoseInsertFailsStays) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0900", u"1800");
    addRequest(kelString(), u"20250115", u"20250115", u"1400", u"1600", 30, u"Any stylist");

    // The clerk confirms, but the database refuses the insert: the request stays.
    ASSERT_EQ(db->Execute(SqlStatement(u"CREATE TRIGGER refuse BEFORE INSERT ON Appointment "
                                       u"BEGIN SELECT RAISE(ABORT, 'disk is full'); END")),
              1);
    // The choice and the answer are both queued before the call, which opens the list and the
    // question itself and returns only when they are done.
    choose(0, u"CustomerName");
    hl::ScriptMessageBoxAnswer(IDYES);
    EXPECT_EQ(BookRequestIntoSlot(frame.get(), ann, u"20250115", u"1400", u"60"), 0);
    // Removing the request and inserting the appointment succeed or fail together. Were the
    // request deleted on its own, the client would now be neither waiting nor booked.
    EXPECT_EQ(waitingRequests(), 1);
    EXPECT_EQ(storedAppointments(), "");
    // The records are read by position below, so the test stops here if there are fewer than two:
    // the question first, then the failure.
    ASSERT_GE(hl::MessageBoxRecords().size(), 2u);
    EXPECT_EQ(u8(kelString(hl::MessageBoxRecords().at(0).title)), "Confirm booking");
    // The stylist line is empty because the request names no stylist, even though the spot belongs
    // to Ann.
    EXPECT_EQ(u8(kelString(hl::MessageBoxRecords().at(0).text)),
              "Please confirm the selected appointment date/time with the client, and then click Yes to go ahead and "
              "book this appointment.\n\nAppointment Date: " +
                  u8(formatTextDate(u"20250115")) +
                  "\nAppointment Time: 14:00\nStylist: \n\nCustomer Name: Any stylist\nCustomer Telephone: 555-0101");
    // The database's own message must reach the clerk in the second box.
    EXPECT_NE(u8(kelString(hl::MessageBoxRecords().at(1).text)).find("disk is full"), std::string::npos);

    // Without the refusal the booking goes through on the spot's stylist and the request is gone.
    ASSERT_EQ(db->Execute(SqlStatement(u"DROP TRIGGER refuse")), 1);
    // The earlier choice and answer were used up by the failed attempt, so both are queued again.
    choose(0, u"CustomerName");
    hl::ScriptMessageBoxAnswer(IDYES);
    EXPECT_EQ(BookRequestIntoSlot(frame.get(), ann, u"20250115", u"1400", u"60"), 1);
    EXPECT_EQ(waitingRequests(), 0);
    // The stored length is the 30 minutes of the request, not the 60 passed for the spot, and the
    // stylist is the spot's.
    EXPECT_EQ(storedAppointments(), "20250115 1400 30 ACTIVE " + u8(ann));
    // Nothing is left to offer.
    EXPECT_EQ(BookRequestIntoSlot(frame.get(), ann, u"20250115", u"1430", u"30"), 0);
}

TEST_F(Booking, TheSearchBooksTheChosenStartAndATimeTakenMeanwhileIsRefused) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0900", u"1800");
    const kelString request = addRequest(ann, u"20250115", u"20250115", u"0900", u"1000", 60);
    std::vector<std::string> offered;
    // Rows count from 0, so row 1 is the second start, 09:15. The times offered are kept for the
    // check after the booking.
    choose(1, u"Time", &offered);
    hl::ScriptMessageBoxAnswer(IDYES);
    EXPECT_EQ(FindAvailableTimeSlots(frame.get(), ann, u"20250115", u"20250115", u"0900", u"1000", u"60", u"C-2",
                                     u"Bea Waiting", u"555-0101", u"Colour", request),
              1);
    EXPECT_EQ(offered, (std::vector<std::string>{"0900", "0915", "0930", "0945"}));
    // The booking takes 09:15 to 10:15, the range that the next two attempts are measured against.
    EXPECT_EQ(storedAppointments(), "20250115 0915 60 ACTIVE " + u8(ann));
    EXPECT_EQ(waitingRequests(), 0);

    // Another station books 09:00 after the choice list was filled: the booking refuses to overlap it.
    kelString key, error;
    // 09:30 to 10:00 lies wholly inside the booked range, so nothing is stored and the reason
    // comes back in error. The null first argument means that no waiting request is tied to the
    // booking.
    EXPECT_EQ(BookAppointment(kelString(), u"20250115", ann, u"C-3", u"Cy", u"Cut", 9, 30, 10, 0, key, error), 0);
    EXPECT_EQ(u8(error), "The selected time is no longer free for this stylist; please choose another time");
    // 10:15 is the minute at which the first booking ends. Touching ranges do not overlap, so this
    // one is accepted.
    EXPECT_EQ(BookAppointment(kelString(), u"20250115", ann, u"C-3", u"Cy", u"Cut", 10, 15, 10, 45, key, error), 1);
    // A request booked elsewhere meanwhile is never booked twice.
    EXPECT_EQ(BookAppointment(request, u"20250115", ann, u"C-2", u"Bea", u"Cut", 11, 0, 11, 30, key, error), 0);
    // Two appointments only: the attempt at 09:30 left nothing behind, and neither did the one at
    // 11:00, whose time was free but whose request had already gone with the first booking.
    EXPECT_EQ(storedAppointments(), "20250115 0915 60 ACTIVE " + u8(ann) + " | 20250115 1015 30 ACTIVE " + u8(ann));
}

} // namespace
