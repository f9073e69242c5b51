// The day sheets of fuel sales, store sales, daily income and price adjustments over their real
// tables, typed into as a user does: fractions kept, averages divided by the typed quantity, the volume
// unit in the headings, one income row per type, the package price adjustment, the rows of keys
// deactivated since surviving a save, a table that cannot be written keeping the dialog open, and a
// day saved at another station meanwhile not written over.
#include "app/gas_repair/GasStationTest.h"

#include "app/gas_repair/day/App_FuelSalesDialog.h"
#include "app/gas_repair/day/App_GasStationStoreSalesDialog.h"
#include "app/gas_repair/day/App_IncomeDialog.h"
#include "app/gas_repair/day/App_PriceAdjustmentsDialog.h"
#include "db/kelDatabase.h"
#include "records/FuelSale.h"
#include "records/GasSheetRows.h"
#include "records/RecordClaim.h"

using namespace gastest;

namespace {

// Drives the day sheets through their grids and then checks both what the cells show and what the
// tables hold. A test stores its fuel types, tanks, products or income types first, because a
// dialog reads its rows as it is constructed. Typing, clicks and checks on the open dialog are
// queued with step() and run only inside runModal(), which adds a last step that closes a dialog
// still open. After that the test reads the table, or constructs a second dialog over the same day
// to see the values loaded again. The sheets and the seeded rows share this one day, so rows
// stored beforehand belong to the sheet being opened.
constexpr const char16_t* day = u"20250115";

// Adds readers for a heading and for a single stored number, and a way to store a fuel sale
// without going through a sheet. The grid and the table name the same values differently: what is
// typed under Volume is stored as Gallons.
class GasDaySheetsTest : public GasStationTest {
protected:
    // The column's title lines joined by "|".
    static std::string heading(GasSheetGrid& grid, int32_t column) {
        std::string out;
        for (const kelString& line : grid.getColumn(column).titleLines) out += (out.empty() ? "" : "|") + u8(line);
        return out;
    }
    // Reads one value, so the condition should match a single row; tests that expect just one row
    // in the table pass "1=1" and check the count separately where it matters.
    double number(const char16_t* table, const char16_t* column, const kelString& where) {
        return scalar(kelString(u"SELECT ") + column + u" FROM " + table + u" WHERE " + where).toDouble();
    }
    void sale(const kelString& tankKey, const kelString& typeKey, const char16_t* gallons, const char16_t* amount) {
        row(u"FuelSale", {{u"TankID", s16(tankKey)},
                          {u"FuelTypeID", s16(typeKey)},
                          {u"EntryDate", day},
                          {u"Gallons", gallons},
                          {u"Amount", amount},
                          {u"StickReading", u"0"}});
    }
};

} // namespace

// Typing 12.5 and 50.00 gives 50 / 12.5 = 4.00. The volume is then changed to 12.75, and the
// reopened sheet shows 50 / 12.75 = 3.92, so the average follows the fraction as typed; with the
// volume cut to 12 it would be 4.17.
TEST_F(GasDaySheetsTest, FuelSalesKeepFractionsAverageOnTheTypedVolumeAndKeepADeactivatedTanksRow) {
    const kelString premium = fuelType(u"Premium");
    const kelString tank2 = tank(u"2", premium);
    const kelString tank3 = tank(u"3", premium);
    sale(tank3, premium, u"40", u"120");
    // The sale is stored while the tank is active and the tank deactivated afterwards. The sheet
    // then lists tank 2 alone, and saving it must leave the row of a tank it does not show.
    ASSERT_EQ(FuelTank::Deactivate(tank3), 1);
    App_FuelSalesDialog dialog(day);
    EXPECT_EQ(labels(dialog.grid), std::vector<std::string>{"TANK 2 - PREMIUM"});
    EXPECT_EQ(heading(dialog.grid, 0), "Gallons");
    const int32_t line = rowOf(dialog.grid, tank2);
    // The steps capture by reference and run later, so the dialog and the row id have to live
    // until runModal() returns.
    step([&] { typeCell(dialog.grid, line, u"Volume", u"12.5"); });
    step([&] { typeCell(dialog.grid, line, u"SalesAmount", u"50.00"); });
    step([&] {
        EXPECT_EQ(cell(dialog.grid, line, u"AveragePricePerGallon"), "4.00");
        typeCell(dialog.grid, line, u"Volume", u"12.75");
    });
    step([&] { click(dialog.saveButton); });
    runModal(dialog);
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    EXPECT_DOUBLE_EQ(number(u"FuelSale", u"Gallons", kelString(u"TankID = '") + tank2 + u"'"), 12.75);
    EXPECT_EQ(count(kelString(u"FuelSale WHERE TankID = '") + tank3 + u"'"), 1) << "the deactivated tank's row stays";

    App_FuelSalesDialog reopened(day);
    EXPECT_EQ(cell(reopened.grid, rowOf(reopened.grid, tank2), u"Volume"), "12.75");
    EXPECT_EQ(cell(reopened.grid, rowOf(reopened.grid, tank2), u"AveragePricePerGallon"), "3.92");
}

TEST_F(GasDaySheetsTest, TheVolumeUnitNamesTheHeadingsAndADayWithoutATankKeepsItsSales) {
    BusinessSettings settings;
    // The active settings are loaded before the unit is changed, so that saving does not replace
    // the other settings with defaults. This has to happen before the dialog is constructed, as
    // its headings are checked straight afterwards.
    settings.LoadActive();
    settings.VolumeUnit = u"Liter";
    kelString error;
    ASSERT_EQ(settings.Save(error), 1) << u8(error);
    const kelString premium = fuelType(u"Premium");
    const kelString gone = tank(u"9", premium);
    sale(gone, premium, u"10", u"30");
    ASSERT_EQ(FuelTank::Deactivate(gone), 1);
    App_FuelSalesDialog dialog(day);
    // The volume column uses the plural and the average the singular; "|" marks the break between
    // two title lines.
    EXPECT_EQ(heading(dialog.grid, 0), "Liters");
    EXPECT_EQ(heading(dialog.grid, 3), "Avg Price/|Liter");
    EXPECT_EQ(dialog.grid.getRowCount(), 0);
    // Saving a sheet without rows must not be taken as an order to clear the day.
    step([&] { click(dialog.saveButton); });
    runModal(dialog);
    EXPECT_EQ(count(u"FuelSale"), 1) << "no active tank: the stored sale stays";
}

// The average is 10 / 3 = 3.33 at first, and 10 / 2.5 = 4.00 once the quantity is changed. The
// second value is read from a reopened sheet, where a quantity cut to 2 would give 5.00.
TEST_F(GasDaySheetsTest, StoreSalesAverageOnTheTypedQuantityAndKeepFractions) {
    const kelString coffee = product(u"Coffee");
    App_GasStationStoreSalesDialog dialog(day);
    const int32_t line = rowOf(dialog.grid, coffee);
    step([&] { typeCell(dialog.grid, line, u"Quantity", u"3"); });
    step([&] { typeCell(dialog.grid, line, u"Amount", u"10"); });
    step([&] {
        EXPECT_EQ(cell(dialog.grid, line, u"AveragePrice"), "3.33");
        typeCell(dialog.grid, line, u"Quantity", u"2.5");
    });
    step([&] { click(dialog.saveButton); });
    runModal(dialog);
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    EXPECT_DOUBLE_EQ(number(u"GasStationStoreSale", u"Quantity", u"1=1"), 2.5);
    App_GasStationStoreSalesDialog reopened(day);
    EXPECT_EQ(cell(reopened.grid, rowOf(reopened.grid, coffee), u"Quantity"), "2.5");
    EXPECT_EQ(cell(reopened.grid, rowOf(reopened.grid, coffee), u"AveragePrice"), "4.00");
}

// Two stored rows of 20.00 and 5.50 open as one line of 25.50. Saving without typing anything
// replaces them with a single row of that sum, so the total of the day stays the same.
TEST_F(GasDaySheetsTest, IncomeOfOneTypeOpensAsItsSumAndIsStoredAsOneRow) {
    const kelString lottery = incomeType(u"Lottery");
    for (const char16_t* amount : {u"20.00", u"5.50"})
        row(u"DailyIncome", {{u"CurrencyTypeID", s16(lottery)}, {u"EntryDate", day}, {u"Amount", amount}});
    App_IncomeDialog dialog(day);
    EXPECT_EQ(cell(dialog.grid, rowOf(dialog.grid, lottery), u"Amount"), "25.50");
    step([&] { click(dialog.saveButton); });
    runModal(dialog);
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    EXPECT_EQ(count(u"DailyIncome"), 1);
    EXPECT_DOUBLE_EQ(number(u"DailyIncome", u"Amount", u"1=1"), 25.5);
}

TEST_F(GasDaySheetsTest, PriceAdjustmentsFollowThePackagePrice) {
    struct Case {
        const char16_t* quantity;
        const char16_t* perPackage;
        const char* calculated;
        const char* adjustment;
    };
    // With a unit price of 1.00 and a package price of 8.00, 25 units in packages of 10 make two
    // full packages, each 8 - 10 = -2, so the adjustment is -4.00; the five left over keep the
    // unit price. Seven units fill no package. A package size of 0 or 0.5 gives no adjustment: 0
    // cannot be divided by, and 0.5 would otherwise count 50 packages.
    const Case cases[] = {
        {u"25", u"10", "25.00", "-4.00"}, {u"20", u"10", "20.00", "-4.00"}, {u"7", u"10", "7.00", "0.00"},
        {u"25", u"0", "25.00", "0.00"},   {u"25", u"0.5", "25.00", "0.00"},
    };
    const kelString cigarettes = product(u"Cigarettes");
    App_PriceAdjustmentsDialog dialog(day);
    const int32_t line = rowOf(dialog.grid, cigarettes);
    step([&] { typeCell(dialog.grid, line, u"PricePerUnit", u"1.00"); });
    step([&] { typeCell(dialog.grid, line, u"PackagePrice", u"8.00"); });
    for (const Case& c : cases) {
        // The case is copied into each step, since the steps run in runModal() after this loop has
        // ended. They share one grid row, so each case overwrites the quantities of the one before
        // it.
        step([&, c] { typeCell(dialog.grid, line, u"Quantity", c.quantity); });
        step([&, c] { typeCell(dialog.grid, line, u"QuantityPerPackage", c.perPackage); });
        step([&, c] {
            EXPECT_EQ(cell(dialog.grid, line, u"CalculatedAmount"), c.calculated) << u8(kelString(c.quantity));
            EXPECT_EQ(cell(dialog.grid, line, u"AdjustmentAmount"), c.adjustment)
                << u8(kelString(c.quantity)) << " in packages of " << u8(kelString(c.perPackage));
        });
    }
    // The last case left a package size of 0.5 in the grid, which has no adjustment. The first
    // case is typed again so that the save has one to store: 25.00 - 4.00 = 21.00.
    step([&] { typeCell(dialog.grid, line, u"Quantity", u"25"); });
    step([&] { typeCell(dialog.grid, line, u"QuantityPerPackage", u"10"); });
    step([&] { click(dialog.saveButton); });
    runModal(dialog);
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    EXPECT_DOUBLE_EQ(number(u"PriceAdjustment", u"SaleAmount", u"1=1"), 21.0);
    EXPECT_DOUBLE_EQ(number(u"PriceAdjustment", u"AdjustmentAmount", u"1=1"), -4.0);
}

// The dialog is constructed while the table still exists, so it loads normally and only the save
// meets the missing table.
TEST_F(GasDaySheetsTest, ATableThatCannotBeOpenedKeepsTheDialogOpenWithItsEntries) {
    const kelString premium = fuelType(u"Premium");
    const kelString tank1 = tank(u"1", premium);
    App_FuelSalesDialog dialog(day);
    const int32_t line = rowOf(dialog.grid, tank1);
    step([&] { typeCell(dialog.grid, line, u"Volume", u"10"); });
    step([&] {
        ASSERT_EQ(db().Execute(kelString(u"DROP TABLE FuelSale")), 1);
        click(dialog.saveButton);
    });
    step([&] {
        const std::string shown = boxes();
        EXPECT_EQ(shown.rfind("Save Error: ", 0), 0u) << shown;
        EXPECT_GT(shown.size(), std::string("Save Error: ").size()) << "the database's reason is shown";
        EXPECT_EQ(cell(dialog.grid, line, u"Volume"), "10");
    });
    runModal(dialog);
    // The failed save did not close the dialog; the last step of runModal() did, and the result
    // stays 0.
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.GetResult(), 0);
}

// Another station saves the day while this one shows it, with or without sales stored before: the save
// is refused with every entry kept, and the offer to show the stored day again, taken with its
// default answer, shows what the other station stored.
TEST_F(GasDaySheetsTest, ADaySavedElsewhereMeanwhileIsNotWrittenOverAndIsShownAgain) {
    const kelString premium = fuelType(u"Premium");
    const kelString tank1 = tank(u"1", premium);
    // The second pass matters because a day without rows has a version too: going from no sales to
    // one must be noticed just like a changed sale.
    for (const bool storedBefore : {true, false}) {
        SCOPED_TRACE(storedBefore ? "sales stored before" : "nothing stored before");
        ASSERT_EQ(db().Execute(kelString(u"DELETE FROM FuelSale")), 1);
        if (storedBefore) sale(tank1, premium, u"10", u"30");
        // Boxes recorded in the first pass would otherwise be part of the text compared at the end
        // of the second.
        hl::ClearMessageBoxRecords();
        App_FuelSalesDialog dialog(day);
        const int32_t line = rowOf(dialog.grid, tank1);
        step([&] { typeCell(dialog.grid, line, u"Volume", u"15"); });
        step([&] {
            // The other station's sheet, as it saves the day it loaded.
            const GasSheetRows rows{u"FuelSale", {{u"EntryDate", day}}, u"TankID"};
            std::vector<FuelSale> sales;
            ASSERT_EQ(LoadSheetRows(rows, sales), 1);
            // Taken from the rows as they are at this moment, so this write is accepted. The
            // dialog loaded the day earlier, and its own save, clicked next, is the one refused.
            const SheetVersion version = SheetVersionOf(sales);
            kelString error;
            ASSERT_EQ(RewriteSheetRows(rows, {tank1}, {},
                                       {{{u"TankID", tank1}, {u"EntryDate", day}, {u"Gallons", u"20"}}}, error,
                                       SheetClaims{{}, {}, &version}),
                      SheetWrite::Saved)
                << u8(error);
            click(dialog.saveButton);
        });
        step([&] {
            // 20 instead of the typed 15 shows that the stored day was loaded again. The row is
            // looked up anew, so the check does not rely on the reload keeping the row ids.
            EXPECT_EQ(cell(dialog.grid, rowOf(dialog.grid, tank1), u"Volume"), "20");
            click(dialog.cancelButton);
        });
        runModal(dialog);
        EXPECT_EQ(boxes(), "Save Error: " + u8(kelString(changedElsewhereText)) +
                               ".\n\nLoad the stored entries again? The changes made on this screen will then be lost.");
        EXPECT_EQ(dialog.GetResult(), 0);
        EXPECT_EQ(count(u"FuelSale"), 1);
        EXPECT_DOUBLE_EQ(number(u"FuelSale", u"Gallons", u"1=1"), 20.0);
    }
}

// A new station's day sheets say, as they open, what is missing and where an administrator makes it;
// the fuel sales stay open over the day's stored sales, the others close.
TEST_F(GasDaySheetsTest, ASheetOfANewStationSaysWhereWhatItNeedsIsMade) {
    // Emptied so that the income sheet has no type to list, whatever creating the tables may have
    // put there.
    ASSERT_EQ(db().Execute(kelString(u"DELETE FROM CurrencyType")), 1);
    App_FuelSalesDialog fuel(day);
    App_GasStationStoreSalesDialog store(day);
    App_IncomeDialog income(day);
    App_PriceAdjustmentsDialog adjustments(day);
    const std::string product = "\n\nA product is set up under System Administration, \"Product Setup\".";
    // Holds each sheet by reference to the common base, so one loop can run the four dialogs.
    const struct {
        App_GasDayEntryDialog& sheet;
        std::string told;
        bool staysOpen;
    } cases[] = {
        {fuel,
         ": You have not setup any fuel tanks, you must do that first before you may enter your fuel sales.\n\nA fuel "
         "grade is set up under System Administration, \"Fuel Type Setup\", and the tank that holds it under \"Fuel "
         "Tank Setup\".",
         true},
        {store,
         ": You have not setup any products yet, please do so before attempting to enter your store sales" + product,
         false},
        {income,
         ": You have not setup the income types yet, please do so before attempting to enter your daily income "
         "breakdown\n\nAn income type is set up under System Administration, \"Income Types\".",
         false},
        {adjustments,
         ": You have not setup any products yet, please do so before attempting to enter your price adjustments" +
             product,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u8(c.sheet.getTitle()));
        // The sheets are already constructed here, so the text compared below comes from opening
        // the dialog and not from its constructor.
        hl::ClearMessageBoxRecords();
        runModal(c.sheet);
        EXPECT_EQ(boxes(), c.told);
        // The result is 0 for each sheet, so it cannot tell a sheet that closed itself from one
        // that runModal() had to close; stillOpen can.
        EXPECT_EQ(stillOpen, c.staysOpen);
        EXPECT_EQ(c.sheet.GetResult(), 0);
    }
}
