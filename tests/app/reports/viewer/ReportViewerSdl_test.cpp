// The report viewer as the owner meets it on a real display: the test starts its own X server (Xvfb),
// with and without a window manager, and runs a small program that shows the detailed tax report of
// a hundred saved sales over a window of the SDL layer. With real X input from xdotool it presses
// "Next Page" (the second page shows) and End (the last page shows, and the screen dump of the page
// differs from the second page's and holds its rows), then "Print" and Enter in the print dialog, and
// Escape closes the preview. The "PDF" printer's file holds every row.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/reports/ReportsOnX.h"
#include "compat/PdfText.h"
#include "records/OrderHeader.h"

using namespace reportsonx;

namespace {

constexpr int lineCount = 100;

// Sale i (1 to 100) of March 2024: one line of i x 1.00 at 10 %, so that its tax 1 is i / 10 and every
// row of the report is told apart by it.
void saveSales() {
    for (int i = 1; i <= lineCount; ++i) {
        OrderHeader order;
        order.OrderDate = kelString(u"202403") + kelString().setInt(1 + (i - 1) * 31 / lineCount, 2, u'0');
        order.CustomerID = u"99999999";
        order.AddLine(kelString(), u"CUP", kelString(), kelString(), u"Cup", i, 1, kelString(), 10, 0, 0, 0, kelString(),
                      0, 0, kelString());
        kelString error;
        ASSERT_EQ(order.Save({}, {}, 1, 1, error), 1) << error.toUtf8();
    }
}

class ReportViewerOnX : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(ReportViewerOnX, TheOwnerPagesToTheEndAndPrintsEveryRow) {
    corvanta::test::TempHome home;
    const std::string data = MakeShop(home, saveSales);
    if (HasFailure()) return;
    ReportProgramOnX run;
    // No print server: the print dialog offers the "PDF" printer first.
    ASSERT_EQ(run.start(home, CORVANTA_TAX_REPORT_PROGRAM, data, GetParam(), {{"CUPS_SERVER", "127.0.0.1:9"}}), "");
    const auto number = [&](const std::string& name) { return ReportProgramOnX::number(run.layout, name); };
    const auto active = [](const std::string& title) {
        return [title](const Layout& l) { return ReportProgramOnX::text(l, "active") == title; };
    };

    ASSERT_TRUE(run.until([](const Layout& l) {
        return l.shown("viewer") && l.has("toolbar.next") && ReportProgramOnX::number(l, "viewer.perPage") > 0 &&
               ReportProgramOnX::text(l, "active") == "DETAILED TAX REPORT";
    })) << "the preview opens; " << run.state();
    ASSERT_EQ(number("viewer.rows"), lineCount);
    ASSERT_TRUE(run.settle()) << run.state();
    const int perPage = number("viewer.perPage");
    ASSERT_LT(perPage, lineCount) << "the report needs more than one page";

    // "Next Page": the second page.
    ASSERT_TRUE(clickOn(run.layout.boxes["toolbar.next"]));
    ASSERT_TRUE(run.until([](const Layout& l) { return ReportProgramOnX::number(l, "viewer.first") > 0; }))
        << run.state();
    EXPECT_EQ(number("viewer.first"), perPage);
    EXPECT_EQ(number("viewer.last"), 2 * perPage - 1);
    XScreenshot second;
    ASSERT_TRUE(run.shoot(second));

    // End: the last page, filled from the end.
    ASSERT_TRUE(xdotool({"key", "End"}));
    ASSERT_TRUE(run.until([](const Layout& l) { return ReportProgramOnX::number(l, "viewer.last") == lineCount - 1; }))
        << run.text("viewer.last") << "; " << run.state();
    EXPECT_EQ(number("viewer.first"), lineCount - perPage);
    XScreenshot last;
    ASSERT_TRUE(run.shoot(last));
    const Box page = run.layout.boxes["viewer"];
    EXPECT_GT(ReportProgramOnX::differing(last, second, page), 200) << "the screen shows other rows than the second page's";
    EXPECT_GT(countPixels(last, page, ReportProgramOnX::dark), perPage * 40) << "the last page's rows are drawn";

    // "Print", Enter in the print dialog (the "PDF" printer), then Escape closes the preview.
    ASSERT_TRUE(clickOn(run.layout.boxes["toolbar.print"]));
    ASSERT_TRUE(run.until(active("Print"))) << run.state();
    ASSERT_TRUE(run.settle()) << run.state();
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(run.until(active("DETAILED TAX REPORT"))) << run.state();
    ASSERT_TRUE(run.settle()) << run.state();
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_EQ(run.program.wait(std::chrono::seconds(30)), 0) << run.state();
    EXPECT_EQ(run.printed(), "done\n");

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
