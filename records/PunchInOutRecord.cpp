#include "records/PunchInOutRecord.h"

#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "records/Employee.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"
#include "records/RecordTransaction.h"

namespace {

// One of the punch clock's buttons, in one transaction: the employee's row claimed (the turn two
// stations take), then the employee's open row as stored after that claim decides.
int32_t clockPunch(const kelString& employeeKey, bool in, const kelString& date, const kelString& time,
                   kelString& error) {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    if (!ClaimRecordRow(Employee::TableName(), employeeKey, removedElsewhereText, error)) return 0;
    PunchInOutRecord punch;
    bool open = false;
    {
        const LockingReads claimed;
        open = punch.FindOpenPunch(employeeKey) != 0;
    }
    if (in == open) {
        error = in ? alreadyPunchedInText : notPunchedInText;
        return 0;
    }
    if (in) {
        punch.Reset();
        punch.PunchedInEmployeeID = employeeKey;
        punch.PunchInDate = date;
        punch.PunchInTime = time;
    } else {
        punch.PunchOutDate = date;
        punch.PunchOutTime = time;
    }
    return punch.Save(error) && transaction.Commit(error);
}

} // namespace

const RecordTable<PunchInOutRecord>& PunchInOutRecord::ColumnTable() {
    using enum ColumnType;
    using P = PunchInOutRecord;
    static const RecordTable<PunchInOutRecord> table{
        {
            {u"PunchedInEmployeeID", &P::PunchedInEmployeeID, Varchar, 40},
            {u"PunchedOutEmployeeID", &P::PunchedOutEmployeeID, Varchar, 40},
            {u"PunchInDate", &P::PunchInDate, Varchar, 10},
            {u"PunchOutDate", &P::PunchOutDate, Varchar, 10},
            {u"PunchInTime", &P::PunchInTime, Varchar, 10},
            {u"PunchOutTime", &P::PunchOutTime, Varchar, 10},
        },
        // The labor records list a range of days.
        {u"PunchedInEmployeeID", u"PunchedOutEmployeeID", u"PunchInDate"},
        {},
        {},
        // The punches still open, one an employee at most: the punch clock finds an employee's there.
        {{u"open", u"PunchedInEmployeeID", PunchInOutRecord::openCondition, PunchInOutRecord::serverOpenCondition}}};
    return table;
}

PunchInOutRecord::PunchInOutRecord() { Reset(); }

int32_t PunchInOutRecord::Reset() { return ResetRecord(*this); }

int32_t PunchInOutRecord::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t PunchInOutRecord::Save(kelString& error) {
    if (PunchedInEmployeeID.trim().isEmpty()) {
        error = u"Employee ID is not set";
        return 0;
    }
    if (PunchInDate.trim().length() != 8) {
        error = u"Invalid Punch-In date";
        return 0;
    }
    if (PunchInTime.trim().length() != 4) {
        error = u"Invalid Punch-In time";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t PunchInOutRecord::Remove(const kelString& key) { return RemoveRecord<PunchInOutRecord>(key); }

int32_t PunchInOutRecord::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t PunchInOutRecord::FindTodaysPunch(const kelString& employeeKey) {
    // The common find's order is the whole update stamp, date before time of day, so a row written
    // just after midnight comes before one written late the evening before.
    return FindRecord(*this, {{u"PunchedInEmployeeID", employeeKey}, {u"PunchInDate", textDateToday()}});
}

int32_t PunchInOutRecord::FindOpenPunch(const kelString& employeeKey) {
    Reset();
    IDatabase* database = GetDatabase();
    if (employeeKey.isEmpty() || database == nullptr) return 0;
    // The key of the employee's open row written last, from the index of the open rows. The key is
    // compared as stored (keys are written as the employee's record gives them), which that index
    // answers.
    SqlStatement query(kelString(u"SELECT keluid FROM ") + TableName() + database->PartialIndexHint(TableName(), u"open") +
                       u" WHERE " + database->PartialIndexTerm(TableName(), u"open", kelString(openCondition)) +
                       u" AND PunchedInEmployeeID = ");
    query.appendText(employeeKey).append(u" AND (isActive IS NULL OR UPPER(isActive) <> 'N') ORDER BY NativeID DESC LIMIT 1");
    query.append(HeldLockingReadClause());
    ReadOnlyCursor cursor;
    if (database->MakesPartialIndexes() && OpenRecordCursor(cursor, query)) {
        const kelString key = cursor.FetchNext() ? cursor.GetValueAt(0) : kelString();
        cursor.Close();
        if (key.isEmpty()) return 0;
        if (FindByKeluid(key) && IsOpen()) return 1;
        Reset();
        return 0;
    }
    // An engine without that index (a server that refused it, one that makes none): the employee's
    // rows, the latest first.
    RecordRecordset recordset;
    recordset.AddFilter(u"PunchedInEmployeeID", u"=", employeeKey);
    if (employeeKey.isEmpty() || !recordset.Open(TableName(), u"NativeID", 0)) return 0;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        Load(recordset.Id());
        if (IsOpen()) return 1;
    }
    Reset();
    return 0;
}

int32_t PunchInOutRecord::PunchIn(const kelString& employeeKey, const kelString& date, const kelString& time,
                                  kelString& error) {
    return clockPunch(employeeKey, true, date, time, error);
}

int32_t PunchInOutRecord::PunchOut(const kelString& employeeKey, const kelString& date, const kelString& time,
                                   kelString& error) {
    return clockPunch(employeeKey, false, date, time, error);
}

int32_t PunchInOutRecord::CreateTable(IDatabase& database) { return CreateRecordTable<PunchInOutRecord>(database); }
