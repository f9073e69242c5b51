// What one tank sold on a business day (gallons, money taken) and its stick reading at the end of
// the day. The fuel sales screen rewrites a day's rows itself; the record only reads them.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class FuelSale {
public:
    kelString keluid;
    kelString NativeID;
    // The FuelTank.
    kelString TankID;
    // The tank's grade when the row was written.
    kelString FuelTypeID;
    kelString EntryDate;
    double Amount = 0.0;
    double Gallons = 0.0;
    // Gallons measured at the end of the day.
    double StickReading = 0.0;

    FuelSale();
    static kelString TableName() { return kelString(u"FuelSale"); }
    static const RecordTable<FuelSale>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
