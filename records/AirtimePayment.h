// A payment that a customer makes at the counter for a mobile phone account with a carrier, which the
// store passes on to the carrier; the carrier's confirmation number is filled in once it has been
// processed (an empty ReferenceNumber means still to be processed). Cell-phone edition.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class AirtimePayment {
public:
    kelString keluid;
    kelString NativeID;
    // The carrier, kept as a supplier.
    kelString CarrierID;
    kelString CustomerID;
    // The employee who took the payment; a save without one stamps the logged-in employee.
    kelString EmployeeID;
    kelString IMEI;
    kelString Telephone;
    kelString Description;
    // The carrier's confirmation number.
    kelString ReferenceNumber;
    // "YYYYMMDD".
    kelString EntryDate;
    double PaymentAmount = 0;

    AirtimePayment();
    static kelString TableName() { return kelString(u"AirtimePayment"); }
    static const RecordTable<AirtimePayment>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Trims the customer, employee, IMEI and telephone in place before testing them; the amount must
    // be 1.00 or more.
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    // By the payment number.
    int32_t FindByNativeID(const kelString& number);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
