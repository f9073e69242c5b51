/*
 * Ties a request's members to the columns of its table and checks a request before it is stored.
 * ColumnTable is the one place that names the columns; resetting, loading, saving, finding and
 * removing are handed to the shared record functions. Save alone adds rules of its own, and it
 * passes the request on to SaveRecord only when all of them hold.
 */
#include "records/AppointmentRequest.h"

#include "records/RecordOperations.h"

const RecordTable<AppointmentRequest>& AppointmentRequest::ColumnTable() {
    using enum ColumnType;
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const RecordTable<AppointmentRequest> table{
        {
            {u"CustomerID", &AppointmentRequest::CustomerID, Varchar, 40},
            {u"CustomerName", &AppointmentRequest::CustomerName, Varchar, 50},
            {u"StylistID", &AppointmentRequest::StylistID, Varchar, 40},
            {u"StylistName", &AppointmentRequest::StylistName, Varchar, 50},
            {u"Telephone", &AppointmentRequest::Telephone, Varchar, 20},
            {u"RequestedService", &AppointmentRequest::RequestedService, Varchar, 60},
            {u"Note", &AppointmentRequest::Note, Varchar, 60},
            {u"FromDate", &AppointmentRequest::FromDate, Varchar, 10},
            {u"FromTime", &AppointmentRequest::FromTime, Varchar, 10},
            {u"ToDate", &AppointmentRequest::ToDate, Varchar, 10},
            {u"ToTime", &AppointmentRequest::ToTime, Varchar, 10},
            {u"AppointmentLengthInMinutes", &AppointmentRequest::AppointmentLengthInMinutes, Decimal, 0},
            {u"EmployeeID", &AppointmentRequest::EmployeeID, Varchar, 40},
        },
        {u"CustomerID", u"StylistID", u"StylistName", u"CustomerName"}};
    return table;
}

AppointmentRequest::AppointmentRequest() { Reset(); }

int32_t AppointmentRequest::Reset() { return ResetRecord(*this); }

int32_t AppointmentRequest::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t AppointmentRequest::Save(kelString& error) {
    // The test counts characters: "20240115" has 8 and passes, "2024-01-15" has 10 and is refused.
    if (FromDate.length() != 8) {
        error = u"Invalid from-date, must be in the format YYYYMMDD";
        return 0;
    }
    if (FromTime.length() != 4) {
        error = u"Invalid from-time, must be in the format HHMM";
        return 0;
    }
    if (CustomerID.isEmpty()) {
        error = u"Customer ID is not set";
        return 0;
    }
    if (Note.isEmpty()) {
        error = u"Note is not set";
        return 0;
    }
    if (AppointmentLengthInMinutes <= 0) {
        error = u"Appointment length must be in 15-minute increment";
        return 0;
    }
    // Note was found non-empty above, so the service is filled in from here on. The member itself
    // changes, and it keeps the note's text even if SaveRecord then fails.
    if (RequestedService.isEmpty()) RequestedService = Note;
    return SaveRecord(*this, error);
}

int32_t AppointmentRequest::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t AppointmentRequest::Remove(const kelString& key) { return RemoveRecord<AppointmentRequest>(key); }

int32_t AppointmentRequest::CreateTable(IDatabase& database) {
    return CreateRecordTable<AppointmentRequest>(database);
}
