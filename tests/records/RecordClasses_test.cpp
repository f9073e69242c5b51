// The table of record classes that the shared record tests (RecordShape.h) run over: one line per
// class, in alphabetical order. A class whose Save or validations differ specialises
// RecordShapeOptions just above its line.
#include <cmath>

#include "RecordShape.h"
#include "records/AdminLogin.h"
#include "records/AirtimePayment.h"
#include "records/Appointment.h"
#include "records/AppointmentRequest.h"
#include "records/BusinessSettings.h"
#include "records/CashTip.h"
#include "records/CashierShift.h"
#include "records/Category.h"
#include "records/Consignment.h"
#include "records/CurrencyDenominations.h"
#include "records/CurrencyType.h"
#include "records/Customer.h"
#include "records/DailyIncome.h"
#include "records/DatabaseVersion.h"
#include "records/Department.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/EmployeeSchedule.h"
#include "records/EmployeeTimeOff.h"
#include "records/Expense.h"
#include "records/FloorLayoutItem.h"
#include "records/FuelPump.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/GenericType.h"
#include "records/GiftCertificate.h"
#include "records/InventoryAdjustment.h"
#include "records/Layaway.h"
#include "records/Modifier.h"
#include "records/OrderDetail.h"
#include "records/OrderDetailOption.h"
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentGateway.h"
#include "records/PaymentMethod.h"
#include "records/PayrollRecord.h"
#include "records/PriceAdjustment.h"
#include "records/Product.h"
#include "records/ProductComboItem.h"
#include "records/ProductCosting.h"
#include "records/ProductInventory.h"
#include "records/ProductOption.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/PunchInOutRecord.h"
#include "records/PurchaseOrderDetail.h"
#include "records/PurchaseOrderHeader.h"
#include "records/QuoteDetail.h"
#include "records/QuoteDetailOption.h"
#include "records/QuoteHeader.h"
#include "records/Refund.h"
#include "records/RepairOrder.h"
#include "records/Reservation.h"
#include "records/Returns.h"
#include "records/SMSCarrier.h"
#include "records/Supplier.h"
#include "records/TaxRate.h"

namespace recordtest {

// Samples of a later round reuse the values of an earlier one; a counter keeps unique values unique.
inline kelString uniqueSample(const kelString& value) {
    // A static local of an inline function is one object for the whole program, so the record
    // classes that call this draw from the same sequence. The count goes on from test to test and
    // starts again only with a new process.
    static int32_t counter = 0;
    // The increment comes first, so the first suffix is 1: a sample "ABC" becomes "ABC-1", and the
    // same "ABC" on the next call becomes "ABC-2". An empty sample still yields a distinct text,
    // such as "-3".
    return value + u"-" + kelString(++counter);
}

// The first argument is the prefix GoogleTest puts before the suite's name, and it has to differ
// for each instantiation of the same suite. With no specialisation above it, this class runs with
// the general RecordShapeOptions.
INSTANTIATE_TYPED_TEST_SUITE_P(AdminLogin, RecordShape, AdminLogin);
// A specialisation has to be declared before the first use that would instantiate the general
// template for the same type, which is why it stands above its INSTANTIATE line. Placed below, it
// would make the program ill-formed.
template <>
struct RecordShapeOptions<Appointment> {
    // A specialisation takes over nothing from the general template, so the flag is written out
    // here even where it is true. Being constexpr, it can be tested at compile time.
    static constexpr bool commonSave = true;
    static void Prepare(Appointment& record) {
        // The generated samples are replaced by a real date and time in fixed-width digits: year,
        // month and day, here 15 March 2024, then hour and minute, here 09:30.
        record.AppointmentDate = u"20240315";
        record.AppointmentTime = u"0930";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Appointment, RecordShape, Appointment);
template <>
struct RecordShapeOptions<AppointmentRequest> {
    static constexpr bool commonSave = true;
    static void Prepare(AppointmentRequest& record) {
        // Same formats as for Appointment, but this class keeps them in FromDate and FromTime. The
        // options match the exact type, so the ones for Appointment do not reach it.
        record.FromDate = u"20240315";
        record.FromTime = u"0930";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(AppointmentRequest, RecordShape, AppointmentRequest);
INSTANTIATE_TYPED_TEST_SUITE_P(AirtimePayment, RecordShape, AirtimePayment);
INSTANTIATE_TYPED_TEST_SUITE_P(BusinessSettings, RecordShape, BusinessSettings);
// Its Save stores the logged-in employee as the reporter.
template <>
struct RecordShapeOptions<CashTip> {
    static constexpr bool commonSave = true;
    // The sampled reporter is overwritten with the key that Save will store, so the record in
    // memory and its row agree on this field. The key is asked for at each call and not written as
    // a constant, so it follows whoever is logged in at that moment.
    static void Prepare(CashTip& tip) { tip.ReportedByID = CurrentEmployeeKey(); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(CashTip, RecordShape, CashTip);
INSTANTIATE_TYPED_TEST_SUITE_P(CashierShift, RecordShape, CashierShift);
INSTANTIATE_TYPED_TEST_SUITE_P(Category, RecordShape, Category);
template <>
struct RecordShapeOptions<Consignment> {
    static constexpr bool commonSave = true;
    // The sampled text stays as the start of the serial number and only the suffix changes, so two
    // records built from equal samples still differ here.
    static void Prepare(Consignment& record) { record.SerialNumber = uniqueSample(record.SerialNumber); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Consignment, RecordShape, Consignment);
INSTANTIATE_TYPED_TEST_SUITE_P(CurrencyDenominations, RecordShape, CurrencyDenominations);
INSTANTIATE_TYPED_TEST_SUITE_P(CurrencyType, RecordShape, CurrencyType);
INSTANTIATE_TYPED_TEST_SUITE_P(Customer, RecordShape, Customer);
INSTANTIATE_TYPED_TEST_SUITE_P(DailyIncome, RecordShape, DailyIncome);
INSTANTIATE_TYPED_TEST_SUITE_P(DatabaseVersion, RecordShape, DatabaseVersion);
INSTANTIATE_TYPED_TEST_SUITE_P(Department, RecordShape, Department);
// Its Load sets a commission rate outside 0 to 100 to 0.
template <>
struct RecordShapeOptions<Employee> {
    static constexpr bool commonSave = true;
    // The remainder brings a non-negative sample below 100 and keeps its fraction: 250.75 becomes
    // 50.75, 42.5 stays 42.5 and 100 becomes 0. fmod keeps the sign of its first argument, so a
    // negative sample would stay negative and out of range. Unlike a fixed rate, this lets
    // different samples stay different.
    static void Prepare(Employee& employee) { employee.CommissionRate = std::fmod(employee.CommissionRate, 100.0); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Employee, RecordShape, Employee);
INSTANTIATE_TYPED_TEST_SUITE_P(EmployeePermissions, RecordShape, EmployeePermissions);
INSTANTIATE_TYPED_TEST_SUITE_P(EmployeeSchedule, RecordShape, EmployeeSchedule);
// Its Save wants two eight-character dates, the return after the start.
template <>
struct RecordShapeOptions<EmployeeTimeOff> {
    static constexpr bool commonSave = true;
    static void Prepare(EmployeeTimeOff& leave) {
        // Both dates are set together because the rule is about their order: 1 March, then 8
        // March, a week later. With fixed-width year, month and day, comparing the texts gives the
        // same order as comparing the dates.
        leave.StartDate = u"20240301";
        leave.ReturnDate = u"20240308";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(EmployeeTimeOff, RecordShape, EmployeeTimeOff);
INSTANTIATE_TYPED_TEST_SUITE_P(Expense, RecordShape, Expense);
INSTANTIATE_TYPED_TEST_SUITE_P(FloorLayoutItem, RecordShape, FloorLayoutItem);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelPump, RecordShape, FuelPump);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelPurchase, RecordShape, FuelPurchase);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelSale, RecordShape, FuelSale);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelTank, RecordShape, FuelTank);
INSTANTIATE_TYPED_TEST_SUITE_P(FuelType, RecordShape, FuelType);
INSTANTIATE_TYPED_TEST_SUITE_P(GasStationStorePurchase, RecordShape, GasStationStorePurchase);
INSTANTIATE_TYPED_TEST_SUITE_P(GasStationStoreSale, RecordShape, GasStationStoreSale);
INSTANTIATE_TYPED_TEST_SUITE_P(GenericType, RecordShape, GenericType);
INSTANTIATE_TYPED_TEST_SUITE_P(GiftCertificate, RecordShape, GiftCertificate);
INSTANTIATE_TYPED_TEST_SUITE_P(InventoryAdjustment, RecordShape, InventoryAdjustment);
// A discount rate above 100 loads as 0.
template <>
struct RecordShapeOptions<Layaway> {
    static constexpr bool commonSave = true;
    // A fixed rate inside the limit replaces the sample, so the value saved is also the value
    // loaded.
    static void Prepare(Layaway& record) { record.DiscountRate = 10; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Layaway, RecordShape, Layaway);
INSTANTIATE_TYPED_TEST_SUITE_P(Modifier, RecordShape, Modifier);
// Its find reads over the line it is given (OrderHeader_test.cpp).
template <>
struct RecordShapeOptions<OrderDetail> {
    // The flag is false for the classes whose Save does not fit the shared save test; the rest of
    // the suite is still instantiated for them.
    static constexpr bool commonSave = false;
    // Only this specialisation declares commonFind. The others leave it out, so code that reads it
    // has to cope with a type that lacks it.
    static constexpr bool commonFind = false;
    static void Prepare(OrderDetail& record) { record.DiscountRate = 10; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(OrderDetail, RecordShape, OrderDetail);
INSTANTIATE_TYPED_TEST_SUITE_P(OrderDetailOption, RecordShape, OrderDetailOption);
// A shipment moves its product's stock when it is saved.
template <>
struct RecordShapeOptions<OrderFullfilment> {
    static constexpr bool commonSave = true;
    // Nothing in the sample needs changing, but the function is still declared because a
    // specialisation does not fall back on the general template's members.
    static void Prepare(OrderFullfilment&) {}
    // Creates the tables that Save reaches besides the record's own, so it has to run before the
    // first save. It adds no rows. Specialisations whose Save needs no other table leave this
    // function out.
    static void PrepareDatabase(IDatabase& database) {
        Product::CreateTable(database);
        ProductPart::CreateTable(database);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(OrderFullfilment, RecordShape, OrderFullfilment);
INSTANTIATE_TYPED_TEST_SUITE_P(OrderHeader, RecordShape, OrderHeader);
// A payment moves its customer's balance when it is saved.
template <>
struct RecordShapeOptions<OrderPayment> {
    static constexpr bool commonSave = true;
    // Eight digits for year, month and day, in place of whatever text the sample holds.
    static void Prepare(OrderPayment& record) { record.PaymentDate = u"20240315"; }
    // Customer holds the balance that the payment moves; the PaymentMethod table is created along
    // with it. A new table that Save comes to read or write has to be added here too.
    static void PrepareDatabase(IDatabase& database) {
        Customer::CreateTable(database);
        PaymentMethod::CreateTable(database);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(OrderPayment, RecordShape, OrderPayment);
INSTANTIATE_TYPED_TEST_SUITE_P(PaymentGateway, RecordShape, PaymentGateway);
INSTANTIATE_TYPED_TEST_SUITE_P(PaymentMethod, RecordShape, PaymentMethod);
INSTANTIATE_TYPED_TEST_SUITE_P(PriceAdjustment, RecordShape, PriceAdjustment);
template <>
struct RecordShapeOptions<Product> {
    static constexpr bool commonSave = true;
    static void Prepare(Product& record) {
        // Sku is the field that must not repeat between products, so it gets the counted suffix
        // while the other text samples stay as they are.
        record.Sku = uniqueSample(record.Sku);
        // 12.5 has an exact binary form, so it can be compared for equality without a rounding
        // difference.
        record.CommissionRate = 12.5;  // a rate above 100 loads as 0
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Product, RecordShape, Product);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductComboItem, RecordShape, ProductComboItem);
template <>
struct RecordShapeOptions<ProductCosting> {
    static constexpr bool commonSave = true;
    // Here the field that must stay unique is the description, not a number or code.
    static void Prepare(ProductCosting& record) { record.Description = uniqueSample(record.Description); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductCosting, RecordShape, ProductCosting);
// A receipt moves its product's stock when it is saved.
template <>
struct RecordShapeOptions<ProductInventory> {
    static constexpr bool commonSave = true;
    static void Prepare(ProductInventory&) {}
    // The receipt's stock change is written to the product's table, so that table has to exist
    // before a receipt is saved.
    static void PrepareDatabase(IDatabase& database) { Product::CreateTable(database); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductInventory, RecordShape, ProductInventory);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductOption, RecordShape, ProductOption);
template <>
struct RecordShapeOptions<ProductPart> {
    static constexpr bool commonSave = true;
    // The suffix comes from the same counter as the Consignment serial numbers, so the two classes
    // do not receive the same suffix within one run.
    static void Prepare(ProductPart& record) { record.SerialNumber = uniqueSample(record.SerialNumber); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ProductPart, RecordShape, ProductPart);
INSTANTIATE_TYPED_TEST_SUITE_P(ProductRentalHistory, RecordShape, ProductRentalHistory);
INSTANTIATE_TYPED_TEST_SUITE_P(PurchaseOrderDetail, RecordShape, PurchaseOrderDetail);
template <>
struct RecordShapeOptions<PurchaseOrderHeader> {
    static constexpr bool commonSave = true;
    static void Prepare(PurchaseOrderHeader& record) { record.OrderDate = u"20240315"; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(PurchaseOrderHeader, RecordShape, PurchaseOrderHeader);
template <>
struct RecordShapeOptions<QuoteDetail> {
    // The shared save test is switched off as for OrderDetail, but commonFind is not declared
    // here, so only the save is set apart.
    static constexpr bool commonSave = false;
    static void Prepare(QuoteDetail& record) { record.DiscountRate = 10; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(QuoteDetail, RecordShape, QuoteDetail);
INSTANTIATE_TYPED_TEST_SUITE_P(QuoteDetailOption, RecordShape, QuoteDetailOption);
// Its Save stores the quote with its lines (QuoteHeader_test.cpp).
template <>
struct RecordShapeOptions<QuoteHeader> {
    static constexpr bool commonSave = false;
    // The parameter is unnamed because the quote is used just as sampled.
    static void Prepare(QuoteHeader&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(QuoteHeader, RecordShape, QuoteHeader);
// A refund moves its customer's balance when it is saved.
template <>
struct RecordShapeOptions<Refund> {
    static constexpr bool commonSave = true;
    static void Prepare(Refund& record) { record.RefundDate = u"20240315"; }
    // Only the customer's balance is touched besides the refund's own row, so one extra table is
    // enough.
    static void PrepareDatabase(IDatabase& database) { Customer::CreateTable(database); }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Refund, RecordShape, Refund);
INSTANTIATE_TYPED_TEST_SUITE_P(RepairOrder, RecordShape, RepairOrder);
INSTANTIATE_TYPED_TEST_SUITE_P(Reservation, RecordShape, Reservation);
// A return moves stock and its customer's balance when it is saved.
template <>
struct RecordShapeOptions<Returns> {
    static constexpr bool commonSave = true;
    static void Prepare(Returns& record) { record.DiscountRate = 10; }
    // A return needs both sides: Customer for the balance, and Product with ProductPart for the
    // stock, the same pair a shipment needs.
    static void PrepareDatabase(IDatabase& database) {
        Customer::CreateTable(database);
        Product::CreateTable(database);
        ProductPart::CreateTable(database);
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Returns, RecordShape, Returns);
INSTANTIATE_TYPED_TEST_SUITE_P(SMSCarrier, RecordShape, SMSCarrier);
INSTANTIATE_TYPED_TEST_SUITE_P(Supplier, RecordShape, Supplier);
INSTANTIATE_TYPED_TEST_SUITE_P(PayrollRecord, RecordShape, PayrollRecord);
// Its Save wants an eight-character punch-in date and a four-character time.
template <>
struct RecordShapeOptions<PunchInOutRecord> {
    static constexpr bool commonSave = true;
    static void Prepare(PunchInOutRecord& punch) {
        // The lengths matter, so the leading zeros do too: quarter past eight is "0815", since
        // "815" would have three characters and miss the four that Save wants.
        punch.PunchInDate = u"20240302";
        punch.PunchInTime = u"0815";
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(PunchInOutRecord, RecordShape, PunchInOutRecord);
// Its Save adds versions and closes the one in force (TaxRate_test.cpp).
template <> struct RecordShapeOptions<TaxRate> {
    // Saving a tax rate can touch more than one row, which does not fit a test that expects one
    // record to become one row.
    static constexpr bool commonSave = false;
    static void Prepare(TaxRate&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(TaxRate, RecordShape, TaxRate);

} // namespace recordtest
