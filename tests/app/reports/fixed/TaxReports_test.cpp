// The three tax reports over one fixture of saved sales: the totals equal the totals query, a
// VAT-included line's VAT is shown once and never added to the collected taxes again, a voided order
// is in no listing and no total, the listings' "TOTAL:" is the sum of their rows, and lines of one day
// form one row of the by-day report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/TaxReports.h"
#include "app/reports/TotalsQueries.h"

using namespace reporttest;

namespace {

const kelString from = u"20240305";
const kelString to = u"20240306";

class TaxReports : public ReportTest {
protected:
    void prepare() override {
        ReportTest::prepare();
        // 2 x 10.00 at 8 % (1.60), and 2 x 10.00 with 1.60 VAT a unit inside the price.
        sale(u"20240305", [](OrderHeader& o) {
            line(o, u"Cup", 2, 10, 8);
            o.AddLine(kelString(), u"WINE", kelString(), kelString(), u"Wine", 2, 10, kelString(), 0, 0, 0, 0,
                      kelString(), 0, 1, kelString(), 1.6);
        });
        // The same day: tax 2 of 5 % on 50.00.
        sale(u"20240305", [](OrderHeader& o) {
            o.AddLine(kelString(), u"LAMP", kelString(), kelString(), u"Lamp", 1, 50, kelString(), 0, 5, 0, 0,
                      kelString(), 0, 0, kelString());
        });
        // The next day: tax 3 of 10 % on 20.00.
        sale(u"20240306", [](OrderHeader& o) {
            o.AddLine(kelString(), u"BOOK", kelString(), kelString(), u"Book", 1, 20, kelString(), 0, 0, 10, 0,
                      kelString(), 0, 0, kelString());
        });
        // Voided: in nothing.
        const kelString voided = sale(u"20240305", [](OrderHeader& o) { line(o, u"Voided cup", 10, 10, 8); });
        EXPECT_EQ(OrderHeader::Void(voided), 1);
        // Outside the range.
        sale(u"20240310", [](OrderHeader& o) { line(o, u"Later cup", 1, 10, 8); });
        QueryTaxTotals(from, to, tax1, tax2, tax3, vat);
    }

    // Each amount column's rows summed, shown with two decimals.
    static std::vector<std::string> columnSums(const Shown& shown) {
        std::vector<std::string> sums;
        for (const char* field : {"Tax1", "Tax2", "Tax3", "VAT"}) {
            double sum = 0;
            for (const std::string& value : shown.column(field))
                sum += std::stod(value);
            sums.push_back(u8(kelString(sum, 2)));
        }
        return sums;
    }
    static std::vector<std::string> footerAmounts(const Shown& shown) {
        if (shown.footer.size() < 2) return {};
        const std::vector<std::string>& totals = shown.footer[1];
        return std::vector<std::string>(totals.end() - 4, totals.end());
    }
    std::vector<std::string> queried() const {
        return {u8(kelString(tax1, 2)), u8(kelString(tax2, 2)), u8(kelString(tax3, 2)), u8(kelString(vat, 2))};
    }

    double tax1 = 0, tax2 = 0, tax3 = 0, vat = 0;
};

} // namespace

TEST_F(TaxReports, TheTotalsAreThoseOfTheTotalsQueryWithTheVatCountedOnce) {
    const Shown shown = run([&] { ShowTaxTotalsReport(frame.get(), from, to); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"TAX REPORT TOTALS"});
    EXPECT_EQ(shown.header[2], std::vector<std::string>{"03/05/2024 - 03/06/2024"});
    EXPECT_EQ(shown.amount("VAT Total: "), "3.20") << "2 units at 1.60";
    EXPECT_EQ(shown.amount("Tax-1 Total: "), u8(kelString(tax1, 2)));
    EXPECT_EQ(shown.amount("Tax-2 Total: "), "2.50");
    EXPECT_EQ(shown.amount("Tax-3 Total: "), "2.00");
    // 1.60 on the cups, 3.20 (the wine's VAT, its tax 1), 2.50, 2.00: the voided 8.00 nowhere.
    EXPECT_EQ(u8(kelString(tax1, 2)), "4.80");
    EXPECT_EQ(shown.amount("Total Collected Taxes: "), "9.30") << "taxes 1 to 3, never plus the VAT again";
    EXPECT_TRUE(shown.rows.empty());
    EXPECT_TRUE(shown.footer.empty());
}

TEST_F(TaxReports, TheDetailedListingHasTheCountedLinesAndItsTotalIsTheirSum) {
    const Shown shown = run([&] { ShowDetailedTaxReport(frame.get(), from, to); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.line("Date", shown.header),
              (std::vector<std::string>{"Date", "Transaction Type", "Tax-1", "Tax-2", "Tax-3", "VAT"}));
    ASSERT_EQ(shown.rows.size(), 4u) << "two lines, one, one; the voided and the later order's are not listed";
    EXPECT_EQ(shown.column("OrderDate"),
              (std::vector<std::string>{"03/05/2024", "03/05/2024", "03/05/2024", "03/06/2024"}));
    EXPECT_EQ(shown.column("transactiontype"), (std::vector<std::string>(4, "SALE")));
    EXPECT_EQ(shown.column("VAT"), (std::vector<std::string>{"0.00", "3.20", "0.00", "0.00"}));
    EXPECT_EQ(shown.footer[1][0], "TOTAL:");
    EXPECT_EQ(footerAmounts(shown), queried());
    EXPECT_EQ(columnSums(shown), queried()) << "the total is the sum of the rows above it";
}

TEST_F(TaxReports, LinesOfOneDayFormOneRowOfTheByDayReport) {
    const Shown shown = run([&] { ShowTaxSummaryByDayReport(frame.get(), from, to); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.column("OrderDate"), (std::vector<std::string>{"03/05/2024", "03/06/2024"}));
    EXPECT_EQ(shown.column("Tax1"), (std::vector<std::string>{"4.80", "0.00"}));
    EXPECT_EQ(shown.column("Tax2"), (std::vector<std::string>{"2.50", "0.00"}));
    EXPECT_EQ(shown.column("Tax3"), (std::vector<std::string>{"0.00", "2.00"}));
    EXPECT_EQ(shown.footer[1].size(), 5u) << "\"TOTAL:\" without a filler";
    EXPECT_EQ(footerAmounts(shown), queried());
    EXPECT_EQ(columnSums(shown), queried());
}

TEST_F(TaxReports, ARangeWithoutSalesShowsZeroTotalsAndNoRows) {
    for (auto report : {&ShowTaxTotalsReport, &ShowDetailedTaxReport, &ShowTaxSummaryByDayReport}) {
        const Shown shown = run([&] { report(frame.get(), u"20230101", u"20230131"); });
        ASSERT_TRUE(shown.opened);
        EXPECT_TRUE(shown.rows.empty());
        if (!shown.footer.empty()) EXPECT_EQ(footerAmounts(shown), (std::vector<std::string>(4, "0.00")));
        else EXPECT_EQ(shown.amount("Total Collected Taxes: "), "0.00");
    }
}
