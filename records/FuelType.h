// A grade of fuel that the gas station sells: plain, or a blend of two other grades in given
// percentages. Grades are deactivated, never deleted, so that tanks and history keep their links.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class FuelType {
public:
    kelString keluid;
    kelString NativeID;
    kelString Code;
    kelString Name;
    bool IsBlended = false;
    // keluid of the first component grade (a FuelType row); empty when there is none.
    kelString Blend1ID;
    double Blend1Percent = 0.0;
    kelString Blend2ID;
    double Blend2Percent = 0.0;
    // "UNLEADED", "DIESEL", "NATURAL GAS" or "OTHER" as the setup screen offers them.
    kelString FuelCategory;

    FuelType();
    static kelString TableName() { return kelString(u"FuelType"); }
    static const RecordTable<FuelType>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // An empty Code takes the Name, in the record as well. The blend is the setup screen's to check.
    int32_t Save(kelString& error);
    static int32_t Deactivate(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByName(const kelString& name);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
