// What the gas station's store sold of one product on a business day. The store sales screen
// rewrites a day's rows itself; the record only reads them.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class GasStationStoreSale {
public:
    kelString keluid;
    kelString NativeID;
    kelString ProductID;
    kelString EntryDate;
    double Amount = 0.0;
    double Quantity = 0.0;

    GasStationStoreSale();
    static kelString TableName() { return kelString(u"GasStationStoreSale"); }
    static const RecordTable<GasStationStoreSale>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
