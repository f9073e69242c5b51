// The reservation's and the floor-map cell's own rules: the defaults of a new booking and a new cell,
// the checks in their order, the acting employee, colours that do not parse, and the find by order.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "core/kelDateTime.h"
#include "records/FloorLayoutItem.h"
#include "records/Reservation.h"

namespace recordtest {
namespace {

// Saves bookings and floor-map cells, or inserts their rows directly, and compares what is stored
// or loaded with the expected defaults. Save applies the checks and fills in what is missing;
// insertRow goes past both, which lets a test store text that does not parse. Each test starts
// from the two tables created here.
class ReservationAndFloorLayoutTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Reservation::CreateTable(db);
        FloorLayoutItem::CreateTable(db);
    }
};

TEST_F(ReservationAndFloorLayoutTest, AReservationIsForTodayActiveAndTakenByTheEmployeeLoggedIn) {
    // The clock is set before the booking is built, because a new booking already carries today's
    // date in both fields.
    at(2024, 5, 17);
    Reservation booking;
    EXPECT_EQ(booking.ReservationDate.toUtf8(), "20240517");
    EXPECT_EQ(booking.ReservedOn.toUtf8(), "20240517");
    EXPECT_EQ(booking.ReservationStatus.toUtf8(), "Active");

    booking.ReservationName = u"Lee";
    booking.ReservationCount = 4;
    kelString error;
    ASSERT_EQ(1, booking.Save(error)) << error;
    EXPECT_EQ(stored(u"Reservation", booking.keluid, u"ReservedBy").toUtf8(), "EMPLOYEE-1");
    EXPECT_EQ(stored(u"Reservation", booking.keluid, u"ReservationCount").toDouble(), 4);

    // Whoever the screen names stays.
    booking.ReservedBy = u"EMPLOYEE-2";
    // EMPLOYEE-1 is still the one logged in, so this save shows that the acting employee is not
    // written over a name already set.
    ASSERT_EQ(1, booking.Save(error)) << error;
    EXPECT_EQ(stored(u"Reservation", booking.keluid, u"ReservedBy").toUtf8(), "EMPLOYEE-2");
}

// The first case leaves both fields empty and gets the date's message, which fixes the order of
// the two checks.
TEST_F(ReservationAndFloorLayoutTest, AReservationNeedsADateThenAName) {
    struct Case {
        const char16_t* date;
        const char16_t* name;
        const char* error;
    } cases[] = {
        {u"", u"", "Reservation Date is not set"},
        {u"", u"Lee", "Reservation Date is not set"},
        {u"20240517", u"", "Reservation Name is not set"},
    };
    for (const Case& c : cases) {
        Reservation booking;
        // Emptied on purpose: a new booking starts with today's date and would pass the first
        // check.
        booking.ReservationDate = c.date;
        booking.ReservationName = c.name;
        kelString error;
        EXPECT_EQ(0, booking.Save(error));
        EXPECT_EQ(error.toUtf8(), c.error);
    }
    EXPECT_EQ(rowCount(u"Reservation"), 0);
}

TEST_F(ReservationAndFloorLayoutTest, ANewCellIsOneWhiteAvailableCellAndNeedsANameThenAnActionName) {
    // One cell goes through all three saves. A refused save leaves it usable, so filling in one
    // field at a time leads to the next check and at last to a stored row.
    FloorLayoutItem cell;
    kelString error;
    EXPECT_EQ(0, cell.Save(error));
    EXPECT_EQ(error.toUtf8(), "Name is not set");
    cell.Name = u"Table 1";
    EXPECT_EQ(0, cell.Save(error));
    EXPECT_EQ(error.toUtf8(), "Action Name is not set");
    EXPECT_EQ(rowCount(u"FloorLayoutItem"), 0);

    cell.ActionName = u"TABLE1";
    ASSERT_EQ(1, cell.Save(error)) << error;
    // Texts as they stand; the whole numbers as the decimal columns hold them.
    const struct {
        const char16_t* column;
        // Null marks a column that is compared as a number; where a text is given, the number
        // beside it is not used.
        const char* text;
        double number;
    } expected[] = {
        {u"BackgroundColor", "255,255,255", 0},
        {u"ForegroundColor", "0,0,0", 0},
        {u"Status", "Available", 0},
        {u"StartRow", nullptr, 1},
        {u"StartColumn", nullptr, 1},
        {u"RowSpan", nullptr, 1},
        {u"ColumnSpan", nullptr, 1},
        {u"GuestCount", nullptr, 0},
    };
    for (const auto& e : expected) {
        const kelString value = stored(u"FloorLayoutItem", cell.keluid, e.column);
        if (e.text) {
            EXPECT_EQ(value.toUtf8(), e.text) << kelString(e.column);
        } else {
            EXPECT_EQ(value.toDouble(), e.number) << kelString(e.column);
        }
    }
}

TEST_F(ReservationAndFloorLayoutTest, AColourThatDoesNotParseLoadsAsThatColumnsDefault) {
    // A word, too few parts, a part above 255 and too many parts: each must fail as a whole, with
    // no part of the text kept.
    for (const char16_t* text : {u"green", u"10,20", u"10,20,256", u"1,2,3,4"}) {
        SCOPED_TRACE(kelString(text).toUtf8());
        // Inserted past Save, so the columns hold the text exactly as written and the row needs no
        // ActionName.
        const kelString key =
            insertRow(u"FloorLayoutItem", {{kelString(u"Name"), kelString(u"T")},
                                           {kelString(u"BackgroundColor"), kelString(text)},
                                           {kelString(u"ForegroundColor"), kelString(text)}});
        FloorLayoutItem cell;
        ASSERT_EQ(1, cell.FindByKeluid(key));
        // The same bad text gives white in one column and black in the other: the fallback belongs
        // to the column, not to the parser.
        EXPECT_EQ(cell.BackgroundColor.toString().toUtf8(), "255,255,255");
        EXPECT_EQ(cell.ForegroundColor.toString().toUtf8(), "0,0,0");
    }
    // Good colours must still load; otherwise a parser that turned everything down would pass the
    // loop above.
    const kelString key =
        insertRow(u"FloorLayoutItem", {{kelString(u"BackgroundColor"), kelString(u"1,2,3")},
                                       {kelString(u"ForegroundColor"), kelString(u"4,5,6")}});
    FloorLayoutItem cell;
    ASSERT_EQ(1, cell.FindByKeluid(key));
    EXPECT_EQ(cell.BackgroundColor.toString().toUtf8(), "1,2,3");
    EXPECT_EQ(cell.ForegroundColor.toString().toUtf8(), "4,5,6");
}

TEST_F(ReservationAndFloorLayoutTest, FindByOrderIDFindsTheTableOfTheOrderAndNoTableForNone) {
    FloorLayoutItem reserved, occupied;
    reserved.Name = u"Table 1";
    reserved.ActionName = u"T1";
    reserved.Status = u"Reserved";
    reserved.GuestName = u"Lee";
    occupied.Name = u"Table 2";
    occupied.ActionName = u"T2";
    occupied.Status = u"Occupied";
    occupied.OrderID = u"ORDER-7";
    kelString error;
    ASSERT_EQ(1, reserved.Save(error)) << error;
    ASSERT_EQ(1, occupied.Save(error)) << error;

    FloorLayoutItem found;
    // The order was stored as ORDER-7, so this find also shows that the case of the key does not
    // matter.
    ASSERT_EQ(1, found.FindByOrderID(u"order-7"));
    EXPECT_EQ(found.keluid.toUtf8(), occupied.keluid.toUtf8());
    EXPECT_EQ(0, found.FindByOrderID(u"ORDER-8"));
    // The object still held Table 2 from the find before. A find without a result has to clear it,
    // or a caller could go on to change the wrong table.
    EXPECT_TRUE(found.keluid.isEmpty());
    // An order without a key has no table: the reserved table, which has no order either, stays.
    EXPECT_EQ(0, found.FindByOrderID(kelString()));
    EXPECT_TRUE(found.keluid.isEmpty());
}

} // namespace
} // namespace recordtest
