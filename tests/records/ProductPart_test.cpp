// Serial-numbered units, their consignments and rental history: a serial number belongs to one
// product, units go out of stock and back in, one consignment per unit, and the required fields.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Consignment.h"
#include "records/LiveAdjustments.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"

namespace recordtest {
namespace {

// Checks the rules for serial-numbered units, the consignments that refer to them and their rental
// history. SetUp creates the four tables, unit() saves a valid unit, and saveConsignment()
// attempts a consignment and hands its result and error back for the test to judge. Products are
// plain keys here, with no Product row behind them. Stock changes go through
// AdjustProductInventory or ProductPart::SetInStock, and inStock() then reads the flag from the
// table, because the unit objects held by a test are not updated by those calls.
class ProductPartTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Product::CreateTable(db);
        ProductPart::CreateTable(db);
        Consignment::CreateTable(db);
        ProductRentalHistory::CreateTable(db);
    }
    ProductPart unit(const kelString& product, const kelString& serial) {
        ProductPart part;
        part.ProductID = product;
        part.SerialNumber = serial;
        kelString error;
        // This must be EXPECT and not ASSERT: a fatal assertion returns without a value, which a
        // function with a result does not allow.
        EXPECT_EQ(1, part.Save(error)) << error;
        return part;
    }
    kelString inStock(const ProductPart& part) { return stored(u"ProductPart", part.keluid, u"IsInStock"); }
    int32_t saveConsignment(const kelString& product, const kelString& serial, kelString& error) {
        Consignment consignment;
        consignment.ProductID = product;
        consignment.SerialNumber = serial;
        // The owner is always filled in, so a refusal seen through this helper concerns the
        // product or the unit.
        consignment.OwnerName = u"Owner";
        return consignment.Save(error);
    }
};

TEST_F(ProductPartTest, ASerialNumberBelongsToOneProductAndOnceToIt) {
    const ProductPart held = unit(u"PRODUCT-A", u"SN-1");
    const ProductPart retired = unit(u"PRODUCT-B", u"SN-9");
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE ProductPart SET isactive = 'N' WHERE keluid = '") + retired.keluid + u"'"));
    struct Case {
        const char16_t* product;
        const char16_t* serial;
        const char* message;
    } cases[] = {
        {u"", u"", "SerialNumber is not set"},
        {u"", u"SN-2", "Product ID is not set"},
        {u"PRODUCT-B", u"sn-1", "This Serial Number is assigned to another product"},
        {u"PRODUCT-A", u"SN-1", "This Serial Number already exists for this product"},
    };
    // The serial number is checked before the product. The third case writes sn-1 for a unit
    // stored as SN-1 under PRODUCT-A, so the clash is found whatever the case of the letters, and
    // the message depends on which product holds the number.
    for (const Case& c : cases) {
        ProductPart part;
        part.ProductID = c.product;
        part.SerialNumber = c.serial;
        kelString error;
        EXPECT_EQ(0, part.Save(error));
        EXPECT_EQ(error.toUtf8(), c.message);
    }
    EXPECT_EQ(rowCount(u"ProductPart"), 2);

    // A retired unit blocks nothing; a loaded unit saved unchanged is itself.
    unit(u"PRODUCT-A", u"SN-9");
    ProductPart loaded;
    ASSERT_EQ(1, loaded.FindBySerialNumber(u"SN-1"));
    kelString error;
    // The duplicate check finds this very row, so it has to leave out the unit's own key or no
    // stored unit could be saved again.
    EXPECT_EQ(1, loaded.Save(error)) << error;
}

TEST_F(ProductPartTest, UnitsGoOutOfStockWhenSoldAndComeBackWhenReturned) {
    const ProductPart first = unit(u"PRODUCT-A", u"SN-1");
    const ProductPart second = unit(u"PRODUCT-A", u"SN-2");
    EXPECT_EQ(inStock(first).toUtf8(), "Y");

    // Sold through the live stock adjustment, returned through the returns save.
    ASSERT_EQ(1, AdjustProductInventory(u"PRODUCT-A", u"SN-1", -1));
    EXPECT_EQ(inStock(first).toUtf8(), "N");
    EXPECT_EQ(inStock(second).toUtf8(), "Y");
    ProductPart loaded;
    ASSERT_EQ(1, loaded.FindByProductIDAndSerialNumber(u"product-a", u"sn-1"));
    EXPECT_FALSE(loaded.IsInStock);

    EXPECT_EQ(1, ProductPart::SetInStock(u"PRODUCT-A", u"SN-1", true));
    EXPECT_EQ(inStock(first).toUtf8(), "Y");

    // A blank serial number, a blank product and an unknown unit each give 1 and change nothing,
    // so a result of 1 does not prove that a flag has moved.
    EXPECT_EQ(1, ProductPart::SetInStock(u"PRODUCT-A", kelString(), false));
    EXPECT_EQ(1, ProductPart::SetInStock(kelString(), u"SN-1", false));
    EXPECT_EQ(1, ProductPart::SetInStock(u"PRODUCT-A", u"NO-SUCH", false));
    EXPECT_EQ(inStock(first).toUtf8(), "Y");
    EXPECT_EQ(inStock(second).toUtf8(), "Y");

    // The flag as stored: "y" is in stock, empty is not, though a new unit starts in stock.
    for (const auto& [storedFlag, expected] : {std::pair{u"y", true}, std::pair{u"", false}}) {
        // There is no WHERE, so both units get the flag; the result is still 1, which shows that
        // Execute reports success here and not the number of rows.
        ASSERT_EQ(1, db.Execute(kelString(u"UPDATE ProductPart SET IsInStock = '") + storedFlag + u"'"));
        ASSERT_EQ(1, loaded.FindByKeluid(first.keluid));
        EXPECT_EQ(loaded.IsInStock, expected) << kelString(storedFlag);
    }
    EXPECT_TRUE(ProductPart().IsInStock);
}

TEST_F(ProductPartTest, AProductCarriesOneConsignmentPerUnitOrOneForTheWhole) {
    kelString error;
    // Despite the variable's name the owner is set; the product is the field left out.
    Consignment ownerless;
    ownerless.OwnerName = u"Owner";
    EXPECT_EQ(0, ownerless.Save(error));
    EXPECT_EQ(error.toUtf8(), "Product ID is not set");
    Consignment productOnly;
    productOnly.ProductID = u"PRODUCT-A";
    EXPECT_EQ(0, productOnly.Save(error));
    EXPECT_EQ(error.toUtf8(), "Owner Name is not set");

    EXPECT_EQ(1, saveConsignment(u"PRODUCT-A", u"SN-1", error)) << error;
    EXPECT_EQ(1, saveConsignment(u"PRODUCT-A", u"SN-2", error)) << error;
    // SN-1 repeats a unit already consigned. The empty serial number stands for the product as a
    // whole, which is refused because single units of it are on consignment.
    for (const char16_t* serial : {u"SN-1", u""}) {
        // Clearing the text makes sure that the message checked below comes from this attempt and
        // not from the one before.
        error = kelString();
        EXPECT_EQ(0, saveConsignment(u"PRODUCT-A", serial, error)) << kelString(serial);
        EXPECT_EQ(error.toUtf8(), "The specified Product is already on consignment");
    }
    // Without a serial number the product can be consigned once as a whole; the second attempt is
    // refused.
    EXPECT_EQ(1, saveConsignment(u"PRODUCT-B", u"", error)) << error;
    EXPECT_EQ(0, saveConsignment(u"PRODUCT-B", u"", error));

    Consignment loaded;
    ASSERT_EQ(1, loaded.FindByProductIDAndSerialNumber(u"PRODUCT-A", u"SN-2"));
    loaded.MinimumSellingPrice = 2.5;
    // Saving a loaded consignment must not count its own row as the clash. The total stays at 3:
    // two units of PRODUCT-A and the whole of PRODUCT-B.
    EXPECT_EQ(1, loaded.Save(error)) << error;
    ASSERT_EQ(1, loaded.FindByProductIDAndSerialNumber(u"PRODUCT-A", u"SN-2"));
    EXPECT_EQ(loaded.MinimumSellingPrice, 2.5);
    EXPECT_EQ(rowCount(u"Consignment"), 3);
}

TEST_F(ProductPartTest, ARentalHistoryRowNeedsItsUnitAndBothTimes) {
    struct Case {
        const char16_t* serial;
        const char16_t* start;
        const char16_t* end;
        const char* message;
    } cases[] = {
        {u"", u"", u"", "Serial Number is not set"},
        {u"SN-1", u"", u"", "Rental DateTime is not set"},
        {u"SN-1", u"20240301090000", u"", "Rental Return DateTime is not set"},
    };
    // Each case supplies one field more than the one before, which fixes the order of the checks:
    // serial number, rental time, return time.
    for (const Case& c : cases) {
        ProductRentalHistory history;
        history.SerialNumber = c.serial;
        history.RentalDateTime = c.start;
        history.RentalReturnDateTime = c.end;
        kelString error;
        EXPECT_EQ(0, history.Save(error));
        EXPECT_EQ(error.toUtf8(), c.message);
    }
    ProductRentalHistory history;
    history.SerialNumber = u"SN-1";
    history.RentalDateTime = u"20240301090000";
    history.RentalReturnDateTime = u"20240303170000";
    history.RentalLateFeeAmount = 7;
    kelString error;
    ASSERT_EQ(1, history.Save(error)) << error;
    // The fee is read from the stored row, so the test covers the writing of the column and not
    // just the member.
    EXPECT_EQ(stored(u"ProductRentalHistory", history.keluid, u"RentalLateFeeAmount").toDouble(), 7);
}

}  // namespace
}  // namespace recordtest
