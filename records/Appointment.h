// One booked appointment of a customer with one member of staff (the schedulee) on a date, at a time,
// for a number of minutes: one row of table Appointment. The salon scheduler creates, moves, cancels
// (status "CANCELLED") and deletes appointments through it.
//
// Life of an appointment: new --Save--> "Active" (unless the caller set another status) --Save with a
// new status ("INPROGRESS", "WAITING", "COMPLETED", "CANCELLED")--> the same row --Remove--> gone.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Appointment {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    kelString Name;
    kelString Telephone;
    kelString RequestedService;
    kelString Description;
    // "YYYYMMDD" and "HHMM".
    kelString AppointmentDate;
    kelString AppointmentTime;
    int32_t AppointmentLengthInMinutes = 0;
    kelString AppointmentStatus;
    kelString ScheduleeID;
    kelString EmployeeID;

    Appointment();
    static kelString TableName() { return kelString(u"Appointment"); }
    static const RecordTable<Appointment>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t FindByKeluid(const kelString& key);
    // Checks the date's and the time's lengths, the customer and a positive length; an empty requested
    // service takes the description.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // 1 when no other booking of the schedulee on the date (active, not "CANCELLED"; the row with
    // exceptKey left out) shares a minute with the given start and length.
    static int32_t IsTimeFree(const kelString& date, const kelString& scheduleeKey, int32_t hour, int32_t minute,
                              int32_t lengthMinutes, const kelString& exceptKey = kelString());
};

// A new appointment row from the scheduler's fields: the start as "HHMM", the length from start to
// end. 1 with the new key when Appointment::Save wrote it; else 0 and its error text.
int32_t CreateAppointment(const kelString& date, const kelString& scheduleeKey, const kelString& customerKey,
                          const kelString& name, const kelString& description, int32_t startHour,
                          int32_t startMinute, int32_t endHour, int32_t endMinute, const kelString& status,
                          kelString& key, kelString& error);

// A booking from the waiting list, all or nothing in one transaction: the time is checked free again
// (another station may have booked it since the search), CreateAppointment writes the row and, with a
// request key, the request leaves the waiting list, so that it can never be booked twice.
int32_t BookAppointment(const kelString& requestKey, const kelString& date, const kelString& scheduleeKey,
                        const kelString& customerKey, const kelString& name, const kelString& description,
                        int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute,
                        kelString& key, kelString& error);
