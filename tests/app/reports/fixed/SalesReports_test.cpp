// The detailed sales, revenue and profit reports over saved sales and a return of one day: the listing's
// total is the sum of its rows and leaves a voided order out, the net revenue (a sale returned in full
// nets nothing), the profit with and without taxes (a VAT-included line's VAT counted once, and in no
// figure without taxes), and an empty range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/SalesReports.h"
#include "records/Returns.h"

using namespace reporttest;

namespace {

const kelString day = u"20250115";

class SalesReports : public ReportTest {
protected:
    void prepare() override {
        ReportTest::prepare();
        const kelString cup = costedProduct(u"Cup", 10, 4), lamp = costedProduct(u"Lamp", 50, 30);
        // 2 x 10.00 at 8 % (1.60), 10 % off, cost 4.00 each; 1 x 50.00, cost 30.00.
        sale(u"20250115", [&](OrderHeader& o) {
            line(o, u"Cup", 2, 10, 8, 10, cup);
            line(o, u"Lamp", 1, 50, 0, 0, lamp);
        });
        // The lamp sold again, in an order that was voided.
        const kelString voided = sale(u"20250115", [&](OrderHeader& o) { line(o, u"Lamp", 1, 50, 0, 0, lamp); });
        EXPECT_EQ(OrderHeader::Void(voided), 1);
        // One cup at 10.00 came back today.
        Returns returned;
        returned.ProductID = cup;
        returned.CustomerID = u"99999999";
        returned.Quantity = 1;
        returned.UnitPrice = 10;
        kelString error;
        EXPECT_EQ(returned.Save(error), 1) << u8(error);
    }
};

} // namespace

TEST_F(SalesReports, TheDetailedListingShowsEachProductOnceWithTheTotalOfItsRows) {
    const Shown shown = run([&] { ShowDetailedSalesReport(frame.get(), day, day); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"DETAILED SALES REPORT"});
    EXPECT_EQ(shown.column("Name"), (std::vector<std::string>{"Cup", "Lamp"}));
    EXPECT_EQ(shown.column("SalesTotal"), (std::vector<std::string>{"20.00", "50.00"})) << "the voided lamp is left out";
    EXPECT_EQ(shown.column("DiscountTotal"), (std::vector<std::string>{"2.00", "0.00"}));
    EXPECT_EQ(shown.column("TaxTotal"), (std::vector<std::string>{"1.60", "0.00"}));
    EXPECT_EQ(shown.column("LineTotal"), (std::vector<std::string>{"19.60", "50.00"}));
    EXPECT_EQ(shown.footer.at(1), (std::vector<std::string>{"TOTAL:", "70.00", "2.00", "1.60", "69.60"}));
}

TEST_F(SalesReports, TheNetRevenueIsSalesLessReturnsLessDiscount) {
    const Shown shown = run([&] { ShowRevenueReport(frame.get(), day, day); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.amount("Sales Total: "), "70.00");
    EXPECT_EQ(shown.amount("Returns Total: "), "10.00");
    EXPECT_EQ(shown.amount("Discounts Total: "), "-2.00");
    EXPECT_EQ(shown.amount("Net Revenue: "), "58.00");
}

TEST_F(SalesReports, AnEmptyRangeShowsZeroRevenueWithAMinusBeforeTheDiscounts) {
    const Shown shown = run([&] { ShowRevenueReport(frame.get(), u"20240101", u"20240101"); });
    EXPECT_EQ(shown.amount("Sales Total: "), "0.00");
    EXPECT_EQ(shown.amount("Returns Total: "), "0.00");
    EXPECT_EQ(shown.amount("Discounts Total: "), "-0.00");
    EXPECT_EQ(shown.amount("Net Revenue: "), "0.00");
    const Shown listing = run([&] { ShowDetailedSalesReport(frame.get(), u"20240101", u"20240101"); });
    EXPECT_TRUE(listing.rows.empty());
    EXPECT_EQ(listing.footer.at(1), (std::vector<std::string>{"TOTAL:", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(SalesReports, TheProfitLinesWithAndWithoutTaxes) {
    const Shown shown = run([&] { ShowProfitReport(frame.get(), day, day); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"PROFIT SUMMARY REPORT"});
    EXPECT_EQ(shown.amount("Sales Total with Taxes: "), "69.60");
    EXPECT_EQ(shown.amount("Sales Total without Taxes: "), "68.00");
    EXPECT_EQ(shown.amount("Profit Total: "), "30.00") << "68.00 less the cost 2 x 4.00 + 30.00";
}

TEST_F(SalesReports, AVatIncludedLinesVatIsCountedOnceInTheProfitWithTaxes) {
    // 2 x 10.00 with 1.60 VAT a unit inside the price, on a day of its own.
    sale(u"20250110", [](OrderHeader& o) {
        o.AddLine(kelString(), u"WINE", kelString(), kelString(), u"Wine", 2, 10, kelString(), 0, 0, 0, 0, kelString(),
                  0, 1, kelString(), 1.6);
    });
    const Shown shown = run([&] { ShowProfitReport(frame.get(), u"20250110", u"20250110"); });
    EXPECT_EQ(shown.amount("Sales Total with Taxes: "), "20.00") << "the VAT is inside the 20.00";
    const Shown listing = run([&] { ShowDetailedSalesReport(frame.get(), u"20250110", u"20250110"); });
    EXPECT_EQ(listing.column("LineTotal"), std::vector<std::string>{"20.00"});
    EXPECT_EQ(listing.footer.at(1).back(), "20.00") << "the total is the row's";
}

TEST_F(SalesReports, ASaleReturnedInFullNetsNoRevenue) {
    // 12.50 at 8.25 % tax and 10 % off, on a day of its own, and then back for a credit of 12.28.
    const kelString ring = costedProduct(u"Ring", 12.5, 5);
    const kelString order = sale(u"20250112", [&](OrderHeader& o) { line(o, u"Ring", 1, 12.5, 8.25, 10, ring); });
    OrderHeader saved;
    ASSERT_EQ(saved.FindByKeluid(order), 1);
    controltest::stopClock(2025, 1, 12);
    kelString error;
    ASSERT_EQ(Returns::ReturnOrderLine(saved.lines.at(0).keluid, u"BATCH-1", 1, error), 1) << u8(error);
    controltest::stopClock(2025, 1, 15);
    const Shown shown = run([&] { ShowRevenueReport(frame.get(), u"20250112", u"20250112"); });
    EXPECT_EQ(shown.amount("Sales Total: "), "12.50");
    EXPECT_EQ(shown.amount("Returns Total: "), "11.25") << "before taxes, as the sales are";
    EXPECT_EQ(shown.amount("Discounts Total: "), "-1.25");
    EXPECT_EQ(shown.amount("Net Revenue: "), "0.00");
}

TEST_F(SalesReports, AVatIncludedLinesVatIsInNoFigureWithoutTaxes) {
    // 2 x 10.00 with 1.60 VAT a unit inside the price, cost 5.00 a unit, on a day of its own.
    const kelString wine = costedProduct(u"Wine", 10, 5);
    sale(u"20250111", [&](OrderHeader& o) {
        o.AddLine(wine, u"WINE", kelString(), kelString(), u"Wine", 2, 10, kelString(), 0, 0, 0, 0, kelString(), 0, 1,
                  kelString(), 1.6);
    });
    const Shown shown = run([&] { ShowProfitReport(frame.get(), u"20250111", u"20250111"); });
    EXPECT_EQ(shown.amount("Sales Total with Taxes: "), "20.00");
    EXPECT_EQ(shown.amount("Sales Total without Taxes: "), "16.80") << "20.00 less its 3.20 VAT";
    EXPECT_EQ(shown.amount("Profit Total: "), "6.80") << "16.80 less the cost 2 x 5.00";
}
