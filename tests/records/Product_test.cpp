// The product record's own rules: the SKU unique among active products, ChangeSku, the stock count
// that only the bookkeeping moves, UpdateStock for counted and serial-numbered stock, and the repairs
// on load.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Product.h"
#include "records/ProductPart.h"

namespace recordtest {
namespace {

// Checks the product record: what Save and ChangeSku refuse, how UpdateStock moves stock, and how
// loading treats stored values that are out of range or malformed. saved() inserts a valid product
// and returns it with its key, and unit() adds a serial-numbered unit to it. Stock lives in two
// places, the CurrentInventory count of the product and the IsInStock flag of each unit; stock()
// and serialFlag() read them from the tables. The Product object in a test keeps the count it was
// saved with, so it must not be used to judge a stock move.
class ProductTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Product::CreateTable(db);
        ProductPart::CreateTable(db);
    }

    Product saved(const kelString& sku, double stock = 0) {
        Product product;
        product.Sku = sku;
        // The name is built from the SKU, so products made here can be told apart by name as well.
        product.Name = kelString(u"Item ") + sku;
        product.CategoryID = u"CAT-1";
        product.CurrentInventory = stock;
        kelString error;
        EXPECT_EQ(1, product.Save(error)) << error;
        return product;
    }
    double stock(const Product& product) {
        return stored(u"Product", product.keluid, u"CurrentInventory").toDouble();
    }
    kelString serialFlag(const kelString& key) { return stored(u"ProductPart", key, u"IsInStock"); }
    kelString unit(const Product& product, const kelString& serial) {
        ProductPart part;
        part.ProductID = product.keluid;
        part.SerialNumber = serial;
        kelString error;
        EXPECT_EQ(1, part.Save(error)) << error;
        return part.keluid;
    }
};

TEST_F(ProductTest, SaveChecksInOrderAndKeepsTheSkuUniqueAmongActiveProducts) {
    // Inside this test the variable hides the fixture's stored() function, so columns cannot be
    // read with it here.
    const Product stored = saved(u"ABC-1");
    struct Case {
        const char16_t* sku;
        const char16_t* name;
        const char16_t* category;
        const char* message;
    } cases[] = {
        {u"", u"", u"", "Sku is not set"},
        {u"NEW-1", u"", u"", "Product name is not set"},
        {u"NEW-1", u"Name", u"", "Category is not set"},
        {u"ABC-1", u"Name", u"CAT", "This sku is already assigned to another product"},
        {u"abc-1", u"Name", u"CAT", "This sku is already assigned to another product"},
    };
    // The SKU clash is tested last, once SKU, name and category are filled in. The final case
    // shows that abc-1 and ABC-1 count as the same SKU.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Product product;
        product.Sku = c.sku;
        product.Name = c.name;
        product.CategoryID = c.category;
        kelString error;
        EXPECT_EQ(0, product.Save(error));
        EXPECT_EQ(error.toUtf8(), c.message);
    }
    EXPECT_EQ(rowCount(u"Product"), 1);

    // The product found by its own SKU is itself.
    Product loaded;
    ASSERT_EQ(1, loaded.FindBySku(u"abc-1"));
    kelString error;
    EXPECT_EQ(1, loaded.Save(error)) << error;

    // A deactivated product no longer holds its SKU.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Product SET isactive = 'N' WHERE keluid = '") + stored.keluid + u"'"));
    saved(u"ABC-1");
    // Both rows carry ABC-1, one active and one not, so uniqueness rests on the check in Save and
    // not on the table.
    EXPECT_EQ(rowCount(u"Product"), 2);
}

TEST_F(ProductTest, ChangeSkuRenamesOnlyTheProductThatStillHasTheOldSku) {
    const Product first = saved(u"OLD-1");
    const Product second = saved(u"TAKEN-1");
    struct Case {
        const char16_t* key;
        const char16_t* oldSku;
        const char16_t* newSku;
        const char* message;
    } refused[] = {
        {u"", u"OLD-1", u"NEW-1", "Product ID cannot be blank"},
        {u"k", u"", u"NEW-1", "Old Sku cannot be blank"},
        {u"k", u"OLD-1", u"", "New Sku cannot be blank"},
    };
    // The key k belongs to no product, yet the message names the blank SKU: the arguments are
    // tested for blanks before a missing product could matter.
    for (const Case& c : refused) {
        kelString error;
        EXPECT_EQ(0, Product::ChangeSku(c.key, c.oldSku, c.newSku, error));
        EXPECT_EQ(error.toUtf8(), c.message);
    }
    kelString error;
    // The new SKU differs from TAKEN-1 only in case and is still a clash.
    EXPECT_EQ(0, Product::ChangeSku(first.keluid, u"OLD-1", u"taken-1", error));
    EXPECT_EQ(error.toUtf8(), "This new sku is already assigned to another product");

    // An old SKU that the product does not have changes nothing and still succeeds.
    EXPECT_EQ(1, Product::ChangeSku(first.keluid, u"NOT-ITS-SKU", u"NEW-1", error)) << error;
    EXPECT_EQ(stored(u"Product", first.keluid, u"Sku").toUtf8(), "OLD-1");
    // Its own current SKU passes the uniqueness test.
    EXPECT_EQ(1, Product::ChangeSku(first.keluid, u"OLD-1", u"OLD-1", error)) << error;

    EXPECT_EQ(1, Product::ChangeSku(first.keluid, u"OLD-1", u"NEW-1", error)) << error;
    Product renamed;
    ASSERT_EQ(1, renamed.FindBySku(u"NEW-1"));
    // The same key under the new SKU shows that the row was renamed in place and not replaced.
    EXPECT_EQ(renamed.keluid.toUtf8(), first.keluid.toUtf8());
    EXPECT_EQ(renamed.Name.toUtf8(), first.Name.toUtf8());
    EXPECT_EQ(stored(u"Product", second.keluid, u"Sku").toUtf8(), "TAKEN-1");
}

TEST_F(ProductTest, SaveWritesTheStockCountOnlyWhenItInsertsTheProduct) {
    Product product = saved(u"STOCK-1", 5);
    EXPECT_EQ(stock(product), 5);

    // A sale and a receipt move the stored count while the editor holds the product it loaded.
    kelString error;
    // UpdateStock takes a change and not a new total, and it works on the stored row: 5 - 2 gives
    // 3, and 3 + 10 gives 13. The object still holds 5.
    ASSERT_EQ(1, Product::UpdateStock(product.keluid, kelString(), -2, error)) << error;
    ASSERT_EQ(1, Product::UpdateStock(product.keluid, kelString(), 10, error)) << error;
    product.Price = 9.99;
    // If this save wrote the count as well, the 5 held in memory would overwrite 13 and lose both
    // moves.
    ASSERT_EQ(1, product.Save(error)) << error;

    EXPECT_EQ(stock(product), 13);
    EXPECT_EQ(stored(u"Product", product.keluid, u"Price").toDouble(), 9.99);
}

TEST_F(ProductTest, UpdateStockMovesTheCountOrTheSerialNumberedUnit) {
    Product product = saved(u"SER-1", 4);
    const kelString unitKey = unit(product, u"SN-100");
    const kelString otherUnit = unit(product, u"SN-200");
    kelString error;

    // A change of 0 succeeds before the product matters, even with a blank key.
    EXPECT_EQ(1, Product::UpdateStock(kelString(), kelString(), 0, error));
    EXPECT_EQ(1, Product::UpdateStock(product.keluid, u"SN-100", 0, error));
    EXPECT_EQ(serialFlag(unitKey).toUtf8(), "Y");

    // A unit sold and returned: its flag moves, the count stays for the rebuild to recount.
    EXPECT_EQ(1, Product::UpdateStock(product.keluid, u"SN-100", -1, error)) << error;
    EXPECT_EQ(serialFlag(unitKey).toUtf8(), "N");
    EXPECT_EQ(serialFlag(otherUnit).toUtf8(), "Y");
    EXPECT_EQ(stock(product), 4);
    EXPECT_EQ(1, Product::UpdateStock(product.keluid, u"SN-100", 1, error)) << error;
    EXPECT_EQ(serialFlag(unitKey).toUtf8(), "Y");
    EXPECT_EQ(stock(product), 4);

    // An empty count counts as 0.
    ASSERT_EQ(1, db.Execute(u"UPDATE Product SET CurrentInventory = NULL"));
    EXPECT_EQ(1, Product::UpdateStock(product.keluid, kelString(), 3, error)) << error;
    EXPECT_EQ(stock(product), 3);
}

TEST_F(ProductTest, AFailedSerialNumberMoveReportsItAndChangesNoCount) {
    Product product = saved(u"SER-2", 4);
    // Dropping the table makes the flag update fail, which a merely unknown serial number might
    // not do.
    ASSERT_EQ(1, db.Execute(u"DROP TABLE ProductPart"));
    kelString error;
    EXPECT_EQ(0, Product::UpdateStock(product.keluid, u"SN-1", -1, error));
    // Just the table name is looked for, because the rest of the text comes from the database.
    EXPECT_NE(error.toUtf8().find("ProductPart"), std::string::npos) << error;
    EXPECT_EQ(stock(product), 4);
}

TEST_F(ProductTest, LoadRepairsCommissionRatesAndReadsFlagsAndColoursStrictly) {
    const Product product = saved(u"LOAD-1");
    struct Case {
        const char16_t* column;
        const char16_t* stored;
        const char* loaded;
    } cases[] = {
        {u"CommissionRate", u"150", "0.00"},  {u"CommissionRate", u"-5", "0.00"},
        {u"CommissionRate", u"0", "0.00"},    {u"CommissionRate", u"100", "100.00"},
        {u"IsCombo", u"y", "Y"},              {u"IsCombo", u"", "N"},
        {u"IsCombo", u"1", "N"},              {u"BackgroundColor", u"10,20,30", "10,20,30"},
        {u"BackgroundColor", u"256,0,0", "0,0,0"}, {u"BackgroundColor", u"1,2", "0,0,0"},
    };
    // A rate above 100 or below 0 is loaded as 0, while 100 itself is kept. One colour part above
    // 255, or a missing part, turns the whole colour into 0,0,0 and not just that part.
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.column).toUtf8() + " " + kelString(c.stored).toUtf8());
        // The column name changes from case to case and cannot be a bound parameter, so the
        // statement is put together from the literals of the table above.
        ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Product SET ") + c.column + u" = '" + c.stored + u"'"));
        Product loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(product.keluid));
        const kelString column(c.column);
        // The three kinds of member are turned into text so that one comparison serves them all; a
        // column added to the cases needs its own branch, or it would be compared as a colour.
        const kelString value = column.equalsIgnoreCase(u"CommissionRate") ? kelString(loaded.CommissionRate, 2)
                                : column.equalsIgnoreCase(u"IsCombo")      ? kelString(loaded.IsCombo ? u"Y" : u"N")
                                                                           : loaded.BackgroundColor.toString();
        EXPECT_EQ(value.toUtf8(), c.loaded);
    }
}

}  // namespace
}  // namespace recordtest
