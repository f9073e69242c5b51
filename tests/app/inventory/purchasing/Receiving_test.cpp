// Receiving over a real SQLite database, in the dialog run modally over the main frame: a shipment
// named by its purchase order's number, its lines received with typed quantities (whole numbers,
// more than ordered allowed), lines tied to a product by SKU or by name, goods outside the order or
// without one (a new SKU asking for its category), a cost left empty, a line that a save of the order
// replaced meanwhile, and the right that receiving needs. Stock, receipts and order lines are read
// back from the database.
#include "app/inventory/purchasing/App_ReceivedInventoryDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/inventory/InventoryScreenTest.h"
#include "app/shell/search/CategorySearchDialog.h"
#include "records/Category.h"
#include "records/PurchaseOrderHeader.h"

using namespace inventorytest;

namespace {

// Holds one order whose three lines cover the ways a line can meet a product: already tied, tied
// only on receiving, and matching nothing. As the dialog is modal, the helpers only queue clicks
// and answers; these run in the order queued once doModal starts, so a test reads top to bottom as
// the user's session.
class Receiving : public InventoryScreenTest {
protected:
    void prepare() override {
        InventoryScreenTest::prepare();
        acme = addSupplier(u"Acme");
        // The widget starts with 5 in stock and the gadget with 0; the stock checks below add the
        // received units to these.
        widget = addProduct(u"W-1", u"Widget", 5, 5);
        gadget = addProduct(u"G-1", u"Gadget", 5, 0);
        order.SupplierID = acme;
        order.AddDetail(widget, u"W-1", u"ACME-W", u"Widget", 4, 1.5);
        // Ordered before the product had its SKU: tied by name.
        order.AddDetail(kelString(), u"GZ-OLD", u"ACME-G", u"Gadget", 2, 3);
        // Neither this SKU nor this name belongs to a product, so the line cannot be tied.
        order.AddDetail(kelString(), u"NOPE", u"ACME-M", u"Mystery", 1, 1);
        kelString error;
        ASSERT_EQ(order.Save(error), 1) << u8(error);
    }
    App_ReceivedInventoryDialog* receiving() { return open<App_ReceivedInventoryDialog>(); }
    // The button asks for the order's number first and for the invoice number and shipment date
    // after it, and the answers are queued in that order. The number is the NativeID that the save
    // in prepare gave the order.
    void chooseOrder() {
        step([this] { click(receiving()->purchaseOrderButton); });
        answerString(str(order.NativeID));
        answerValues({u"INV-1", u"2025-01-14"});
    }
    // Queues a click on the line's receive button and the quantity and cost typed after it. An
    // empty cost brings up a question, whose answer has to be scripted before this is called. For
    // a line that is refused before any values are asked for, the click is queued alone.
    void receiveRow(int64_t row, const std::u16string& quantity, const std::u16string& cost) {
        // The row is copied into the step, as the parameter no longer exists when the step runs.
        step([this, row] {
            receiving()->lineGrid.setSelectedRow(row);
            click(receiving()->receivePoItemButton);
        });
        answerValues({quantity, cost});
    }
    // One text per receipt, oldest first: SKU, quantity, cost, invoice number, date, and 1 or 0
    // for whether it belongs to an order. The join takes the SKU from the product, so it also
    // shows that the receipt points at an existing one.
    static std::vector<std::string> receipts() {
        std::vector<std::string> out;
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, SqlStatement(u"SELECT p.Sku || ' ' || printf('%.2f', r.Quantity) || ' ' || "
                                                   u"printf('%.2f', r.Cost) || ' ' || r.SupplierInvoiceNo || ' ' || "
                                                   u"r.ShipmentDate || ' ' || (r.PurchaseOrderID <> '') FROM "
                                                   u"ProductInventory r JOIN Product p ON p.keluid = r.ProductID "
                                                   u"ORDER BY r.NativeID")))
            return out;
        while (cursor.FetchNext())
            out.push_back(u8(cursor.GetValueAt(0)));
        return out;
    }
    // The lines as stored, in the order they were written, whatever the grid shows.
    static std::vector<std::string> receivedOnLines() {
        std::vector<std::string> out;
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, SqlStatement(u"SELECT Name || ' ' || printf('%.2f', ReceivedQuantity) FROM "
                                                   u"PurchaseOrderDetail ORDER BY NativeID")))
            return out;
        while (cursor.FetchNext())
            out.push_back(u8(cursor.GetValueAt(0)));
        return out;
    }

    kelString acme, widget, gadget;
    PurchaseOrderHeader order;
};

// The widget line of 4 receives 2, then nothing, then 5: the line ends at 7, the stock at 5 + 7 =
// 12, and there are two receipts, because the zero leaves none.
TEST_F(Receiving, TypedQuantitiesAreWholeUnitsOnTheReceiptTheStockAndTheLineAndMayExceedTheOrder) {
    App_ReceivedInventoryDialog dialog;
    std::string before, supplier;
    step([&] {
        // Read before a shipment is named: both receive buttons are still disabled, hence "00".
        before = std::to_string(receiving()->receivePoItemButton.isEnabled()) +
                 std::to_string(receiving()->receiveNonPoItemButton.isEnabled());
    });
    chooseOrder();
    std::vector<std::string> rows;
    step([&] {
        supplier = u8(receiving()->supplierField.getText()) + " " + u8(receiving()->invoiceField.getText()) + " " +
                   u8(receiving()->shipmentDateField.getText());
        kelGrid& grid = receiving()->lineGrid;
        for (int64_t row = 0; row < grid.storeRowCount(); ++row)
            rows.push_back(cell(grid, row, u"Description") + " " + cell(grid, row, u"Sku") + " " +
                           cell(grid, row, u"OrderQuantity") + " " + cell(grid, row, u"ReceivedQuantity") + " " +
                           cell(grid, row, u"Cost") + " " + cell(grid, row, u"MappedToExistingProduct"));
    });
    // A point is refused as it is typed: "2." receives 2, "0." nothing.
    receiveRow(0, u"2.", u"1.50");
    receiveRow(0, u"0.", u"1.50");
    // This goes past the 4 ordered without a question, and one cent counts as a cost given.
    receiveRow(0, u"5", u"0.01");
    std::string shown;
    step([&] {
        shown = cell(receiving()->lineGrid, 0, u"ReceivedQuantity");
        click(receiving()->doneButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(before, "00");
    EXPECT_EQ(supplier, "Acme INV-1 2025-01-14");
    // The lines not yet tied show an empty SKU, which leaves two blanks in the text, and not the
    // SKU written on the order.
    EXPECT_EQ(rows, (std::vector<std::string>{"Widget W-1 4 0 1.50 Y", "Gadget  2 0 3.00 N", "Mystery  1 0 1.00 N"}));
    EXPECT_EQ(boxes(), "") << "0 is ignored without a word; a cost of one cent asks nothing";
    EXPECT_EQ(receipts(), (std::vector<std::string>{"W-1 2.00 1.50 INV-1 2025-01-14 1", "W-1 5.00 0.01 INV-1 2025-01-14 1"}));
    EXPECT_EQ(stockOf(widget), 12);
    EXPECT_EQ(receivedOnLines(), (std::vector<std::string>{"Widget 7.00", "Gadget 0.00", "Mystery 0.00"}));
    EXPECT_EQ(shown, "7");
    EXPECT_EQ(dialog.result, 0);
}

// The gadget line's old SKU finds nothing, so its name ties it, and the line then takes the
// product's own SKU, G-1. This happens before the cost is asked about and stays after the answer
// No, so the second attempt starts with a tied line.
TEST_F(Receiving, ALineIsTiedByItsSkuOrItsNameOrRefusedAndAnEmptyCostIsConfirmed) {
    App_ReceivedInventoryDialog dialog;
    chooseOrder();
    // Queued before the row is received, so that the answer is ready when the empty cost is
    // questioned.
    step([] { hl::ScriptMessageBoxAnswer(IDNO); });
    receiveRow(1, u"2", u"");
    std::string tied, refused;
    step([&] {
        kelGrid& grid = receiving()->lineGrid;
        tied = cell(grid, 1, u"Sku") + " " + cell(grid, 1, u"MappedToExistingProduct") + " " +
               std::to_string(cell(grid, 1, u"ProductID") == u8(gadget));
        refused = boxes();
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(IDYES);
    });
    receiveRow(1, u"2", u"");
    step([&] {
        receiving()->lineGrid.setSelectedRow(2);
        // No values are queued for this line, as it is refused before a quantity or cost is asked
        // for.
        click(receiving()->receivePoItemButton);
    });
    step([&] { click(receiving()->doneButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(tied, "G-1 Y 1");
    EXPECT_EQ(refused, "Cost Missing: You did not specify a cost, are you sure you want to save the received "
                       "quantity without specifying the cost? | : Nothing added");
    EXPECT_EQ(boxes(), "Cost Missing: You did not specify a cost, are you sure you want to save the received quantity "
                       "without specifying the cost? | : Unable to map the selected item to an existing product");
    // Confirming the empty cost stores the receipt with a cost of 0.00; the declined attempt left
    // no receipt.
    EXPECT_EQ(receipts(), (std::vector<std::string>{"G-1 2.00 0.00 INV-1 2025-01-14 1"}));
    EXPECT_EQ(stockOf(gadget), 2);
    EXPECT_EQ(receivedOnLines(), (std::vector<std::string>{"Widget 0.00", "Gadget 2.00", "Mystery 0.00"}));
}

TEST_F(Receiving, ANewSkuWithoutAnOrderAsksForItsCategoryAndIsSavedWithItsReceipt) {
    Category rings;
    rings.Name = u"Rings";
    kelString error;
    ASSERT_EQ(rings.Save(error), 1) << u8(error);
    App_ReceivedInventoryDialog dialog;
    step([&] { click(receiving()->noPurchaseOrderButton); });
    // The supplier is found whatever the case of the typed name, and the shipment date may stay
    // empty.
    answerValues({u"acme", u"INV-9", u""});
    // A cancelled category records nothing.
    step([&] { click(receiving()->receiveNonPoItemButton); });
    answerValues({u"NEW-1", u"New Ring", u"3", u"4.00"});
    cancelPicker<CategorySearchDialog>();
    step([&] {
        // Checked inside a step because it must run between the two attempts; after the dialog the
        // product exists.
        EXPECT_EQ(count(u"Product WHERE Sku = 'NEW-1'"), 0);
        click(receiving()->receiveNonPoItemButton);
    });
    answerValues({u"NEW-1", u"New Ring", u"3.", u"4.00"});
    pick<CategorySearchDialog>(rings.keluid, u"Rings");
    // A known SKU takes the product's own name.
    step([&] { click(receiving()->receiveNonPoItemButton); });
    // The SKU is also matched whatever its case. No category is picked here, as the product
    // already has one of its own.
    answerValues({u"w-1", u"typed name", u"1", u"2.00"});
    std::vector<std::string> rows;
    step([&] {
        kelGrid& grid = receiving()->lineGrid;
        for (int64_t row = 0; row < grid.storeRowCount(); ++row)
            rows.push_back(cell(grid, row, u"Description") + " " + cell(grid, row, u"Sku") + " " +
                           cell(grid, row, u"ReceivedQuantity") + " " + cell(grid, row, u"Cost"));
        click(receiving()->doneButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "");
    Product ring;
    ASSERT_EQ(ring.FindBySku(u"NEW-1"), 1);
    EXPECT_EQ(u8(ring.Name), "New Ring");
    EXPECT_EQ(u8(ring.CategoryID), u8(rings.keluid));
    EXPECT_EQ(stockOf(ring.keluid), 3);
    EXPECT_EQ(stockOf(widget), 6);
    // The empty date leaves two blanks before the last column, which is 0 because these receipts
    // belong to no order.
    EXPECT_EQ(receipts(), (std::vector<std::string>{"NEW-1 3.00 4.00 INV-9  0", "W-1 1.00 2.00 INV-9  0"}));
    // Two rows only: the attempt given up at the category added none.
    EXPECT_EQ(rows, (std::vector<std::string>{"New Ring NEW-1 3.00 4.00", "Widget W-1 1.00 2.00"}));
    EXPECT_EQ(u8(scalar(u"SELECT DISTINCT SupplierID FROM ProductInventory")), u8(acme));
}

// The grid still holds the line keys read when the order was chosen, while the save in between
// stored the lines under new ones. The receipt must then fail as a whole: no receipt, no stock
// raised from 5, and nothing on the new lines.
TEST_F(Receiving, AReceiptAgainstALineThatASaveOfTheOrderReplacedIsNotKept) {
    App_ReceivedInventoryDialog dialog;
    chooseOrder();
    step([&] {
        // Another station saves the order again: its lines get new keys.
        PurchaseOrderHeader again;
        // Inside a step, ASSERT leaves only the lambda; the steps queued after it still run and
        // close the dialog.
        ASSERT_EQ(again.FindByKeluid(order.keluid), 1);
        kelString error;
        ASSERT_EQ(again.Save(error), 1) << u8(error);
    });
    receiveRow(0, u"2", u"1.50");
    step([&] { click(receiving()->doneButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Error encountered when saving the entered quantity: the purchase order has been changed "
                       "since it was chosen here, please choose it again");
    EXPECT_TRUE(receipts().empty());
    EXPECT_EQ(stockOf(widget), 5);
    EXPECT_EQ(receivedOnLines(), (std::vector<std::string>{"Widget 0.00", "Gadget 0.00", "Mystery 0.00"}));
}

// An order can be chosen without the right; only receiving is refused, for a line of the order and
// for other goods alike, and before any values are asked for.
TEST_F(Receiving, ReceivingNeedsTheRightToReceiveInventory) {
    logInAsEmployee({u"CreatePurchaseOrders"});
    App_ReceivedInventoryDialog dialog;
    chooseOrder();
    step([&] {
        receiving()->lineGrid.setSelectedRow(0);
        click(receiving()->receivePoItemButton);
        click(receiving()->receiveNonPoItemButton);
    });
    step([&] { click(receiving()->doneButton); });
    dialog.doModal(frame.get());
    const std::string refused = "Not Authorized: You are not authorized to receive inventory.";
    EXPECT_EQ(boxes(), refused + " | " + refused);
    EXPECT_TRUE(receipts().empty());
}

} // namespace
