// A pump of the gas station, by number, description and location; it points to no tank or grade.
// Pumps are deactivated, never deleted.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class FuelPump {
public:
    kelString keluid;
    kelString NativeID;
    kelString PumpNo;
    kelString Description;
    kelString Location;

    FuelPump();
    static kelString TableName() { return kelString(u"FuelPump"); }
    static const RecordTable<FuelPump>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Deactivate(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByPumpNo(const kelString& pumpNo);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
