// An employee's working hours on one day of the week: one row per employee and weekday, day 1 Sunday
// to 7 Saturday with its English name, start and end as "HHMM". The salon's schedule finds the row of
// an employee and a weekday name; without one the employee does not work that day.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class EmployeeSchedule {
public:
    kelString keluid;
    kelString NativeID;
    kelString EmployeeID;
    int32_t DayNumber = 0;
    kelString DayName;
    kelString StartTime;
    kelString EndTime;
    // The stored revision the row was loaded or last saved at (records/RecordRevision.h); 0 for a new
    // row.
    int32_t Revision = 0;

    EmployeeSchedule();
    static kelString TableName() { return kelString(u"EmployeeSchedule"); }
    static const RecordTable<EmployeeSchedule>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Refuses an empty day name, then an empty employee; the times are not checked. A stored row is
    // written only over the revision it holds, and a new one only while its employee has no row of
    // that day (another station made one meanwhile): changedElsewhereText and nothing written.
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByEmployeeIDAndDayName(const kelString& employeeKey, const kelString& dayName);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
