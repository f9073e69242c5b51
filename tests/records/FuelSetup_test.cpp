// The gas station's grades, tanks and pumps: their validations, the stored forms of blends and of a
// tank's initial inventory, and deactivation in place of deletion.
#include "RecordDatabaseTest.h"
#include "records/FuelPump.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/RecordOperations.h"

using recordtest::RecordDatabaseTest;

namespace {

// Each test starts with empty tables for grades, tanks and pumps on top of the base fixture.
// Records go in through their own Save and are checked from the other side: as the raw column
// through stored(), through a finder on a fresh record, or by counting rows. Flag texts that a
// save might not write are put in with insertRow and then loaded.
class FuelSetupTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so a failure in the base SetUp
        // would otherwise run on into creating tables.
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, FuelType::CreateTable(db));
        ASSERT_EQ(1, FuelTank::CreateTable(db));
        ASSERT_EQ(1, FuelPump::CreateTable(db));
    }
};

TEST_F(FuelSetupTest, EachSetupRecordNamesWhatIsMissing) {
    kelString error;
    FuelType grade;
    EXPECT_EQ(0, grade.Save(error));
    EXPECT_EQ(error.toUtf8(), "Please enter the name of the fuel type");

    FuelTank tank;
    EXPECT_EQ(0, tank.Save(error));
    EXPECT_EQ(error.toUtf8(), "Tank Number is not set");
    // With the number given, the same save gets one check further: the number is checked before
    // the grade.
    tank.TankNo = u"1";
    EXPECT_EQ(0, tank.Save(error));
    EXPECT_EQ(error.toUtf8(), "Fuel Type is not set");

    FuelPump pump;
    EXPECT_EQ(0, pump.Save(error));
    EXPECT_EQ(error.toUtf8(), "Pump number is not set");

    // Counts cannot be negative, so a sum of zero means that no refused save left a row in its
    // table.
    EXPECT_EQ(rowCount(FuelType::TableName()) + rowCount(FuelTank::TableName()) +
                  rowCount(FuelPump::TableName()),
              0);
}

TEST_F(FuelSetupTest, AGradeWithoutCodeIsStoredUnderItsNameAndBlendsAsTheyStand) {
    kelString error;
    FuelType premium;
    premium.Name = u"Premium";
    premium.IsBlended = false;
    premium.Blend1ID = u"REGULAR-KEY";
    // Both percentages are exact in binary, so the third decimal is a true tie. Rounding half to
    // even would give 12.12 here but 87.88 for the other as well, so only this value tells the two
    // rules apart.
    premium.Blend1Percent = 12.125;
    premium.Blend2Percent = 87.875;
    ASSERT_EQ(1, premium.Save(error)) << error;
    EXPECT_EQ(premium.Code.toUtf8(), "Premium");
    const kelString table = FuelType::TableName();
    EXPECT_EQ(stored(table, premium.keluid, kelString(u"Code")).toUtf8(), "Premium");
    EXPECT_EQ(stored(table, premium.keluid, kelString(u"IsBlended")).toUtf8(), "N");
    EXPECT_EQ(stored(table, premium.keluid, kelString(u"Blend1ID")).toUtf8(), "REGULAR-KEY");
    // 12.125 is written with two decimals, half away from zero.
    EXPECT_DOUBLE_EQ(stored(table, premium.keluid, kelString(u"Blend1Percent")).toDouble(), 12.13);
    EXPECT_DOUBLE_EQ(stored(table, premium.keluid, kelString(u"Blend2Percent")).toDouble(), 87.88);

    // Only the single letter, in either case, reads as true. "Yes" must stay false, so testing the
    // first letter alone would not do.
    const struct {
        const char16_t* stored;
        bool blended;
    } flags[] = {{u"Y", true}, {u"y", true}, {u"N", false}, {u"", false}, {u"Yes", false}};
    for (const auto& flag : flags) {
        const kelString key = insertRow(table, {{u"Name", u"Mix"}, {u"IsBlended", flag.stored}});
        FuelType loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(key));
        EXPECT_EQ(loaded.IsBlended, flag.blended) << kelString(flag.stored);
    }
}

TEST_F(FuelSetupTest, InitialInventoryIsWrittenWithSixDecimals) {
    kelString error;
    FuelTank tank;
    tank.TankNo = u"T1";
    tank.FuelTypeID = u"GRADE-KEY";
    tank.InitialInventory = 1500;
    tank.TankVolume = u"10,000 gal";
    // The text the save hands the database.
    kelString written;
    // If no column has this name, the text stays empty and the comparison below fails.
    for (const ColumnValue& value : RecordValues(tank)) {
        if (value.column.equalsIgnoreCase(u"InitialInventory")) written = value.value;
    }
    EXPECT_EQ(written.toUtf8(), "1500.000000");
    ASSERT_EQ(1, tank.Save(error)) << error;
    FuelTank loaded;
    // Stored as T1 and looked up as t1: the search ignores case.
    ASSERT_EQ(1, loaded.FindByTankNo(kelString(u"t1")));
    EXPECT_DOUBLE_EQ(loaded.InitialInventory, 1500.0);
    EXPECT_EQ(loaded.TankVolume.toUtf8(), "10,000 gal");
}

TEST_F(FuelSetupTest, DeactivatedSetupRowsAreNoLongerFound) {
    kelString error;
    FuelType grade;
    grade.Name = u"Diesel";
    ASSERT_EQ(1, grade.Save(error)) << error;
    FuelPump pump;
    pump.PumpNo = u"4";
    ASSERT_EQ(1, pump.Save(error)) << error;

    ASSERT_EQ(1, FuelType::Deactivate(grade.keluid));
    ASSERT_EQ(1, FuelPump::Deactivate(pump.keluid));
    FuelType foundGrade;
    // A search that finds nothing must also empty the record, or the caller would go on with the
    // old code.
    foundGrade.Code = u"left over";
    EXPECT_EQ(0, foundGrade.FindByName(kelString(u"diesel")));
    EXPECT_TRUE(foundGrade.Code.isEmpty());
    FuelPump foundPump;
    EXPECT_EQ(0, foundPump.FindByPumpNo(kelString(u"4")));
    // The row is still in the table; it is only hidden from the finders.
    EXPECT_EQ(rowCount(FuelType::TableName()), 1);
}

} // namespace
