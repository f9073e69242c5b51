// The rebuilds of stock counts and customer balances: a scripted day of receipts, sales, a changed
// order, returns with and without a receipt (one of them deleted again), a voided order, refunds,
// payments and a layaway payment, booked live, then
// rebuilt from history to the same figures; the whole-unit sums; and the runs over every row with
// their boxes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "OrderDatabaseTest.h"
#include "WithMessageBoxes.h"
#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "core/CoreHooks.h"
#include "records/InventoryAdjustment.h"
#include "records/ProductInventory.h"
#include "records/Rebuilds.h"
#include "records/SchemaBuild.h"

namespace recordtest {
namespace {

namespace hl = compat::headless;

class RebuildsTest : public OrderDatabaseTest {
protected:
    void SetUp() override {
        OrderDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, BuildAllTables(db));
        // The day starts from nothing: every figure comes from what happens below.
        ASSERT_EQ(1, db.Execute(u"UPDATE Product SET CurrentInventory = 0"));
    }
    void receive(const kelString& product, double quantity) {
        ProductInventory receipt;
        receipt.ProductID = product;
        receipt.Quantity = quantity;
        kelString error;
        ASSERT_EQ(1, receipt.Save(error)) << error;
    }
    void expectRebuildsGiveTheLiveFigures() {
        const kelString products[] = {counted, serialized, rental};
        const kelString customers[] = {ann, bob};
        std::vector<double> live;
        for (const kelString& product : products)
            live.push_back(stock(product));
        for (const kelString& customer : customers)
            live.push_back(balance(customer));
        // Figures gone wrong, as after an import or a crash, so that the rebuild must write them all.
        ASSERT_EQ(1, db.Execute(u"UPDATE Product SET CurrentInventory = 999"));
        ASSERT_EQ(1, db.Execute(u"UPDATE Customer SET Balance = 999"));
        for (const kelString& product : products)
            RebuildProductInventory(product);
        for (const kelString& customer : customers)
            EXPECT_EQ(1, UpdateCustomerBalance(customer));
        size_t i = 0;
        for (const kelString& product : products)
            EXPECT_EQ(stock(product), live[i++]) << product.toUtf8();
        for (const kelString& customer : customers) {
            EXPECT_EQ(kelString(balance(customer), 2).toUtf8(), kelString(live[i++], 2).toUtf8())
                << customer.toUtf8();
        }
    }
};

TEST_F(RebuildsTest, ADayBookedLiveIsRebuiltToTheSameFigures) {
    receive(counted, 10);
    receive(counted, 2.5); // whole units: 2
    receive(serialized, 2);
    receive(rental, 1);

    // Ann: 3 cups with a lid at 8 % tax and 10 % off, a phone by its serial number, a tip; pays 20.
    OrderHeader first;
    first.CustomerID = ann;
    first.GratuityAmount = 2;
    const int32_t cups = addCups(first, 3, 10, 8, 10, counted);
    first.AddLineOption(cups, u"Lid", 1);
    first.AddLine(serialized, u"PHONE", u"SN-1", kelString(), u"Phone", 1, 300, kelString(), 0, 0, 0, 0,
                  kelString(), 0, 0, kelString());
    ASSERT_EQ(save(first, {cash(20)}).toUtf8(), "saved");

    // Bob: 2 cups, then 4 on a second save; pays 25.
    OrderHeader second;
    second.CustomerID = bob;
    addCups(second, 2, 10, 0, 0, counted);
    ASSERT_EQ(save(second, {cash(25)}).toUtf8(), "saved");
    second.lines[0].OrderQuantity = 4;
    ASSERT_EQ(save(second, {cash(25)}).toUtf8(), "saved");

    // Ann: a cup and a bike rental, 5 paid, then voided: the sale goes, the payment stays.
    OrderHeader third;
    third.CustomerID = ann;
    addCups(third, 1, 10, 0, 0, counted);
    third.AddLine(rental, u"BIKE", u"R-1", kelString(), u"Bike", 1, 25, kelString(), 0, 0, 0, 0, kelString(),
                  0, 0, u"20240315100000");
    ASSERT_EQ(save(third, {cash(5)}).toUtf8(), "saved");

    // A walk-in buys a cup.
    OrderHeader walkIn;
    walkIn.CustomerID = walkInCustomer;
    addCups(walkIn, 1, 10, 0, 0, counted);
    ASSERT_EQ(save(walkIn, {cash(10)}).toUtf8(), "saved");

    // Returns: one of Ann's cups against its line (the line records it too), Bob's 1.5 cups without a
    // receipt, Ann's phone by its serial number.
    kelString error;
    ASSERT_EQ(1, Returns::ReturnOrderLine(first.lines[0].keluid, u"BATCH-1", 1, error)) << error;
    Returns loose;
    loose.CustomerID = bob;
    loose.ProductID = counted;
    loose.Quantity = 1.5;
    loose.UnitPrice = 10;
    loose.Tax1Rate = 8;
    ASSERT_EQ(1, loose.Save(error)) << error;
    Returns phone;
    phone.CustomerID = ann;
    phone.ProductID = serialized;
    phone.SerialNumber = u"SN-1";
    phone.Quantity = 1;
    phone.UnitPrice = 300;
    ASSERT_EQ(1, phone.Save(error)) << error;

    // Ann gets 3.00 back; Bob pays 5.00 on account.
    Refund refund;
    refund.CustomerID = ann;
    refund.PaymentType = u"Cash";
    refund.RefundAmount = 3;
    ASSERT_EQ(1, refund.Save(error)) << error;
    OrderPayment onAccount;
    onAccount.CustomerID = bob;
    onAccount.PaymentType = u"Cash";
    onAccount.PaymentAmount = 5;
    ASSERT_EQ(1, onAccount.Save(error)) << error;
    // Ann pays 7.00 on a layaway item: it pays off the item and leaves her balance alone.
    const double annBefore = balance(ann);
    OrderPayment layaway;
    layaway.CustomerID = ann;
    layaway.LayawayItemID = u"LAYAWAY-1";
    layaway.PaymentType = u"Cash";
    layaway.PaymentAmount = 7;
    ASSERT_EQ(1, layaway.Save(error)) << error;
    layaway.PaymentAmount = 8;
    ASSERT_EQ(1, layaway.Save(error)) << error;
    EXPECT_EQ(kelString(balance(ann), 2).toUtf8(), kelString(annBefore, 2).toUtf8());
    // A second cup of Ann's comes back and the return is deleted again: nothing of it stays.
    ASSERT_EQ(1, Returns::ReturnOrderLine(first.lines[0].keluid, u"BATCH-2", 1, error)) << error;
    const kelString secondCup =
        scalar(u"SELECT keluid FROM Returns WHERE ReturnsBatchID = ?", {SqlParameter::fromText(u"BATCH-2")});
    ASSERT_EQ(1, Returns::Remove(secondCup, error)) << error;
    EXPECT_EQ(stored(u"OrderDetail", first.lines[0].keluid, u"ReturnedQuantity").toDouble(), 1);
    EXPECT_EQ(kelString(balance(ann), 2).toUtf8(), kelString(annBefore, 2).toUtf8());

    ASSERT_EQ(1, OrderHeader::Void(third.keluid));

    // Cups: 10 + 2 received, 3 + 4 + 1 sold, 1 + 1 back. Phones and bikes move by unit: the count is
    // what was received.
    EXPECT_EQ(stock(counted), 6);
    EXPECT_EQ(stock(serialized), 2);
    EXPECT_EQ(stock(rental), 1);
    EXPECT_EQ(unitColumn(u"R-1", u"IsInStock").toUtf8(), "Y") << "the voided rental's bike is back";
    // Ann: 334.34 for the first order (3 x 11.00 + 2.64 tax - 3.30 off + 300.00 + 2.00 tip), 20.00 and
    // 5.00 paid, 10.78 for the cup back, 300.00 for the phone back, 3.00 refunded.
    EXPECT_EQ(kelString(balance(ann), 2).toUtf8(), "1.56");
    // Bob: 40.00 for 4 cups, 25.00 and 5.00 paid, 16.20 for 1.5 cups back with their tax.
    EXPECT_EQ(kelString(balance(bob), 2).toUtf8(), "-6.20");

    expectRebuildsGiveTheLiveFigures();

    // Voiding again takes back nothing more, and says so.
    error = kelString();
    EXPECT_EQ(0, OrderHeader::Void(third.keluid, error));
    EXPECT_NE(error.toUtf8().find("already been voided"), std::string::npos) << error;
    EXPECT_EQ(stock(counted), 6);
    EXPECT_EQ(kelString(balance(ann), 2).toUtf8(), "1.56");
}

TEST_F(RebuildsTest, StockIsRebuiltFromWholeUnitsOfReceiptsAdjustmentsReturnsAndSales) {
    // Receipts of 6, 4 and 2.5 (2 whole units), an adjustment of -2 that only the rebuild counts,
    // 3 sold, one returned without a receipt and one of a unit by its serial number.
    for (const char16_t* quantity : {u"6.00", u"4.00", u"2.50"})
        insertRow(u"ProductInventory", {{u"ProductID", counted}, {u"Quantity", quantity}});
    InventoryAdjustment adjustment;
    adjustment.ProductID = counted;
    adjustment.AdjustmentQuantity = -2;
    kelString error;
    ASSERT_EQ(1, adjustment.Save(error)) << error;
    insertRow(u"OrderDetail",
              {{u"ProductID", counted}, {u"OrderID", u"ORDER-1"}, {u"ShippedQuantity", u"3.00"}});
    insertRow(u"Returns", {{u"ProductID", counted}, {u"Quantity", u"1.00"}});
    insertRow(u"Returns", {{u"ProductID", counted}, {u"Quantity", u"1.00"}, {u"SerialNumber", u"X-1"}});
    RebuildProductInventory(counted);
    EXPECT_EQ(stored(u"Product", counted, u"CurrentInventory").toUtf8(), "8"); // 12 - 2 - 3 + 1

    // A product without history counts nothing; a key that names no product changes nothing.
    const kelString fresh = insertRow(u"Product", {{u"Sku", u"NEW"}, {u"CurrentInventory", u"5"}});
    RebuildProductInventory(fresh);
    EXPECT_EQ(stock(fresh), 0);
    // A product begins with its initial inventory (whole units) in stock.
    const kelString imported = insertRow(u"Product", {{u"Sku", u"IMPORTED"}, {u"InitialInventory", u"7.50"}});
    RebuildProductInventory(imported);
    EXPECT_EQ(stock(imported), 7);
    const int64_t before = rowCount(u"Product");
    RebuildProductInventory(u"no such product");
    EXPECT_EQ(rowCount(u"Product"), before);
}

TEST_F(RebuildsTest, ABalanceNeedsAnActiveCustomer) {
    double sales = 1, returns = 1, refunds = 1, payments = 1;
    EXPECT_EQ(0, ComputeCustomerBalance(walkInCustomer, sales, returns, refunds, payments));
    EXPECT_EQ(sales + returns + refunds + payments, 0);
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET isactive = 'N', Balance = 7 WHERE keluid = '") +
                            bob + u"'"));
    EXPECT_EQ(0, UpdateCustomerBalance(bob));
    EXPECT_EQ(balance(bob), 7);
}

class RebuildAllTest : public WithMessageBoxes<RebuildsTest> {
protected:
    std::u16string onlyBox() {
        EXPECT_EQ(hl::MessageBoxRecords().size(), 1u);
        if (hl::MessageBoxRecords().empty()) return u"";
        const hl::MessageBoxRecord& box = hl::MessageBoxRecords().front();
        return box.title + u"|" + box.text;
    }
};

TEST_F(RebuildAllTest, EveryProductAndEveryCustomerInOneRunThatSaysWhenItIsDone) {
    receive(counted, 4);
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 1, 10, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    ASSERT_EQ(1, db.Execute(u"UPDATE Product SET CurrentInventory = 999"));
    ASSERT_EQ(1, db.Execute(u"UPDATE Customer SET Balance = 999"));

    RebuildAllInventory();
    EXPECT_EQ(onlyBox(), u"Done...|Rebuilding the inventory has completed");
    EXPECT_EQ(stock(counted), 3);
    EXPECT_EQ(stock(serialized), 0);
    hl::ClearMessageBoxRecords();
    RebuildAllCustomerBalances();
    EXPECT_EQ(onlyBox(), u"Done...|Rebuilding the customers balance has completed");
    EXPECT_EQ(balance(ann), 10);
    EXPECT_EQ(balance(bob), 0);
}

TEST_F(RebuildAllTest, ARunThatCannotReadItsTableSaysSo) {
    ASSERT_EQ(1, db.Execute(u"ALTER TABLE Product RENAME TO ProductKept"));
    RebuildAllInventory();
    EXPECT_EQ(onlyBox(), u"Database Error|Error rebuilding the inventory");
    hl::ClearMessageBoxRecords();
    ASSERT_EQ(1, db.Execute(u"ALTER TABLE Customer RENAME TO CustomerKept"));
    RebuildAllCustomerBalances();
    EXPECT_EQ(onlyBox(), u"Database Error|Error rebuilding the customer balance");
}

} // namespace
} // namespace recordtest
