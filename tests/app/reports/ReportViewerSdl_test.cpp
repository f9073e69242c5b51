// The report viewer as the owner meets it on a real display: the test starts its own X server (Xvfb),
// with and without a window manager, and runs a small program that shows the detailed tax report of
// a hundred saved sales over a window of the SDL layer. With real X input from xdotool it presses
// "Next Page" (the second page shows) and End (the last page shows, and the screen dump of the page
// differs from the second page's and holds its rows), then "Print" and Enter in the print dialog, and
// Escape closes the preview. The "PDF" printer's file holds every row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/sale/RealDisplayProgram.h"
#include "compat/PdfText.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "records/OrderHeader.h"
#include "records/SchemaBuild.h"
#include "support/HookGuard.h"
#include "support/TempHome.h"

using namespace realdisplay;

namespace {

constexpr int lineCount = 100;

// Sale i (1 to 100) of March 2024: one line of i x 1.00 at 10 %, so that its tax 1 is i / 10 and every
// row of the report is told apart by it.
void saveSales(const std::string& data) {
    kelDatabase db;
    db.SetConnectionType(connectionTypeSqlite);
    ASSERT_EQ(db.CreateDatabase(kelString::fromUtf8(data + "/sale.db"), {}, {}, 0, {}, {}, 0), 1);
    corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
    databaseHooks().applicationDatabase = [&db]() -> IDatabase* { return &db; };
    databaseHooks().actingEmployee = [] { return kelString(u"0"); };
    ASSERT_EQ(BuildAllTables(db), 1);
    for (int i = 1; i <= lineCount; ++i) {
        OrderHeader order;
        order.OrderDate = kelString(u"202403") + kelString().setInt(1 + (i - 1) * 31 / lineCount, 2, u'0');
        order.CustomerID = u"99999999";
        order.AddLine(kelString(), u"CUP", kelString(), kelString(), u"Cup", i, 1, kelString(), 10, 0, 0, 0, kelString(),
                      0, 0, kelString());
        kelString error;
        ASSERT_EQ(order.Save({}, {}, 1, 1, error), 1) << error.toUtf8();
    }
    db.Close();
}

class ReportViewerOnX : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(ReportViewerOnX, TheOwnerPagesToTheEndAndPrintsEveryRow) {
    corvanta::test::TempHome home;
    const std::string data = home.root().string() + "/Corvanta";
    std::filesystem::create_directories(data + "/images");
    std::ofstream(data + "/VelRetail.ini", std::ios::binary) << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n";
    saveSales(data);
    if (HasFatalFailure()) return;

    corvanta::test::XvfbServer xvfb;
    ASSERT_EQ(xvfb.start("1280x1024x24"), "");
    // xdotool and the screen dumps work on the test's server.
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
    ASSERT_TRUE(program.start({CORVANTA_TAX_REPORT_PROGRAM, data, layoutFile},
                              {{"DISPLAY", xvfb.display},
                               {"CORVANTA_DISPLAY", "sdl"},
                               {"CORVANTA_HOME", home.root().string()},
                               // No print server: the print dialog offers the "PDF" printer first.
                               {"CUPS_SERVER", "127.0.0.1:9"},
                               {"ASAN_OPTIONS", "detect_leaks=0"}},
                              output));

    Layout layout;
    auto until = [&](const std::function<bool(const Layout&)>& ready) {
        return waitForLayout(program, layoutFile, layout, ready);
    };
    auto text = [](const Layout& l, const std::string& name) {
        return l.texts.count(name) ? l.texts.at(name) : std::string();
    };
    auto number = [&](const Layout& l, const std::string& name) {
        const std::string value = text(l, name);
        return value.empty() ? -2 : std::stoi(value);
    };
    auto state = [&] {
        std::ifstream errors(output + ".err");
        return std::string(program.running() ? "the program runs" : "the program ended") + "; its errors: " +
               std::string((std::istreambuf_iterator<char>(errors)), {});
    };
    const auto dark = [](XScreenshot::Rgb c) { return c.r >= 0 && c.r < 90 && c.g < 90 && c.b < 90; };

    ASSERT_TRUE(until([&](const Layout& l) {
        return l.shown("viewer") && l.has("toolbar.next") && number(l, "viewer.perPage") > 0 &&
               text(l, "active") == "DETAILED TAX REPORT";
    })) << "the preview opens; " << state();
    ASSERT_EQ(number(layout, "viewer.rows"), lineCount);
    // Once the window has its final size.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    layout = readLayout(layoutFile);
    const int perPage = number(layout, "viewer.perPage");
    ASSERT_LT(perPage, lineCount) << "the report needs more than one page";

    // "Next Page": the second page.
    ASSERT_TRUE(clickOn(layout.boxes["toolbar.next"]));
    ASSERT_TRUE(until([&](const Layout& l) { return number(l, "viewer.first") > 0; })) << state();
    EXPECT_EQ(number(layout, "viewer.first"), perPage);
    EXPECT_EQ(number(layout, "viewer.last"), 2 * perPage - 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XScreenshot second;
    ASSERT_TRUE(second.take(xvfb.display, shot));

    // End: the last page, filled from the end.
    ASSERT_TRUE(xdotool({"key", "End"}));
    ASSERT_TRUE(until([&](const Layout& l) { return number(l, "viewer.last") == lineCount - 1; }))
        << text(layout, "viewer.last") << "; " << state();
    EXPECT_EQ(number(layout, "viewer.first"), lineCount - perPage);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XScreenshot last;
    ASSERT_TRUE(last.take(xvfb.display, shot));
    const Box page = layout.boxes["viewer"];
    int differing = 0;
    for (int y = page.y; y < page.y + page.height; ++y)
        for (int x = page.x; x < page.x + page.width; ++x)
            differing += last.pixel(x, y) == second.pixel(x, y) ? 0 : 1;
    EXPECT_GT(differing, 200) << "the screen shows other rows than the second page's";
    EXPECT_GT(countPixels(last, page, dark), perPage * 40) << "the last page's rows are drawn";

    // "Print", Enter in the print dialog (the "PDF" printer), then Escape closes the preview.
    ASSERT_TRUE(clickOn(layout.boxes["toolbar.print"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "active") == "Print"; })) << state();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "active") == "DETAILED TAX REPORT"; })) << state();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << state();
    std::ifstream in(output);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "done\n");

    std::string printed;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/Printouts"))
        if (entry.path().extension() == ".pdf") printed = corvanta::test::pdfText(entry.path().string());
    ASSERT_FALSE(printed.empty());
    EXPECT_NE(printed.find("DETAILED TAX REPORT"), std::string::npos) << printed;
    for (int i = 1; i <= lineCount; ++i) {
        const std::string tax1 = kelString(i / 10.0, 2).toUtf8();
        EXPECT_NE(printed.find(" " + tax1 + " "), std::string::npos) << "row " << i << " (" << tax1 << ")";
    }
    EXPECT_NE(printed.find("03/31/2024"), std::string::npos) << "the last day's row";
}

INSTANTIATE_TEST_SUITE_P(Desktop, ReportViewerOnX, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });
