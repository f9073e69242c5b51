/*
 * Keeps appointments as rows and guards the scheduler against double bookings. BookAppointment
 * ties the parts together: inside one transaction it looks up the waiting-list request, asks
 * IsTimeFree about the slot, has CreateAppointment write the row through Save, and removes the
 * request. Save and CreateAppointment do not look for overlaps, so a caller that uses them
 * directly must call IsTimeFree itself.
 */
#include "records/Appointment.h"

#include "records/RecordOperations.h"

#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "records/AppointmentRequest.h"
#include "records/RecordTransaction.h"

const RecordTable<Appointment>& Appointment::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Appointment> table{
        {
            {u"CustomerID", &Appointment::CustomerID, Varchar, 40},
            {u"Name", &Appointment::Name, Varchar, 50},
            {u"Telephone", &Appointment::Telephone, Varchar, 20},
            {u"RequestedService", &Appointment::RequestedService, Varchar, 60},
            {u"Description", &Appointment::Description, Varchar, 60},
            {u"AppointmentDate", &Appointment::AppointmentDate, Varchar, 10},
            {u"AppointmentTime", &Appointment::AppointmentTime, Varchar, 10},
            {u"AppointmentLengthInMinutes", &Appointment::AppointmentLengthInMinutes, Decimal, 0},
            {u"AppointmentStatus", &Appointment::AppointmentStatus, Varchar, 15, u"Active"},
            {u"ScheduleeID", &Appointment::ScheduleeID, Varchar, 40},
            {u"EmployeeID", &Appointment::EmployeeID, Varchar, 40},
        },
        {u"CustomerID", u"Name", u"Telephone", u"ScheduleeID"}};
    return table;
}

Appointment::Appointment() { Reset(); }

int32_t Appointment::Reset() { return ResetRecord(*this); }

int32_t Appointment::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t Appointment::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

// Tests run in order, and the first failure sets error and returns before any write. Overlaps with
// other bookings are not tested here.
int32_t Appointment::Save(kelString& error) {
    if (AppointmentDate.length() != 8) {
        error = u"Invalid appointment date, must be in the format YYYYMMDD";
        return 0;
    }
    if (AppointmentTime.length() != 4) {
        error = u"Invalid appointment time, must be in the format HHMM";
        return 0;
    }
    if (CustomerID.isEmpty()) {
        error = u"Customer ID is not set";
        return 0;
    }
    if (AppointmentLengthInMinutes <= 0) {
        error = u"Appointment length must be in 15-minutes increment";
        return 0;
    }
    // Done in the object itself, so the caller sees the filled-in service after the save.
    if (RequestedService.isEmpty()) RequestedService = Description;
    return SaveRecord(*this, error);
}

int32_t Appointment::Remove(const kelString& key) { return RemoveRecord<Appointment>(key); }

int32_t Appointment::CreateTable(IDatabase& database) { return CreateRecordTable<Appointment>(database); }

int32_t Appointment::IsTimeFree(const kelString& date, const kelString& scheduleeKey, int32_t hour, int32_t minute,
                                int32_t lengthMinutes, const kelString& exceptKey) {
    SqlStatement query(u"SELECT keluid, AppointmentTime, AppointmentLengthInMinutes, AppointmentStatus FROM Appointment"
                       u" WHERE AppointmentDate = ");
    query.appendText(date).append(u" AND ScheduleeID = ").appendText(scheduleeKey);
    // The NULL test is needed because in SQL a NULL compared with 'N' is not true, and rows
    // without the flag would drop out and their times look free.
    query.append(u" AND (isActive IS NULL OR isActive <> 'N')");
    ReadOnlyCursor cursor;
    // A query that cannot be opened counts as time taken, so a database failure refuses a booking
    // instead of allowing a double one.
    if (!OpenRecordCursor(cursor, query)) return 0;
    // Times become minutes since midnight: 14:30 is 870, and with a length of 45 the end is 915.
    const int32_t start = hour * 60 + minute;
    const int32_t end = start + lengthMinutes;
    while (cursor.FetchNext()) {
        // Lets an appointment be moved to a time that overlaps its own present one.
        if (!exceptKey.isEmpty() && cursor.GetValueAt(0).equalsIgnoreCase(exceptKey)) continue;
        if (cursor.GetValueAt(3).equalsIgnoreCase(u"CANCELLED")) continue;
        const kelString time = cursor.GetValueAt(1);
        // A row whose time is not four characters long cannot be placed in the day, so it blocks
        // nothing.
        if (time.length() != 4) continue;
        int32_t h = 0, m = 0;
        splitTextTime(time, h, m);
        const int32_t otherStart = h * 60 + m;
        const int32_t otherEnd = otherStart + static_cast<int32_t>(cursor.GetValueAt(2).toDouble());
        // Both comparisons are strict, so bookings may touch. Against a stored 10:00 to 10:30 (600
        // to 630), a start at 630 is free because 630 < 630 fails, while 615 to 645 clashes.
        if (otherStart < end && start < otherEnd) return 0;
    }
    return 1;
}

// Fills a fresh appointment and leaves the checking to Save. The caller's key is changed only on
// success. Telephone, RequestedService and EmployeeID are not passed in; of these, Save fills the
// service from the description.
int32_t CreateAppointment(const kelString& date, const kelString& scheduleeKey, const kelString& customerKey,
                          const kelString& name, const kelString& description, int32_t startHour,
                          int32_t startMinute, int32_t endHour, int32_t endMinute, const kelString& status,
                          kelString& key, kelString& error) {
    error = kelString();
    Appointment appointment;
    appointment.AppointmentDate = date;
    appointment.ScheduleeID = scheduleeKey;
    appointment.CustomerID = customerKey;
    appointment.Name = name;
    appointment.Description = description;
    appointment.AppointmentTime = makeTextTime(startHour, startMinute);
    // Save refuses the appointment if this length comes out as zero or less.
    minutesBetween(startHour, startMinute, endHour, endMinute, appointment.AppointmentLengthInMinutes);
    appointment.AppointmentStatus = status;
    if (!appointment.Save(error)) return 0;
    key = appointment.keluid;
    return 1;
}

// Each return before Commit abandons the transaction, so a row already written by
// CreateAppointment does not stay without its request being removed. An empty requestKey books
// directly and skips both waiting-list steps.
int32_t BookAppointment(const kelString& requestKey, const kelString& date, const kelString& scheduleeKey,
                        const kelString& customerKey, const kelString& name, const kelString& description,
                        int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute,
                        kelString& key, kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // Looked up inside the transaction and before the slot is tested, so a request already handled
    // elsewhere is reported as such and not as a taken time.
    if (!requestKey.isEmpty()) {
        AppointmentRequest request;
        if (!request.FindByKeluid(requestKey)) {
            error = u"The appointment request is no longer on the waiting list; it was booked or deleted meanwhile";
            return 0;
        }
    }
    int32_t length = 0;
    minutesBetween(startHour, startMinute, endHour, endMinute, length);
    if (!Appointment::IsTimeFree(date, scheduleeKey, startHour, startMinute, length)) {
        error = u"The selected time is no longer free for this stylist; please choose another time";
        return 0;
    }
    // Held locally until Commit succeeds, so the caller's key never names an appointment that was
    // not kept.
    kelString newKey;
    if (!CreateAppointment(date, scheduleeKey, customerKey, name, description, startHour, startMinute, endHour,
                           endMinute, u"ACTIVE", newKey, error)) {
        return 0;
    }
    if (!requestKey.isEmpty() && !AppointmentRequest::Remove(requestKey)) {
        error = u"The appointment request could not be removed from the waiting list";
        return 0;
    }
    if (!transaction.Commit(error)) return 0;
    key = newKey;
    return 1;
}
