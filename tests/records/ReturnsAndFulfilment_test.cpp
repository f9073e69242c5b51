// Returns and shipments on a real database: what a return is credited (the order line's rule), the
// stock each moves, and saving a stored one again without counting twice or leaving the old effect on
// the wrong customer or product.
#include <gtest/gtest.h>

#include "OrderDatabaseTest.h"
#include "records/RecordClaim.h"
#include "records/OrderFullfilment.h"

namespace recordtest {
namespace {

// Saves, changes and removes returns and shipments, and measures each by what it moves: the
// customer's balance, the product's stock, the serial-numbered unit's flag and the order line's
// returned quantity. A return lowers the balance and puts units back into stock; a shipment takes
// units out. Saving a stored row again first undoes what the row had booked and then books the new
// figures. Tests that expect absolute figures rely on Ann starting at a balance of 0 and the
// counted product at a stock of 100.
class ReturnsTest : public OrderDatabaseTest {
protected:
    void SetUp() override {
        OrderDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        OrderFullfilment::CreateTable(db);
    }
    // Builds an unsaved return tied to no order line, so the price and rates set on it alone
    // decide the credit.
    Returns cupsBack(double quantity, double price, double tax1Rate = 0) {
        Returns item;
        item.CustomerID = ann;
        item.ProductID = counted;
        item.Quantity = quantity;
        item.UnitPrice = price;
        item.Tax1Rate = tax1Rate;
        return item;
    }
};

TEST_F(ReturnsTest, AReturnIsCreditedAsItsLineWasCharged) {
    struct Case {
        const char* what;
        double quantity, price, options;
        bool exempt, vat;
        double vatPerUnit, rate1, discount;
        // Price and options times quantity, plus tax unless exempt, less the discount: (10 + 1) x
        // 2 is 22, and 8 % tax makes 23.76. In the exempt case the rate of 8 is ignored, and 20
        // less 10 % is 18.
        double credit;
        // Stock moves in whole units, cut down and not rounded, while the credit counts the
        // fraction: 1.5 units credit 16.20 but put one unit back.
        double units;
    } cases[] = {
        {"2 at 10.00 with 8 %", 2, 10, 0, false, false, 0, 8, 0, 21.6, 2},
        {"exempt, 10 % off", 2, 10, 0, true, false, 0, 8, 10, 18, 2},
        {"options count", 2, 10, 1, false, false, 0, 8, 0, 23.76, 2},
        {"VAT inside the price is not added", 3, 10, 0, false, true, 0.5, 0, 0, 30, 3},
        {"one and a half units", 1.5, 10, 0, false, false, 0, 8, 0, 16.2, 1},
        {"half a unit moves no stock", 0.5, 10, 0, false, false, 0, 0, 0, 5, 0},
        // 9.99 + 0.82 - 1.00: the credit is its figures to the cent, not the whole rounded once (9.82).
        {"taxed and discounted, each to the cent", 1, 9.99, 0, false, false, 0, 8.25, 10, 9.81, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one customer and one product and add up, so each is measured from the
        // figures just before it.
        const double before = balance(ann), stockBefore = stock(counted);
        Returns item = cupsBack(c.quantity, c.price, c.rate1);
        item.OptionsPricePerUnit = c.options;
        item.IsTaxExempt = c.exempt;
        item.VATIncluded = c.vat;
        item.VATAmountPerUnit = c.vatPerUnit;
        item.DiscountRate = c.discount;
        kelString error;
        ASSERT_EQ(1, item.Save(error)) << error;
        EXPECT_NEAR(balance(ann), before - c.credit, 1e-9);
        EXPECT_EQ(stock(counted), stockBefore + c.units);
    }
}

TEST_F(ReturnsTest, SavingAStoredReturnAgainUndoesWhatItDidWhereItWasBooked) {
    kelString error;
    Returns item = cupsBack(2, 10, 8);
    item.ReturnsBatchID = u"BATCH-1";
    item.EmployeeID = u"typed in";
    ASSERT_EQ(1, item.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), -21.6);
    EXPECT_EQ(stock(counted), 102);
    // Unlike a reservation, a return does not keep the employee set on it: the one logged in is
    // stored over the text typed in.
    EXPECT_EQ(stored(u"Returns", item.keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-1");
    EXPECT_EQ(stored(u"Returns", item.keluid, u"VATIncluded").toUtf8(), "N");

    // Nothing has changed, so taking back 21.60 and two units and booking them again must end at
    // the same figures.
    ASSERT_EQ(1, item.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), -21.6);
    EXPECT_EQ(stock(counted), 102);

    item.Quantity = 3;
    item.ReturnsBatchID = kelString();
    ASSERT_EQ(1, item.Save(error)) << error;
    // 3 x 10.00 with 8 % is 32.40 and replaces the 21.60; added on top, it would give 54.00.
    EXPECT_DOUBLE_EQ(balance(ann), -32.4);
    EXPECT_EQ(stock(counted), 103);
    // Emptying the batch on the object does not clear the stored one, so the return stays with its
    // receipt.
    EXPECT_EQ(stored(u"Returns", item.keluid, u"ReturnsBatchID").toUtf8(), "BATCH-1");

    // The return was booked to the wrong customer and the wrong product.
    item.CustomerID = bob;
    item.ProductID = rental;
    ASSERT_EQ(1, item.Save(error)) << error;
    // The old effect is undone on the customer and product found in the stored row, not on those
    // now set on the object: Ann returns to 0 and the counted product to 100, while Bob and the
    // rental product take the three units.
    EXPECT_DOUBLE_EQ(balance(ann), 0);
    EXPECT_DOUBLE_EQ(balance(bob), -32.4);
    EXPECT_EQ(stock(counted), 100);
    EXPECT_EQ(stock(rental), 4);
    EXPECT_EQ(rowCount(u"Returns"), 1);

    // A row gone meanwhile is not written, books nothing, and says so.
    ASSERT_EQ(1, DeactivateRecordRows(u"Returns", item.keluid));
    item.Quantity = 9;
    error = kelString();
    EXPECT_EQ(0, item.Save(error));
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
    EXPECT_EQ(stock(rental), 4);
}

TEST_F(ReturnsTest, ChecksSerialUnitsAndTheWalkInCustomer) {
    kelString error;
    Returns nothing = cupsBack(1, 10);
    nothing.ProductID = kelString();
    EXPECT_EQ(0, nothing.Save(error));
    EXPECT_EQ(error.toUtf8(), "Product ID is not set");
    EXPECT_EQ(rowCount(u"Returns"), 0);

    // Put out of stock first, so that the Y below can only come from the return.
    ASSERT_EQ(1, db.Execute(u"UPDATE ProductPart SET IsInStock = 'N' WHERE SerialNumber = 'SN-1'"));
    Returns phone = cupsBack(1, 300);
    phone.ProductID = serialized;
    phone.SerialNumber = u"SN-1";
    phone.CustomerID = walkInCustomer;
    ASSERT_EQ(1, phone.Save(error)) << error;
    EXPECT_EQ(unitColumn(u"SN-1", u"IsInStock").toUtf8(), "Y");
    // This reads 2 with the return in place, and 2 again in the removal test once the return is
    // gone: for a serial-numbered unit the flag moves, not this figure.
    EXPECT_EQ(stock(serialized), 2);
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    Returns walkIn = cupsBack(2, 10);
    walkIn.CustomerID = walkInCustomer;
    ASSERT_EQ(1, walkIn.Save(error)) << error;
    EXPECT_EQ(stock(counted), 102);
}

TEST_F(ReturnsTest, ReturningAnOrderLine) {
    OrderHeader order;
    order.CustomerID = ann;
    // Three cups at 10.00 leave the stock at 97 and Ann owing 30.00; the returns below bring both
    // back to where they began.
    addCups(order, 3, 10, 0, 0, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    const kelString line = order.lines[0].keluid;

    // A quantity of 0 is refused without a message, so a caller cannot count on the error text
    // being set whenever the result is 0.
    kelString error = u"untouched";
    EXPECT_EQ(0, Returns::ReturnOrderLine(line, u"B", 0, error));
    EXPECT_EQ(error.toUtf8(), "untouched");
    EXPECT_EQ(0, Returns::ReturnOrderLine(u"NO-SUCH-LINE", u"B", 1, error));
    EXPECT_EQ(error.toUtf8(), "Error loading order item for id NO-SUCH-LINE");

    // Two part returns under one batch make two rows, and the line's returned quantity adds them
    // up: 1 + 2 = 3.
    ASSERT_EQ(1, Returns::ReturnOrderLine(line, u"B", 1, error)) << error;
    ASSERT_EQ(1, Returns::ReturnOrderLine(line, u"B", 2, error)) << error;
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ReturnedQuantity"), 3);
    EXPECT_EQ(rowCount(u"Returns"), 2);
    EXPECT_EQ(
        scalar(u"SELECT SUM(Quantity) FROM Returns WHERE InvoiceItemID = ?", {SqlParameter::fromText(line)})
            .toDouble(),
        3);
    EXPECT_EQ(stock(counted), 100);
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    // Inside a transaction of the caller's it cannot begin its own.
    ASSERT_EQ(1, db.BeginTransaction());
    EXPECT_EQ(0, Returns::ReturnOrderLine(line, u"B", 1, error));
    EXPECT_EQ(error.toUtf8(), "Error saving the returned item");
    // That this rollback succeeds shows that the refused return left the caller's transaction
    // open.
    ASSERT_EQ(1, db.RollbackTransaction());
}

TEST_F(ReturnsTest, RemovingAReturnTakesBackWhatItBookedInOneGo) {
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 3, 10, 8, 10, counted);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    const kelString line = order.lines[0].keluid;
    const double owed = balance(ann);
    kelString error;
    ASSERT_EQ(1, Returns::ReturnOrderLine(line, u"B", 2, error)) << error;
    const kelString key = scalar(u"SELECT keluid FROM Returns WHERE InvoiceItemID = ?", {SqlParameter::fromText(line)});
    // Two cups at 10.00: 20.00 plus 1.60 tax less 2.00 discount is 19.60.
    EXPECT_NEAR(balance(ann), owed - 19.6, 1e-9);

    // A refused balance move rolls the delete back with it.
    ASSERT_EQ(1, db.Execute(u"ALTER TABLE Customer RENAME COLUMN Balance TO OldBalance"));
    EXPECT_EQ(0, Returns::Remove(key, error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(1, db.Execute(u"ALTER TABLE Customer RENAME COLUMN OldBalance TO Balance"));
    EXPECT_EQ(rowCount(u"Returns"), 1);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ReturnedQuantity"), 2);

    ASSERT_EQ(1, Returns::Remove(key, error)) << error;
    EXPECT_EQ(rowCount(u"Returns"), 0);
    EXPECT_NEAR(balance(ann), owed, 1e-9);
    // The two units that came back go out again, which leaves the 97 that followed the sale of
    // three.
    EXPECT_EQ(stock(counted), 97);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ReturnedQuantity"), 0);
    EXPECT_EQ(0, Returns::Remove(key, error)) << "it is gone";
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
    EXPECT_NEAR(balance(ann), owed, 1e-9) << "a removal that found nothing moved nothing";
    EXPECT_EQ(stock(counted), 97);

    // A serial-numbered unit goes out of stock again; a line whose count was lowered meanwhile stays at 0.
    ASSERT_EQ(1, db.Execute(u"UPDATE ProductPart SET IsInStock = 'N' WHERE SerialNumber = 'SN-1'"));
    Returns phone = cupsBack(1, 300);
    phone.ProductID = serialized;
    phone.SerialNumber = u"SN-1";
    // Ties the phone to a line whose returned quantity stands at 0 after the removal above.
    // Removing the phone's return must not take that count to -1.
    phone.InvoiceItemID = line;
    ASSERT_EQ(1, phone.Save(error)) << error;
    EXPECT_EQ(unitColumn(u"SN-1", u"IsInStock").toUtf8(), "Y");
    ASSERT_EQ(1, Returns::Remove(phone.keluid, error)) << error;
    EXPECT_EQ(unitColumn(u"SN-1", u"IsInStock").toUtf8(), "N");
    EXPECT_EQ(stock(serialized), 2);
    EXPECT_DOUBLE_EQ(number(u"OrderDetail", line, u"ReturnedQuantity"), 0);
    EXPECT_NEAR(balance(ann), owed, 1e-9);
}

TEST_F(ReturnsTest, AShipmentTakesItsUnitsOutAndAChangedOnePutsTheStoredOnesBack) {
    kelString error;
    OrderFullfilment shipment;
    EXPECT_EQ(0, shipment.Save(error));
    EXPECT_EQ(error.toUtf8(), "Product ID is not set");
    shipment.ProductID = counted;
    shipment.CustomerID = ann;
    shipment.Quantity = 3;
    ASSERT_EQ(1, shipment.Save(error)) << error;
    EXPECT_EQ(stock(counted), 97);
    EXPECT_EQ(stored(u"OrderFullfilment", shipment.keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-1");
    shipment.Quantity = 5;
    // Puts the stored three back and takes five out: 97 + 3 - 5 = 95, in the same row.
    ASSERT_EQ(1, shipment.Save(error)) << error;
    EXPECT_EQ(stock(counted), 95);
    EXPECT_EQ(rowCount(u"OrderFullfilment"), 1);

    // Changes the row underneath the object, to show that Save puts back what is stored and not
    // the 5 it last wrote, which would give 99. The stored 2.50 counts as two whole units.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE OrderFullfilment SET Quantity = '2.50' WHERE keluid = '") +
                            shipment.keluid + u"'"));
    shipment.Quantity = 1;
    ASSERT_EQ(1, shipment.Save(error)) << error;
    EXPECT_EQ(stock(counted), 96); // 95 + 2 - 1
}

}  // namespace
}  // namespace recordtest
