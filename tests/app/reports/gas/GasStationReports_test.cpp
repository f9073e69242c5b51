// The gas station's reports over the real tables: the tank book of a month printed to the "PDF"
// printer and read back (decimals kept, a delivery on a day without a sale on a row of its own, the
// month's limits, the opening content), and the three previews summed per day and grade, per vendor,
// and per product and unit price.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/reports/ReportTest.h"
#include "app/reports/gas/GasStationReports.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"

using namespace reporttest;

namespace {

// Fills tanks, grades, fuel sales and deliveries, then checks the reports along two paths. The
// tank book goes to a printer, so its text is caught by printedBy and searched line by line with
// printedLine; the previews are run in the frame and compared by column. The edition is set after
// the base fixture has prepared itself, and the tank book prints only under it. Tanks and grades
// are saved by their records and hand back the keys that the directly inserted sales and
// deliveries refer to.
class GasStationReports : public ReportTest {
protected:
    void prepare() override {
        ReportTest::prepare();
        GetSoftware()->SetEdition(u"VelGasStation");
    }
    kelString tank(const char16_t* number, double initialInventory) {
        FuelTank t;
        t.TankNo = number;
        t.FuelTypeID = u"T-REG";
        t.InitialInventory = initialInventory;
        kelString error;
        EXPECT_EQ(t.Save(error), 1) << u8(error);
        return t.keluid;
    }
    // The numbers are passed as text and go into the row as they stand. The tank book tests leave
    // out the amount and the grade; the preview test must pass a saved grade's key, since a sale
    // of an unknown grade is not listed.
    void sale(const kelString& tankKey, const char16_t* date, const char16_t* gallons, const char16_t* stick,
              const char16_t* amount = u"0", const kelString& type = u"T-REG") {
        insert(u"FuelSale", {{u"TankID", tankKey}, {u"FuelTypeID", type}, {u"EntryDate", date}, {u"Gallons", gallons},
                             {u"StickReading", stick}, {u"Amount", amount}});
    }
    // The cost per gallon is fixed at 2, so an expected purchase amount is twice the volume.
    void delivery(const kelString& tankKey, const char16_t* date, const char16_t* volume, const char16_t* vendor = u"V-1",
                  const kelString& type = u"T-REG") {
        insert(u"FuelPurchase", {{u"TankID", tankKey}, {u"FuelTypeID", type}, {u"InvoiceDate", date}, {u"Volume", volume},
                                 {u"SupplierID", vendor}, {u"InvoiceNo", u"1"}, {u"TotalCostPerGallon", u"2"}});
    }
    static kelString grade(const char16_t* name) {
        FuelType type;
        type.Name = name;
        type.Code = name;
        kelString error;
        EXPECT_EQ(type.Save(error), 1) << u8(error);
        return type.keluid;
    }
    // Makes a comparison independent of the order of the rows. The values sort as text, so "15.00"
    // comes before "2.00", and each column is sorted on its own: equal positions in two columns
    // need not be the same row.
    static std::vector<std::string> sorted(std::vector<std::string> values) {
        std::sort(values.begin(), values.end());
        return values;
    }
    // The rest of the printed line that starts with the label, its words single-spaced; "<none>"
    // without such a line.
    static std::string printedLine(const std::string& printout, const std::string& label) {
        std::istringstream lines(printout);
        std::string line;
        while (std::getline(lines, line)) {
            // A form feed may precede the first text of a page, so it is skipped like the indent.
            // The label must then open the line: a date inside the report's title does not match.
            const size_t start = line.find_first_not_of(" \f");
            if (start == std::string::npos || line.compare(start, label.size(), label) != 0) continue;
            std::istringstream words(line.substr(start + label.size()));
            std::string word, out;
            while (words >> word) out += (out.empty() ? "" : " ") + word;
            return out;
        }
        // Differs from the empty string, which means that the label was found with nothing after
        // it.
        return "<none>";
    }
};

} // namespace

TEST_F(GasStationReports, TheTankBookKeepsDecimalsAndGivesADeliveryWithoutASaleARowOfItsOwn) {
    const kelString tank1 = tank(u"1", 10000);
    sale(tank1, u"20240131", u"50", u"7777"); // another tank's, and before the month
    const kelString tank2 = tank(u"2", 10000);
    sale(tank2, u"20240201", u"1200", u"8790");
    sale(tank2, u"20240202", u"900", u"12900");
    // Two deliveries of one day are added up in a single row: 3000 + 2000 = 5000.
    delivery(tank2, u"20240202", u"3000");
    delivery(tank2, u"20240202", u"2000");
    delivery(tank2, u"20240205", u"300");
    sale(tank2, u"20240206", u"100.5", u"13099.5");
    sale(tank2, u"20240301", u"1", u"1"); // after the month
    const std::string printout = printedBy([&] { ShowTankReconciliationReport(frame.get(), 2024, 2, tank2); });
    EXPECT_NE(printout.find("TANK 2 RECONCILIATION REPORT ( 02/01/2024 - 02/29/2024 )"), std::string::npos) << printout;
    // The columns are opening, sold, delivered, computed ending, stick reading and difference:
    // 10000 - 1200 + 0 = 8800, and 8790 - 8800 = -10.
    EXPECT_EQ(printedLine(printout, "02/01/2024 "), "10000.00 1200.00 0.00 8800.00 8790.00 -10.00");
    // The day opens at the reading of the day before, 8790, and not at the computed 8800: 8790 -
    // 900 + 5000 = 12890, 10 below the reading.
    EXPECT_EQ(printedLine(printout, "02/02/2024 "), "8790.00 900.00 5000.00 12890.00 12900.00 10.00");
    EXPECT_EQ(printedLine(printout, "02/05/2024 "), "12900.00 0.00 300.00 13200.00 0.00")
        << "a delivery alone: no reading, no difference";
    EXPECT_EQ(printedLine(printout, "02/06/2024 "), "13200.00 100.50 0.00 13099.50 13099.50 0.00")
        << "the day after starts from the delivery's ending";
    EXPECT_EQ(printedLine(printout, "03/01/2024"), "<none>");
    // The differences cancel out: -10 + 10 + 0 + 0. The total is printed without decimals, unlike
    // the rows.
    EXPECT_EQ(printedLine(printout, "TOTAL VARIANCE:"), "0");

    const std::string first = printedBy([&] { ShowTankReconciliationReport(frame.get(), 2024, 2, tank1); });
    EXPECT_EQ(printedLine(first, "01/31/2024"), "<none>");
    EXPECT_EQ(printedLine(first, "TOTAL VARIANCE:"), "<none>") << "no row of the month: nothing printed";
}

TEST_F(GasStationReports, TheMonthOpensAtTheLastEarlierReadingElseAtTheInitialInventory) {
    const kelString fresh = tank(u"3", 10500.7);
    // With no reading before April the month opens at the initial inventory: 10500.7 - 500 =
    // 10000.7.
    sale(fresh, u"20240401", u"500", u"10000.7");
    const std::string april = printedBy([&] { ShowTankReconciliationReport(frame.get(), 2024, 4, fresh); });
    EXPECT_NE(april.find("( 04/01/2024 - 04/30/2024 )"), std::string::npos) << april;
    EXPECT_EQ(printedLine(april, "04/01/2024 "), "10500.70 500.00 0.00 10000.70 10000.70 0.00");

    // This reading of May 20 is the latest before June, so June opens at 9990 and not at April's
    // 10000.7 or the initial 10500.7.
    sale(fresh, u"20240520", u"10", u"9990");
    sale(fresh, u"20240601", u"90", u"9900");
    const std::string again = printedBy([&] { ShowTankReconciliationReport(frame.get(), 2024, 6, fresh); });
    EXPECT_EQ(printedLine(again, "06/01/2024 "), "9990.00 90.00 0.00 9900.00 9900.00 0.00");
}

TEST_F(GasStationReports, OutsideTheGasStationNothingPrints) {
    // Replaces the edition set by prepare. The sale lies within the month asked for, so the
    // edition alone keeps the book from printing.
    GetSoftware()->SetEdition(u"VelRetail");
    const kelString t = tank(u"1", 100);
    sale(t, u"20240201", u"10", u"90");
    EXPECT_EQ(printedBy([&] { ShowTankReconciliationReport(frame.get(), 2024, 2, t); }), "<nothing printed>");
}

TEST_F(GasStationReports, ThePreviewsSumPerDayAndGradeAndPerVendor) {
    const kelString regular = grade(u"Regular"), premium = grade(u"Premium");
    const kelString t = tank(u"1", 0);
    sale(t, u"20250110", u"10.5", u"0", u"30", regular);
    sale(t, u"20250110", u"4.5", u"0", u"15", regular);
    sale(t, u"20250110", u"2", u"0", u"8", premium);
    sale(t, u"20250110", u"3", u"0", u"9", u"T-GONE"); // no such grade: left out
    sale(t, u"20250120", u"1", u"0", u"1", regular);  // after the range
    const Shown sales = run([&] { ShowFuelSalesReport(frame.get(), u"20250101", u"20250115"); });
    ASSERT_TRUE(sales.opened);
    EXPECT_EQ(sales.header.at(0).at(0), "FUEL SALES REPORT ( 01/01/2025 - 01/15/2025 )");
    EXPECT_EQ(sorted(sales.column("Grade")), (std::vector<std::string>{"Premium", "Regular"}));
    // Regular is 10.5 + 4.5 = 15 gallons for 30 + 15 = 45; premium keeps its single sale.
    EXPECT_EQ(sorted(sales.column("Volume")), (std::vector<std::string>{"15.00", "2.00"}));
    EXPECT_EQ(sorted(sales.column("Amount")), (std::vector<std::string>{"45.00", "8.00"}));

    delivery(t, u"20250111", u"100", u"V-1", regular);
    delivery(t, u"20250111", u"50", u"V-2", regular);
    // An empty vendor means all of them: the two deliveries of the same day and grade become one
    // row of 100 + 50 gallons, at 2 each 300.00.
    const Shown all = run([&] { ShowFuelPurchasesReport(frame.get(), u"20250101", u"20250115", u""); });
    EXPECT_EQ(all.column("Volume"), std::vector<std::string>{"150.00"});
    EXPECT_EQ(all.column("Amount"), std::vector<std::string>{"300.00"});
    const Shown one = run([&] { ShowFuelPurchasesReport(frame.get(), u"20250101", u"20250115", u"V-2"); });
    EXPECT_EQ(one.header.at(0).at(0), all.header.at(0).at(0)) << "the title names no vendor";
    EXPECT_EQ(one.column("Volume"), std::vector<std::string>{"50.00"});
}

TEST_F(GasStationReports, PriceAdjustmentsSumPerProductAndUnitPrice) {
    const kelString coffee = costedProduct(u"COFFEE", 1, 0.5);
    // std::pair turns the literals into plain pointers, so the three entries have one type
    // although their texts differ in length.
    for (const auto& [price, quantity] : {std::pair{u"1.00", u"25"}, std::pair{u"1.00", u"5"}, std::pair{u"1.20", u"10"}})
        insert(u"PriceAdjustment", {{u"ProductID", coffee}, {u"EntryDate", u"20250110"}, {u"PricePerUnit", price},
                                    {u"Quantity", quantity}, {u"SaleAmount", u"1"}, {u"AdjustmentAmount", u"-1"},
                                    {u"CalculatedAmount", u"999"}});
    const Shown shown = run([&] { ShowPriceAdjustmentsReport(frame.get(), u"20250101", u"20250115"); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.column("PricePerUnit"), (std::vector<std::string>{"1.00", "1.20"}));
    EXPECT_EQ(shown.column("Quantity"), (std::vector<std::string>{"30.00", "10.00"}));
    // Price times summed quantity: 1.00 x (25 + 5) = 30.00 and 1.20 x 10 = 12.00. The stored 999
    // would show if the column were read from the table.
    EXPECT_EQ(shown.column("CalculatedAmount"), (std::vector<std::string>{"30.00", "12.00"})) << "computed, not stored";
    EXPECT_EQ(shown.column("AdjustmentAmount"), (std::vector<std::string>{"-2.00", "-1.00"}));
}
