// One finished rental of a serial-numbered unit, with the late fee charged. Written once by the rental
// return and read only by the rental history report; tied to its unit by the serial number alone.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class ProductRentalHistory {
public:
    kelString keluid;
    kelString NativeID;
    kelString SerialNumber;
    // Fourteen digits, YYYYMMDDHHMMSS, as the sale and the return stamp them.
    kelString RentalDateTime;
    kelString RentalReturnDateTime;
    kelString RentedByCustomerID;
    double RentalLateFeeAmount = 0;

    ProductRentalHistory();
    static kelString TableName() { return kelString(u"ProductRentalHistory"); }
    static const RecordTable<ProductRentalHistory>& ColumnTable();

    int32_t Reset();
    int32_t Save(kelString& error);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
