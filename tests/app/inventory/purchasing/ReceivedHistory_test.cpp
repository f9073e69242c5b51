// The received-inventory history over a real SQLite database: the spread of a changed receipt over
// the order's lines of its product, the edit that stores the new quantity and moves the stock by the
// difference (so that a second edit starts from the first), the delete that takes the receipt's units
// off the stock and the lines, and the filter by order number.
#include "app/inventory/purchasing/App_ReceivedInventoryHistoryDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/inventory/InventoryScreenTest.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderHeader.h"

using namespace inventorytest;

namespace {

// Gives each test one saved order with two widget lines, the first full at 4 of 4 and the second
// at 1 of 4, so a change has units to take back and room to fill. The steps are queued before
// doModal and run while the dialog is up, which is why values gathered in them are checked only
// after doModal returns.
class ReceivedHistory : public InventoryScreenTest {
protected:
    void prepare() override {
        InventoryScreenTest::prepare();
        acme = addSupplier(u"Acme");
        // The last argument is the starting stock. It is 0, so the stock seen in the tests comes
        // from receipts alone.
        widget = addProduct(u"W-1", u"Widget", 5, 0);
        bolt = addProduct(u"B-1", u"Bolt", 1, 0);
        // Two lines of the widget, ordered 4 and 4, received 4 and 1; a bolt line between them.
        order.SupplierID = acme;
        order.AddDetail(widget, u"W-1", u"W-1", u"Widget A", 4, 1);
        order.AddDetail(bolt, u"B-1", u"B-1", u"Bolt", 9, 1);
        order.AddDetail(widget, u"W-1", u"W-1", u"Widget B", 4, 1);
        // Set in memory before the save, which stores the lines together with the order. Index 1
        // is the bolt, which stays at 0.
        order.lines[0].ReceivedQuantity = 4;
        order.lines[2].ReceivedQuantity = 1;
        kelString error;
        ASSERT_EQ(order.Save(error), 1) << u8(error);
    }
    // A receipt of the widget against the order, as receiving saves one (the stock raised with it).
    kelString receive(int32_t quantity) {
        // Saving the record raises the stock but leaves the order's lines alone: after a receipt
        // of 4 they still read 4 0 1. Movements on the lines in these tests therefore come from
        // the dialog.
        ProductInventory receipt;
        receipt.ProductID = widget;
        receipt.PurchaseOrderID = order.keluid;
        receipt.SupplierID = acme;
        receipt.Quantity = quantity;
        kelString error;
        // EXPECT and not ASSERT, because ASSERT leaves with a plain return and cannot be used in a
        // function that returns a value.
        EXPECT_EQ(receipt.Save(error), 1) << u8(error);
        return receipt.keluid;
    }
    // Joins the lines' received quantities with blanks, 4 0 1 after prepare. It reads the whole
    // table, so a test that saved a second order with lines would find them in this text too.
    static std::string received() {
        std::string out;
        ReadOnlyCursor cursor;
        OpenRecordCursor(cursor, SqlStatement(u"SELECT CAST(ReceivedQuantity AS INTEGER) FROM PurchaseOrderDetail "
                                              u"ORDER BY NativeID"));
        while (cursor.FetchNext())
            out += (out.empty() ? "" : " ") + u8(cursor.GetValueAt(0));
        return out;
    }
    static std::string quantityOf(const kelString& receipt) {
        SqlStatement query(u"SELECT printf('%.2f', Quantity) FROM ProductInventory WHERE keluid = ");
        query.appendText(receipt);
        return u8(scalar(query));
    }
    App_ReceivedInventoryHistoryDialog* history() { return open<App_ReceivedInventoryHistoryDialog>(); }
    // Queues the click that asks for the new quantity, then the answer to it; the answer has to
    // follow the click that needs it.
    void editFirstRow(const std::u16string& quantity) {
        step([this] {
            history()->historyPanel.receiptGrid.setSelectedRow(0);
            click(history()->editButton);
        });
        answerNumber(quantity);
    }

    kelString acme, widget, bolt;
    PurchaseOrderHeader order;
};

// The cases build on each other and cannot be reordered, as each starts from what the one before
// it left. Lowering by 5 finds only 3 units on the second line and drops 2; raising by 9 finds
// room for 4 and 4 and drops 1. The bolt line belongs to another product and stays at 0.
TEST_F(ReceivedHistory, AChangeIsSpreadOverTheOrdersLinesOfTheProductInTheOrderTheyWereWritten) {
    const struct {
        int32_t change;
        const char* after; // widget A, bolt, widget B
    } cases[] = {
        {2, "4 0 3"},   // the first line has nothing open, the second takes both
        {-4, "0 0 3"},  // taken back from the first line first
        {-5, "0 0 0"},  // what no line can give back is dropped
        {9, "4 0 4"},   // given up to what each ordered, the rest dropped
        {0, "4 0 4"},
    };
    for (const auto& c : cases) {
        kelString error;
        EXPECT_EQ(PurchaseOrderDetail::DistributeReceivedQuantity(order.keluid, widget, c.change, error), 1) << u8(error);
        EXPECT_EQ(received(), c.after) << c.change;
    }
    kelString error;
    // With no product or no order the call still returns 1 and changes no line.
    EXPECT_EQ(PurchaseOrderDetail::DistributeReceivedQuantity(order.keluid, kelString(), 3, error), 1) << "a receipt without product";
    EXPECT_EQ(PurchaseOrderDetail::DistributeReceivedQuantity(kelString(), widget, 3, error), 1) << "a receipt without order";
    EXPECT_EQ(received(), "4 0 4");
}

// The receipt of 3 becomes 5, a difference of 2, and then 1, a difference of -4. Had the second
// edit still counted from 3, it would have lowered by only 2 and left the stock at 3 and the lines
// at 2 0 3.
TEST_F(ReceivedHistory, TwoEditsInARowStoreTheQuantityMoveTheStockAndTheLinesByEachDifference) {
    const kelString receipt = receive(3);
    ASSERT_EQ(stockOf(widget), 3);
    App_ReceivedInventoryHistoryDialog dialog;
    std::vector<std::string> seen;
    editFirstRow(u"5");
    step([&] {
        seen.push_back(quantityOf(receipt) + " " + std::to_string(stockOf(widget)) + " " + received() + " " +
                       cell(history()->historyPanel.receiptGrid, 0, u"Quantity"));
    });
    editFirstRow(u"1");
    step([&] {
        seen.push_back(quantityOf(receipt) + " " + std::to_string(stockOf(widget)) + " " + received());
        click(history()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"5.00 5 4 0 3 5", "1.00 1 0 0 3"}))
        << "raised by 2: the second line 3; lowered by 4 from the stored 5: the first line 0";
    EXPECT_EQ(dialog.result, 1);
}

TEST_F(ReceivedHistory, DeletingAReceiptTakesItsUnitsOffTheStockAndTheLinesAfterItIsConfirmed) {
    const kelString receipt = receive(4);
    ASSERT_EQ(stockOf(widget), 4);
    App_ReceivedInventoryHistoryDialog dialog;
    std::string kept;
    step([&] {
        // The answer is set before the click, since the question comes up while the click is
        // handled.
        hl::ScriptMessageBoxAnswer(IDNO);
        history()->historyPanel.receiptGrid.setSelectedRow(0);
        click(history()->deleteButton);
    });
    step([&] {
        kept = quantityOf(receipt) + " " + std::to_string(stockOf(widget)) + " " + received();
        // Drops the record of the declined question, so that the check after the dialog sees the
        // second one alone.
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(IDYES);
        // No row is selected here: the selection from the declined attempt is still in place.
        click(history()->deleteButton);
    });
    std::string rows;
    step([&] {
        rows = std::to_string(history()->historyPanel.receiptGrid.storeRowCount());
        click(history()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(kept, "4.00 4 4 0 1");
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected received item?");
    EXPECT_EQ(quantityOf(receipt), "<none>");
    EXPECT_EQ(stockOf(widget), 0);
    EXPECT_EQ(received(), "0 0 1") << "four taken back from the first line";
    EXPECT_EQ(rows, "0");
}

TEST_F(ReceivedHistory, AnOrderNumberWithBlanksIsFoundAndAnUnknownOneListsNothing) {
    receive(1);
    // An order without receipts: its number is found but lists nothing, which is a different case
    // from the unknown 99999.
    PurchaseOrderHeader other;
    other.SupplierID = acme;
    kelString error;
    ASSERT_EQ(other.Save(error), 1) << u8(error);
    App_ReceivedInventoryHistoryDialog dialog;
    std::vector<std::string> listed;
    auto filterBy = [&](const std::u16string& number) {
        // The number is captured by value because the step runs later, inside doModal, when the
        // temporary string passed to filterBy is already gone.
        step([&, number] {
            typeInto(history()->orderNumberField, number);
            click(history()->filterButton);
        });
        step([&] { listed.push_back(std::to_string(history()->historyPanel.receiptGrid.storeRowCount())); });
    };
    step([&] { listed.push_back(std::to_string(history()->historyPanel.receiptGrid.storeRowCount())); });
    filterBy(u"  " + str(order.NativeID) + u" ");
    filterBy(str(other.NativeID));
    filterBy(u"99999");
    filterBy(u"");
    step([&] { click(history()->closeButton); });
    dialog.doModal(frame.get());
    // In order: unfiltered, the number with blanks around it, the order without receipts, the
    // unknown number, and the emptied field, which lists everything again.
    EXPECT_EQ(listed, (std::vector<std::string>{"1", "1", "0", "0", "1"}));
    // No step touches the dates, so this is the range the dialog sets itself.
    EXPECT_EQ(u8(dialog.startDate), "20250101");
    EXPECT_EQ(u8(dialog.endDate), "20250115");
}

TEST_F(ReceivedHistory, ChangingAndDeletingNeedTheRightToReceiveInventory) {
    // Saved through the record, not the dialog, so there is a row to select before the employee
    // without the right logs in.
    receive(2);
    logInAsEmployee({u"CreatePurchaseOrders"});
    App_ReceivedInventoryHistoryDialog dialog;
    step([&] {
        history()->historyPanel.receiptGrid.setSelectedRow(0);
        click(history()->editButton);
        click(history()->deleteButton);
    });
    step([&] { click(history()->closeButton); });
    dialog.doModal(frame.get());
    // Two refusals and nothing else: neither a new quantity nor a confirmation is asked for once
    // the right is missing.
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to change received inventory. | Not Authorized: You "
                       "are not authorized to delete received inventory.");
    EXPECT_EQ(stockOf(widget), 2);
    EXPECT_EQ(received(), "4 0 1");
}

} // namespace
