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
};
