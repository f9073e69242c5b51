// Each operation that moves stock, money or a stored count, with one of its last steps refused by the
// database (a trigger, as a full disk or a lock past its wait would refuse it): it answers that it was
// refused, and nothing of it stays, so that trying again is safe. On SQLite and on the MariaDB server.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StationDatabaseTest.h"
#include "StationOperations.h"

namespace recordtest {
namespace {

// The test makes a record, plants a trigger that refuses one later write, runs the operation
// through station::run and compares the figures before and after. Equal figures with no
// transaction left open mean that the operation was undone as a whole.
class StationTriggersTest : public StationDatabaseTest {
protected:
    // Every figure the operations move, as one text.
    std::string figures() {
        // The figures are counts and sums over whole tables, apart from the one product and the
        // one customer, so a stray row or a changed quantity shows without knowing its key.
        std::string all;
        for (const char16_t* query :
             {u"SELECT CurrentInventory FROM Product WHERE Sku = 'CUP'", u"SELECT Balance FROM Customer WHERE FirstName = 'Ann'",
              u"SELECT COUNT(*) FROM OrderHeader", u"SELECT COUNT(*) FROM OrderHeader WHERE OrderStatus = 'Voided'",
              u"SELECT SUM(PaymentsTotal) FROM OrderHeader", u"SELECT SUM(OrderTotal) FROM OrderHeader",
              u"SELECT COUNT(*) FROM OrderDetail", u"SELECT SUM(OrderQuantity) FROM OrderDetail",
              u"SELECT SUM(ReturnedQuantity) FROM OrderDetail", u"SELECT SUM(ShippedQuantity) FROM OrderDetail",
              u"SELECT SUM(FullfilledQuantity) FROM OrderDetail", u"SELECT COUNT(*) FROM OrderPayment",
              u"SELECT SUM(PaymentAmount) FROM OrderPayment", u"SELECT COUNT(*) FROM Refund",
              u"SELECT SUM(RefundAmount) FROM Refund", u"SELECT COUNT(*) FROM Returns", u"SELECT COUNT(*) FROM ProductInventory",
              u"SELECT SUM(Quantity) FROM ProductInventory", u"SELECT SUM(ReceivedQuantity) FROM PurchaseOrderDetail",
              u"SELECT SUM(PaymentsTotal) FROM Layaway", u"SELECT COUNT(*) FROM OrderFullfilment",
              u"SELECT COUNT(*) FROM CashierShift WHERE IsCheckedOut = 'Y'", u"SELECT COUNT(*) FROM FuelPurchase"}) {
            // Two decimals keep the noise of summed doubles out of the comparison. The space keeps
            // neighbours apart: without it, 1 and 12 would read the same as 11 and 2.
            all += kelString(scalar(query).toDouble(), 2).toUtf8() + " ";
        }
        return all;
    }
};

TEST_F(StationTriggersTest, AnOperationWhoseLastStepIsRefusedLeavesNothingOfIt) {
    const kelString drawer = insertRow(u"Employee", {{u"FirstName", u"Cy"}});
    const kelString pumps = vendor(u"Pumps Inc");
    struct Case {
        // Names the case in a failure's trace, since the cases share one loop.
        const char* name;
        // Makes the record and gives the operation's line.
        std::function<std::string()> line;
        // The step refused: a write of the table when the condition over OLD and NEW holds.
        const char16_t* timing;
        const char16_t* table;
        // Narrows the refusal to the write that moves the figure; another update of the same table
        // passes and the operation gets as far as this step.
        const char16_t* condition;
        // Whether the refusal is told (the kitchen's press is not).
        bool told = true;
    };
    // The lambdas run in the loop, not here, so a record is made only when its case's turn comes.
    // The refund-edit condition refuses just a rise of the balance: a write that lowers it still
    // passes.
    const Case cases[] = {
        {"void", [&] { return "void " + key(order(3).keluid); }, u"BEFORE UPDATE", u"Product",
         u"NEW.CurrentInventory <> OLD.CurrentInventory"},
        {"resave", [&] { return "resave " + key(order(3).keluid) + " 2"; }, u"BEFORE UPDATE", u"Customer",
         u"NEW.Balance <> OLD.Balance"},
        {"refund", [&] { return "refund " + key(ann) + " 5"; }, u"BEFORE UPDATE", u"Customer",
         u"NEW.Balance <> OLD.Balance"},
        {"refund-edit", [&] { return "refund-edit " + key(refund(5)) + " 7"; }, u"BEFORE UPDATE", u"Customer",
         u"NEW.Balance > OLD.Balance"},
        {"refund-remove", [&] { return "refund-remove " + key(refund(5)); }, u"BEFORE UPDATE", u"Customer",
         u"NEW.Balance <> OLD.Balance"},
        {"return", [&] { return "return " + key(order(3).lines[0].keluid) + " B 1"; }, u"BEFORE UPDATE", u"Product",
         u"NEW.CurrentInventory <> OLD.CurrentInventory"},
        {"return-remove", [&] { return "return-remove " + key(returned(order(3).lines[0].keluid)); }, u"BEFORE UPDATE",
         u"OrderDetail", u"NEW.ReturnedQuantity <> OLD.ReturnedQuantity"},
        {"receive",
         [&] {
             const auto [ordering, orderLine] = purchaseOrder(10);
             return "receive " + key(orderLine) + " " + key(counted) + " " + key(ordering) + " 3";
         },
         u"BEFORE UPDATE", u"PurchaseOrderDetail", u"NEW.ReceivedQuantity <> OLD.ReceivedQuantity"},
        {"receipt-change",
         [&] {
             // The order line and its receipt are both made with 4 and the line asks for 6, so
             // ReceivedQuantity has to move and the trigger fires.
             const auto [ordering, orderLine] = purchaseOrder(10, 4);
             return "receipt-change " + key(receipt(4, ordering)) + " 6";
         },
         u"BEFORE UPDATE", u"PurchaseOrderDetail", u"NEW.ReceivedQuantity <> OLD.ReceivedQuantity"},
        {"receipt-remove",
         [&] {
             const auto [ordering, orderLine] = purchaseOrder(10, 4);
             return "receipt-remove " + key(receipt(4, ordering));
         },
         u"BEFORE UPDATE", u"PurchaseOrderDetail", u"NEW.ReceivedQuantity <> OLD.ReceivedQuantity"},
        {"payment-remove", [&] { return "payment-remove " + key(paidOrder(10)); }, u"BEFORE UPDATE", u"OrderHeader",
         u"NEW.PaymentsTotal <> OLD.PaymentsTotal"},
        {"layaway-pay", [&] { return "layaway-pay " + key(layaway(100)) + " " + key(ann) + " 10"; }, u"BEFORE UPDATE",
         u"Layaway", u"NEW.PaymentsTotal <> OLD.PaymentsTotal"},
        {"gift-pay", [&] { return "gift-pay " + key(certificate(50)) + " " + key(ann) + " 20"; }, u"BEFORE UPDATE",
         u"Customer", u"NEW.Balance <> OLD.Balance"},
        {"ship",
         [&] {
             // Fulfillment is switched on before the order is made, so the sale is saved under the
             // same setting that the shipment runs under.
             GetSoftware()->SetOrderFulfillment(1);
             // The order is kept because the line needs two keys of the same sale; calling order
             // twice would pair one order with another's line.
             const OrderHeader sale = order(3);
             return "ship " + key(sale.keluid) + " " + key(sale.lines[0].keluid) + " 2";
         },
         u"BEFORE UPDATE", u"Product", u"NEW.CurrentInventory <> OLD.CurrentInventory"},
        {"kitchen", [&] { return "kitchen " + key(order(2).lines[0].keluid); }, u"BEFORE UPDATE", u"OrderDetail",
         u"NEW.FullfilledQuantity > 0", false},
        {"shift-close",
         [&] {
             // The shift has to be open before it can be closed, and the same employee is named in
             // both.
             openShift(drawer);
             return "shift-close " + key(drawer);
         },
         u"BEFORE UPDATE", u"CashierShift", u"NEW.OutCashPayments = 10"},
        {"invoice", [&] { return "invoice " + key(pumps) + " INV-9 20250301 TANK-1"; }, u"BEFORE INSERT",
         u"FuelPurchase", u"NEW.Volume > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the trigger is made: the setup writes to the same tables and could
        // itself be refused.
        const std::string line = c.line();
        // A fatal failure inside a setup helper leaves only that helper, so it is checked here
        // before a half-made record is used.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(1, refuseWhen(u"refused_step", c.timing, c.table, kelString(c.condition), u"refused by the test"))
            << db.GetLastError();
        // Taken anew for each case, after its setup, because the records of earlier cases stay in
        // the database.
        const std::string before = figures();
        const station::Answer answer = station::run(line, loggedInKey);
        // Tells a refusal from a line that station::run does not recognise, which would also leave
        // the figures alone.
        EXPECT_TRUE(answer.known);
        EXPECT_FALSE(answer.done);
        if (c.told) {
            EXPECT_NE(answer.reason.find("refused by the test"), std::string::npos) << answer.reason;
        }
        EXPECT_EQ(figures(), before);
        // A transaction left open would take in the statements that follow, beginning with the
        // DROP below.
        EXPECT_EQ(db.InTransaction(), 0);
        // The next case reuses the trigger's name, and its setup may write to the table this one
        // guards.
        ASSERT_EQ(1, db.Execute(kelString(u"DROP TRIGGER refused_step"))) << db.GetLastError();
        // Undoes the ship case's setting, so that later orders are not saved under it.
        GetSoftware()->SetOrderFulfillment(0);
        // station::run is handed loggedInKey and a shift line names its own employee, so the next
        // case starts from the usual one again.
        loggedInKey = u"EMPLOYEE-1";
    }
}

}  // namespace
}  // namespace recordtest
