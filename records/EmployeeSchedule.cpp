/*
 * Keeps the weekday hours of employees and guards saves against other stations. A save runs in one
 * transaction: a new row first claims the employee's existing rows and looks for the same day, a
 * stored row goes straight to the revision-checked write, and both end in the same commit.
 */
#include "records/EmployeeSchedule.h"

#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"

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
            RevisionColumn(&S::Revision),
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
    // Begun before the claim, so that claim, look-up and write belong together; every refusal
    // below returns without reaching Commit.
    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return 0;
    if (keluid.isEmpty()) {
        // The employee's rows of the other days claimed first (a new employee gets all seven at once),
        // so that two stations making the same day's row take turns and the second finds the first's.
        int64_t week = 0;
        if (!ClaimRecordRows(TableName(), {{u"EmployeeID", EmployeeID}}, week, error)) return 0;
        EmployeeSchedule taken;
        // This must follow the claim: looked up earlier, the day could still be free here while
        // another station was adding it. The separate object keeps the hours being saved from
        // being overwritten.
        if (taken.FindByEmployeeIDAndDayName(EmployeeID, DayName)) {
            error = changedElsewhereText;
            return 0;
        }
    }
    // Commit runs only after a successful write, and the save reports success only when both
    // succeed.
    return SaveRecordAsLoaded(*this, error) && transaction.Commit(error);
}

int32_t EmployeeSchedule::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t EmployeeSchedule::FindByEmployeeIDAndDayName(const kelString& employeeKey, const kelString& dayName) {
    return FindRecord(*this, {{u"EmployeeID", employeeKey}, {u"DayName", dayName}});
}

int32_t EmployeeSchedule::CreateTable(IDatabase& database) { return CreateRecordTable<EmployeeSchedule>(database); }
