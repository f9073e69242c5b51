// The gas station's daily tables, which the screens write and the records only read, and the price
// adjustment of goods sold singly and by the package.
#include <cmath>
#include <limits>

#include "RecordDatabaseTest.h"
#include "records/DailyIncome.h"
#include "records/FuelSale.h"
#include "records/GasStationStorePurchase.h"
#include "records/PriceAdjustment.h"

using recordtest::RecordDatabaseTest;

namespace {

// Two things are checked here: that column text turns into the right numbers when a daily record
// is loaded, and that the package price is computed correctly. For the first, insertRow writes a
// raw row and load() reads it back through a recordset. The computation takes its input as
// arguments and needs no database, so its test does without the fixture.
class GasStationDailyTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, FuelSale::CreateTable(db));
        ASSERT_EQ(1, GasStationStorePurchase::CreateTable(db));
        ASSERT_EQ(1, PriceAdjustment::CreateTable(db));
        ASSERT_EQ(1, DailyIncome::CreateTable(db));
    }

    // The row with the key, loaded from a recordset as the screens and dashboards do.
    template <class T> T load(const kelString& key) {
        T record;
        // The id ties the following calls to one recordset. The filter has to be set before the
        // open, and the move to the first row has to come before Load, which reads from the
        // recordset. ASSERT cannot be used in a function that returns a value, so after a failed
        // step the rest still runs and the recordset is closed.
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        db.RecordsetAddFilterColumn(id, kelString(u"keluid"), kelString(u"="), key, 0, 0);
        EXPECT_EQ(1, db.RecordsetOpen(id, T::TableName(), kelString(), 1));
        EXPECT_EQ(1, db.RecordsetMoveFirst(id));
        EXPECT_EQ(1, record.Load(id));
        db.RecordsetClose(id);
        return record;
    }
};

TEST_F(GasStationDailyTest, NumbersLoadFromTheirOwnColumnsAndEmptyReadsZero) {
    // Amount is stored as empty text and StickReading is not given at all; both read as zero, and
    // Gallons beside them keeps its value.
    FuelSale sale = load<FuelSale>(
        insertRow(FuelSale::TableName(), {{u"TankID", u"T"}, {u"Amount", u""}, {u"Gallons", u"12.5"}}));
    EXPECT_EQ(sale.Amount, 0.0);
    EXPECT_EQ(sale.Gallons, 12.5);
    EXPECT_EQ(sale.StickReading, 0.0);

    GasStationStorePurchase purchase = load<GasStationStorePurchase>(
        insertRow(GasStationStorePurchase::TableName(), {{u"Quantity", u"4"}, {u"Amount", u"10"}}));
    EXPECT_EQ(purchase.Quantity, 4.0);
    EXPECT_EQ(purchase.Amount, 10.0);

    // The three values differ, so a field filled from a neighbour's column would show. The
    // adjustment keeps its minus sign.
    PriceAdjustment adjustment = load<PriceAdjustment>(
        insertRow(PriceAdjustment::TableName(),
                  {{u"Quantity", u"25"}, {u"SaleAmount", u"115"}, {u"AdjustmentAmount", u"-10"}}));
    EXPECT_EQ(adjustment.SaleAmount, 115.0);
    EXPECT_EQ(adjustment.AdjustmentAmount, -10.0);
    EXPECT_EQ(adjustment.Quantity, 25.0);

    DailyIncome income =
        load<DailyIncome>(insertRow(DailyIncome::TableName(), {{u"CurrencyTypeID", u"CASH-KEY"}}));
    EXPECT_EQ(income.CurrencyTypeID.toUtf8(), "CASH-KEY");
    EXPECT_EQ(income.Amount, 0.0);
}

TEST(PriceAdjustmentComputation, ChargesWholePackagesAtThePackagePrice) {
    // NaN compares false with every number, so a plain test for a size below one would let it
    // through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Whole packages are charged at the package price and the rest by the unit; the adjustment is
    // the sale less the plain amount. For 25 units: 2 x 45 + 5 x 5 = 115 against 25 x 5 = 125, so
    // -10. Returned units count packages towards zero: -5 in twos is -2 packages and -1 unit, -3 -
    // 1 = -4. A package size of 3.9 counts as 3, so 7 units make 2 x 2 + 1 = 5.
    struct Case {
        const char* name;
        double quantity, pricePerUnit, perPackage, packagePrice;
        double calculated, sale, adjustment;
    } cases[] = {
        {"two packages and five units", 25, 5.00, 10, 45.00, 125.00, 115.00, -10.00},
        {"two whole packages", 20, 5.00, 10, 45.00, 100.00, 90.00, -10.00},
        {"no whole package", 7, 5.00, 10, 45.00, 35.00, 35.00, 0.00},
        {"no package size", 7, 5.00, 0, 45.00, 35.00, 35.00, 0.00},
        {"a negative package size", 7, 5.00, -1, 45.00, 35.00, 35.00, 0.00},
        {"less than one unit per package", 7, 5.00, 0.5, 45.00, 35.00, 35.00, 0.00},
        {"no number as package size", 7, 5.00, nan, 45.00, 35.00, 35.00, 0.00},
        {"a fraction stays charged", 2.5, 2.00, 10, 15.00, 5.00, 5.00, 0.00},
        {"a fraction beside a package", 12.5, 2.00, 10, 15.00, 25.00, 20.00, -5.00},
        {"returned units", -5, 1.00, 2, 1.50, -5.00, -4.00, 1.00},
        {"whole part of the package size", 7, 1.00, 3.9, 2.00, 7.00, 5.00, -2.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -1 for either result, so an output that is left unwritten fails the
        // check.
        double calculated = -1, sale = -1;
        const double adjustment = PriceAdjustment::ComputeAdjustment(c.quantity, c.pricePerUnit, c.perPackage,
                                                                     c.packagePrice, calculated, sale);
        EXPECT_NEAR(calculated, c.calculated, 1e-9);
        EXPECT_NEAR(sale, c.sale, 1e-9);
        EXPECT_NEAR(adjustment, c.adjustment, 1e-9);
    }
}

} // namespace
