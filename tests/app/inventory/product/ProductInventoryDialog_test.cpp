// The received stock of a product over a real SQLite database: a receipt booked and stored as the
// whole units the stock moves by, a changed receipt moving the stock by the difference, a deleted one
// taking its units off, the quantities refused, and a supplier added from the entry itself.
#include "app/inventory/product/ProductInventoryDialog.h"

#include <gtest/gtest.h>

#include "ProductEditorTest.h"
#include "app/inventory/product/ProductInventoryItemDialog.h"
#include "app/shell/setup/SupplierDialog.h"
#include "records/ProductInventory.h"
#include "records/Supplier.h"

using namespace producttest;

namespace {

// Each test queues its work with step() before it calls doModal, and the steps run while the
// dialog is open. What a step captures by reference must therefore live until doModal returns.
class ReceivedStockTest : public ProductEditorTest {
protected:
    void SetUp() override {
        ProductEditorTest::SetUp();
        // The stock starts at 10, so each total below is 10 plus the receipts: 10 + 2 = 12, then
        // 12 + 5 = 17.
        ring = addItem(u"RING", addCategory(u"Rings"), [](Product& p) { p.CurrentInventory = 10; });
        Supplier supplier;
        supplier.Name = u"Gem Traders";
        kelString error;
        ASSERT_EQ(supplier.Save(error), 1) << u8(error);
        supplierKey = supplier.keluid;
    }
    // The open entry takes the supplier, the quantity and the cost, and OK.
    void enter(const std::u16string& quantity, const std::u16string& cost = u"2.5") {
        auto* entry = open<ProductInventoryItemDialog>();
        // A failed ASSERT returns from this helper only. The calling step goes on, and the dialog
        // is then still waiting for its entry.
        ASSERT_NE(entry, nullptr) << "no entry is open";
        entry->supplierCombo.selectValue(supplierKey);
        entry->quantityField.setText(kelString(quantity));
        entry->costField.setText(kelString(cost));
        entry->okPressed();
    }
    // The open entry's "+" inside its supplier list, and the supplier setup it opens saving the name.
    void addSupplierFromTheEntry(const char16_t* name) {
        // The click and the filling are two steps, because the supplier setup is open only once
        // the click has been handled.
        step([] { clickIn(open<ProductInventoryItemDialog>()->supplierCombo.getListButtonRect()); });
        step([name] {
            auto* setup = open<SupplierDialog>();
            ASSERT_NE(setup, nullptr) << "the supplier setup opens";
            setup->nameField.setText(name);
            setup->SaveSupplier(1);
        });
    }
    // What the Supplier column shows for each row, top to bottom.
    static std::vector<std::string> suppliersShown(kelGrid& grid) {
        const kelGridColumn& column = grid.getColumn(grid.findColumn(u"SupplierID"));
        std::vector<std::string> shown;
        // The cells hold supplier keys, and the column's lookup turns each into a name. A key that
        // the lookup does not know is kept as it is, so that a missing name shows up in the
        // comparison instead of being dropped.
        for (const std::string& key : cells(grid, u"SupplierID")) {
            const kelString* name = column.lookupText(kelString::fromUtf8(key));
            shown.push_back(name ? u8(*name) : key);
        }
        return shown;
    }
    std::string quantities() {
        // Without an ORDER BY the order of group_concat is not fixed. The tests call this with a
        // single receipt left, where the order does not matter.
        SqlStatement query(u"SELECT group_concat(Quantity, ',') FROM ProductInventory WHERE ProductID = ");
        query.appendText(ring);
        return u8(scalar(query));
    }

    kelString ring, supplierKey;
};

} // namespace

TEST_F(ReceivedStockTest, ReceiptsMoveTheStockByTheWholeUnitsTheyStore) {
    ProductInventoryDialog stock(ring);
    step([&] {
        EXPECT_EQ(u8(stock.getTitle()), "Product Inventory");
        click(stock.addItemButton);
    });
    // The 2.5 is cut to 2 before it is stored and before the stock moves, so both agree: 10 + 2 =
    // 12, not 12.5. The empty cost is stored as 0.00.
    step([&] { enter(u"2.5", u""); });
    step([&] {
        EXPECT_DOUBLE_EQ(stockOf(ring), 12);
        EXPECT_EQ(cells(stock.inventoryGrid, u"Quantity"), std::vector<std::string>{"2"});
        EXPECT_EQ(cells(stock.inventoryGrid, u"Cost"), std::vector<std::string>{"0.00"});
        click(stock.addItemButton);
    });
    step([&] { enter(u"5"); });
    step([&] {
        EXPECT_DOUBLE_EQ(stockOf(ring), 17);
        // Rows count from 0, so this is the receipt of 5. It stays selected through the edit, and
        // the deletion below relies on that.
        stock.inventoryGrid.setSelectedRow(1);
        click(stock.editItemButton);
    });
    step([&] {
        auto* entry = open<ProductInventoryItemDialog>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(u8(entry->quantityField.getText()), "5");
        EXPECT_EQ(u8(entry->supplierCombo.getSelectedValue()), u8(supplierKey));
        // The supplier and the cost are set to the values they already have, so only the quantity
        // changes. The stock moves by 8 - 5 = 3, from 17 to 20.
        enter(u"8");
    });
    step([&] {
        EXPECT_DOUBLE_EQ(stockOf(ring), 20) << "5 changed to 8";
        // No answer is scripted for the question, and the default one lets the deletion go on.
        click(stock.deleteItemButton);  // the second row, still selected
    });
    step([&] {
        EXPECT_DOUBLE_EQ(stockOf(ring), 12) << "the 8 taken off again";
        EXPECT_EQ(cells(stock.inventoryGrid, u"Quantity"), std::vector<std::string>{"2"});
        click(stock.closeButton);
    });
    stock.doModal(frame.get());
    EXPECT_EQ(boxes(), "Confirm deletion: Are you sure you want to delete the selected item?");
    EXPECT_EQ(quantities(), "2");
    // The result is 0 although receipts were written: each one is stored by its own entry's OK,
    // not by closing the list.
    EXPECT_EQ(stock.result, 0);

    // Opened again: what is stored.
    ProductInventoryDialog again(ring);
    step([&] {
        EXPECT_EQ(cells(again.inventoryGrid, u"Quantity"), std::vector<std::string>{"2"});
        EXPECT_EQ(cells(again.inventoryGrid, u"Cost"), std::vector<std::string>{"0.00"});
        EXPECT_EQ(cells(again.inventoryGrid, u"SupplierID"), std::vector<std::string>{u8(supplierKey)});
        click(again.closeButton);
    });
    again.doModal(frame.get());
}

TEST_F(ReceivedStockTest, AQuantityBelowOneWholeUnitAndAMissingSupplierAreRefused) {
    ProductInventoryItemDialog entry(ring);
    step([&] {
        // The supplier is checked before the quantity, so this press gives the supplier message
        // alone although the quantity is empty too.
        entry.okPressed();  // no supplier chosen
        entry.supplierCombo.selectValue(supplierKey);
        // Each refusal leaves the entry open, which lets one step try all four. The 0.9 is above
        // zero but holds no whole unit, so it is refused like 0.
        for (const char16_t* quantity : {u"0", u"0.9", u"-1", u""}) {
            entry.quantityField.setText(quantity);
            entry.okPressed();
        }
        entry.quantityField.setText(u"1");
        entry.okPressed();
    });
    entry.doModal(frame.get());
    // One box for the missing supplier, then one for each of the four quantities. The accepted 1
    // adds none.
    EXPECT_EQ(boxes(), ": Please enter a supplier | : Please enter a quantity | : Please enter a quantity | : Please "
                       "enter a quantity | : Please enter a quantity");
    EXPECT_EQ(entry.result, 1);
    EXPECT_EQ(u8(entry.quantityText), "1");
}

TEST_F(ReceivedStockTest, TheSupplierListsButtonAddsASupplierAndChoosesIt) {
    ProductInventoryItemDialog entry(ring);
    addSupplierFromTheEntry(u"Silver House");
    step([&] {
        EXPECT_EQ(u8(entry.supplierCombo.getSelectedText()), "Silver House");
        // The two are the supplier from SetUp and the new one, so filling the list again has not
        // doubled an entry.
        EXPECT_EQ(entry.supplierCombo.getItemCount(), 2);
        entry.cancelPressed();
    });
    entry.doModal(frame.get());
    // Cancelling the entry does not take the supplier back, because the supplier setup has stored
    // it on its own.
    EXPECT_EQ(entry.result, 0);
    EXPECT_EQ(rows(u"Supplier WHERE Name = 'Silver House'"), 1);
}

TEST_F(ReceivedStockTest, TheListNamesEachSupplierAlsoOneAddedFromTheEntry) {
    ProductInventory receipt;
    receipt.ProductID = ring;
    receipt.SupplierID = supplierKey;
    receipt.Quantity = 1;
    kelString error;
    ASSERT_EQ(receipt.Save(error), 1) << u8(error);
    ProductInventoryDialog stock(ring);
    step([&] {
        EXPECT_EQ(suppliersShown(stock.inventoryGrid), std::vector<std::string>{"Gem Traders"});
        click(stock.addItemButton);
    });
    // The new receipt comes from a supplier added in its entry.
    addSupplierFromTheEntry(u"Silver House");
    // No supplier is chosen here. The one just added must already be selected, or OK would be
    // refused and the entry would stay open.
    step([] {
        auto* entry = open<ProductInventoryItemDialog>();
        ASSERT_NE(entry, nullptr);
        entry->quantityField.setText(u"3");
        entry->okPressed();
    });
    step([&] {
        // The list was opened before Silver House existed, so its lookup has to learn the new name
        // or the row would show a bare key.
        EXPECT_EQ(suppliersShown(stock.inventoryGrid), (std::vector<std::string>{"Gem Traders", "Silver House"}));
        click(stock.closeButton);
    });
    stock.doModal(frame.get());
    EXPECT_EQ(cells(stock.inventoryGrid, u"SupplierID").at(0), u8(supplierKey)) << "the cell keeps the key";
}

TEST_F(ReceivedStockTest, AReceiptWhoseUnitsCannotBeTakenOffStays) {
    ProductInventory receipt;
    receipt.ProductID = ring;
    receipt.SupplierID = supplierKey;
    receipt.Quantity = 5;
    kelString error;
    ASSERT_EQ(receipt.Save(error), 1) << u8(error);
    // Saving the receipt moves the stock itself: 10 + 5 = 15.
    ASSERT_DOUBLE_EQ(stockOf(ring), 15);
    // The trigger comes after the receipt, since saving one updates Product as well and would fail
    // too. From here on an update of Product is aborted, and with it the step that takes the 5
    // off.
    ASSERT_EQ(db->Execute(kelString(u"CREATE TRIGGER keep BEFORE UPDATE ON Product BEGIN "
                                    u"SELECT RAISE(ABORT, 'the stock is locked'); END")),
              1);
    ProductInventoryDialog stock(ring);
    step([&] {
        stock.inventoryGrid.setSelectedRow(0);
        click(stock.deleteItemButton);
    });
    step([&] {
        EXPECT_EQ(stock.inventoryGrid.storeRowCount(), 1);
        click(stock.closeButton);
    });
    stock.doModal(frame.get());
    EXPECT_EQ(boxes(), "Confirm deletion: Are you sure you want to delete the selected item? | : Error deleting "
                       "selected item");
    // The receipt and the stock change together or not at all: the 5 is still booked and the 15
    // still counts it.
    EXPECT_EQ(quantities(), "5");
    EXPECT_DOUBLE_EQ(stockOf(ring), 15);
}
