// The record classes of the catalogue: products with their parts, options and prices, and how they are
// grouped and taxed, that the shared record tests (RecordShape.h) run over: one line per class, in
// alphabetical order. A class whose Save or validations differ specialises RecordShapeOptions just above
// its line.
#include "RecordShape.h"
#include "records/Category.h"
#include "records/Consignment.h"
#include "records/Department.h"
#include "records/GenericType.h"
#include "records/Modifier.h"
#include "records/PriceAdjustment.h"
#include "records/Product.h"
#include "records/ProductComboItem.h"
#include "records/ProductCosting.h"
#include "records/ProductOption.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/TaxRate.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(Category, RecordShape, Category);
template <>
struct RecordShapeOptions<Consignment> {
    static constexpr bool commonSave = true;
    static void Prepare(Consignment& record) { record.SerialNumber = uniqueSample(record.SerialNumber); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Consignment, RecordShape, Consignment);
INSTANTIATE_TYPED_TEST_SUITE_P(Department, RecordShape, Department);
INSTANTIATE_TYPED_TEST_SUITE_P(GenericType, RecordShape, GenericType);
INSTANTIATE_TYPED_TEST_SUITE_P(Modifier, RecordShape, Modifier);
INSTANTIATE_TYPED_TEST_SUITE_P(PriceAdjustment, RecordShape, PriceAdjustment);
template <>
struct RecordShapeOptions<Product> {
    static constexpr bool commonSave = true;
    static void Prepare(Product& record) {
        record.Sku = uniqueSample(record.Sku);
        record.CommissionRate = 12.5;  // a rate above 100 loads as 0
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Product, RecordShape, Product);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductComboItem, RecordShape, ProductComboItem);
template <>
struct RecordShapeOptions<ProductCosting> {
    static constexpr bool commonSave = true;
    static void Prepare(ProductCosting& record) { record.Description = uniqueSample(record.Description); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductCosting, RecordShape, ProductCosting);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductOption, RecordShape, ProductOption);
template <>
struct RecordShapeOptions<ProductPart> {
    static constexpr bool commonSave = true;
    static void Prepare(ProductPart& record) { record.SerialNumber = uniqueSample(record.SerialNumber); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductPart, RecordShape, ProductPart);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductRentalHistory, RecordShape, ProductRentalHistory);
// Its Save adds versions and closes the one in force (TaxRate_test.cpp).
template <> struct RecordShapeOptions<TaxRate> {
    static constexpr bool commonSave = false;
    static void Prepare(TaxRate&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(TaxRate, RecordShape, TaxRate);

} // namespace recordtest
