// A customer's wish for an appointment with a given stylist within a window of dates and times, for a
// number of minutes: one row of table AppointmentRequest, on the salon's waiting list until it is
// booked as an Appointment. The salon screens read the list through their own queries.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class AppointmentRequest {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    kelString CustomerName;
    kelString StylistID;
    kelString StylistName;
    kelString Telephone;
    kelString RequestedService;
    kelString Note;
    // The window: "YYYYMMDD" and "HHMM" at each end.
    kelString FromDate;
    kelString FromTime;
    kelString ToDate;
    kelString ToTime;
    int32_t AppointmentLengthInMinutes = 0;
    kelString EmployeeID;

    AppointmentRequest();
    static kelString TableName() { return kelString(u"AppointmentRequest"); }
    static const RecordTable<AppointmentRequest>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Checks the window's start, the customer, the note and a positive length; an empty requested
    // service takes the note.
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    // The request leaves the waiting list for good (deleted, as the list's Delete does).
    static int32_t Remove(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
