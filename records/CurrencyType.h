// An income type: a named kind of income that the daily-income screens assign to their entries. The
// income-types dialog keeps names unique (through FindByName) before it saves.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class CurrencyType {
public:
    kelString keluid;
    kelString NativeID;
    kelString Name;
    kelString Description;

    CurrencyType();
    static kelString TableName() { return kelString(u"CurrencyType"); }
    static const RecordTable<CurrencyType>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    // The type is kept for the daily income rows that name it, and no longer offered.
    static int32_t Deactivate(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    // Ignoring letter case; of several, the latest updated.
    int32_t FindByName(const kelString& name);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
