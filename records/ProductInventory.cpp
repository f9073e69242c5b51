/*
 * Books receipts of goods and keeps the product's stock in step with them. Save, RemoveWithStock
 * and ChangeQuantity each open a transaction, claim the stored row where there is one, write the
 * receipt and move the stock by whole units. What is taken back comes from the claimed row, not
 * from the caller's copy. ChangeQuantity builds on Save and then passes the difference on to the
 * purchase order's lines.
 */
#include "records/ProductInventory.h"

#include <cmath>
#include <limits>

#include "records/LiveAdjustments.h"
#include "records/PurchaseOrderDetail.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

namespace {

// Stock moves by whole units: the fraction is dropped toward zero (2.9 moves 2, -2.9 moves -2).
int32_t wholeUnits(double quantity) {
    // NaN and the infinities have no whole part to book, so they move nothing.
    if (!std::isfinite(quantity)) return 0;
    const double whole = std::trunc(quantity);
    // Converting a double outside the int32_t range is undefined in C++, so larger values stop at
    // the limits: 3000000000 gives 2147483647.
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

}  // namespace

const RecordTable<ProductInventory>& ProductInventory::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<ProductInventory> table{
        {
            {u"ProductID", &ProductInventory::ProductID, Varchar, 40},
            {u"PurchaseOrderID", &ProductInventory::PurchaseOrderID, Varchar, 40},
            {u"SupplierID", &ProductInventory::SupplierID, Varchar, 40},
            {u"SupplierInvoiceNo", &ProductInventory::SupplierInvoiceNo, Varchar, 40},
            {u"ShipmentDate", &ProductInventory::ShipmentDate, Varchar, 10},
            {u"Cost", &ProductInventory::Cost, Decimal, 0},
            {u"Quantity", &ProductInventory::Quantity, Decimal, 0},
        },
        {u"ProductID", u"SupplierID"}};
    return table;
}

ProductInventory::ProductInventory() { Reset(); }

int32_t ProductInventory::Reset() { return ResetRecord(*this); }

int32_t ProductInventory::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t ProductInventory::Save(kelString& error) {
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return 0;
    // The key and number go into locals first and reach the record only after the commit. A new
    // receipt whose save fails therefore still has an empty keluid, and a second try inserts it
    // again instead of updating a row that does not exist.
    kelString key = keluid, number;
    const ColumnValueList values = RecordValues(*this);
    if (keluid.isEmpty()) {
        if (!InsertRecordRow(TableName(), values, key, number, error)) return 0;
    } else {
        // The claim must come before the update, which overwrites the old product and quantity. A
        // stored receipt of 5 for product A, edited to 3 for product B, takes 5 off A here and
        // adds 3 to B below; an edit from 5 to 8 on one product nets 3.
        ProductInventory stored;
        if (!ClaimRecord(stored, keluid, removedElsewhereText, error) ||
            !UpdateRecordRow(TableName(), keluid, values, number, error) ||
            !AdjustProductInventory(stored.ProductID, kelString(), -wholeUnits(stored.Quantity), error))
            return 0;
    }
    if (!AdjustProductInventory(ProductID, kelString(), wholeUnits(Quantity), error) || !transaction.Commit(error))
        return 0;
    keluid = key;
    NativeID = number;
    return 1;
}

int32_t ProductInventory::Remove(const kelString& key) { return RemoveRecord<ProductInventory>(key); }

int32_t ProductInventory::RemoveWithStock(const kelString& key, kelString& error, bool followOrder) {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    ProductInventory receipt;
    if (!ClaimRecord(receipt, key, removedElsewhereText, error) || !DeleteClaimedRow(TableName(), key, error))
        return 0;
    // Rounded the same way as in Save, so a receipt of 2.9 that booked 2 gives back 2. A negative
    // receipt of -4 adds 4 to the stock again.
    const int32_t units = wholeUnits(receipt.Quantity);
    if (!AdjustProductInventory(receipt.ProductID, kelString(), -units, error)) return 0;
    if (followOrder &&
        !PurchaseOrderDetail::DistributeReceivedQuantity(receipt.PurchaseOrderID, receipt.ProductID, -units, error))
        return 0;
    return transaction.Commit(error);
}

int32_t ProductInventory::ChangeQuantity(const kelString& key, int32_t quantity, kelString& error) {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    ProductInventory receipt;
    if (!ClaimRecord(receipt, key, removedElsewhereText, error)) return 0;
    // Taken before Quantity is overwritten, because the order's lines need the difference: from 10
    // to 7 they receive -3.
    const int32_t stored = wholeUnits(receipt.Quantity);
    receipt.Quantity = quantity;
    // Save claims the row again and finds the old quantity still stored, so it takes back the
    // right units. If the order's lines cannot follow, the save is undone with them.
    if (!receipt.Save(error) ||
        !PurchaseOrderDetail::DistributeReceivedQuantity(receipt.PurchaseOrderID, receipt.ProductID,
                                                         quantity - stored, error))
        return 0;
    return transaction.Commit(error);
}

int32_t ProductInventory::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t ProductInventory::CreateTable(IDatabase& database) { return CreateRecordTable<ProductInventory>(database); }
