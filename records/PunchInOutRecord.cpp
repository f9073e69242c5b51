#include "records/PunchInOutRecord.h"

#include "core/kelDateTime.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"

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
        {u"PunchedInEmployeeID", u"PunchedOutEmployeeID"}};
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

int32_t PunchInOutRecord::CreateTable(IDatabase& database) { return CreateRecordTable<PunchInOutRecord>(database); }
