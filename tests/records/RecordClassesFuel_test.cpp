// The record classes of the fuel station: pumps, tanks, fuel and the station store, that the shared record
// tests (RecordShape.h) run over: one line per class, in alphabetical order. A class whose Save or
// validations differ specialises RecordShapeOptions just above its line.
#include "RecordShape.h"
#include "records/FuelPump.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(FuelPump, RecordShape, FuelPump);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelPurchase, RecordShape, FuelPurchase);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelSale, RecordShape, FuelSale);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelTank, RecordShape, FuelTank);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelType, RecordShape, FuelType);
INSTANTIATE_TYPED_TEST_SUITE_P(GasStationStorePurchase, RecordShape, GasStationStorePurchase);
INSTANTIATE_TYPED_TEST_SUITE_P(GasStationStoreSale, RecordShape, GasStationStoreSale);

} // namespace recordtest
