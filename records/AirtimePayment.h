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
    // The stored revision the payment was loaded or last saved at (records/RecordRevision.h); 0 for a
    // new one.
    int32_t Revision = 0;

    AirtimePayment();
    static kelString TableName() { return kelString(u"AirtimePayment"); }
    static const RecordTable<AirtimePayment>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Trims the customer, employee, IMEI and telephone in place before testing them; the amount must
    // be 1.00 or more. A stored payment is written only over the revision it holds
    // (changedElsewhereText when another station saved it meanwhile, removedElsewhereText when it is
    // gone), so that a confirmation number typed at one station is not wiped by another's save.
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    // By the payment number.
    int32_t FindByNativeID(const kelString& number);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
