// An amount of cash tips that an employee received, reported for one date. The employee who saves a
// tip is always recorded as the one who reported it: Save writes the logged-in employee's key into
// ReportedByID, whatever the member holds.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class CashTip {
public:
    kelString keluid;
    kelString NativeID;
    kelString ReportedDate;
    kelString ReportedByID;
    kelString TippedEmployeeID;
    double Amount = 0.0;

    CashTip();
    static kelString TableName() { return kelString(u"CashTip"); }
    static const RecordTable<CashTip>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Refuses an empty tipped employee, then an amount that is not above 0. Stores the logged-in
    // employee's key as ReportedByID and leaves the member as it was.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
