// Order fulfilment on the headless window layer over a real SQLite database with the fulfilment
// setting on: the checks of a shipment, what a shipment stores (its row, the line's shipped quantity,
// the stock), that the shipment rows and the order's save stand or fall together, the right to ship,
// and a search for an order that does not exist.
#include <gtest/gtest.h>

#include "app/sale/App_OrderFullfilment.h"
#include "app/sale/App_OrderFullfilmentDialog.h"
#include "app/sale/SaleDatabaseTest.h"
#include "app/sale/SaleHooks.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "support/HookGuard.h"

using namespace saletest;

namespace {

// Saves an order, loads it into the fulfilment panel, types quantities to ship into its grid and
// calls SaveShipment. Results are checked in four places that have to agree: the shipment rows,
// the shipped quantity of the lines, the stock and the panel itself. Each test keeps one panel, so
// the loaded order and the typed quantities carry over from call to call until they are replaced.
class OrderFulfilment : public SaleDatabaseTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        // Set before any order is saved, since the stock figures below count on it: only shipped
        // units leave the stock, not all the ordered ones.
        GetSoftware()->SetOrderFulfillment(1);
        ann = addCustomer(u"Ann");
        widget = addProduct(u"W-1", u"Widget", 4, 20);
    }
    void release() override {
        // The panel sits in the frame's content pane, so it is destroyed before the base class
        // releases its own things.
        panel.reset();
        SaleDatabaseTest::release();
    }
    App_OrderFullfilment& screen() {
        // Built on first use and added to the frame once; later calls return the same panel with
        // its state.
        if (!panel) {
            panel = std::make_unique<App_OrderFullfilment>();
            kelTablePanel* pane = frame->getContentPane();
            pane->addColumn(kelTablePanel::stretch, -1);
            pane->addRow(kelTablePanel::stretch, -1);
            pane->add(panel.get(), 0, 0, 1, 1);
        }
        return *panel;
    }
    // An order of Ann's with the lines (ordered, already shipped) of the product; gives its number.
    kelString order(std::initializer_list<std::pair<double, double>> lines) {
        OrderHeader o;
        o.CustomerID = ann;
        o.OrderType = u"Pickup";
        for (const auto& [ordered, shipped] : lines) {
            const int32_t i = o.AddLine(widget, u"W-1", kelString(), u"CAT-1", u"Widget", ordered, 4, u"0", 0, 0,
                                        0, 0, kelString(), 1, 0, kelString());
            // AddLine takes no shipped quantity, so it is set on the new line through the index
            // returned, before the order is saved.
            o.lines[size_t(i)].ShippedQuantity = shipped;
        }
        kelString error;
        EXPECT_EQ(o.Save({}, {}, 0, 0, error), 1) << u8(error);
        return o.NativeID;
    }
    void toShip(int64_t row, const char16_t* quantity) {
        // Changes the grid cell only; nothing is stored until SaveShipment. An empty text means
        // nothing to ship for that row.
        screen().linesGrid.setCellValue(row, u"QuantityToShip", quantity);
    }
    std::string cell(int64_t row, const char16_t* column) {
        kelString value;
        screen().linesGrid.getCellValue(row, column, value);
        return u8(value);
    }
    static std::string shipments() {
        // Gives "rows:units", such as "1:3" for one shipment of three. SUM over no rows is NULL
        // and would make the whole text NULL, so COALESCE turns it into 0 and an empty table reads
        // "0:0".
        return u8(scalar(u"SELECT COUNT(*) || ':' || COALESCE(SUM(Quantity), 0) FROM OrderFullfilment"));
    }
    static std::string shippedOfLines() {
        // The inner query puts the lines in the order they were saved, and the cast drops the
        // decimals: shipped quantities of 2 and 0 read "2,0".
        return u8(scalar(u"SELECT GROUP_CONCAT(CAST(ShippedQuantity AS INTEGER), ',') FROM "
                         u"(SELECT ShippedQuantity FROM OrderDetail ORDER BY NativeID)"));
    }
    int32_t stock() {
        Product p;
        // Loads the product anew on each call, so the figure is the stored one and not a copy from
        // before the shipment.
        p.FindByKeluid(widget);
        return static_cast<int32_t>(p.CurrentInventory);
    }

    std::unique_ptr<App_OrderFullfilment> panel;
    kelString ann;
    kelString widget;
};

TEST_F(OrderFulfilment, EveryRowIsCheckedBeforeAnythingChanges) {
    // Leaves 3 units open on the first line and 4 on the second. So 4 is too many for item 1, and
    // 5 for item 2. In the second and third cases the first row is good, and it must still not be
    // stored when the second is refused.
    const kelString number = order({{5, 2}, {4, 0}});
    struct Case {
        const char16_t* first;
        const char16_t* second;
        int32_t result;
        const char* box;
    } cases[] = {
        {u"4", u"", 0, "Invalid shipping quantity: The shipped quantity for item 1 cannot exceed the order quantity."},
        {u"1", u"5", 0, "Invalid shipping quantity: The shipped quantity for item 2 cannot exceed the order quantity."},
        {u"2", u"-5", 0, "Invalid shipping quantity: The quantity to ship for item 2 cannot be negative."},
        {u"", u"", 1, ""},
    };
    ASSERT_EQ(screen().LoadOrder(number), 1);
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        // Both cells are written for each case, because the panel still holds what the case before
        // typed.
        toShip(0, c.first);
        toShip(1, c.second);
        EXPECT_EQ(screen().SaveShipment(), c.result) << u8(kelString(c.first)) << "/" << u8(kelString(c.second));
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(shipments(), "0:0");
        EXPECT_EQ(shippedOfLines(), "2,0");
        EXPECT_EQ(screen().GetOrder().lines[0].ShippedQuantity, 2) << "the held order is untouched";
    }
}

TEST_F(OrderFulfilment, AShipmentStoresItsRowRaisesTheLineAndTakesTheUnitsOutOfStockOnce) {
    const kelString number = order({{5, 2}});
    // Of 20 units, the 2 already shipped are gone; the 3 still open remain in stock.
    ASSERT_EQ(stock(), 18);
    ASSERT_EQ(screen().LoadOrder(number), 1);
    EXPECT_EQ(u8(screen().linesGrid.getTitle()), "O R D E R # " + u8(number));
    EXPECT_EQ(cell(0, u"Sku") + "|" + cell(0, u"OrderQuantity") + "|" + cell(0, u"ShippedQuantity"), "W-1|5|2");
    toShip(0, u"3");
    EXPECT_EQ(screen().SaveShipment(), 1) << boxes();
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(shipments(), "1:3");
    SqlStatement row(u"SELECT ProductID || '|' || OrderID || '|' || CustomerID FROM OrderFullfilment");
    EXPECT_EQ(u8(scalar(row)), u8(widget + u"|" + screen().GetOrder().keluid + u"|" + ann));
    EXPECT_EQ(shippedOfLines(), "5");
    EXPECT_EQ(stock(), 15);
    // The line now shows 2 + 3 = 5 shipped and the entry cell is blank, so saving again would not
    // ship the same 3 units twice.
    EXPECT_EQ(cell(0, u"ShippedQuantity") + "|" + cell(0, u"QuantityToShip"), "5|");
    // Nothing is left to ship: a further unit is refused.
    toShip(0, u"1");
    // One more would make 6 shipped of 5 ordered.
    EXPECT_EQ(screen().SaveShipment(), 0);
}

TEST_F(OrderFulfilment, AnOrderSaveThatFailsLeavesNoShipmentRow) {
    const kelString number = order({{5, 2}});
    ASSERT_EQ(screen().LoadOrder(number), 1);
    // Another station removes the order meanwhile: its save is refused after the shipment row was written.
    SqlStatement gone(u"DELETE FROM OrderHeader WHERE NativeID = ");
    // Deleted after loading, so the panel still holds the order and the quantity check passes (2 +
    // 3 = 5). The failure then comes only from saving the order.
    gone.appendText(number);
    ASSERT_EQ(db->Execute(gone), 1);
    toShip(0, u"3");
    EXPECT_EQ(screen().SaveShipment(), 0);
    EXPECT_NE(boxes().find("Error Saving the Order: "), std::string::npos) << boxes();
    // The shipment row, the line and the stock are all back at their earlier values, and no
    // transaction is left open to catch later writes.
    EXPECT_EQ(shipments(), "0:0");
    EXPECT_EQ(shippedOfLines(), "2");
    EXPECT_EQ(stock(), 18);
    EXPECT_EQ(db->InTransaction(), 0);
}

TEST_F(OrderFulfilment, ShippingNeedsTheRight) {
    const kelString number = order({{5, 0}});
    ASSERT_EQ(screen().LoadOrder(number), 1);
    // Logged in after the order is loaded, so what is refused here is the shipping alone.
    logInAsEmployee({u"ViewOrders"});
    toShip(0, u"1");
    EXPECT_EQ(screen().SaveShipment(), 0);
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to ship inventory.");
    EXPECT_EQ(shipments(), "0:0");
}

TEST_F(OrderFulfilment, AnUnknownOrderIsSaidAndTheEarlierRowsGo) {
    const kelString number = order({{5, 2}});
    ASSERT_EQ(screen().LoadOrder(number), 1);
    // Shows that the first load filled the panel, so the empty grid further down is the work of
    // the failed one.
    EXPECT_EQ(screen().customerBlock.getRowCount(), 4);
    EXPECT_EQ(screen().LoadOrder(u"999999"), 0);
    EXPECT_EQ(boxes(), ": Error retrieving the order with the specified order id");
    EXPECT_EQ(screen().linesGrid.storeRowCount(), 0);
    EXPECT_EQ(u8(screen().linesGrid.getTitle()), "ORDER FULLFILMENT");
    hl::ClearMessageBoxRecords();
    // With no order held, the save gives 0 without a box; the records were cleared just before so
    // that the load's own message does not count.
    EXPECT_EQ(screen().SaveShipment(), 0);
    EXPECT_EQ(boxes(), "");
}

TEST_F(OrderFulfilment, TheDialogClosesWithItsResultAfterASaveAndTheReportButtonRunsTheHook) {
    corvanta::test::HookGuard<SaleHooks> guard(saleHooks());
    int reports = 0;
    // The hook refers to a local counter, so it must not stay installed after this test ends.
    saleHooks().unshippedOrdersReport = [&](kelComponent*) { ++reports; };
    const kelString number = order({{5, 2}});
    App_OrderFullfilmentDialog dialog;
    then([&] {
        ASSERT_EQ(dialog.panel.LoadOrder(number), 1);
        // Built by hand with the menu's id and the command, which is what the panel gets to tell
        // its commands apart.
        ActionEvent report;
        report.setSourceId(dialog.panel.commandMenu.getId());
        report.setCommandId(App_OrderFullfilment::unshippedCommand);
        dialog.panel.actionPerformed(report);
        // 2 + 1 = 3 of 5 is allowed, so OK saves the shipment and closes the dialog with 1; a
        // refusal would not give that result.
        dialog.panel.linesGrid.setCellValue(0, u"QuantityToShip", u"1");
        click(dialog.okButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.getResult(), 1) << boxes();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(shipments(), "1:1");
}

} // namespace
