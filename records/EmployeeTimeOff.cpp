/*
 * Keeps leave periods, with the rules for a valid period applied in Save. The checks run in order,
 * key, start, return, then their sequence, and the first failure sets the message and ends the
 * save before anything is written.
 */
#include "records/EmployeeTimeOff.h"

#include "records/RecordOperations.h"

const RecordTable<EmployeeTimeOff>& EmployeeTimeOff::ColumnTable() {
    using enum ColumnType;
    using T = EmployeeTimeOff;
    static const RecordTable<EmployeeTimeOff> table{
        {
            {u"EmployeeID", &T::EmployeeID, Varchar, 40},
            {u"StartDate", &T::StartDate, Varchar, 10},
            {u"ReturnDate", &T::ReturnDate, Varchar, 10},
            {u"VacationDays", &T::VacationDays, Decimal},
            {u"IsTaken", &T::IsTaken, Varchar, 1},
            {u"Note", &T::Note, Varchar, 256},
        },
        {u"EmployeeID", u"StartDate", u"ReturnDate", u"IsTaken"}};
    return table;
}

EmployeeTimeOff::EmployeeTimeOff() { Reset(); }

int32_t EmployeeTimeOff::Reset() { return ResetRecord(*this); }

int32_t EmployeeTimeOff::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t EmployeeTimeOff::Save(kelString& error) {
    if (EmployeeID.trim().isEmpty()) {
        error = u"Employee ID is not set";
        return 0;
    }
    if (StartDate.trim().length() != 8) {
        error = u"Start Date must be in the format YYYYMMDD";
        return 0;
    }
    if (ReturnDate.trim().length() != 8) {
        error = u"Return Date must be in the format YYYYMMDD";
        return 0;
    }
    // "YYYYMMDD" dates compare as numbers in calendar order.
    if (ReturnDate.toLong() <= StartDate.toLong()) {
        error = u"Start Date must be earlier than the Return Date";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t EmployeeTimeOff::Remove(const kelString& key) { return RemoveRecord<EmployeeTimeOff>(key); }

int32_t EmployeeTimeOff::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t EmployeeTimeOff::CreateTable(IDatabase& database) { return CreateRecordTable<EmployeeTimeOff>(database); }
