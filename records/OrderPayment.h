// One tender taken for an order or a layaway item: one row of table OrderPayment. Saving a payment
// for an order (or on account) keeps the paying customer's balance in step with it (a payment lowers
// what the customer owes); a layaway payment (one with a LayawayItemID) pays off its item and leaves
// the balance alone. The card and gateway references are stored enciphered and held in plain text
// here. The order save rewrites an order's payments through this record.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/PaymentInfo.h"
#include "records/RecordTable.h"

class IDatabase;

class OrderPayment : public PaymentInfo {
public:
    kelString keluid;
    kelString NativeID;

    OrderPayment();
    static kelString TableName() { return kelString(u"OrderPayment"); }
    static const RecordTable<OrderPayment>& ColumnTable();

    // Every stored field empty, PaymentDate today, the amount 0; the card fields are left as they are.
    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Checks the date, the amount (at least MinimumPaymentAmount) and the type, names the payment
    // method of the type, then inserts or updates the row as taken by the logged-in employee, and moves
    // the balance: a new payment is charged to its customer; a changed one first gives the stored
    // amount back to the customer stored on it; layaway payments move nothing, stored or new. A
    // refused balance move gives 0 with the database's
    // error and the record keeps its old key, so that a caller's transaction rolls the row back too.
    int32_t Save(kelString& error);
    // The same, as taken by the given employee (an order's re-save keeps who took a payment).
    int32_t SaveAs(const kelString& employeeKey, kelString& error);
    // Deletes the row; the balance is not touched.
    static int32_t Remove(const kelString& key);
    // What the payment takes off its customer's balance, and what its removal gives back: the amount,
    // and nothing for a layaway payment, which pays off its item and never the account.
    static double OnAccount(const PaymentInfo& payment);
    // The order's active payments, in the order they were written; 1 also when there are none or they
    // cannot be read (the list is then empty).
    static int32_t LoadForOrder(const kelString& orderKey, std::vector<OrderPayment>& payments);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
