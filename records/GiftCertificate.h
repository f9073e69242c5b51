// A prepaid voucher a customer buys and later spends: one row of table GiftCertificate. Its NativeID
// is the certificate number, printed on it and carried as the reference number of the gift-card
// payments that spend it; its balance is its Value less those payments (the gift certificate dialog
// works it out).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class GiftCertificate {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    kelString IssuedToName;
    // "YYYYMMDD".
    kelString ExpirationDate;
    kelString IssuedDate;
    kelString IssuedByEmployeeID;
    // What the customer paid, and what it can be redeemed for.
    double PurchaseValue = 0;
    double Value = 0;

    GiftCertificate();
    static kelString TableName() { return kelString(u"GiftCertificate"); }
    static const RecordTable<GiftCertificate>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByNativeID(const kelString& certificateNumber);
    // Requires a customer, a name and a purchase value above 0; a value of 0 or less becomes the
    // purchase value.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
