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
    // Deletes the certificate only while nothing of it has been spent: counted with the certificate
    // claimed, so that a payment another station takes on it at the same moment either comes first
    // (and the removal is refused) or finds it gone. 0 with the error text when it stays.
    static int32_t RemoveUnspent(const kelString& key, kelString& error);
    // The sum of the stored payments of the gift-card type that carry the certificate number (in every
    // state), without the payment whose key is given; 0 when the query cannot run.
    static double AmountSpent(const kelString& giftCardType, const kelString& number,
                              const kelString& exceptPayment = kelString());
    // Claims the certificate of the number (a payment's reference number) in the caller's transaction
    // and checks that the amount is left on it, a cent's grace given. 1 when it is, or when no
    // certificate has the number; else 0 with the error text.
    static int32_t ClaimForPayment(const kelString& giftCardType, const kelString& number, double amount,
                                   const kelString& exceptPayment, kelString& error);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
