// The sale screen with stored orders and quotes: a loaded order comes back with its options, serial
// numbers, tax rates and gratuity employee and saves again unchanged; the look-up by number; an order
// made from a quote; the line commands on open and on settled orders; the gratuity and the surcharge;
// a typed customer name that stored customers share; the kitchen ticket marked only as printed; a
// settled order still owed money keeps its grids open; a save another station's lock refuses says why,
// and one a full disk refuses keeps nothing of itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaleDatabaseTest.h"
#include "SaleScreenTest.h"
#include "app/sale/App_GratuityDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/shell/search/SearchDialog.h"
#include "db/kelDatabase.h"
#include "gui/controls/kelGetAmountOrPercentageDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "records/QuoteHeader.h"
#include "records/RecordClaim.h"
#include "support/StatementTrace.h"

using namespace saletest;

namespace {

class SaleOrders : public SaleScreenFixture<SaleDatabaseTest> {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        addMethod(u"Cash", u"Cash");
        ann = addCustomer(u"Ann", 0);
        ten = addProduct(u"TEN", u"Ten Widget", 10.00);
        GetSoftware()->SetEdition(u"VelJewelry");
    }
    static void answer(std::initializer_list<int> answers) {
        std::vector<int> queue(answers);
        hl::ScriptMessageBoxAnswer([queue, at = size_t{0}](const hl::MessageBoxRecord& box) mutable {
            if ((box.type & 0xF) != MB_YESNO || at >= queue.size()) return box.defaultButton;
            return queue[at++];
        });
    }
    // Chooses the row of the open picker whose column holds the value.
    template <typename Picker> void choose(const char16_t* columnName, const kelString& value) {
        then([=] {
            auto* picker = open<Picker>();
            ASSERT_NE(picker, nullptr);
            kelGrid& grid = picker->GetGrid();
            for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
                kelString cell;
                grid.getCellValue(row, columnName, cell);
                if (cell.equalsIgnoreCase(value)) grid.setSelectedRow(row);
            }
            click(picker->GetSelectButton());
        });
    }
    static kelString addEmployee(const char16_t* first, const char16_t* last) {
        Employee employee;
        employee.FirstName = first;
        employee.LastName = last;
        kelString error;
        EXPECT_EQ(employee.Save(error), 1) << u8(error);
        return employee.keluid;
    }

    kelString ann, ten;
};

TEST_F(SaleOrders, ALoadedOrderComesBackWholeAndSavesAgainUnchanged) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    // One unit, as a line with a serial number is.
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    kelRestaurantSalesReceipt& t = sale().ticket;
    t.setTaxes(0, 0, 0, 0, 8.25, 1.5, 0.25);
    t.setSerialNumber(0, u"SN-42");
    t.addOptionLine(u"Gift Wrap", u"1.25", t.getLineId(0), 0);
    t.setTip(10, 1, u"EMP-9");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString number = sale().GetOrderNumber();
    const std::string storedTaxes =
        u8(scalar(u"SELECT Tax1Rate || '/' || Tax2Rate || '/' || Tax3Rate || '/' || SerialNumber FROM OrderDetail"));

    // A number nobody has leaves the screen empty.
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().LoadOrderByNumber(u"NO-SUCH"), 0);
    EXPECT_EQ(boxes(), "The order number you have entered is invalid: Unable to retrieve order number NO-SUCH");
    EXPECT_EQ(sale().ticket.getLineCount(), 0);
    EXPECT_EQ(sale().LoadOrderByNativeID(u"999"), 0);

    // Looked up by its number, as the clerk types it.
    typeAnswer(std::u16string(number.view()));
    command(App_Sale::lookupOrderCommand);
    EXPECT_EQ(u8(sale().GetOrderNumber()), u8(number));
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Ten Widget x1 @10.00", "+ Gift Wrap x1 @1.25"}));
    int32_t exempt = 0, vatIncluded = 0;
    double vat = 0, tax1 = 0, tax2 = 0, tax3 = 0, amount = 0;
    t.getTaxes(0, exempt, vatIncluded, vat, tax1, tax2, tax3, amount);
    EXPECT_DOUBLE_EQ(tax1, 8.25);
    EXPECT_DOUBLE_EQ(tax2, 1.5);
    EXPECT_DOUBLE_EQ(tax3, 0.25);
    EXPECT_EQ(u8(t.getSerialNumber(0)), "SN-42");
    double tipValue = 0, tipAmount = 0;
    int32_t tipIsPercent = 0;
    kelString tipEmployee;
    t.getTip(tipValue, tipIsPercent, tipEmployee, tipAmount);
    EXPECT_DOUBLE_EQ(tipValue, 10);
    EXPECT_EQ(tipIsPercent, 1);
    EXPECT_EQ(u8(tipEmployee), "EMP-9");
    EXPECT_EQ(sale().IsChanged(), 0);

    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_EQ(u8(scalar(u"SELECT Tax1Rate || '/' || Tax2Rate || '/' || Tax3Rate || '/' || SerialNumber FROM "
                        u"OrderDetail")),
              storedTaxes);
    EXPECT_EQ(u8(scalar(u"SELECT GratuityPaidToEmployeeNo FROM OrderHeader")), "EMP-9");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetailOption").toInt64(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail").toInt64(), 1);
}

TEST_F(SaleOrders, AnOrderFromAQuoteTakesItsCustomerAndTheLinesWhoseProductsStillExist) {
    QuoteHeader quote;
    quote.CustomerID = ann;
    quote.AddLine(ten, u"TEN", u"CAT-1", u"Ten Widget (quoted)", 3, 9.5, u"0");
    quote.AddLine(u"GONE", u"OLD", u"CAT-1", u"Withdrawn", 1, 5, u"0");
    kelString error;
    ASSERT_EQ(quote.Save(error), 1) << u8(error);
    EXPECT_EQ(sale().StartOrderFromQuote(u"NO-SUCH"), 0);
    ASSERT_EQ(sale().StartOrderFromQuote(quote.NativeID), 1);
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Ten Widget (quoted) x3 @9.50"}));
    EXPECT_EQ(u8(sale().GetCustomerKey()), u8(ann));
    EXPECT_TRUE(sale().GetOrderKeluid().isEmpty()) << "the order is not saved";
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderHeader").toInt64(), 0);
    EXPECT_EQ(status, "Balance: 28.50");
}

TEST_F(SaleOrders, LineCommandsOnAnOpenOrder) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    kelRestaurantSalesReceipt& t = sale().ticket;
    t.addOptionLine(u"Engraving", u"2.00", t.getLineId(0), 0);
    auto exempt = [&t] {
        int32_t e = 0, v = 0;
        double a = 0, b = 0, c = 0, d = 0, f = 0;
        t.getTaxes(0, e, v, a, b, c, d, f);
        return e;
    };
    // Toggled twice, the line is as it was.
    t.setSelectedIndex(0);
    const int32_t before = exempt();
    command(App_Sale::toggleTaxableCommand);
    EXPECT_EQ(exempt(), before == 0 ? 1 : 0);
    command(App_Sale::toggleTaxableCommand);
    EXPECT_EQ(exempt(), before);

    // An option line may be repriced, as every amount is typed: a minus and a digit past the largest
    // amount are refused as they are typed.
    t.setSelectedIndex(1);
    typeNumberAnswer(u"3.50");
    command(App_Sale::changePriceCommand);
    EXPECT_DOUBLE_EQ(t.getUnitPrice(1), 3.5);
    hl::ClearMessageBoxRecords();
    typeNumberAnswer(u"-1");
    command(App_Sale::changePriceCommand);
    EXPECT_EQ(boxes(), "");
    EXPECT_DOUBLE_EQ(t.getUnitPrice(1), 1);
    typeNumberAnswer(u"123456789");
    command(App_Sale::changePriceCommand);
    EXPECT_DOUBLE_EQ(t.getUnitPrice(1), 1234567);
    typeNumberAnswer(u"3.50");
    command(App_Sale::changePriceCommand);
    EXPECT_EQ(status, "Balance: 13.50");

    t.setSelectedIndex(0);
    typeAnswer(u"Ten Widget, blue");
    command(App_Sale::editDescriptionCommand);
    EXPECT_EQ(u8(t.getDescription(0)), "Ten Widget, blue");

    // The item credited to an employee on the screen.
    const kelString zoe = addEmployee(u"Zoe", u"Adams");
    choose<EmployeeSearchDialog>(u"keluid", zoe);
    answer({IDYES});
    command(App_Sale::creditItemCommand);
    kelString employee, name;
    t.getLineEmployee(0, employee, name);
    EXPECT_EQ(u8(employee), u8(zoe));
    EXPECT_EQ(u8(name), "Adams");
    EXPECT_EQ(sale().IsChanged(), 1);
}

TEST_F(SaleOrders, CreditingASettledOrderWritesTheStoredLinesAndLeavesTheScreenUnchanged) {
    GetSoftware()->SetEdition(u"VelRetail");
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    pay(u"Cash", u"20.00");
    answer({IDNO});
    ASSERT_EQ(sale().SaveOrder(1), 1);
    ASSERT_EQ(sale().LinesEditable(), 0);
    const kelString zoe = addEmployee(u"Zoe", u"Adams");
    const kelString max = addEmployee(u"Max", u"Brown");

    sale().ticket.setSelectedIndex(1);
    choose<EmployeeSearchDialog>(u"keluid", zoe);
    answer({IDYES});
    command(App_Sale::creditItemCommand);
    SqlStatement second(u"SELECT EmployeeID FROM OrderDetail WHERE keluid = ");
    second.appendText(sale().ticket.getOrderLineKey(1));
    EXPECT_EQ(u8(scalar(second)), u8(zoe));
    EXPECT_EQ(sale().IsChanged(), 0);

    choose<EmployeeSearchDialog>(u"keluid", max);
    answer({IDYES});
    command(App_Sale::creditOrderCommand);
    SqlStatement credited(u"SELECT COUNT(*) FROM OrderDetail WHERE EmployeeID = ");
    credited.appendText(max);
    EXPECT_EQ(scalar(credited).toInt64(), 2);
    EXPECT_EQ(sale().IsChanged(), 0);
    // The screen holds the lines as stored, so that a later save of it (a payment) keeps the credit.
    kelString employee, name;
    sale().ticket.getLineEmployee(1, employee, name);
    EXPECT_EQ(u8(employee), u8(max));

    // Written at once, so the right that a save of a stored order asks is asked here.
    logInAsEmployee({});
    for (const int64_t credit : {App_Sale::creditItemCommand, App_Sale::creditOrderCommand}) {
        hl::ClearMessageBoxRecords();
        command(credit);
        EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to change stored orders.");
    }
    EXPECT_EQ(scalar(credited).toInt64(), 2);
}

TEST_F(SaleOrders, TheGratuityKeepsItsEmployeeAndTheSurchargeItsRange) {
    const kelString zoe = addEmployee(u"Zoe", u"Adams");
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    sale().ticket.setTip(12.5, 1, zoe);
    std::string spinner, employee;
    then([&] {
        auto* d = open<App_GratuityDialog>();
        ASSERT_NE(d, nullptr);
        spinner = u8(d->percentSpinner.getValue());
        employee = u8(d->employeeList.getSelectedValue());
        press(VK_RETURN);
    });
    command(App_Sale::gratuityCommand);
    EXPECT_EQ(spinner, "12");
    EXPECT_EQ(employee, u8(zoe)) << "the tip's employee is chosen again";
    double value = 0, amount = 0;
    int32_t isPercent = 0;
    kelString paidTo;
    sale().ticket.getTip(value, isPercent, paidTo, amount);
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_EQ(u8(paidTo), u8(zoe));
    EXPECT_EQ(status, "Balance: 11.25");

    // 150 is outside the surcharge's range; 5 percent is not.
    hl::ClearMessageBoxRecords();
    then([] {
        typeInto(open<kelGetAmountOrPercentageDialog>()->amountField, u"150");
        press(VK_RETURN);
    });
    then([] {
        auto* d = open<kelGetAmountOrPercentageDialog>();
        typeInto(d->amountField, u"");
        d->percentageSpinner.setValue(u"5");
        press(VK_RETURN);
    });
    command(App_Sale::surchargeCommand);
    EXPECT_EQ(boxes(), "Please enter a new amount.: Amount is outside of the allowed range.");
    sale().ticket.getSurcharge(value, isPercent, amount);
    EXPECT_DOUBLE_EQ(value, 5);
    EXPECT_EQ(isPercent, 1);
    EXPECT_EQ(status, "Balance: 11.75") << "5 percent of the 10.00 ordered";
}

TEST_F(SaleOrders, ATypedNameThatTwoCustomersShareOffersThemAndTakesTheOneChosen) {
    const kelString first = addCustomer(u"Sam Lee");
    const kelString second = addCustomer(u"Sam Lee");
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", kelString()), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    // Nothing typed.
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().StoreOrder(1), 0);
    EXPECT_EQ(boxes(), ": Please select or enter a new customer information in order to save this order");

    sale().customerNameField.setText(u"  Sam Lee ");
    hl::ClearMessageBoxRecords();
    std::string title;
    then([&] { title = u8(open<SearchDialog>()->getTitle()); PostMessageW(nullptr, WM_NULL, 0, 0); });
    choose<SearchDialog>(u"keluid", second);
    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_EQ(title, "Select an existing customer, or click Cancel to add as a new customer...");
    EXPECT_EQ(boxes().rfind("Duplicate customer name found: 2 customer(s) with a matching customer name is already "
                            "in the database",
                            0),
              0u)
        << boxes();
    EXPECT_EQ(u8(scalar(u"SELECT CustomerID FROM OrderHeader")), u8(second));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Customer").toInt64(), 3) << "no customer was made";
    (void)first;

    // A new name makes the customer, with the address typed.
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", kelString()), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    sale().customerNameField.setText(u"Kim Park");
    sale().addressLine1Field.setText(u"1 Elm Street");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_EQ(u8(scalar(u"SELECT AddressLine1 FROM Customer WHERE Name = 'Kim Park'")), "1 Elm Street");
    EXPECT_EQ(u8(sale().GetCustomerKey()), u8(scalar(u"SELECT keluid FROM Customer WHERE Name = 'Kim Park'")));
}

TEST_F(SaleOrders, TheKitchenTicketIsMarkedOnlyWhenItPrintedAfterTheSave) {
    GetSoftware()->SetEdition(u"VelRestaurant");
    ASSERT_EQ(sale().StartNewOrder(u"Delivery", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 2), 1);
    // No kitchen printer is set up and the print dialog is cancelled: stored, nothing marked.
    compat::ScriptPrintDialogCancel();
    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_TRUE(printouts().empty());
    EXPECT_EQ(scalar(u"SELECT OrderQuantityPrintedToKitchen FROM OrderDetail").toDouble(), 0);
    // With the printer, the next save sends the lines and marks them.
    usePdfPrinters();
    ASSERT_EQ(sale().StoreOrder(1), 1);
    ASSERT_EQ(printouts().size(), 1u);
    EXPECT_NE(printouts()[0].find("Ten Widget"), std::string::npos);
    EXPECT_EQ(scalar(u"SELECT OrderQuantityPrintedToKitchen FROM OrderDetail").toDouble(), 2);
    // A failed save prints nothing: the order is gone from under the screen.
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    ASSERT_EQ(db->Execute(kelString(u"DELETE FROM OrderHeader")), 1);
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().StoreOrder(1), 0);
    EXPECT_EQ(boxes().rfind("Error Saving the Order: ", 0), 0u) << boxes();
    EXPECT_EQ(printouts().size(), 1u);
}

TEST_F(SaleOrders, TheFirstKitchenTicketOfANewOrderNamesTheNumberItsSaveGave) {
    GetSoftware()->SetEdition(u"VelRestaurant");
    usePdfPrinters();
    ASSERT_EQ(sale().StartNewOrder(u"Delivery", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    ASSERT_EQ(sale().StoreOrder(1), 1);
    ASSERT_EQ(printouts().size(), 1u);
    const std::string number = u8(scalar(u"SELECT NativeID FROM OrderHeader"));
    ASSERT_FALSE(number.empty());
    EXPECT_NE(printouts()[0].find("Order Number: " + number), std::string::npos) << printouts()[0];
}

TEST_F(SaleOrders, ASaveThatAnotherStationsLockRefusesSaysWhyAndKeepsTheOrder) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 2), 1);
    auto* database = dynamic_cast<kelDatabase*>(db);
    ASSERT_NE(database, nullptr);
    database->SetBusyTimeout(0);
    // Another station holds the write lock: the save cannot even begin.
    kelDatabase station;
    ASSERT_EQ(station.OpenConnectionString(kelString::fromUtf8((dataFolder / "sale.db").string())), 1);
    ASSERT_EQ(station.BeginTransaction(), 1) << u8(station.GetLastError());
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().StoreOrder(1), 0);
    const std::string expected = std::string("Error Saving the Order: ") + u8(kelString(kelDatabase::busyText));
    EXPECT_EQ(boxes().rfind(expected, 0), 0u) << boxes();
    EXPECT_EQ(ticketLines(), std::vector<std::string>{"Ten Widget x2 @10.00"});
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) FROM OrderHeader")), "0");
    // Once the lock is gone the same screen saves.
    ASSERT_EQ(station.CommitTransaction(), 1);
    station.Close();
    EXPECT_EQ(sale().StoreOrder(1), 1) << boxes();
    EXPECT_EQ(scalar(u"SELECT OrderTotal FROM OrderHeader").toDouble(), 20.0);
}

TEST_F(SaleOrders, ASaleTheFullDiskRefusesLeavesNoneOfItSaysWhyAndIsStoredOnceWhenSpaceReturns) {
    const char16_t* skus[] = {u"TEN", u"TWO", u"THREE", u"FOUR"};
    for (int i = 1; i < 4; ++i) addProduct(skus[i], skus[i], 10.00);
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    for (int i = 0; i < 12; ++i) ASSERT_EQ(sale().AddProductBySku(skus[i % 4], 1), 1);
    for (int i = 0; i < 8; ++i) pay(u"Cash", u"1.00");
    auto stock = [] { return scalar(u"SELECT SUM(CurrentInventory) FROM Product").toDouble(); };
    const double stockBefore = stock();
    // Small pages, of which the disk has one more at each try: it refuses the save at each of its
    // writes in turn (the header, the lines, their indexes, the payments) until the whole sale fits.
    ASSERT_EQ(db->Execute(kelString(u"PRAGMA page_size = 512")), 1);
    ASSERT_EQ(db->Execute(kelString(u"VACUUM")), 1) << u8(db->GetLastError());
    const int64_t pages = scalar(u"PRAGMA page_count").toInt64();
    int32_t refusals = 0;
    for (int64_t limit = pages; limit < pages + 1000; ++limit) {
        ASSERT_EQ(db->Execute(kelString(u"PRAGMA max_page_count = ") + kelString(static_cast<long long>(limit))), 1);
        hl::ClearMessageBoxRecords();
        if (sale().StoreOrder(1) == 1) break;
        ++refusals;
        EXPECT_EQ(boxes(), "Error Saving the Order: database or disk is full") << "with room for " << limit;
        EXPECT_EQ(count(u"OrderHeader") + count(u"OrderDetail") + count(u"OrderPayment"), 0)
            << "no row of the refused sale is kept, with room for " << limit;
        EXPECT_EQ(balanceOf(ann), 0);
        EXPECT_EQ(stock(), stockBefore);
    }
    EXPECT_GT(refusals, 5);
    EXPECT_EQ(count(u"OrderHeader"), 1) << boxes();
    EXPECT_EQ(count(u"OrderDetail"), 12);
    EXPECT_EQ(count(u"OrderPayment"), 8);
    EXPECT_NEAR(balanceOf(ann), 120 - 8, 0.001) << "booked once";
    EXPECT_EQ(stock(), stockBefore - 12);
}

TEST_F(SaleOrders, AnOrderChangedAtAnotherStationIsNotSavedOverAndTheScreenOffersItAgain) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    // Another station raises the stored line while this screen holds the order.
    OrderHeader other;
    ASSERT_EQ(other.FindByKeluid(key), 1);
    other.lines[0].OrderQuantity = 4;
    kelString error;
    ASSERT_EQ(other.Save({}, {}, 0, 0, error), 1) << u8(error);

    const std::string offer = "Error Saving the Order: " + u8(kelString(changedElsewhereText)) +
                              ".\n\nLoad the stored order again? The changes made on this screen will then be lost.";
    // Kept: nothing is stored, and the screen still holds what the clerk entered.
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 2), 1);
    hl::ClearMessageBoxRecords();
    answer({IDNO});
    EXPECT_EQ(sale().StoreOrder(1), 0);
    EXPECT_EQ(boxes(), offer);
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Ten Widget x1 @10.00", "Ten Widget x2 @10.00"}));
    EXPECT_EQ(sale().IsChanged(), 1);
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) || ' ' || SUM(OrderQuantity) FROM OrderDetail")), "1 4");
    // Taken: the stored order is shown again, and the screen's next save goes over it.
    hl::ClearMessageBoxRecords();
    answer({IDYES});
    EXPECT_EQ(sale().StoreOrder(1), 0);
    EXPECT_EQ(boxes(), offer);
    EXPECT_EQ(ticketLines(), std::vector<std::string>{"Ten Widget x4 @10.00"});
    EXPECT_EQ(sale().IsChanged(), 0);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    EXPECT_EQ(sale().StoreOrder(1), 1) << boxes();
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) || ' ' || SUM(OrderQuantity) FROM OrderDetail")), "2 5");
}

TEST_F(SaleOrders, ASettleThatTheStoredOrderRefusesIsToldWithItsReason) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    pay(u"Cash", u"10.00");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    // Voided at another station after this screen showed it.
    ASSERT_EQ(OrderHeader::Void(key), 1);
    hl::ClearMessageBoxRecords();
    command(App_Sale::settleCommand);
    EXPECT_EQ(boxes(), "Order not settled: This order has been voided (at this or another station); its status "
                       "cannot be changed");
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "Voided");
    EXPECT_TRUE(results.empty());
}

TEST_F(SaleOrders, ASettledOrderStillOwedMoneyHasLockedLinesButOpenGrids) {
    GetSoftware()->SetEdition(u"VelRetail");
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    hl::ClearMessageBoxRecords();
    command(App_Sale::printCommand);
    EXPECT_EQ(boxes(), ": Please save the order first");
    pay(u"Cash", u"10.00");
    answer({IDNO});
    ASSERT_EQ(sale().SaveOrder(1), 1);
    EXPECT_EQ(sale().PaymentsAllowed(), 0);
    // The stored line dearer since: the order is owed 2.00.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE OrderDetail SET UnitPrice = '12.00'")), 1);
    ASSERT_EQ(sale().LoadOrderByNumber(sale().GetOrderKeluid()), 1);
    EXPECT_EQ(sale().LinesEditable(), 0);
    EXPECT_EQ(sale().PaymentsAllowed(), 1);
    EXPECT_EQ(sale().RefundsAllowed(), 1);
    EXPECT_EQ(status, "Balance: 2.00");
}

TEST_F(SaleOrders, AStoredOrderOpensByItsNumberAndItsSettleClosesTheDialogWithIt) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    const kelString number = sale().GetOrderNumber();

    App_SaleDialog missing;
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(missing.ShowOrderByNumber(frame.get(), u"NO-SUCH"), 0) << "not shown";
    EXPECT_EQ(missing.ShowOrderByNativeID(frame.get(), u"999"), 0);
    EXPECT_EQ(boxes(), "The order number you have entered is invalid: Unable to retrieve order number NO-SUCH");

    App_SaleDialog dialog;
    std::string title;
    then([&] {
        title = u8(open<App_SaleDialog>()->getTitle());
        // Paid in full, then settled: the dialog closes with the order.
        const int64_t row = dialog.sale.paymentsGrid.storeAddRow();
        dialog.sale.paymentsGrid.setCellValue(row, u"PaymentType", u"Cash");
        dialog.sale.paymentsGrid.setCellValue(row, u"PaymentAmount", u"10.00");
        dialog.sale.paymentsGrid.setCellValue(row, u"IsNewPayment", u"Y");
        answer({IDYES});
        ActionEvent settle;
        settle.setSourceId(dialog.sale.actionButtons.getId());
        settle.setCommandId(App_Sale::settleCommand);
        dialog.sale.actionPerformed(settle);
    });
    then([&] {
        // Still open only when the settle failed.
        if (open<App_SaleDialog>()) click(dialog.closeButton);
    });
    EXPECT_EQ(dialog.ShowOrderByNativeID(frame.get(), number), 1);
    steps.clear();
    EXPECT_EQ(title, "Order Number: " + u8(number));
    EXPECT_EQ(dialog.resultFlag, 1);
    EXPECT_EQ(u8(dialog.resultText), u8(key));
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "Settled");
}

// The column lists the screen's reads and writes need are read from the catalogue once: a save and
// the reload after it ask it nothing again while the schema stays as it is.
TEST_F(SaleOrders, ASaveAndTheReloadAfterItReadNoCatalogue) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 2), 1);
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    ASSERT_EQ(sale().LoadOrderByNumber(key), 1);
    corvanta::test::StatementTrace trace(db->GetNativeHandle());
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
        ASSERT_EQ(sale().StoreOrder(1), 1);
        ASSERT_EQ(sale().LoadOrderByNumber(key), 1);
    }
    const std::vector<std::string>& statements = trace.statements();
    ASSERT_FALSE(statements.empty());
    for (const std::string& text : statements) {
        EXPECT_EQ(text.find("sqlite_master"), std::string::npos) << text;
        EXPECT_EQ(text.find("table_info"), std::string::npos) << text;
    }
}

} // namespace
