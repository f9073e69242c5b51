#include "records/EmployeeSchedule.h"

#include "records/RecordOperations.h"

const RecordTable<EmployeeSchedule>& EmployeeSchedule::ColumnTable() {
    using enum ColumnType;
    using S = EmployeeSchedule;
    static const RecordTable<EmployeeSchedule> table{
        {
            {u"EmployeeID", &S::EmployeeID, Varchar, 40},
            {u"DayNumber", &S::DayNumber, Decimal},
            {u"DayName", &S::DayName, Varchar, 10},
            {u"StartTime", &S::StartTime, Varchar, 5},
            {u"EndTime", &S::EndTime, Varchar, 5},
        },
        {u"EmployeeID"}};
    return table;
}

EmployeeSchedule::EmployeeSchedule() { Reset(); }

int32_t EmployeeSchedule::Reset() { return ResetRecord(*this); }

int32_t EmployeeSchedule::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t EmployeeSchedule::Save(kelString& error) {
    if (DayName.isEmpty()) {
        error = u"Invalid Day Name";
        return 0;
    }
    if (EmployeeID.isEmpty()) {
        error = u"Invalid Employee ID";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t EmployeeSchedule::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t EmployeeSchedule::FindByEmployeeIDAndDayName(const kelString& employeeKey, const kelString& dayName) {
    return FindRecord(*this, {{u"EmployeeID", employeeKey}, {u"DayName", dayName}});
}

int32_t EmployeeSchedule::CreateTable(IDatabase& database) { return CreateRecordTable<EmployeeSchedule>(database); }
