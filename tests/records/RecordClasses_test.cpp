// The table of record classes that the shared record tests (RecordShape.h) run over: one line per
// class, in alphabetical order. A class whose Save or validations differ specialises
// RecordShapeOptions just above its line.
#include "RecordShape.h"
#include "records/AdminLogin.h"
#include "records/BusinessSettings.h"
#include "records/Category.h"
#include "records/CurrencyDenominations.h"
#include "records/CurrencyType.h"
#include "records/DailyIncome.h"
#include "records/DatabaseVersion.h"
#include "records/Department.h"
#include "records/FuelPump.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/GenericType.h"
#include "records/PriceAdjustment.h"
#include "records/TaxRate.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(AdminLogin, RecordShape, AdminLogin);
INSTANTIATE_TYPED_TEST_SUITE_P(BusinessSettings, RecordShape, BusinessSettings);
INSTANTIATE_TYPED_TEST_SUITE_P(Category, RecordShape, Category);
INSTANTIATE_TYPED_TEST_SUITE_P(CurrencyDenominations, RecordShape, CurrencyDenominations);
INSTANTIATE_TYPED_TEST_SUITE_P(CurrencyType, RecordShape, CurrencyType);
INSTANTIATE_TYPED_TEST_SUITE_P(DailyIncome, RecordShape, DailyIncome);
INSTANTIATE_TYPED_TEST_SUITE_P(DatabaseVersion, RecordShape, DatabaseVersion);
INSTANTIATE_TYPED_TEST_SUITE_P(Department, RecordShape, Department);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelPump, RecordShape, FuelPump);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelPurchase, RecordShape, FuelPurchase);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelSale, RecordShape, FuelSale);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelTank, RecordShape, FuelTank);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelType, RecordShape, FuelType);
INSTANTIATE_TYPED_TEST_SUITE_P(GasStationStorePurchase, RecordShape, GasStationStorePurchase);
INSTANTIATE_TYPED_TEST_SUITE_P(GasStationStoreSale, RecordShape, GasStationStoreSale);
INSTANTIATE_TYPED_TEST_SUITE_P(GenericType, RecordShape, GenericType);
INSTANTIATE_TYPED_TEST_SUITE_P(PriceAdjustment, RecordShape, PriceAdjustment);
// Its Save adds versions and closes the one in force (TaxRate_test.cpp).
template <>
struct RecordShapeOptions<TaxRate> {
    static constexpr bool commonSave = false;
    static void Prepare(TaxRate&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(TaxRate, RecordShape, TaxRate);

}  // namespace recordtest
