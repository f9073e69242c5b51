// The frame every fixed report shares: the range and its ends, the edition guard, the amounts a report
// computes, and the cell styles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/CatalogueReports.h"
#include "app/reports/fixed/EmployeeReports.h"
#include "app/reports/fixed/PaymentReports.h"
#include "app/reports/fixed/SalesReports.h"
#include "app/reports/fixed/TaxReports.h"
#include "app/reports/viewer/FixedReport.h"

using namespace reporttest;

namespace {

// The fixture adds one sale to the base preparation: two cups at 10 each on 15 January 2025, paid
// with 20 in cash. The amounts of 20.00 expected in the tests below come from it, so a change here
// changes them too.
class ReportFrame : public ReportTest {
protected:
    void prepare() override {
        ReportTest::prepare();
        sale(u"20250115", [](OrderHeader& o) { line(o, u"Cup", 2, 10); }, {paid(u"Cash", 20)});
    }
};

} // namespace

TEST_F(ReportFrame, AStartAfterTheEndGivesNoRowsAndZeroTotals) {
    // The ends are reversed around the sale's day, 16 January to 14 January. A report that swapped
    // them silently would find the sale of the 15th and total 20.00 instead of zero.
    const Shown shown = run([&] { ShowDetailedSalesReport(frame.get(), u"20250116", u"20250114"); });
    ASSERT_TRUE(shown.opened);
    EXPECT_TRUE(shown.rows.empty());
    // The size is asserted first because the next line indexes the footer, and a missing totals
    // line would otherwise be read out of bounds.
    ASSERT_EQ(shown.footer.size(), 2u);
    EXPECT_EQ(shown.footer[1], (std::vector<std::string>{"TOTAL:", "0.00", "0.00", "0.00", "0.00"}));
    // The range line prints the ends in the order they were given, without sorting them.
    EXPECT_EQ(shown.header[2], std::vector<std::string>{"01/16/2025 - 01/14/2025"});
}

TEST_F(ReportFrame, ARangeOfOneDayIncludesThatDay) {
    // Both ends fall on the sale's own day, so an exclusive comparison at either end would lose
    // the row.
    const Shown shown = run([&] { ShowDetailedSalesReport(frame.get(), u"20250115", u"20250115"); });
    EXPECT_EQ(shown.column("Name"), std::vector<std::string>{"Cup"});
    EXPECT_EQ(shown.footer.at(1), (std::vector<std::string>{"TOTAL:", "20.00", "0.00", "0.00", "20.00"}));
    const Shown payments = run([&] { ShowPaymentsReceivedReport(frame.get(), u"20250115", u"20250115", u""); });
    EXPECT_EQ(payments.column("PaymentAmount"), std::vector<std::string>{"20.00"});
}

TEST_F(ReportFrame, InTheGasStationAGuardedReportOpensNoWindow) {
    // The edition has to be set before the first report runs, because the same calls are expected
    // to open a window or not depending on it.
    GetSoftware()->SetEdition(u"VelGasStation");
    const kelString day = u"20250115";
    // The lambdas capture by reference and run later in the loop, so the day has to outlive the
    // list.
    const std::vector<std::function<void()>> guarded = {
        [&] { ShowTaxTotalsReport(frame.get(), day, day); },
        [&] { ShowDetailedTaxReport(frame.get(), day, day); },
        [&] { ShowTaxSummaryByDayReport(frame.get(), day, day); },
        [&] { ShowDetailedSalesReport(frame.get(), day, day); },
        [&] { ShowRevenueReport(frame.get(), day, day); },
        [&] { ShowProfitReport(frame.get(), day, day); },
        [&] { ShowCommissionsReport(frame.get(), day, day); },
        [&] { ShowCommissionsByEmployeeReport(frame.get(), day, day, u"0"); },
        [&] { ShowCashTipsReport(frame.get(), day, day); },
        [&] { ShowPaymentsReceivedReport(frame.get(), day, day, u""); },
    };
    // The index goes into the failure message to tell the calls apart: 0 is the tax totals report
    // and 9 the payments received report.
    for (size_t i = 0; i < guarded.size(); ++i)
        EXPECT_FALSE(run(guarded[i]).opened) << "report " << i;
    // Unguarded reports still open there.
    EXPECT_TRUE(run([&] { ShowExpensesReport(frame.get(), day, day, u""); }).opened);
    EXPECT_TRUE(run([&] { ShowProductInventoryReport(frame.get()); }).opened);
}

// The edge cases are the small and the half amounts. The double nearest to 2.675 lies slightly
// below it, so formatting it directly with two decimals would give 2.67, while 2.68 is expected.
// Likewise -0.004 rounds to zero and has to lose its minus sign.
TEST(ReportFrameRules, AmountsHaveTwoDecimalsAndNoSeparators) {
    struct Case {
        double amount;
        const char* shown;
    } cases[] = {{1234.5, "1234.50"}, {-12.3, "-12.30"}, {1234567.891, "1234567.89"}, {0.005, "0.01"},
                 {-0.004, "0.00"},    {2.675, "2.68"}};
    for (const Case& c : cases)
        EXPECT_EQ(u8(ReportAmountText(c.amount)), c.shown) << c.amount;
}

TEST(ReportFrameRules, CellsTakeTheirStyle) {
    struct Case {
        ReportStyle style;
        int32_t size;
        int32_t bold;
        kelColor foreground;
    } cases[] = {{ReportStyle::Title, 16, 1, kelColor(92, 92, 92)},   {ReportStyle::Range, 12, 1, kelColor(92, 92, 92)},
                 {ReportStyle::Heading, 12, 1, kelColor(92, 92, 92)}, {ReportStyle::Total, 12, 1, kelColor(92, 92, 92)},
                 {ReportStyle::Printed, 12, 0, kelColor(0, 0, 0)}};
    // Red alone is compared for the foreground, which is enough to tell the gray of 92 from the
    // black of 0.
    for (const Case& c : cases) {
        ReportCell cell;
        cell.style = c.style;
        const kelPrintItem item = StyledCell(cell);
        EXPECT_EQ(u8(item.fontName), "ARIAL");
        EXPECT_EQ(item.fontSize, c.size);
        EXPECT_EQ(item.bold, c.bold);
        EXPECT_EQ(item.foreground.red, c.foreground.red);
        // The three flags are added up so that one check covers them; a single flag set to 1 makes
        // the sum nonzero.
        EXPECT_EQ(item.italic + item.boxed + item.underlined, 0);
    }
    ReportCell detail;
    detail.style = ReportStyle::Detail;
    EXPECT_EQ(StyledCell(detail).fontSize, 9);
    EXPECT_EQ(StyledCell(detail).bold, 0);
}

TEST(ReportFrameRules, APrintoutsCellsStandOnWhiteAndItsTitleInTheBlueBanner) {
    struct Case {
        const char* what;
        kelPrintItem item;
        int32_t size, bold, alignment;
        kelColor background, foreground;
    } cases[] = {
        {"printed cell", StyledCell(PrintedCell(u"Net Pay", 75, 2)), 12, 0, 2, kelColor(255, 255, 255), kelColor(0, 0, 0)},
        {"printed label of 10 points", StyledCell(PrintedCell(u"IMEI:", 25, 0, 10, true)), 10, 1, 0,
         kelColor(255, 255, 255), kelColor(0, 0, 0)},
        {"banner", StyledCell(BannerLine(u"PAYROLL").cells.at(0)), 16, 1, 4, kelColor(53, 102, 151),
         kelColor(255, 255, 255)},
        {"banner of 12 points", StyledCell(BannerLine(u"Repair Order Receipt", 12).cells.at(0)), 12, 1, 4,
         kelColor(53, 102, 151), kelColor(255, 255, 255)},
    };
    // The cases pin the defaults as well: a printed cell without a size gets 12 points and no
    // bold, a banner without one gets 16. A banner given 12 points stays bold and keeps its
    // colours.
    for (const Case& c : cases) {
        EXPECT_EQ(u8(c.item.fontName), "ARIAL") << c.what;
        EXPECT_EQ(c.item.fontSize, c.size) << c.what;
        EXPECT_EQ(c.item.bold, c.bold) << c.what;
        EXPECT_EQ(c.item.alignment, c.alignment) << c.what;
        EXPECT_EQ(u8(c.item.background.toString()), u8(c.background.toString())) << c.what;
        EXPECT_EQ(u8(c.item.foreground.toString()), u8(c.foreground.toString())) << c.what;
    }
    EXPECT_EQ(BannerLine(u"PAYROLL").cells.at(0).weight, 100);
}
