// One product a customer puts aside and pays off in instalments: one row of table Layaway, with the
// quantity, price, discount and taxes of the item, what it costs in all (ItemTotal, worked out by
// Save) and what has been paid on it so far. The payments themselves are OrderPayment rows that name
// the item in their LayawayItemID; UpdatePaymentsTotal keeps PaymentsTotal in step with them.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;
class OrderPayment;

class Layaway {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    // The employee who placed the item; when empty, the save stores the logged-in employee's key and
    // leaves this member empty.
    kelString EmployeeID;
    kelString ProductID;
    kelString Sku;
    kelString CategoryID;
    kelString Name;
    double OrderQuantity = 0;
    double UnitPrice = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double Tax1Amount = 0;
    double Tax2Amount = 0;
    double Tax3Amount = 0;
    bool IsTaxExempt = false;
    bool VATIncluded = false;
    double VATAmountPerUnit = 0;
    double DiscountRate = 0;
    double ItemTotal = 0;
    double PaymentsTotal = 0;

    Layaway();
    static kelString TableName() { return kelString(u"Layaway"); }
    static const RecordTable<Layaway>& ColumnTable();

    int32_t Reset();
    // A discount rate outside 0 to 100 reads as 0; the stored ItemTotal is read as it stands.
    int32_t Load(int32_t recordsetId);
    int32_t FindByKeluid(const kelString& key);
    // Requires a SKU, a product and a quantity above 0, then works out ItemTotal in cents: the base (quantity
    // x unit price) less its discount, plus the item's tax amounts; the VAT of a VAT-included item lies
    // inside its price and is not added again.
    // PaymentsTotal is written when the item is placed; after that only UpdatePaymentsTotal writes it.
    int32_t Save(kelString& error);
    // Counts the item's active payments again, each to the cent, into its PaymentsTotal, with the item
    // claimed first, so that payments two stations take or delete at once all count. Runs in the
    // caller's transaction when one is open. 0 with the error text ("The layaway item is no longer
    // stored" when it is gone).
    static int32_t UpdatePaymentsTotal(const kelString& itemKey, kelString& error);
    // A payment may exceed what is left on an item by this much: what rounding to cents leaves.
    static constexpr double overpaymentTolerance = 0.005;
    // Takes a payment on the item in one transaction: the item claimed, the payment refused when it
    // exceeds what is left on the item as stored now (another station may have taken one meanwhile),
    // else saved (OrderPayment::Save, its LayawayItemID set to the item) and the item's PaymentsTotal
    // counted again. 0 with the reason and nothing stored.
    static int32_t TakePayment(const kelString& itemKey, OrderPayment& payment, kelString& error);
    // Deletes the item in one transaction, with the item claimed first, while no stored payment names
    // it: a payment taken at another station a moment ago refuses the deletion as one the screen
    // shows does. 0 with the reason and nothing deleted (removedElsewhereText when it is gone).
    static int32_t Remove(const kelString& itemKey, kelString& error);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
