/*
 * Stores bookings through the shared record functions, which work from ColumnTable; Reset puts
 * today's dates on top of the column defaults, and Save insists on a date and a name before it
 * writes.
 */
#include "records/Reservation.h"

#include "core/kelDateTime.h"
#include "records/RecordOperations.h"

const RecordTable<Reservation>& Reservation::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Reservation> table{
        {
            {u"ReservationDate", &Reservation::ReservationDate, Varchar, 10},
            {u"ReservationTime", &Reservation::ReservationTime, Varchar, 10},
            {u"ReservationName", &Reservation::ReservationName, Varchar, 40},
            {u"ReservationTelephone", &Reservation::ReservationTelephone, Varchar, 20},
            {u"ReservationCount", &Reservation::ReservationCount, Decimal, 0},
            {u"ReservedObject", &Reservation::ReservedObject, Varchar, 20},
            {u"ReservedOn", &Reservation::ReservedOn, Varchar, 10},
            {u"ReservedBy", &Reservation::ReservedBy, Varchar, 40},
            {u"ReservationStatus", &Reservation::ReservationStatus, Varchar, 20, u"Active"},
        },
        {u"ReservationName", u"ReservationDate"}};
    return table;
}

Reservation::Reservation() {
    Reset();
}

int32_t Reservation::Reset() {
    // ResetRecord comes first, since it would otherwise undo the two dates. ReservedOn copies
    // ReservationDate instead of asking for today again, so both hold the same day even when
    // midnight passes in between.
    ResetRecord(*this);
    ReservationDate = textDateToday();
    ReservedOn = ReservationDate;
    return 1;
}

int32_t Reservation::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t Reservation::Save(kelString& error) {
    if (ReservationDate.isEmpty()) {
        error = u"Reservation Date is not set";
        return 0;
    }
    if (ReservationName.isEmpty()) {
        error = u"Reservation Name is not set";
        return 0;
    }
    // Filled only when empty, so a booking changed later by someone else still names the employee
    // who took it.
    if (ReservedBy.isEmpty()) ReservedBy = CurrentEmployeeKey();
    return SaveRecord(*this, error);
}

int32_t Reservation::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t Reservation::CreateTable(IDatabase& database) {
    return CreateRecordTable<Reservation>(database);
}
