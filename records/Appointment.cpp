#include "records/Appointment.h"

#include "records/RecordOperations.h"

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
    if (RequestedService.isEmpty()) RequestedService = Description;
    return SaveRecord(*this, error);
}

int32_t Appointment::Remove(const kelString& key) { return RemoveRecord<Appointment>(key); }

int32_t Appointment::CreateTable(IDatabase& database) { return CreateRecordTable<Appointment>(database); }
