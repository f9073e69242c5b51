// The record classes of the stock: suppliers, purchase orders, receipts and adjustments, that the shared
// record tests (RecordShape.h) run over: one line per class, in alphabetical order. A class whose Save or
// validations differ specialises RecordShapeOptions just above its line.
#include "RecordShape.h"
#include "records/InventoryAdjustment.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderDetail.h"
#include "records/PurchaseOrderHeader.h"
#include "records/Supplier.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(InventoryAdjustment, RecordShape, InventoryAdjustment);
// A receipt moves its product's stock when it is saved.
template <>
struct RecordShapeOptions<ProductInventory> {
    static constexpr bool commonSave = true;
    static void Prepare(ProductInventory& record) { storeNamedRow(u"Product", record.ProductID); }
    static void PrepareDatabase(IDatabase& database) { Product::CreateTable(database); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductInventory, RecordShape, ProductInventory);
INSTANTIATE_TYPED_TEST_SUITE_P(PurchaseOrderDetail, RecordShape, PurchaseOrderDetail);
template <>
struct RecordShapeOptions<PurchaseOrderHeader> {
    static constexpr bool commonSave = true;
    static void Prepare(PurchaseOrderHeader& record) { record.OrderDate = u"20240315"; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(PurchaseOrderHeader, RecordShape, PurchaseOrderHeader);
INSTANTIATE_TYPED_TEST_SUITE_P(Supplier, RecordShape, Supplier);

} // namespace recordtest
