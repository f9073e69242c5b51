// A purchase order to one supplier with its lines, saved, found and removed as one document in one
// transaction. Its NativeID is the order number shown and printed.
//
// Life of an order: built in memory (Reset, ClearDetails, one AddDetail per line) --Save--> stored;
// stored --FindByKeluid / FindByNativeID--> held again, edited --Save--> stored (every save replaces all
// its lines, which get new keys; a held line that still carries its stored line's key keeps what that
// line has received as stored at the save, so that a receipt another station made meanwhile is not
// written over; a line without one keeps its held ReceivedQuantity; an order that another station
// saved since it was held is not written over, records/RecordRevision.h); receiving adds to a stored line
// (PurchaseOrderDetail::AddReceivedQuantity); --Remove, as held and while nothing was received against
// it--> gone with its lines.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/PurchaseOrderDetail.h"
#include "records/RecordTable.h"

class IDatabase;

// Why an order that goods were received against stays: what was received would belong to no order.
inline constexpr const char16_t* receivedAgainstText =
    u"Goods have already been received against this order, so it cannot be deleted";

class PurchaseOrderHeader {
public:
    kelString keluid;
    kelString NativeID;
    // The held lines, in the order they were added (and, once stored, written).
    std::vector<PurchaseOrderLine> lines;
    // Eight characters, "YYYYMMDD"; today after Reset.
    kelString OrderDate;
    kelString SupplierID;
    kelString PaymentTerm;
    kelString OrderNote;
    // The stored revision the order was loaded or last saved at; 0 for a new order.
    int32_t Revision = 0;

    PurchaseOrderHeader();
    static kelString TableName() { return kelString(u"PurchaseOrderHeader"); }
    static const RecordTable<PurchaseOrderHeader>& ColumnTable();

    int32_t Reset();
    // Appends a line with an empty key and nothing received; gives its index.
    int32_t AddDetail(const kelString& sku, const kelString& supplierSku, const kelString& name, double orderQuantity,
                      double unitCost);
    int32_t AddDetail(const kelString& productKey, const kelString& sku, const kelString& supplierSku,
                      const kelString& name, double orderQuantity, double unitCost);
    int32_t ClearDetails();
    int32_t GetDetailCount() const { return static_cast<int32_t>(lines.size()); }
    // Copies the line at the index; 0 and nothing copied for an index outside the lines.
    int32_t GetDetail(int32_t index, PurchaseOrderLine& out) const;

    // The header and all its lines in one transaction: 1 when committed; 0 on a failed check (its
    // message) or after any failure, rolled back, with keluid and NativeID as they were;
    // changedElsewhereText when another station saved the stored order since it was loaded,
    // removedElsewhereText when another station removed it.
    int32_t Save(kelString& error);
    // The header and its lines, in the order they were written. 1 when both were read; 0 when there is
    // no such order (the record reset) or its lines cannot be read (the header loaded).
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByNativeID(const kelString& orderNumber);
    static int32_t GetKeluidByNativeID(const kelString& orderNumber, kelString& key);
    // Deletes the header and its lines in one transaction, only over the revision the screen showed
    // and only while nothing was received against the order (no line received any quantity, no receipt
    // names it): 1 when committed. 0 with the reason and nothing deleted: changedElsewhereText when
    // another station saved it meanwhile, removedElsewhereText when it is gone, receivedAgainstText,
    // or the database's error.
    static int32_t Remove(const kelString& key, int32_t shownRevision, kelString& error);
    // Builds PurchaseOrderHeader and PurchaseOrderDetail.
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

private:
    // The held lines that carry a stored line's key take its received quantity, read with the stored
    // lines claimed.
    int32_t keepReceived(const kelString& orderKey, kelString& error);
};
