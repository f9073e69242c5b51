// The filtered reports as the owner meets them on a real display: the test starts its own X server
// (Xvfb, large enough for the dialog), with and without a window manager, and runs a small program
// that opens the filtered reports over a window of the SDL layer, on a shop of three customers. With
// real X input from xdotool it chooses "Customers" and "Last Name" in their lists, types "smi" into
// the value, presses "Show Report" (Smith and BLACKSMITH are listed and drawn), then "Export" and
// "Export to Text (Pipe Delimited Text File)", takes the folder offered and answers the question to
// open the file with Enter: the file holds the two rows, and the desktop's opener got its path. Then
// the same through "Export to Excel", whose workbook holds the two rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/reports/ReportsOnX.h"
#include "core/kelExcel.h"
#include "records/Customer.h"
#include "support/FakeMailProgram.h"
#include "support/Utf16Text.h"
#include "support/Wait.h"

using namespace reportsonx;

namespace {

void saveCustomers() {
    for (auto [first, last] : {std::pair{u"Ann", u"Smith"}, {u"Bob", u"BLACKSMITH"}, {u"Cy", u"Jones"}}) {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = last;
        kelString error;
        EXPECT_EQ(customer.Save(error), 1) << error.toUtf8();
    }
}

class FilteredReportsOnX : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(FilteredReportsOnX, TheOwnerFiltersTheCustomersAndExportsThemAsTextAndAsAWorkbook) {
    corvanta::test::TempHome home;
    const std::string data = MakeShop(home, saveCustomers);
    if (HasFailure()) return;
    const std::filesystem::path exports = std::filesystem::path(data) / "exports";
    std::filesystem::create_directories(exports);
    // The stand-in opener first on the path, the rest of it after (xdotool is found there).
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    setenv("PATH", (std::string(std::getenv("PATH")) + ":" + path).c_str(), 1);

    ReportProgramOnX run;
    run.screen = "1920x1200x24";
    ASSERT_EQ(run.start(home, CORVANTA_FILTERED_REPORTS_PROGRAM, data, GetParam()), "");
    const auto text = [&](const std::string& name) { return run.text(name); };
    const auto is = [](const std::string& name, const std::string& value) {
        return [name, value](const Layout& l) { return ReportProgramOnX::text(l, name) == value; };
    };
    // Opens the list (or the menu) of the box and takes the entry (its blanks written as "_").
    const auto choose = [&](const std::string& box, const std::string& entry) {
        return clickOn(run.layout.boxes[box]) && run.until([&](const Layout& l) { return l.has("menu." + entry); }) &&
               clickOn(run.layout.boxes["menu." + entry]);
    };

    ASSERT_TRUE(run.until([](const Layout& l) {
        return ReportProgramOnX::text(l, "active") == "Filtered Reports" && l.shown("type") && l.shown("show");
    })) << "the dialog opens; " << run.state();
    EXPECT_EQ(text("operator.text"), "CONTAINS (LIKE %-%)");
    ASSERT_TRUE(run.settle()) << run.state();

    ASSERT_TRUE(choose("type", "Customers")) << run.state();
    ASSERT_TRUE(run.until(is("type.text", "Customers"))) << run.state();
    ASSERT_TRUE(choose("filterBy", "Last_Name")) << run.state();
    ASSERT_TRUE(run.until(is("filterBy.text", "Last Name"))) << run.state();
    ASSERT_TRUE(clickOn(run.layout.boxes["value"]));
    ASSERT_TRUE(xdotool({"type", "--delay", "40", "smi"}));
    ASSERT_TRUE(run.until(is("value.text", "smi"))) << run.state();
    ASSERT_TRUE(run.settle()) << run.state();
    XScreenshot empty;
    ASSERT_TRUE(run.shoot(empty));

    ASSERT_TRUE(clickOn(run.layout.boxes["show"]));
    ASSERT_TRUE(run.until(is("rows", "2"))) << text("rows") << "; " << run.state();
    std::vector<std::string> names{text("row0"), text("row1")};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BLACKSMITH", "Smith"}));
    ASSERT_TRUE(run.settle()) << run.state();
    XScreenshot listed;
    ASSERT_TRUE(run.shoot(listed));
    for (const char* cell : {"cell0", "cell1"}) {
        ASSERT_TRUE(run.layout.shown(cell)) << cell;
        EXPECT_GT(countPixels(listed, run.layout.boxes[cell], ReportProgramOnX::dark), 20)
            << "the last name is drawn in " << cell;
        EXPECT_GT(ReportProgramOnX::differing(listed, empty, run.layout.boxes[cell]), 20) << cell;
    }

    // "Export", the text file, the folder offered, and Enter for opening it.
    ASSERT_TRUE(choose("export", "Export_to_Text_(Pipe_Delimited_Text_File)")) << run.state();
    // Without a window manager keys go to the window under the pointer: the screen's middle, where
    // the folder dialog and the question open.
    const auto enterInTheMiddle = [&] {
        return run.settle() && xdotool({"mousemove", "960", "600"}) && xdotool({"key", "Return"});
    };
    ASSERT_TRUE(run.until(is("active", "Browse"))) << text("active") << "; " << run.state();
    ASSERT_TRUE(enterInTheMiddle());
    ASSERT_TRUE(run.until(is("active", "View output file"))) << text("active") << "; " << run.state();
    ASSERT_TRUE(enterInTheMiddle());
    const std::filesystem::path file = exports / "TableData_Piped.txt";
    EXPECT_TRUE(corvanta::test::waitFor([&] { return opener.arguments() == std::vector<std::string>{file.string()}; },
                                        std::chrono::seconds(15), std::chrono::milliseconds(50)))
        << "the opener ran with the file's path";
    std::vector<std::u16string> lines =
        corvanta::test::splitText(corvanta::test::readUtf16LeFile(file), u"\r\n");
    ASSERT_EQ(lines.size(), 4u) << "the titles, two rows, and CR LF after each";
    EXPECT_EQ(lines[0], u"First Name|Last Name|Address|Telephone");
    std::sort(lines.begin() + 1, lines.begin() + 3);
    EXPECT_EQ(lines[1], u"Ann|Smith||");
    EXPECT_EQ(lines[2], u"Bob|BLACKSMITH||");

    ASSERT_TRUE(run.until(is("active", "Filtered Reports"))) << run.state();

    // "Export to Excel": the folder offered, Enter for opening the workbook, Enter on the completion box.
    opener.forgetRuns();
    ASSERT_TRUE(choose("export", "Export_to_Excel")) << run.state();
    ASSERT_TRUE(run.until(is("active", "Browse"))) << text("active") << "; " << run.state();
    ASSERT_TRUE(enterInTheMiddle());
    ASSERT_TRUE(run.until(is("active", "View output file"))) << text("active") << "; " << run.state();
    ASSERT_TRUE(enterInTheMiddle());
    const std::filesystem::path workbook = exports / "output_1.xls";
    EXPECT_TRUE(corvanta::test::waitFor(
        [&] { return opener.arguments() == std::vector<std::string>{workbook.string()}; }, std::chrono::seconds(15),
        std::chrono::milliseconds(50)))
        << "the opener ran with the workbook's path";
    ASSERT_TRUE(run.until(is("active", "Export completed"))) << text("active") << "; " << run.state();
    ASSERT_TRUE(enterInTheMiddle());
    kelExcel book;
    ASSERT_TRUE(book.load(kelString::fromUtf8(workbook.string())));
    const kelString sheet = book.getSheetName(0);
    EXPECT_EQ(book.getRowCount(sheet), 3) << "the titles and two rows";
    std::vector<std::string> lastNames{book.getCellText(sheet, 1, 1).toUtf8(), book.getCellText(sheet, 2, 1).toUtf8()};
    std::sort(lastNames.begin(), lastNames.end());
    EXPECT_EQ(lastNames, (std::vector<std::string>{"BLACKSMITH", "Smith"}));

    ASSERT_TRUE(run.until(is("active", "Filtered Reports"))) << run.state();
    ASSERT_TRUE(clickOn(run.layout.boxes["close"]));
    ASSERT_EQ(run.program.wait(std::chrono::seconds(30)), 0) << run.state();
    EXPECT_EQ(run.printed(), "done\n");
}

INSTANTIATE_TEST_SUITE_P(Desktop, FilteredReportsOnX, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });
