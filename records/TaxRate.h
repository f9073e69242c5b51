// The history of the three sales-tax rates. A change of rates never overwrites the rates in force: Save
// adds a row effective today and closes the row that was in force with an end date of the day before.
// The current rates are those of the row without an end date and with the latest effective date.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class TaxRate {
public:
    kelString keluid;
    kelString NativeID;
    // "YYYYMMDD": the first day the row's rates apply, and the last (empty while in force).
    kelString TaxEffectiveDate;
    kelString TaxEndDate;
    // Percentages, as stored (two decimals).
    kelString Tax1Rate;
    kelString Tax2Rate;
    kelString Tax3Rate;

    TaxRate();
    static kelString TableName() { return kelString(u"TaxRate"); }
    static const RecordTable<TaxRate>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Adds a new version when the record is new or its rates differ from its stored row's by 0.01 or
    // more, and closes the version that was in force. Rates within 0.01 of the stored ones need no
    // write: 1. A record whose row is gone or no longer in force gives 0 with a message and writes
    // nothing, so that rates typed over an outdated version are never reported as stored.
    int32_t Save(kelString& error);
    // The row in force: no end date, the latest effective date (of equal ones, the latest updated).
    int32_t LoadCurrent();
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
