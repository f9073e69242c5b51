// Stock receipts with the stock following each save (whole units, edits by the difference, a receipt
// moved to another product), removal that leaves the stock to the rebuild, a refused stock move, and
// the required values of inventory adjustments and costing items.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/InventoryAdjustment.h"
#include "records/Product.h"
#include "records/ProductCosting.h"
#include "records/ProductInventory.h"

namespace recordtest {
namespace {

class ProductInventoryTest : public RecordDatabaseTest {
protected:
    kelString first, second;

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Product::CreateTable(db);
        ProductInventory::CreateTable(db);
        InventoryAdjustment::CreateTable(db);
        ProductCosting::CreateTable(db);
        first = insertRow(u"Product", {{u"Sku", u"A-1"}, {u"CurrentInventory", u"10"}});
        second = insertRow(u"Product", {{u"Sku", u"B-1"}, {u"CurrentInventory", u"10"}});
    }
    double stock(const kelString& product) { return stored(u"Product", product, u"CurrentInventory").toDouble(); }
    ProductInventory received(const kelString& product, double quantity) {
        ProductInventory receipt;
        receipt.ProductID = product;
        receipt.SupplierID = u"SUPPLIER-1";
        receipt.Quantity = quantity;
        receipt.Cost = 2.5;
        kelString error;
        EXPECT_EQ(1, receipt.Save(error)) << error;
        return receipt;
    }
    ProductInventory loaded(const kelString& key) {
        ProductInventory receipt;
        EXPECT_EQ(1, receipt.FindByKeluid(key));
        return receipt;
    }
};

TEST_F(ProductInventoryTest, AReceiptMovesTheStockByItsWholeUnits) {
    struct Case {
        double quantity;
        double moved;
    } cases[] = {{5, 5}, {2.75, 2}, {0.5, 0}, {-2.9, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        const double before = stock(first);
        const ProductInventory receipt = received(first, c.quantity);
        EXPECT_EQ(stock(first), before + c.moved);
        EXPECT_EQ(stored(u"ProductInventory", receipt.keluid, u"Quantity").toDouble(), c.quantity);
    }

    ProductInventory unbooked;
    unbooked.Quantity = 4;
    kelString error;
    EXPECT_EQ(0, unbooked.Save(error));
    EXPECT_EQ(error.toUtf8(), "Product ID is not set");
    EXPECT_EQ(stock(first), 15);
    EXPECT_EQ(rowCount(u"ProductInventory"), 4);
}

TEST_F(ProductInventoryTest, AnEditedReceiptMovesTheStockByTheDifference) {
    const ProductInventory receipt = received(first, 5);
    EXPECT_EQ(stock(first), 15);

    ProductInventory edited = loaded(receipt.keluid);
    edited.Quantity = 3;
    kelString error;
    ASSERT_EQ(1, edited.Save(error)) << error;
    EXPECT_EQ(stock(first), 13);
    // Saving it again unchanged moves nothing in sum.
    ASSERT_EQ(1, edited.Save(error)) << error;
    EXPECT_EQ(stock(first), 13);
    EXPECT_EQ(rowCount(u"ProductInventory"), 1);
}

TEST_F(ProductInventoryTest, AReceiptBookedToTheWrongProductIsTakenBackFromIt) {
    const ProductInventory receipt = received(first, 5);
    ProductInventory corrected = loaded(receipt.keluid);
    corrected.ProductID = second;
    corrected.Quantity = 4;
    kelString error;
    ASSERT_EQ(1, corrected.Save(error)) << error;
    EXPECT_EQ(stock(first), 10);
    EXPECT_EQ(stock(second), 14);

    // The record now knows what it booked where: a further edit moves only the difference.
    corrected.Quantity = 6;
    ASSERT_EQ(1, corrected.Save(error)) << error;
    EXPECT_EQ(stock(first), 10);
    EXPECT_EQ(stock(second), 16);
}

TEST_F(ProductInventoryTest, RemovingAReceiptLeavesTheStockToTheRebuild) {
    const ProductInventory receipt = received(first, 5);
    EXPECT_EQ(1, ProductInventory::Remove(receipt.keluid));
    EXPECT_EQ(rowCount(u"ProductInventory"), 0);
    EXPECT_EQ(stock(first), 15);
}

TEST_F(ProductInventoryTest, ARefusedStockMoveStoresNothingAndASecondSaveBooksItOnce) {
    ASSERT_EQ(1, db.Execute(u"CREATE TRIGGER stock_locked BEFORE UPDATE OF CurrentInventory ON Product "
                            u"BEGIN SELECT RAISE(ABORT, 'stock is locked'); END"));
    ProductInventory receipt;
    receipt.ProductID = first;
    receipt.Quantity = 5;
    kelString error;
    EXPECT_EQ(0, receipt.Save(error));
    EXPECT_NE(error.toUtf8().find("stock is locked"), std::string::npos) << error;
    EXPECT_TRUE(receipt.keluid.isEmpty()) << "the row went with the refused move";
    EXPECT_EQ(rowCount(u"ProductInventory"), 0);
    EXPECT_EQ(stock(first), 10);

    ASSERT_EQ(1, db.Execute(u"DROP TRIGGER stock_locked"));
    ASSERT_EQ(1, receipt.Save(error)) << error;
    EXPECT_EQ(stock(first), 15);
    EXPECT_EQ(rowCount(u"ProductInventory"), 1);
}

TEST_F(ProductInventoryTest, AnAdjustmentNeedsAWholeUnitAndMovesNoStock) {
    struct Case {
        double quantity;
        bool saved;
    } cases[] = {{0, false}, {0.5, false}, {-0.99, false}, {-1, true}, {1, true}, {1.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        InventoryAdjustment adjustment;
        adjustment.ProductID = first;
        adjustment.AdjustmentQuantity = c.quantity;
        adjustment.AdjustmentReason = u"Counted";
        kelString error;
        EXPECT_EQ(c.saved ? 1 : 0, adjustment.Save(error));
        if (!c.saved) {
            EXPECT_EQ(error.toUtf8(), "Adjustment Quantity is not set");
        }
    }
    InventoryAdjustment unbooked;
    unbooked.AdjustmentQuantity = 3;
    kelString error;
    EXPECT_EQ(0, unbooked.Save(error));
    EXPECT_EQ(error.toUtf8(), "ProductID is not set");
    EXPECT_EQ(rowCount(u"InventoryAdjustment"), 3);
    EXPECT_EQ(stock(first), 10);
}

TEST_F(ProductInventoryTest, ACostingItemNeedsAQuantityAboveAHundredthAndADescriptionOfItsOwn) {
    struct Case {
        const char16_t* product;
        const char16_t* description;
        double quantity;
        const char* message;
    } cases[] = {
        {u"", u"Flour", 1, "ProductID is not set"},
        {u"P", u"", 1, "Description is not set"},
        {u"P", u"Flour", 0.01, "Quantity is not set"},
        {u"P", u"Flour", 0.02, ""},
        {u"P", u"FLOUR", 3, "This description already exists for this product"},
        {u"Q", u"Flour", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.description).toUtf8());
        ProductCosting item;
        item.ProductID = c.product;
        item.Description = c.description;
        item.Quantity = c.quantity;
        kelString error;
        EXPECT_EQ(*c.message ? 0 : 1, item.Save(error));
        EXPECT_EQ(*c.message ? error.toUtf8() : std::string(), c.message);
    }
    ProductCosting loaded;
    ASSERT_EQ(1, loaded.FindByProductIDAndDescription(u"P", u"flour"));
    loaded.Cost = 1.25;
    kelString error;
    EXPECT_EQ(1, loaded.Save(error)) << error;
    EXPECT_EQ(rowCount(u"ProductCosting"), 2);
}

}  // namespace
}  // namespace recordtest
