// The daily summary as the owner meets it on a real display: the test starts its own X server (Xvfb),
// with and without a window manager, and runs a small program that opens the summary of 15 January
// 2025 over a window of the SDL layer, on a shop with sales on the 15th and the 10th. With real X
// input from xdotool it picks the 10th on the calendar strip (the figures change, and so does the
// screen), presses "Detail" beside "Sales: " (the sales list of the 10th opens with that day's lines,
// drawn on the screen), closes the list with OK and the summary with Escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/sale/RealDisplayProgram.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "records/DailyIncome.h"
#include "records/OrderHeader.h"
#include "records/RecordOperations.h"
#include "records/SchemaBuild.h"
#include "support/HookGuard.h"
#include "support/TempHome.h"

using namespace realdisplay;

namespace {

// The shop's two days: on the 15th a ring of 100.00 paid in cash and 100.00 of income entered; on the
// 10th a watch of 45.50 and a strap of 4.50, paid with 50.00. Saved on their days.
void saveTwoDays(const std::string& data) {
    kelDatabase db;
    db.SetConnectionType(connectionTypeSqlite);
    ASSERT_EQ(db.CreateDatabase(kelString::fromUtf8(data + "/sale.db"), {}, {}, 0, {}, {}, 0), 1);
    corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
    databaseHooks().applicationDatabase = [&db]() -> IDatabase* { return &db; };
    databaseHooks().actingEmployee = [] { return kelString(u"0"); };
    ASSERT_EQ(BuildAllTables(db), 1);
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
        ASSERT_EQ(order.Save({cash}, {}, 1, 1, error), 1) << error.toUtf8();
    }
    DailyIncome income;
    income.EntryDate = u"20250115";
    income.Amount = 100;
    kelString error;
    ASSERT_EQ(InsertRecord(income, error), 1) << error.toUtf8();
    clearClockOverride();
    db.Close();
}

class DailySummaryOnX : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(DailySummaryOnX, TheOwnerPicksAnotherDayAndOpensItsSales) {
    corvanta::test::TempHome home;
    const std::string data = home.root().string() + "/Corvanta";
    std::filesystem::create_directories(data + "/images");
    std::ofstream(data + "/VelRetail.ini", std::ios::binary) << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n";
    saveTwoDays(data);
    if (HasFatalFailure()) return;

    corvanta::test::XvfbServer xvfb;
    ASSERT_EQ(xvfb.start("1280x1024x24"), "");
    const DisplayVariable display(xvfb.display);
    corvanta::test::OpenboxSession openbox;
    if (GetParam()) {
        std::filesystem::create_directories(home.root() / "openbox");
        ASSERT_EQ(openbox.start(xvfb.display, (home.root() / "openbox").string()), "");
    }
    const std::string layoutFile = home.root().string() + "/layout.txt";
    const std::string output = home.root().string() + "/output.txt";
    const std::string shot = home.root().string() + "/screen.xwd";
    Program program;
    ASSERT_TRUE(program.start({CORVANTA_DAILY_SUMMARY_PROGRAM, data, layoutFile},
                              {{"DISPLAY", xvfb.display},
                               {"CORVANTA_DISPLAY", "sdl"},
                               {"CORVANTA_HOME", home.root().string()},
                               {"ASAN_OPTIONS", "detect_leaks=0"}},
                              output));

    Layout layout;
    auto until = [&](const std::function<bool(const Layout&)>& ready) {
        return waitForLayout(program, layoutFile, layout, ready);
    };
    auto text = [](const Layout& l, const std::string& name) {
        return l.texts.count(name) ? l.texts.at(name) : std::string("<none>");
    };
    auto state = [&] {
        std::ifstream errors(output + ".err");
        return std::string(program.running() ? "the program runs" : "the program ended") + "; its errors: " +
               std::string((std::istreambuf_iterator<char>(errors)), {});
    };
    const auto dark = [](XScreenshot::Rgb c) { return c.r >= 0 && c.r < 90 && c.g < 90 && c.b < 90; };

    ASSERT_TRUE(until([&](const Layout& l) {
        return text(l, "active") == "Daily Summary Report" && l.shown("day.10") && l.shown("sales.detail");
    })) << "the summary opens; " << state();
    EXPECT_EQ(text(layout, "shown"), "20250115");
    EXPECT_EQ(text(layout, "value.Sales:"), "100.00 ");
    EXPECT_EQ(text(layout, "value.Short/Over:"), "0.00 ");
    // Once the window has its final size.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    layout = readLayout(layoutFile);
    XScreenshot fifteenth;
    ASSERT_TRUE(fifteenth.take(xvfb.display, shot));

    // The 10th on the strip.
    ASSERT_TRUE(clickOn(layout.boxes["day.10"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "shown") == "20250110"; })) << state();
    EXPECT_EQ(text(layout, "value.Sales:"), "50.00 ");
    EXPECT_EQ(text(layout, "value.PaymentsReceived:"), "50.00 ");
    EXPECT_EQ(text(layout, "value.Short/Over:"), "-50.00 ");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XScreenshot tenth;
    ASSERT_TRUE(tenth.take(xvfb.display, shot));
    const Box figures = layout.boxes["summary.left"];
    int differing = 0;
    for (int y = figures.y; y < figures.y + figures.height; ++y)
        for (int x = figures.x; x < figures.x + figures.width; ++x)
            differing += tenth.pixel(x, y) == fifteenth.pixel(x, y) ? 0 : 1;
    EXPECT_GT(differing, 50) << "the screen shows the 10th's figures";

    // "Detail" beside "Sales: ": the 10th's lines.
    ASSERT_TRUE(clickOn(layout.boxes["sales.detail"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "active") == "Sales - 01/10/2025" && l.shown("list.ok"); }))
        << text(layout, "active") << "; " << state();
    EXPECT_EQ(text(layout, "list.rows"), "2");
    EXPECT_EQ(text(layout, "list.row0"), "Watch 45.50");
    EXPECT_EQ(text(layout, "list.row1"), "Strap 4.50");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    layout = readLayout(layoutFile);
    XScreenshot list;
    ASSERT_TRUE(list.take(xvfb.display, shot));
    for (const char* cell : {"list.cell0", "list.cell1"}) {
        ASSERT_TRUE(layout.shown(cell)) << cell;
        EXPECT_GT(countPixels(list, layout.boxes[cell], dark), 20) << "the line's name is drawn in " << cell;
    }

    // OK back to the summary, which stays on the 10th; Escape closes it.
    ASSERT_TRUE(clickOn(layout.boxes["list.ok"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "active") == "Daily Summary Report"; })) << state();
    EXPECT_EQ(text(layout, "shown"), "20250110");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << state();
    std::ifstream in(output);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "done\n");
}

INSTANTIATE_TEST_SUITE_P(Desktop, DailySummaryOnX, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });
