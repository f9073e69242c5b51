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
#include "records/RecordOperations.h"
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
    // amount back to the customer stored on it, as stored now; layaway payments move nothing, stored or
    // new. A gift-card payment must find what it spends left on its certificate
    // (GiftCertificate::ClaimForPayment). Row and balance are one transaction (the caller's, when one
    // is open): a refused step gives 0 with the error text, nothing of the save stays and the record
    // keeps its old key.
    int32_t Save(kelString& error);
    // The same, as taken by the given employee (an order's re-save keeps who took a payment).
    int32_t SaveAs(const kelString& employeeKey, kelString& error);
    // Deletes the row; the balance is not touched.
    static int32_t Remove(const kelString& key);
    // A stored payment taken out of the books, the one removal every screen uses, in one transaction:
    // the row goes for good, its customer's balance gets back what the payment took off it (OnAccount),
    // and the paid total of its order (OrderHeader::UpdatePaymentsTotal) or of its layaway item
    // (Layaway::UpdatePaymentsTotal, while the item is there) is counted again, with that document
    // claimed first; an order's revision moves (records/RecordRevision.h). 1 when
    // committed; 0 with the error text and nothing changed (removedElsewhereText when another station
    // removed the payment first).
    static int32_t RemoveWithBalance(const kelString& key, kelString& error);
    // The same for a card payment that the gateway has voided but whose row could not be removed: it
    // stays, its type voidedPaymentType, and leaves the books as a removal would (its customer's
    // balance gets back what it took, its order's or item's paid total is counted again without it,
    // the order's revision moves), with the claims and in the one transaction of RemoveWithBalance.
    // 1 when committed, also for a payment voided so before (then nothing moves); 0 with the error
    // text and nothing changed.
    static int32_t VoidWithBalance(const kelString& key, kelString& error);

    // What counts as paid, the one rule of every paid total, report and balance: every payment but
    // one voided at the card gateway, which gave its money back, whatever became of its row (kept
    // voided because its removal failed, or written again by a screen that shows it voided). Sums
    // in code take Counts (CountsType for a type read alone), sums and lists in SQL CountedTerm.
    static bool Counts(const PaymentInfo& payment) { return CountsType(payment.GatewayAuthorizationType); }
    static bool CountsType(const kelString& gatewayAuthorizationType);
    // The rule as a condition on OrderPayment rows, the table named by the alias ("p." or none):
    // "UPPER(COALESCE(p.GatewayAuthorizationType, '')) <> 'VOID'".
    static kelString CountedTerm(const char16_t* alias = u"");
    // The rule as the filter of a list read through a recordset or a grid (a NULL type counts).
    static RecordMatch CountedMatch() { return {u"GatewayAuthorizationType", kelString(voidedPaymentType), u"<>"}; }
    // What the payment takes off its customer's balance, and what its removal gives back: the amount,
    // and nothing for a layaway payment, which pays off its item and never the account, nor for one
    // that does not count.
    static double OnAccount(const PaymentInfo& payment);
    // The order's active payments, in the order they were written, those voided at the gateway among
    // them (the sale screen shows them so); 1 also when there are none or they cannot be read (the list
    // is then empty).
    static int32_t LoadForOrder(const kelString& orderKey, std::vector<OrderPayment>& payments);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
