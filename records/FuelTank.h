// A tank of the gas station, holding one grade. The figures from TankType to Depth are kept as the
// user typed them; nothing computes with them. Tanks are deactivated, never deleted.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class FuelTank {
public:
    kelString keluid;
    kelString NativeID;
    kelString TankNo;
    kelString Description;
    // keluid of the grade (a FuelType row) that the tank holds.
    kelString FuelTypeID;
    kelString TankType;
    kelString TankVolume;
    kelString DealerDailyPercentage;
    kelString DealerDailyVolume;
    kelString FederalDailyPercentage;
    kelString FederalDailyVolume;
    kelString LocalDailyPercentage;
    kelString LocalDailyVolume;
    kelString MaximumWater;
    kelString OilDailyPercentage;
    kelString OilDailyVolume;
    kelString Position;
    kelString Depth;
    // Gallons in the tank when it was set up; its column is the third one of the table.
    double InitialInventory = 0.0;

    FuelTank();
    static kelString TableName() { return kelString(u"FuelTank"); }
    static const RecordTable<FuelTank>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Deactivate(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByTankNo(const kelString& tankNo);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
