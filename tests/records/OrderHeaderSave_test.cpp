// The order save on a real database: the header, lines, options, payments and refunds stored in one
// transaction with the stock and customer-balance bookkeeping, saved again unchanged, changed, after a
// return and after a shipment, and failing in the middle with nothing left behind.
#include <gtest/gtest.h>

#include "OrderDatabaseTest.h"
#include "PreviousReleaseOrder.h"
#include "records/LiveAdjustments.h"

namespace recordtest {
namespace {

class OrderSaveTest : public OrderDatabaseTest {};

TEST_F(OrderSaveTest, ANewOrderStoresItsRowsAndBooksStockAndBalanceOnce) {
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 2, 10, 0, 0, counted);
    ASSERT_EQ(save(order, {cash(20)}).toUtf8(), "saved");

    EXPECT_GE(order.keluid.length(), 18);
    EXPECT_FALSE(order.NativeID.isEmpty());
    EXPECT_DOUBLE_EQ(number(u"OrderHeader", order.keluid, u"OrderTotal"), 20.00);
    EXPECT_DOUBLE_EQ(number(u"OrderHeader", order.keluid, u"PaymentsTotal"), 20.00);
    EXPECT_EQ(stored(u"OrderHeader", order.keluid, u"OrderType").toUtf8(), "DineIn");
    EXPECT_EQ(stored(u"OrderHeader", order.keluid, u"OrderStatus").toUtf8(), "New");
    EXPECT_EQ(stock(counted), 98);
    EXPECT_DOUBLE_EQ(balance(ann), 0); // +20.00 for the sale, -20.00 for the payment

    const kelString line = order.lines[0].keluid;
    EXPECT_EQ(stored(u"OrderDetail", line, u"OrderID").toUtf8(), order.keluid.toUtf8());
    EXPECT_EQ(stored(u"OrderDetail", line, u"CustomerID").toUtf8(), ann.toUtf8());
    EXPECT_EQ(stored(u"OrderDetail", line, u"EmployeeID").toUtf8(), "EMPLOYEE-1");
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ShippedQuantity"), 2.00);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ProductCost"), 4.00);

    // Saved again as it is: the same line row, the payment once, stock and balance where they were.
    ASSERT_EQ(save(order, {cash(20)}).toUtf8(), "saved");
    EXPECT_EQ(order.lines[0].keluid.toUtf8(), line.toUtf8());
    EXPECT_EQ(rowsOf(u"OrderDetail", order.keluid), 1);
    EXPECT_EQ(rowsOf(u"OrderPayment", order.keluid), 1);
    EXPECT_EQ(rowCount(u"OrderHeader"), 1);
    EXPECT_EQ(stock(counted), 98);
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    // One more cup: one more unit out of stock, 10.00 more owed.
    order.lines[0].OrderQuantity = 3;
    ASSERT_EQ(save(order, {cash(20)}).toUtf8(), "saved");
    EXPECT_EQ(stock(counted), 97);
    EXPECT_DOUBLE_EQ(balance(ann), 10);
}

TEST_F(OrderSaveTest, TheBalanceCarriesTheOrderTotalOfTheLineAmountRule) {
    // Cups: 2 x (10.00 + 1.00 option) = 22.00, 8 % tax 1.76, 10 % off 2.20: 21.56.
    // Bottles at 10.00 holding 0.50 VAT: 3 x 10.00 = 30.00 (VAT 1.50 inside).
    // Gratuity 2.00 and surcharge 1.50: 55.06.
    OrderHeader order;
    order.CustomerID = ann;
    order.GratuityAmount = 2;
    order.SurchargeAmount = 1.5;
    const int32_t cups = addCups(order, 2, 10, 8, 10, counted);
    order.AddLineOption(cups, u"Lid", 1);
    order.AddLine(kelString(), u"BOTTLE", kelString(), kelString(), u"Bottle", 3, 10, kelString(), 0, 0, 0, 0,
                  kelString(), 0, 1, kelString(), 0.5);
    ASSERT_EQ(save(order).toUtf8(), "saved");

    EXPECT_DOUBLE_EQ(number(u"OrderHeader", order.keluid, u"OrderTotal"), 55.06);
    EXPECT_DOUBLE_EQ(balance(ann), 55.06);
    // The stored tax amounts are those the total was made of, the option's tax included.
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", order.lines[0].keluid, u"Tax1Amount"), 1.76);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", order.lines[1].keluid, u"Tax1Amount"), 1.50);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", order.lines[1].keluid, u"VATAmountPerUnit"), 0.50);

    OrderHeader loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(order.keluid));
    ASSERT_EQ(loaded.GetLineCount(), 2);
    ASSERT_EQ(loaded.lines[0].options.size(), 1u);
    EXPECT_EQ(loaded.lines[0].options[0].Description.toUtf8(), "Lid");
    EXPECT_DOUBLE_EQ(loaded.lines[0].OptionsPricePerUnit, 1);

    // The loaded document saved again books nothing more; dropping the gratuity gives 2.00 back.
    ASSERT_EQ(save(loaded).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(balance(ann), 55.06);
    loaded.GratuityAmount = 0;
    ASSERT_EQ(save(loaded).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(balance(ann), 53.06);
    EXPECT_EQ(rowsOf(u"OrderDetailOption", order.keluid), 1);
}

TEST_F(OrderSaveTest, TheWalkInCustomerOwesNothingAndAMovedOrderMovesItsTotal) {
    OrderHeader walkIn;
    walkIn.CustomerID = walkInCustomer;
    addCups(walkIn, 4, 10, 0, 0, counted);
    ASSERT_EQ(save(walkIn).toUtf8(), "saved");
    EXPECT_EQ(stock(counted), 96);
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 2, 10, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(balance(ann), 20);
    // The clerk picked the wrong customer: the total leaves the customer it was booked to.
    order.CustomerID = bob;
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(balance(ann), 0);
    EXPECT_DOUBLE_EQ(balance(bob), 20);
    EXPECT_EQ(stock(counted), 94);
}

TEST_F(OrderSaveTest, SerialAndRentalUnitsLeaveAndComeBackWhenTheirLinesLeaveTheOrder) {
    OrderHeader order;
    order.CustomerID = ann;
    order.AddLine(serialized, u"PHONE", u"SN-1", kelString(), u"Phone", 1, 300, kelString(), 0, 0, 0, 0,
                  kelString(), 0, 0, kelString());
    order.AddLine(rental, u"BIKE", u"R-1", kelString(), u"Bike", 1, 25, kelString(), 0, 0, 0, 0, kelString(),
                  0, 0, u"20240301100000");
    addCups(order, 1, 10, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_EQ(stock(serialized), 2); // units move, not the count
    EXPECT_EQ(stock(rental), 1);
    EXPECT_EQ(stock(counted), 99);
    EXPECT_EQ(unitColumn(u"SN-1", u"IsInStock").toUtf8(), "N");
    EXPECT_EQ(unitColumn(u"SN-2", u"IsInStock").toUtf8(), "Y");
    EXPECT_EQ(unitColumn(u"R-1", u"IsInStock").toUtf8(), "N");
    EXPECT_EQ(unitColumn(u"R-1", u"RentalStartDateTime").toUtf8(), "20240301100000");
    EXPECT_EQ(unitColumn(u"R-1", u"RentedByCustomerID").toUtf8(), ann.toUtf8());
    EXPECT_DOUBLE_EQ(balance(ann), 335);

    // The phone and the bike are taken off the order: both units are back, the bike's rental cleared.
    order.lines.erase(order.lines.begin(), order.lines.begin() + 2);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_EQ(unitColumn(u"SN-1", u"IsInStock").toUtf8(), "Y");
    EXPECT_EQ(unitColumn(u"R-1", u"IsInStock").toUtf8(), "Y");
    EXPECT_EQ(unitColumn(u"R-1", u"RentalStartDateTime").toUtf8(), "");
    EXPECT_EQ(unitColumn(u"R-1", u"RentedByCustomerID").toUtf8(), "");
    EXPECT_EQ(rowsOf(u"OrderDetail", order.keluid), 1);
    EXPECT_EQ(stock(counted), 99);
    EXPECT_DOUBLE_EQ(balance(ann), 10);

    // A counted line taken off puts its units back.
    order.ClearLines();
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_EQ(stock(counted), 100);
    EXPECT_EQ(rowsOf(u"OrderDetail", order.keluid), 0);
}

TEST_F(OrderSaveTest, ReSavingAfterAReturnKeepsTheLineItsReturnAndTheBooks) {
    // 3 cups at 10.00 with 8 % tax: 32.40, paid.
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 3, 10, 8, 0, counted);
    ASSERT_EQ(save(order, {cash(32.40)}).toUtf8(), "saved");
    const kelString line = order.lines[0].keluid;
    EXPECT_EQ(stock(counted), 97);
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    // One cup comes back, credited as it was charged: 10.80.
    kelString error;
    ASSERT_EQ(1, Returns::ReturnOrderLine(line, u"BATCH-1", 1, error)) << error;
    EXPECT_EQ(stock(counted), 98);
    EXPECT_DOUBLE_EQ(balance(ann), -10.8);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ReturnedQuantity"), 1.00);

    // The document held since before the return is saved again, and so is one rebuilt from the
    // screen that names the line: the line, its returned unit and the books stay.
    ASSERT_EQ(save(order, {cash(32.40)}).toUtf8(), "saved");
    OrderHeader rebuilt;
    ASSERT_EQ(1, rebuilt.FindByKeluid(order.keluid));
    rebuilt.ClearLines();
    addCups(rebuilt, 3, 10, 8, 0, counted);
    rebuilt.SetLineKey(0, line);
    ASSERT_EQ(save(rebuilt, {cash(32.40)}).toUtf8(), "saved");

    EXPECT_EQ(rebuilt.lines[0].keluid.toUtf8(), line.toUtf8());
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ReturnedQuantity"), 1.00);
    EXPECT_EQ(rowsOf(u"OrderDetail", order.keluid), 1);
    EXPECT_EQ(scalar(u"SELECT InvoiceItemID FROM Returns").toUtf8(), line.toUtf8());
    EXPECT_EQ(stock(counted), 98);
    EXPECT_DOUBLE_EQ(balance(ann), -10.8);
}

TEST_F(OrderSaveTest, WithOrderFulfilmentOnTheShippedUnitsAreTheOnesThatLeaveStock) {
    GetSoftware()->SetOrderFulfillment(1);
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 3, 10, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_EQ(stock(counted), 100);
    EXPECT_DOUBLE_EQ(balance(ann), 30);

    kelString error;
    EXPECT_EQ(0, order.SetShippedQuantity(0, 4, error));
    EXPECT_EQ(error.toUtf8(), "Shipped quantity cannot exceed ordered quantity");
    ASSERT_EQ(1, order.SetShippedQuantity(0, 2, error));
    ASSERT_EQ(1, order.Save({}, {}, 0, 0, error)) << error;
    EXPECT_EQ(stock(counted), 98);

    // A document rebuilt from the screen knows nothing of the shipment; what left stays gone.
    OrderHeader rebuilt = order;
    rebuilt.ClearLines();
    addCups(rebuilt, 3, 10, 0, 0, counted);
    rebuilt.SetLineKey(0, order.lines[0].keluid);
    ASSERT_EQ(save(rebuilt).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", order.lines[0].keluid, u"ShippedQuantity"), 2.00);
    EXPECT_EQ(stock(counted), 98);
}

TEST_F(OrderSaveTest, UnchangedPaymentsKeepTheirDayAndWhoTookThem) {
    at(2024, 3, 1);
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 5, 10, 0, 0, counted);
    PaymentInfo card = cash(20);
    card.PaymentType = u"CreditCard";
    card.PaymentReferenceNo = u"4111111111111111";
    ASSERT_EQ(save(order, {card}).toUtf8(), "saved");

    at(2024, 3, 5);
    loggedInKey = u"EMPLOYEE-2";
    std::vector<OrderPayment> stored;
    ASSERT_EQ(1, OrderPayment::LoadForOrder(order.keluid, stored));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].PaymentReferenceNo.toUtf8(), "4111111111111111");
    std::vector<PaymentInfo> payments{stored[0], cash(30)};
    ASSERT_EQ(save(order, payments).toUtf8(), "saved");

    ASSERT_EQ(1, OrderPayment::LoadForOrder(order.keluid, stored));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].PaymentDate.toUtf8(), "20240301");
    EXPECT_EQ(stored[0].EmployeeID.toUtf8(), "EMPLOYEE-1");
    EXPECT_EQ(stored[1].PaymentDate.toUtf8(), "20240305");
    EXPECT_EQ(stored[1].EmployeeID.toUtf8(), "EMPLOYEE-2");
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    // Saved without payments (order fulfilment does so), the stored ones and their effect stay.
    kelString error;
    ASSERT_EQ(1, order.Save({}, {}, 0, 0, error)) << error;
    EXPECT_EQ(rowsOf(u"OrderPayment", order.keluid), 2);
    EXPECT_DOUBLE_EQ(balance(ann), 0);
}

TEST_F(OrderSaveTest, RefundsAreBookedOnceAndAnUnchangedOneKeepsItsDay) {
    at(2024, 3, 1);
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 2, 10, 0, 0, counted);
    Refund refund;
    refund.PaymentType = u"Cash";
    refund.RefundAmount = 5;
    refund.Note = u"Chipped";
    kelString error;
    ASSERT_EQ(1, order.Save({cash(20)}, {refund}, 1, 1, error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 5); // 20.00 - 20.00 + 5.00
    at(2024, 3, 2);
    ASSERT_EQ(1, order.Save({cash(20)}, {refund}, 1, 1, error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 5);
    EXPECT_EQ(rowsOf(u"Refund", order.keluid), 1);
    EXPECT_EQ(scalar(u"SELECT RefundDate FROM Refund").toUtf8(), "20240301");
    double refunds = 0;
    OrderHeader::GetRefundsTotal(order.keluid, refunds);
    EXPECT_DOUBLE_EQ(refunds, 5);
}

TEST_F(OrderSaveTest, AFailureInTheMiddleLeavesNothingOfTheAttempt) {
    ASSERT_EQ(1, refuseWhen(u"no_checks", u"BEFORE INSERT", u"OrderPayment", kelString(u"NEW.PaymentType = 'Check'"),
                            u"checks refused"))
        << db.GetLastError();
    PaymentInfo check = cash(20);
    check.PaymentType = u"Check";

    // A new order: header, lines, stock and balance were written before the payment was refused.
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 2, 10, 0, 0, counted);
    order.AddLine(serialized, u"PHONE", u"SN-1", kelString(), u"Phone", 1, 300, kelString(), 0, 0, 0, 0,
                  kelString(), 0, 0, kelString());
    order.AddLineOption(0, u"Lid", 1);
    EXPECT_NE(save(order, {check}).toUtf8().find("checks refused"), std::string::npos);
    EXPECT_TRUE(order.keluid.isEmpty());
    EXPECT_TRUE(order.NativeID.isEmpty());
    for (const char16_t* table : {u"OrderHeader", u"OrderDetail", u"OrderDetailOption", u"OrderPayment"}) {
        EXPECT_EQ(rowCount(table), 0) << kelString(table);
    }
    EXPECT_EQ(stock(counted), 100);
    EXPECT_EQ(unitColumn(u"SN-1", u"IsInStock").toUtf8(), "Y");
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    // A stored order changed and refused: it stays as it was stored.
    ASSERT_EQ(save(order, {cash(20)}).toUtf8(), "saved");
    const double paidStock = stock(counted), paidBalance = balance(ann);
    order.lines[0].OrderQuantity = 5;
    order.CustomerID = bob;
    EXPECT_NE(save(order, {check}).toUtf8().find("checks refused"), std::string::npos);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", order.lines[0].keluid, u"OrderQuantity"), 2.00);
    EXPECT_EQ(stored(u"OrderHeader", order.keluid, u"CustomerID").toUtf8(), ann.toUtf8());
    EXPECT_EQ(rowsOf(u"OrderPayment", order.keluid), 1);
    EXPECT_EQ(stock(counted), paidStock);
    EXPECT_DOUBLE_EQ(balance(ann), paidBalance);
    EXPECT_DOUBLE_EQ(balance(bob), 0);

    // A payment below one cent is refused by the payment's own check, with the same effect.
    OrderHeader small;
    small.CustomerID = ann;
    addCups(small, 1, 10, 0, 0, counted);
    EXPECT_EQ(save(small, {cash(0.004)}).toUtf8(), "Payment amount cannot be zero");
    EXPECT_EQ(rowCount(u"OrderHeader"), 1);
    EXPECT_EQ(save(small, {cash(0.01)}).toUtf8(), "saved");
}

TEST_F(OrderSaveTest, ChecksComeFirstAndAGoneOrderIsNotWrittenAgain) {
    struct Case {
        const char* what;
        const char16_t* date;
        kelString customer;
        const char* message;
    } cases[] = {
        {"a date of seven characters", u"2024031", ann, "Invalid Order Date"},
        {"no customer", u"20240315", kelString(), "CustomerID not set"},
        {"both", u"2024-03-15", kelString(), "Invalid Order Date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderHeader order;
        order.OrderDate = c.date;
        order.CustomerID = c.customer;
        addCups(order, 1, 10, 0, 0, counted);
        EXPECT_EQ(save(order, {cash(10)}).toUtf8(), c.message);
        EXPECT_EQ(rowCount(u"OrderHeader"), 0);
        EXPECT_EQ(stock(counted), 100);
    }

    OrderHeader order;
    order.CustomerID = ann;
    order.OrderType = kelString();
    order.OrderStatus = kelString();
    addCups(order, 1, 10, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_EQ(stored(u"OrderHeader", order.keluid, u"OrderType").toUtf8(), "DineIn");
    EXPECT_EQ(stored(u"OrderHeader", order.keluid, u"OrderStatus").toUtf8(), "New");

    ASSERT_EQ(1, DeactivateRecordRows(u"OrderHeader", order.keluid));
    order.lines[0].OrderQuantity = 4;
    EXPECT_NE(save(order).toUtf8().find("no longer in the database"), std::string::npos);
    EXPECT_EQ(stock(counted), 99);
    EXPECT_DOUBLE_EQ(balance(ann), 10);

    // Every screen and printout of an order counts whole units: a fraction is refused, not cut.
    OrderHeader weighed;
    weighed.CustomerID = ann;
    addCups(weighed, 1.5, 10, 10, 0, counted);
    EXPECT_EQ(save(weighed).toUtf8(), "The quantity of Cup is 1.50: an order takes whole units only");
    EXPECT_EQ(rowCount(u"OrderHeader"), 1);
    EXPECT_EQ(stock(counted), 99);
}

// A rate with more places than its column keeps is priced as it is stored: the save, the reload and a
// return of the unit all give 1000.00 at 8.88 %.
TEST_F(OrderSaveTest, EveryRateIsPricedAsItIsStored) {
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 1, 1000, 8.875, 0, counted);
    ASSERT_EQ(save(order, {cash(1088.80)}).toUtf8(), "saved");
    EXPECT_EQ(stored(u"OrderHeader", order.keluid, u"OrderTotal").toDouble(), 1088.80);
    EXPECT_EQ(stored(u"OrderDetail", order.lines[0].keluid, u"Tax1Rate").toDouble(), 8.88);
    OrderHeader reloaded;
    ASSERT_EQ(1, reloaded.FindByKeluid(order.keluid));
    double subtotal, taxes, discount, gratuity, surcharge, total;
    ASSERT_EQ(1, reloaded.ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total));
    EXPECT_DOUBLE_EQ(total, 1088.80);
    kelString error;
    ASSERT_EQ(1, Returns::ReturnOrderLine(order.lines[0].keluid, u"BATCH", 1, error)) << error;
    EXPECT_NEAR(balance(ann), -1088.80, 0.001);
}

// An order the previous release stored (PreviousReleaseOrder.h): reloaded, returned or saved again
// unchanged it keeps its stored figures, the cent being its discount's, 0.99.
TEST_F(OrderSaveTest, AnOrderOfThePreviousReleaseKeepsItsStoredFigures) {
    const auto [key, line] = writePreviousReleaseOrder(ann, counted, u"CUP", u"Cup", u"20240301");
    OrderHeader order;
    ASSERT_EQ(1, order.FindByKeluid(key));
    double subtotal, taxes, discount, gratuity, surcharge, total;
    ASSERT_EQ(1, order.ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total));
    EXPECT_EQ(kelString(subtotal, 2).toUtf8() + " " + kelString(taxes, 2).toUtf8() + " " +
                  kelString(discount, 2).toUtf8() + " " + kelString(total, 2).toUtf8(),
              "9.99 0.82 0.99 9.82");

    // Saved again unchanged: its total, the balance and the line's tax stay; its discount is stored.
    ASSERT_EQ(save(order, {cash(9.82)}).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(number(u"OrderHeader", key, u"OrderTotal"), 9.82);
    EXPECT_NEAR(balance(ann), 0, 0.001);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"Tax1Amount"), 0.82);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"DiscountAmount"), 0.99);

    // Its unit back credits what it was charged.
    kelString error;
    ASSERT_EQ(1, Returns::ReturnOrderLine(line, u"BATCH", 1, error)) << error;
    double returned = 0;
    ASSERT_EQ(1, OrderHeader::GetReturnsTotal(key, returned));
    EXPECT_DOUBLE_EQ(returned, 9.82);
    EXPECT_NEAR(balance(ann), -9.82, 0.001);

    // A changed line prices the order as any order: 2 x 9.99 + 1.65 - 2.00.
    order.lines[0].OrderQuantity = 2;
    ASSERT_EQ(save(order, {cash(9.82)}).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(number(u"OrderHeader", key, u"OrderTotal"), 19.63);
}

// The save of a line that has returns moves their credits with it: the units' share of what the line
// charges now, on the customer's balance too.
TEST_F(OrderSaveTest, ALineChangedAfterItsReturnMovesTheReturnsCredit) {
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 3, 10, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    kelString error;
    ASSERT_EQ(1, Returns::ReturnOrderLine(order.lines[0].keluid, u"BATCH", 1, error)) << error;
    EXPECT_NEAR(balance(ann), 20, 0.001);

    order.lines[0].DiscountRate = 10;
    ASSERT_EQ(save(order).toUtf8(), "saved");
    double returned = 0;
    ASSERT_EQ(1, OrderHeader::GetReturnsTotal(order.keluid, returned));
    EXPECT_DOUBLE_EQ(returned, 9);
    EXPECT_NEAR(balance(ann), 27 - 9, 0.001);

    // A line taken off the order leaves its return priced on its own, as it was sold: 10.00.
    order.ClearLines();
    addCups(order, 1, 5, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_NEAR(balance(ann), 5 - 10, 0.001);
}

// A serial-numbered unit is one: an order that would store two of one serial, on one line or on two,
// is refused before anything is written; two serials on two lines are stored.
TEST_F(OrderSaveTest, AnOrderHoldsEachSerialOnceAndOnlyOneUnitOfIt) {
    const std::string refused =
        "\"Phone (SN: SN-1)\" is one unit: a serial-numbered item cannot be sold or rented twice. Another serial "
        "number is another line.";
    struct Case {
        const char* what;
        double first;
        const char16_t* secondSerial; // nullptr: no second line
        std::string answer;
    } cases[] = {
        {"two units of one serial", 2, nullptr, refused},
        {"one serial on two lines", 1, u"sn-1 ", refused},
        {"two serials", 1, u"SN-2", "saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderHeader order;
        order.CustomerID = ann;
        order.AddLine(serialized, u"PHONE", u"SN-1", kelString(), u"Phone", c.first, 300, kelString(), 0, 0, 0, 0,
                      kelString(), 0, 0, kelString());
        if (c.secondSerial)
            order.AddLine(serialized, u"PHONE", c.secondSerial, kelString(), u"Phone", 1, 300, kelString(), 0, 0, 0,
                          0, kelString(), 0, 0, kelString());
        EXPECT_EQ(save(order).toUtf8(), c.answer);
    }
    EXPECT_EQ(rowCount(u"OrderHeader"), 1);
    EXPECT_EQ(unitColumn(u"SN-1", u"IsInStock").toUtf8(), "N");
    EXPECT_DOUBLE_EQ(balance(ann), 600) << "only the order of two serials is booked";
}

TEST_F(OrderSaveTest, ASaleWhoseCustomerRowIsGoneFailsAndKeepsNothing) {
    // Another station's clean-up took the customer's row after the clerk picked the customer.
    const kelString cleo = insertRow(u"Customer", {{u"FirstName", u"Cleo"}, {u"Balance", u"0"}});
    ASSERT_EQ(1, DeleteRecordRows(u"Customer", cleo));
    OrderHeader order;
    order.CustomerID = cleo;
    addCups(order, 3, 10, 0, 0, counted);
    EXPECT_EQ(save(order, {cash(5)}).toUtf8(), kelString(balanceGoneText).toUtf8());
    EXPECT_EQ(rowCount(u"OrderHeader") + rowCount(u"OrderDetail") + rowCount(u"OrderPayment"), 0);
    EXPECT_EQ(stock(counted), 100) << "the stock moved before the balance went back with it";
    EXPECT_TRUE(order.keluid.isEmpty());
}

TEST_F(OrderSaveTest, TheLineCarriesCostCommissionAndTheLoggedInEmployee) {
    const kelString commissioned =
        insertRow(u"Product", {{u"Sku", u"SVC"}, {u"Price", u"10.00"}, {u"CommissionRate", u"5"}});
    OrderHeader order;
    order.CustomerID = ann;
    // 5 % of 2 x 10.00 less 10 %: 0.90.
    order.AddLine(commissioned, u"SVC", kelString(), kelString(), u"Service", 2, 10, kelString(), 0, 0, 0, 10,
                  kelString(), 0, 0, kelString());
    order.AddLine(commissioned, u"SVC", kelString(), kelString(), u"Service", 1, 10, u"EMPLOYEE-9", 0, 0, 0,
                  0, kelString(), 0, 0, kelString());
    // A product that is gone moves no stock and costs nothing.
    addCups(order, 1, 10, 0, 0, u"no such product");
    ASSERT_EQ(save(order).toUtf8(), "saved");
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", order.lines[0].keluid, u"CommissionAmount"), 0.90);
    EXPECT_EQ(stored(u"OrderDetail", order.lines[0].keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-1");
    EXPECT_EQ(stored(u"OrderDetail", order.lines[1].keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-9");
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", order.lines[2].keluid, u"ProductCost"), 0.00);
    EXPECT_EQ(stock(counted), 100);
}

TEST_F(OrderSaveTest, ASaveInTheCallersTransactionStandsOrFallsWithIt) {
    struct Case {
        bool commit;
        const char* stored;
    } cases[] = {{false, "0"}, {true, "1"}};
    for (const Case& c : cases) {
        ASSERT_EQ(1, db.BeginTransaction());
        OrderHeader order;
        order.CustomerID = ann;
        addCups(order, 2, 10, 0, 0, counted);
        kelString error;
        EXPECT_EQ(0, order.Save({}, {}, 0, 0, error)) << "a plain save cannot begin inside the caller's";
        ASSERT_EQ(1, order.SaveInOpenTransaction({}, {}, 0, 0, error)) << error;
        EXPECT_EQ(1, db.InTransaction()) << "the caller's transaction stays open";
        ASSERT_EQ(1, c.commit ? db.CommitTransaction() : db.RollbackTransaction());
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderHeader WHERE keluid = ?", {SqlParameter::fromText(order.keluid)})
                      .toUtf8(),
                  c.stored)
            << c.commit;
    }
    EXPECT_EQ(stock(counted), 98) << "the committed order's units only";
}

}  // namespace
}  // namespace recordtest
