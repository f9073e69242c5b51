#include "records/ProductInventory.h"

#include <cmath>
#include <limits>

#include "records/LiveAdjustments.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

namespace {

// Stock moves by whole units: the fraction is dropped toward zero (2.9 moves 2, -2.9 moves -2).
int32_t wholeUnits(double quantity) {
    if (!std::isfinite(quantity)) return 0;
    const double whole = std::trunc(quantity);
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

int32_t ProductInventory::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    LoadedQuantity = Quantity;
    LoadedProductID = ProductID;
    return 1;
}

int32_t ProductInventory::Save(kelString& error) {
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    const bool updating = !keluid.isEmpty();
    if (!SaveRecord(*this, error)) return 0;
    if (updating) {
        if (!AdjustProductInventory(LoadedProductID, kelString(), -wholeUnits(LoadedQuantity), error)) return 0;
        // The stored row books nothing until the new quantity is added.
        LoadedQuantity = 0;
        LoadedProductID = kelString();
    }
    if (!AdjustProductInventory(ProductID, kelString(), wholeUnits(Quantity), error)) return 0;
    LoadedQuantity = Quantity;
    LoadedProductID = ProductID;
    return 1;
}

int32_t ProductInventory::Remove(const kelString& key) { return RemoveRecord<ProductInventory>(key); }

int32_t ProductInventory::RemoveWithStock(const kelString& key, kelString& error) {
    ProductInventory receipt;
    if (key.isEmpty() || !receipt.FindByKeluid(key)) {
        error = u"Error retrieving the selected item information from the database";
        return 0;
    }
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    if (!Remove(key)) {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    if (!AdjustProductInventory(receipt.ProductID, kelString(), -wholeUnits(receipt.Quantity), error)) return 0;
    return transaction.Commit(error);
}

int32_t ProductInventory::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t ProductInventory::CreateTable(IDatabase& database) { return CreateRecordTable<ProductInventory>(database); }
