// One sum of money given back to a customer, for an order or for a batch of returned items: one row of
// table Refund. Saving a refund keeps the customer's balance in step with it (a refund raises what the
// customer owes back to where the returns and payments leave it). The order save rewrites an order's
// refunds through this record; the refund and return screens save and remove them directly.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Refund {
public:
    kelString keluid;
    kelString NativeID;
    // The batch of returned items the refund pays back (Returns::ReturnsBatchID), or empty.
    kelString ReturnsBatchID;
    kelString CustomerID;
    kelString EmployeeID;
    kelString OrderID;
    // "YYYYMMDD"; today after Reset.
    kelString RefundDate;
    // The payment type in which the money went back.
    kelString PaymentType;
    double RefundAmount = 0;
    kelString Note;

    Refund();
    static kelString TableName() { return kelString(u"Refund"); }
    static const RecordTable<Refund>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t FindByKeluid(const kelString& key);
    // Checks the date and the amount (at least MinimumPaymentAmount), inserts or updates the row (an
    // empty batch key leaves the stored one), and moves the balance: a new refund is added to its
    // customer's balance; a changed one first takes the amount stored now off the customer stored on
    // it. A refund tied to a return batch comes to no more than the batch's returns credited less the
    // other refunds against it; one tied to an order no more than the order's payments less its other
    // refunds (both, for a refund tied to both); each is read with the batch or the order claimed, so
    // that two stations refunding at once cannot go over it together. A refund tied to neither is
    // free. A refund of an order moves the order's revision (records/RecordRevision.h). Row, balance
    // and revision are one transaction (the caller's, when one is open): a refused step gives 0 with
    // the reason (for a refund over its limit, the most that can be refunded) or the database's error,
    // nothing of the save stays and the record keeps its old key.
    int32_t Save(kelString& error);
    // Deletes the row; the balance is not touched.
    static int32_t Remove(const kelString& key);
    // Deletes the refund for good and lowers its customer's balance by its amount, in one
    // transaction, moving the revision of its order. 0 with the database's error when nothing changed,
    // with removedElsewhereText when the refund is gone (another station removed it).
    static int32_t RemoveWithBalance(const kelString& key, kelString& error);
    // The order's active refunds, in the order they were written; 1 also when there are none or they
    // cannot be read (the list is then empty).
    static int32_t LoadForOrder(const kelString& orderKey, std::vector<Refund>& refunds);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
