// The daily summary as the owner meets it on a real display: the test starts its own X server (Xvfb),
// with and without a window manager, and runs a small program that opens the summary of 15 January
// 2025 over a window of the SDL layer, on a shop with sales on the 15th and the 10th. With real X
// input from xdotool it picks the 10th on the calendar strip (the figures change, and so does the
// screen), presses "Detail" beside "Sales: " (the sales list of the 10th opens with that day's lines,
// drawn on the screen), closes the list with OK and the summary with Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportsOnX.h"
#include "core/kelDateTime.h"
#include "records/DailyIncome.h"
#include "records/OrderHeader.h"
#include "records/RecordOperations.h"

using namespace reportsonx;

namespace {

// The shop's two days: on the 15th a ring of 100.00 paid in cash and 100.00 of income entered; on the
// 10th a watch of 45.50 and a strap of 4.50, paid with 50.00. Saved on their days.
void saveTwoDays() {
    struct Day {
        int32_t day;
        std::vector<std::pair<const char16_t*, double>> lines;
        double paid;
    } days[] = {{15, {{u"Ring", 100}}, 100}, {10, {{u"Watch", 45.5}, {u"Strap", 4.5}}, 50}};
    for (const Day& d : days) {
        setClockOverride(kelClockReading{2025, 1, d.day, 12, 0, 0, 0});
        OrderHeader order;
        order.OrderDate = textDateToday();
        order.CustomerID = u"99999999";
        for (const auto& [name, price] : d.lines)
            order.AddLine(kelString(), name, kelString(), kelString(), name, 1, price, kelString(), 0, 0, 0, 0,
                          kelString(), 0, 0, kelString());
        PaymentInfo cash;
        cash.PaymentType = u"Cash";
        cash.PaymentAmount = d.paid;
        cash.CustomerID = u"99999999";
        kelString error;
        EXPECT_EQ(order.Save({cash}, {}, 1, 1, error), 1) << error.toUtf8();
    }
    clearClockOverride();
    DailyIncome income;
    income.EntryDate = u"20250115";
    income.Amount = 100;
    kelString error;
    EXPECT_EQ(InsertRecord(income, error), 1) << error.toUtf8();
}

class DailySummaryOnX : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(DailySummaryOnX, TheOwnerPicksAnotherDayAndOpensItsSales) {
    corvanta::test::TempHome home;
    const std::string data = MakeShop(home, saveTwoDays);
    if (HasFailure()) return;
    ReportProgramOnX run;
    ASSERT_EQ(run.start(home, CORVANTA_DAILY_SUMMARY_PROGRAM, data, GetParam()), "");
    const auto text = [&](const std::string& name) { return run.text(name); };

    ASSERT_TRUE(run.until([](const Layout& l) {
        return ReportProgramOnX::text(l, "active") == "Daily Summary Report" && l.shown("day.10") &&
               l.shown("sales.detail");
    })) << "the summary opens; " << run.state();
    EXPECT_EQ(text("shown"), "20250115");
    EXPECT_EQ(text("value.Sales:"), "100.00 ");
    EXPECT_EQ(text("value.Short/Over:"), "0.00 ");
    ASSERT_TRUE(run.settle()) << run.state();
    XScreenshot fifteenth;
    ASSERT_TRUE(run.shoot(fifteenth));

    // The 10th on the strip.
    ASSERT_TRUE(clickOn(run.layout.boxes["day.10"]));
    ASSERT_TRUE(run.until([](const Layout& l) { return ReportProgramOnX::text(l, "shown") == "20250110"; }))
        << run.state();
    EXPECT_EQ(text("value.Sales:"), "50.00 ");
    EXPECT_EQ(text("value.PaymentsReceived:"), "50.00 ");
    EXPECT_EQ(text("value.Short/Over:"), "-50.00 ");
    ASSERT_TRUE(run.settle()) << run.state();
    XScreenshot tenth;
    ASSERT_TRUE(run.shoot(tenth));
    EXPECT_GT(ReportProgramOnX::differing(tenth, fifteenth, run.layout.boxes["summary.left"]), 50)
        << "the screen shows the 10th's figures";

    // "Detail" beside "Sales: ": the 10th's lines.
    ASSERT_TRUE(clickOn(run.layout.boxes["sales.detail"]));
    ASSERT_TRUE(run.until([](const Layout& l) {
        return ReportProgramOnX::text(l, "active") == "Sales - 01/10/2025" && l.shown("list.ok");
    })) << text("active") << "; " << run.state();
    EXPECT_EQ(text("list.rows"), "2");
    EXPECT_EQ(text("list.row0"), "Watch 45.50");
    EXPECT_EQ(text("list.row1"), "Strap 4.50");
    ASSERT_TRUE(run.settle()) << run.state();
    XScreenshot list;
    ASSERT_TRUE(run.shoot(list));
    for (const char* cell : {"list.cell0", "list.cell1"}) {
        ASSERT_TRUE(run.layout.shown(cell)) << cell;
        EXPECT_GT(countPixels(list, run.layout.boxes[cell], ReportProgramOnX::dark), 20)
            << "the line's name is drawn in " << cell;
    }

    // OK back to the summary, which stays on the 10th; Escape closes it.
    ASSERT_TRUE(clickOn(run.layout.boxes["list.ok"]));
    ASSERT_TRUE(run.until([](const Layout& l) { return ReportProgramOnX::text(l, "active") == "Daily Summary Report"; }))
        << run.state();
    EXPECT_EQ(text("shown"), "20250110");
    ASSERT_TRUE(run.settle()) << run.state();
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_EQ(run.program.wait(std::chrono::seconds(30)), 0) << run.state();
    EXPECT_EQ(run.printed(), "done\n");
}

INSTANTIATE_TEST_SUITE_P(Desktop, DailySummaryOnX, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });
