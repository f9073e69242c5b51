// A named extra with a price that the clerk adds to an order line, grouped under a modifier category
// (a Category of type "MODIFIER"). Names need not be unique.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Modifier {
public:
    kelString keluid;
    kelString NativeID;
    kelString CategoryID;
    kelString Name;
    double Price = 0;

    Modifier();
    static kelString TableName() { return kelString(u"Modifier"); }
    static const RecordTable<Modifier>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
