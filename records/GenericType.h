// One entry of an editable lookup list: TypeName names the list ("JobTitleType",
// "CustomerConsentTermType", "ServiceType"), TypeText is the entry as shown and chosen.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class GenericType {
public:
    kelString keluid;
    kelString NativeID;
    kelString TypeName;
    kelString TypeText;

    GenericType();
    static kelString TableName() { return kelString(u"GenericType"); }
    static const RecordTable<GenericType>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
