// A business the shop buys from (in the cell-phone edition also a carrier), with its contact, address,
// the shop's account number and the agreed payment term. Names need not be unique; suppliers are never
// deleted by this class.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Supplier {
public:
    kelString keluid;
    kelString NativeID;
    kelString Name;
    kelString ContactName;
    kelString ContactTelephone;
    // The purchase-order screen sends orders here.
    kelString ContactEmail;
    kelString AddressLine1;
    kelString AddressLine2;
    kelString Website;
    kelString AccountNumber;
    // "NONE", "NET-15" ... "NET-90" as the supplier dialog offers them; not checked here.
    kelString PaymentTerm;

    Supplier();
    static kelString TableName() { return kelString(u"Supplier"); }
    static const RecordTable<Supplier>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByName(const kelString& name);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
