// A named department with its location, to which products may belong. Names are unique among the
// active departments, ignoring letter case.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Department {
public:
    kelString keluid;
    kelString NativeID;
    kelString Location;
    kelString Name;

    Department();
    static kelString TableName() { return kelString(u"Department"); }
    static const RecordTable<Department>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByName(const kelString& name);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
