// The table of record classes that the shared record tests (RecordShape.h) run over: one line per
// class, in alphabetical order. A class whose Save or validations differ specialises
// RecordShapeOptions just above its line.
#include "RecordShape.h"
#include "records/AdminLogin.h"
#include "records/Consignment.h"
#include "records/Customer.h"
#include "records/GenericType.h"
#include "records/InventoryAdjustment.h"
#include "records/Modifier.h"
#include "records/Product.h"
#include "records/ProductComboItem.h"
#include "records/ProductCosting.h"
#include "records/ProductInventory.h"
#include "records/ProductOption.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/PurchaseOrderDetail.h"
#include "records/PurchaseOrderHeader.h"
#include "records/Supplier.h"

namespace recordtest {

// Samples of a later round reuse the values of an earlier one; a counter keeps unique values unique.
inline kelString uniqueSample(const kelString& value) {
    static int32_t counter = 0;
    return value + u"-" + kelString(++counter);
}

INSTANTIATE_TYPED_TEST_SUITE_P(AdminLogin, RecordShape, AdminLogin);
template <>
struct RecordShapeOptions<Consignment> {
    static constexpr bool commonSave = true;
    static void Prepare(Consignment& record) { record.SerialNumber = uniqueSample(record.SerialNumber); }
    static void PrepareDatabase(IDatabase&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(Consignment, RecordShape, Consignment);
INSTANTIATE_TYPED_TEST_SUITE_P(Customer, RecordShape, Customer);
INSTANTIATE_TYPED_TEST_SUITE_P(GenericType, RecordShape, GenericType);
INSTANTIATE_TYPED_TEST_SUITE_P(InventoryAdjustment, RecordShape, InventoryAdjustment);
INSTANTIATE_TYPED_TEST_SUITE_P(Modifier, RecordShape, Modifier);
template <>
struct RecordShapeOptions<Product> {
    static constexpr bool commonSave = true;
    static void Prepare(Product& record) {
        record.Sku = uniqueSample(record.Sku);
        record.CommissionRate = 12.5;  // a rate above 100 loads as 0
    }
    static void PrepareDatabase(IDatabase&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(Product, RecordShape, Product);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductComboItem, RecordShape, ProductComboItem);
template <>
struct RecordShapeOptions<ProductCosting> {
    static constexpr bool commonSave = true;
    static void Prepare(ProductCosting& record) { record.Description = uniqueSample(record.Description); }
    static void PrepareDatabase(IDatabase&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductCosting, RecordShape, ProductCosting);
// A receipt moves its product's stock when it is saved.
template <>
struct RecordShapeOptions<ProductInventory> {
    static constexpr bool commonSave = true;
    static void Prepare(ProductInventory&) {}
    static void PrepareDatabase(IDatabase& database) { Product::CreateTable(database); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductInventory, RecordShape, ProductInventory);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductOption, RecordShape, ProductOption);
template <>
struct RecordShapeOptions<ProductPart> {
    static constexpr bool commonSave = true;
    static void Prepare(ProductPart& record) { record.SerialNumber = uniqueSample(record.SerialNumber); }
    static void PrepareDatabase(IDatabase&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductPart, RecordShape, ProductPart);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductRentalHistory, RecordShape, ProductRentalHistory);
INSTANTIATE_TYPED_TEST_SUITE_P(PurchaseOrderDetail, RecordShape, PurchaseOrderDetail);
template <>
struct RecordShapeOptions<PurchaseOrderHeader> {
    static constexpr bool commonSave = true;
    static void Prepare(PurchaseOrderHeader& record) { record.OrderDate = u"20240315"; }
    static void PrepareDatabase(IDatabase&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(PurchaseOrderHeader, RecordShape, PurchaseOrderHeader);
INSTANTIATE_TYPED_TEST_SUITE_P(Supplier, RecordShape, Supplier);

}  // namespace recordtest
