// One customer of the business: names, addresses, telephone and SMS details, e-mail, a card on file,
// the running balance, marketing consent and a few dates. Orders and the other sales rows refer to a
// customer by its keluid; the walk-in customer "99999999" has no row. The balance is kept by the
// bookkeeping (AdjustCustomerBalance, the rebuild): a save writes it only when it inserts the customer.
// The card number is held in plain text here and stored only enciphered; whatever shows it shows
// MaskedCreditCardNumber.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Customer {
public:
    kelString keluid;
    kelString NativeID;
    kelString Name;
    kelString FirstName;
    kelString LastName;
    kelString MiddleName;
    // "YYYYMMDD"; empty when not known.
    kelString DateOfBirth;
    kelString AnniversaryDate;
    kelString AddressLine1;
    kelString AddressLine2;
    kelString ShipToAddressLine1;
    kelString ShipToAddressLine2;
    kelString Telephone;
    kelString MobilePhone;
    kelString SMSNumber;
    kelString SMSCarrierID;
    kelString Email;
    kelString Website;
    double CreditLimit = 0;
    kelString CreditCardNumber;
    kelString CreditCardType;
    kelString CreditCardExpiration;
    kelString CreditCardOwnerName;
    // What the customer owes (positive) or has in credit (negative).
    double Balance = 0;
    bool IncludeInMarketing = false;
    bool ChargeWholesalePrices = false;
    kelString MarketingMethod;
    kelString Note;
    kelString EstablishedDate;
    kelString LastActivityDate;
    kelString Picture;
    // A one-character mark stored as held; deleting a customer is the row's isactive.
    kelString Active;

    Customer();
    static kelString TableName() { return kelString(u"Customer"); }
    static const RecordTable<Customer>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Fills the display name from the first and last names, or the missing first and last names from
    // the display name, then requires both; a new customer gets no dates it was not given.
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    // The first active customer with the name (trimmed, letter case ignored); count receives how many
    // match, so that the sale screen can warn of a name already taken. Count untouched when none does.
    int32_t FindByName(const kelString& name, int64_t& count);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // The card number as screens, receipts and reports show it: only its last four digits, after
    // "****"; "****" alone for a number of four digits or fewer; empty when there is none.
    kelString MaskedCreditCardNumber() const;
};
