// The owner of goods that the business sells for somebody else, with the lowest price the owner
// accepts: one row for a product as a whole, or one per serial-numbered unit of it.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Consignment {
public:
    kelString keluid;
    kelString NativeID;
    kelString ProductID;
    // Empty for a consignment of the product as a whole.
    kelString SerialNumber;
    kelString OwnerName;
    kelString OwnerIdentification;
    double MinimumSellingPrice = 0;

    Consignment();
    static kelString TableName() { return kelString(u"Consignment"); }
    static const RecordTable<Consignment>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByProductID(const kelString& productKey);
    int32_t FindByProductIDAndSerialNumber(const kelString& productKey, const kelString& serialNumber);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
