// The record classes of the shop itself: its settings, customers, money, repairs and the floor, that the
// shared record tests (RecordShape.h) run over: one line per class, in alphabetical order. A class whose
// Save or validations differ specialises RecordShapeOptions just above its line.
#include "RecordShape.h"
#include "records/AirtimePayment.h"
#include "records/BusinessSettings.h"
#include "records/CurrencyDenominations.h"
#include "records/CurrencyType.h"
#include "records/Customer.h"
#include "records/DailyIncome.h"
#include "records/DatabaseVersion.h"
#include "records/Expense.h"
#include "records/FloorLayoutItem.h"
#include "records/RepairOrder.h"
#include "records/SMSCarrier.h"

namespace recordtest {

INSTANTIATE_TYPED_TEST_SUITE_P(AirtimePayment, RecordShape, AirtimePayment);
INSTANTIATE_TYPED_TEST_SUITE_P(BusinessSettings, RecordShape, BusinessSettings);
INSTANTIATE_TYPED_TEST_SUITE_P(CurrencyDenominations, RecordShape, CurrencyDenominations);
INSTANTIATE_TYPED_TEST_SUITE_P(CurrencyType, RecordShape, CurrencyType);
INSTANTIATE_TYPED_TEST_SUITE_P(Customer, RecordShape, Customer);
INSTANTIATE_TYPED_TEST_SUITE_P(DailyIncome, RecordShape, DailyIncome);
INSTANTIATE_TYPED_TEST_SUITE_P(DatabaseVersion, RecordShape, DatabaseVersion);
INSTANTIATE_TYPED_TEST_SUITE_P(Expense, RecordShape, Expense);
INSTANTIATE_TYPED_TEST_SUITE_P(FloorLayoutItem, RecordShape, FloorLayoutItem);
INSTANTIATE_TYPED_TEST_SUITE_P(RepairOrder, RecordShape, RepairOrder);
INSTANTIATE_TYPED_TEST_SUITE_P(SMSCarrier, RecordShape, SMSCarrier);

} // namespace recordtest
