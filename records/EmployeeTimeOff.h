// One period of leave of an employee: the first day off and the day back ("YYYYMMDD", the return
// later than the start), the leave days as entered, whether it was taken, and a note. The time-off
// list adds, edits and deletes the rows.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class EmployeeTimeOff {
public:
    kelString keluid;
    kelString NativeID;
    kelString EmployeeID;
    kelString StartDate;
    kelString ReturnDate;
    int32_t VacationDays = 0;
    bool IsTaken = false;
    kelString Note;

    EmployeeTimeOff();
    static kelString TableName() { return kelString(u"EmployeeTimeOff"); }
    static const RecordTable<EmployeeTimeOff>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Trims the employee key and the two dates in place, each just before its own check.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
