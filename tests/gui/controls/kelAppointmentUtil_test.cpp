// The appointment slot planner: which quarter hours a booking takes, the free blocks of a laid-out
// day, and the openings it offers, which never overlap a booking and stay within working hours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/controls/kelAppointmentUtil.h"

namespace {

const kelString day(u"20250115");

struct Booking {
    const char16_t* key;
    const char16_t* time;
    const char16_t* date;
    int32_t minutes;
};

// "HH:MM/length" for every entry, in order.
std::string describe(const std::vector<kelAppointmentUtil::COpening>& list) {
    std::string out;
    for (const auto& o : list) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%02d:%02d/%d", out.empty() ? "" : " ", o.hour, o.minute,
                      o.lengthMinutes);
        out += text;
    }
    return out;
}

struct Planner : ::testing::Test {
    Planner() {
        util.addSchedulee(u"ANNA", u"Anna");
        util.setScheduleeHoursText(u"ANNA", u"0000", u"2400");
    }
    void book(std::initializer_list<Booking> bookings) {
        util.clearAppointments();
        for (const Booking& b : bookings)
            util.addAppointmentText(b.key, b.time, b.date, b.minutes);
        util.layoutDay(day);
    }
    const kelAppointmentUtil::CSchedulee& anna() const { return util.getSchedulees().front(); }
    // The slots that are taken, as "first-last" runs.
    std::string taken() const {
        std::string out;
        for (int s = 0; s < kelAppointmentUtil::slotCount; ++s) {
            if (!anna().slots[s]) continue;
            int e = s;
            while (e + 1 < kelAppointmentUtil::slotCount && anna().slots[e + 1])
                ++e;
            out += (out.empty() ? "" : " ") + std::to_string(s) + "-" + std::to_string(e);
            s = e;
        }
        return out;
    }
    kelAppointmentUtil util;
};

} // namespace

TEST_F(Planner, ABookingTakesEveryQuarterHourItTouches) {
    struct Case {
        Booking booking;
        const char* taken;
    } cases[] = {
        {{u"ANNA", u"0900", u"20250115", 60}, "36-39"},
        {{u"ANNA", u"0910", u"20250115", 20}, "36-37"}, // 09:10-09:30 reaches into 09:15
        {{u"ANNA", u"0910", u"20250115", 5}, "36-36"},
        {{u"ANNA", u"0900", u"20250115", 10}, "36-36"},
        {{u"ANNA", u"0900", u"20250115", 16}, "36-37"},
        {{u"ANNA", u"2330", u"20250115", 60}, "94-95"}, // the day ends at slot 95
        {{u"ANNA", u"0900", u"20250115", 0}, ""},
        {{u"ANNA", u"0900", u"20250116", 60}, ""},      // another date
        {{u"BORIS", u"0900", u"20250115", 60}, ""},     // nobody has that key
        {{u"anna", u"0900", u"20250115", 15}, "36-36"}, // keys ignore case
        {{u"ANNA", u"900", u"20250115", 60}, ""},       // not an HHMM text
    };
    for (const Case& c : cases) {
        book({c.booking});
        EXPECT_EQ(taken(), c.taken) << kelString(c.booking.time) << "/" << c.booking.minutes;
    }
}

TEST_F(Planner, FreeBlocksCoverTheRestOfTheDayInTimeOrder) {
    book({{u"ANNA", u"0900", u"20250115", 60}, {u"ANNA", u"1030", u"20250115", 30}});
    EXPECT_EQ(describe(anna().freeBlocks), "00:00/540 10:00/30 11:00/780");
    book({});
    EXPECT_EQ(describe(anna().freeBlocks), "00:00/1440");
    book({{u"ANNA", u"0000", u"20250115", 1440}});
    EXPECT_EQ(describe(anna().freeBlocks), "");
}

TEST_F(Planner, OpeningsOnATableOfBookings) {
    struct Case {
        std::vector<Booking> bookings;
        const char16_t* earliest;
        const char16_t* latest;
        int32_t minutes;
        const char* openings;
    } cases[] = {
        // Free 09:00 to 10:00 between bookings.
        {{{u"ANNA", u"0000", u"20250115", 540}, {u"ANNA", u"1000", u"20250115", 840}},
         u"0800",
         u"1000",
         30,
         "09:00/30 09:15/30 09:30/30"},
        // 40 minutes need three quarter hours: 09:15 would run into the booking at 09:45.
        {{{u"ANNA", u"0000", u"20250115", 540}, {u"ANNA", u"0945", u"20250115", 855}},
         u"0800",
         u"1200",
         40,
         "09:00/40"},
        {{{u"ANNA", u"0000", u"20250115", 540}, {u"ANNA", u"0945", u"20250115", 855}},
         u"0800",
         u"1200",
         60,
         ""},
        // A booking ending at 09:50 keeps 09:45 taken.
        {{{u"ANNA", u"0000", u"20250115", 540},
          {u"ANNA", u"0910", u"20250115", 40},
          {u"ANNA", u"1100", u"20250115", 780}},
         u"0800",
         u"1200",
         30,
         "10:00/30 10:15/30 10:30/30"},
        // The latest time bounds the start, not the end.
        {{{u"ANNA", u"0000", u"20250115", 540}}, u"0800", u"1000", 60, "09:00/60 09:15/60 09:30/60 09:45/60"},
        // No lower bound for an earliest time that is not HHMM; no result for such a latest time.
        {{{u"ANNA", u"0100", u"20250115", 1380}}, u"", u"2400", 30, "00:00/30 00:15/30 00:30/30"},
        {{}, u"0800", u"", 30, ""},
    };
    for (const Case& c : cases) {
        util.clearAppointments();
        for (const Booking& b : c.bookings)
            util.addAppointmentText(b.key, b.time, b.date, b.minutes);
        util.layoutDay(day);
        EXPECT_EQ(describe(util.findOpenings(u"ANNA", c.earliest, c.latest, c.minutes)), c.openings)
            << kelString(c.earliest) << "-" << kelString(c.latest) << " for " << c.minutes;
    }
}

TEST_F(Planner, OpeningsStayWithinWorkingHours) {
    struct Case {
        const char16_t* start;
        const char16_t* end;
        const char* openings;
    } cases[] = {
        {u"0900", u"1000", "09:00/30 09:15/30 09:30/30"},
        {u"0910", u"1000", "09:15/30 09:30/30"}, // from the first whole quarter hour
        {u"0900", u"0950", "09:00/30 09:15/30"}, // the opening must end by the end
        {u"0900", u"0900", ""},                  // start equal to end: no hours that day
        {u"0000", u"0000", ""},
        {u"1000", u"0900", ""},
    };
    for (const Case& c : cases) {
        util.setScheduleeHoursText(u"ANNA", c.start, c.end);
        book({});
        EXPECT_EQ(describe(util.findOpenings(u"ANNA", u"0000", u"2400", 30)), c.openings)
            << kelString(c.start) << "-" << kelString(c.end);
    }
    // Texts that are not HHMM leave the hours as they were.
    util.setScheduleeHoursText(u"ANNA", u"900", u"1700");
    EXPECT_EQ(anna().startHour, 10);
    EXPECT_EQ(anna().endHour, 9);
}

TEST_F(Planner, NoOpeningEverOverlapsABooking) {
    util.setScheduleeHoursText(u"ANNA", u"0800", u"1800");
    const Booking bookings[] = {{u"ANNA", u"0820", u"20250115", 25},
                                {u"ANNA", u"1005", u"20250115", 50},
                                {u"ANNA", u"1359", u"20250115", 2},
                                {u"ANNA", u"1530", u"20250115", 75}};
    util.clearAppointments();
    for (const Booking& b : bookings)
        util.addAppointmentText(b.key, b.time, b.date, b.minutes);
    util.layoutDay(day);
    for (int32_t minutes : {1, 15, 16, 30, 45, 50, 90}) {
        for (const auto& o : util.findOpenings(kelString(), u"0000", u"2400", minutes)) {
            const int32_t from = o.hour * 60 + o.minute, to = from + minutes;
            EXPECT_GE(from, 8 * 60);
            EXPECT_LE(to, 18 * 60);
            for (const Booking& b : bookings) {
                kelString t(b.time);
                const int32_t start = t.substring(0, 2).toInt() * 60 + t.substring(2, 2).toInt();
                EXPECT_TRUE(to <= start || from >= start + b.minutes)
                    << minutes << " minutes at " << o.hour << ":" << o.minute << " overlap "
                    << kelString(b.time);
            }
        }
    }
}

TEST_F(Planner, SchedulesAreSearchedByKeyInTheOrderOfAdding) {
    util.addSchedulee(u"boris", u"Boris");
    util.addSchedulee(u"BORIS", u"Another Boris"); // same key ignoring case: kept once, first name
    ASSERT_EQ(util.getSchedulees().size(), 2u);
    EXPECT_EQ(util.getSchedulees()[1].name.compareTo(u"Boris"), 0);
    util.setScheduleeHours(u"BORIS", 9, 0, 9, 30);
    util.setScheduleeHoursText(u"ANNA", u"1000", u"1030");
    book({});
    const auto everybody = util.findOpenings(kelString(), u"0000", u"2400", 30);
    ASSERT_EQ(everybody.size(), 2u);
    EXPECT_EQ(everybody[0].scheduleeName.compareTo(u"Anna"), 0);
    EXPECT_EQ(everybody[0].hour, 10);
    EXPECT_EQ(everybody[1].scheduleeKey.compareTo(u"boris"), 0);
    EXPECT_EQ(everybody[1].hour, 9);
    EXPECT_TRUE(util.findOpenings(u"NOBODY", u"0000", u"2400", 30).empty());
    EXPECT_EQ(kelAppointmentUtil::timeToSlot(u"2500"), 100);
    EXPECT_EQ(kelAppointmentUtil::timeToSlot(u"930"), -1);

    kelAppointmentUtil fresh;
    fresh.addSchedulee(u"A", u"A");
    EXPECT_TRUE(fresh.findOpenings(kelString(), u"0000", u"2400", 30).empty()); // no layout yet
}
