// The fixture of the salon screens: the sale area's database fixture in the salon edition (today is
// Wednesday 15 January 2025), with stylists, their weekly hours and leave, appointments and waiting
// requests written by their record classes, and the stored appointments read back as text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/sale/SaleDatabaseTest.h"
#include "records/Appointment.h"
#include "records/AppointmentRequest.h"
#include "records/EmployeeSchedule.h"
#include "records/EmployeeTimeOff.h"

namespace salontest {

using namespace saletest;

// Database fixture whose helpers write salon records through the record classes and hand back
// their keluid. That key links the records: a stylist's key becomes the EmployeeID of schedules
// and leave, the ScheduleeID of appointments and the StylistID of requests, so the stylist is
// added first. The last two helpers read the tables back with plain SQL, so a test compares what
// was stored and not what an object in memory holds.
class SalonTest : public SaleDatabaseTest {
protected:
    // The base preparation runs first and the edition is set on top of it. An override further
    // down must call this one, or it loses both the base preparation and the salon edition.
    void prepare() override {
        SaleDatabaseTest::prepare();
        GetSoftware()->SetEdition(u"VelSalon");
    }

    // A service stylist; with hours, the same "HHMM" hours on every weekday.
    static kelString addStylist(const char16_t* first, const char16_t* last, const char16_t* start = nullptr,
                                const char16_t* end = nullptr) {
        Employee e;
        e.FirstName = first;
        e.LastName = last;
        e.IsServiceStaff = true;
        kelString error;
        // Save answers 1 on success and leaves its reason in error, which is printed on failure.
        // EXPECT does not stop the helper, so the key is returned even after a failed save.
        EXPECT_EQ(e.Save(error), 1) << u8(error);
        // Only start decides whether hours are written, so end must be given along with it.
        // Without start the stylist has no schedule rows at all.
        if (start != nullptr) {
            const char16_t* days[] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday",
                                      u"Saturday"};
            for (int32_t d = 0; d < 7; ++d) {
                EmployeeSchedule s;
                s.EmployeeID = e.keluid;
                // Days count from 1 on Sunday to 7 on Saturday: d = 3 stores day 4 with the name
                // Wednesday, the weekday of the fixture's today.
                s.DayNumber = d + 1;
                s.DayName = days[d];
                s.StartTime = start;
                s.EndTime = end;
                EXPECT_EQ(s.Save(error), 1) << u8(error);
            }
        }
        return e.keluid;
    }
    static void addTimeOff(const kelString& stylist, const char16_t* from, const char16_t* back) {
        EmployeeTimeOff off;
        off.EmployeeID = stylist;
        off.StartDate = from;
        off.ReturnDate = back;
        // A fixed count, not worked out from the two dates, so a longer leave also carries 1.
        off.VacationDays = 1;
        kelString error;
        EXPECT_EQ(off.Save(error), 1) << u8(error);
    }
    static kelString addAppointment(const kelString& stylist, const char16_t* date, const char16_t* time,
                                    int32_t length, const char16_t* status = u"ACTIVE",
                                    const char16_t* name = u"Ann Client") {
        Appointment a;
        a.ScheduleeID = stylist;
        a.AppointmentDate = date;
        a.AppointmentTime = time;
        a.AppointmentLengthInMinutes = length;
        a.AppointmentStatus = status;
        // Appointments share customer C-1 whatever name is passed, while waiting requests use C-2,
        // so the two kinds can be told apart by customer.
        a.CustomerID = u"C-1";
        a.Name = name;
        a.Description = u"Cut";
        kelString error;
        EXPECT_EQ(a.Save(error), 1) << u8(error);
        return a.keluid;
    }
    static kelString addRequest(const kelString& stylist, const char16_t* fromDate, const char16_t* toDate,
                                const char16_t* fromTime, const char16_t* toTime, int32_t length,
                                const char16_t* customer = u"Bea Waiting") {
        AppointmentRequest r;
        r.CustomerID = u"C-2";
        r.CustomerName = customer;
        r.StylistID = stylist;
        r.Note = u"Colour";
        r.Telephone = u"555-0101";
        r.FromDate = fromDate;
        r.ToDate = toDate;
        r.FromTime = fromTime;
        r.ToTime = toTime;
        r.AppointmentLengthInMinutes = length;
        kelString error;
        EXPECT_EQ(r.Save(error), 1) << u8(error);
        return r.keluid;
    }
    // "date time length status schedulee" of every stored appointment, oldest first, " | " between.
    static std::string storedAppointments() {
        std::string out;
        ReadOnlyCursor cursor;
        // The cast makes the length print as a whole number. Joining with || gives NULL for the
        // whole row if one of its columns is NULL, so all five must be filled. Ordering by
        // NativeID keeps the text stable between runs.
        OpenRecordCursor(cursor, SqlStatement(u"SELECT AppointmentDate || ' ' || AppointmentTime || ' ' || "
                                              u"CAST(AppointmentLengthInMinutes AS INTEGER) || ' ' || "
                                              u"AppointmentStatus || ' ' || ScheduleeID FROM Appointment "
                                              u"ORDER BY NativeID"));
        while (cursor.FetchNext()) out += (out.empty() ? "" : " | ") + u8(cursor.GetValueAt(0));
        // Without stored appointments this is the empty string, with no separator.
        return out;
    }
    // Counts the whole table, whatever the stylist or dates of a request.
    static int64_t waitingRequests() { return scalar(u"SELECT COUNT(*) FROM AppointmentRequest").toLong(); }
};

} // namespace salontest
