// One booking of a table (restaurant edition) or of another object: for a name, a day and a time, with
// the number of guests and the employee who took it. The reservations screen lists a day's bookings
// and deletes them through its list, so the record has no Remove.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Reservation {
public:
    kelString keluid;
    kelString NativeID;
    // "YYYYMMDD".
    kelString ReservationDate;
    // "HHMM", 24-hour.
    kelString ReservationTime;
    kelString ReservationName;
    kelString ReservationTelephone;
    int32_t ReservationCount = 0;
    // The table, in the restaurant edition.
    kelString ReservedObject;
    // The day the booking was taken, "YYYYMMDD".
    kelString ReservedOn;
    // The employee who took it; a save without one stamps the logged-in employee.
    kelString ReservedBy;
    // "Active", "Waiting", "Seated" or "Completed".
    kelString ReservationStatus;

    Reservation();
    static kelString TableName() { return kelString(u"Reservation"); }
    static const RecordTable<Reservation>& ColumnTable();

    // Booked for today, taken today, "Active".
    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
