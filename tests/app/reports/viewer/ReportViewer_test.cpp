// The report viewer on the headless window layer over a real SQLite database: paging through 25 rows
// ten at a time with the toolbar, the keys and the wheel; a report without rows on screen and on
// paper; cells sharing the width by weight; the value kinds; default and computed values; the row
// store's files living only as long as the viewer; printing before the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/viewer/ReportCellText.h"
#include "gui/platform/kelLinePrinter.h"

using namespace reporttest;

namespace {

const kelColor white(255, 255, 255), black(0, 0, 0);

// The rows 1 to count (the count bound to its marker), one column "Number".
SqlStatement numbers(int32_t count) {
    // The recursion adds i + 1 while i is below the count, so for 25 it stops after producing 25.
    // The seed row 1 exists whatever the count is, and the outer condition i <= count is what
    // removes it for a count of 0. Without that condition the tests of an empty report would get
    // one row.
    SqlStatement query(kelString(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "));
    query.appendNumber(kelString(count)).append(u") SELECT i AS Number FROM n WHERE i <= ").appendNumber(kelString(count));
    return query;
}

void addNumberColumn(kelReportViewer& viewer) {
    // The column name has to match the alias in the query of numbers(), since the viewer finds a
    // cell's value by its name.
    viewer.addDetailColumn(u"Number", 1, 0, 1, white, black, u"Arial", 9, 0, 0, 0, 0);
}

// The text joins a line that has to exist already, so callers add a header or footer line first.
// Footer text added before any footer line is dropped, as the test of the cell weights shows.
void addText(kelReportViewer& viewer, bool footer, const char16_t* text, const kelColor& background = white) {
    if (footer)
        viewer.addFooterText(text, 1, 0, 1, background, black, u"Arial", 12, 0, 0, 0, 0);
    else
        viewer.addHeaderText(text, 1, 0, 1, background, black, u"Arial", 12, 0, 0, 0, 0);
}

// Builds the event that a press on the toolbar would send. The source id matters as much as the
// command, because the viewer ignores a command that comes from another source.
ActionEvent toolbarCommand(kelReportViewer& viewer, int32_t command) {
    ActionEvent event;
    event.setSourceId(viewer.getToolBar().getId());
    event.setCommandId(command);
    return event;
}

// The printout's lines without their blanks around.
std::vector<std::string> printedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A form feed is skipped together with the leading blanks, so a row at the top of a page
        // still equals its bare number. For "  77  " first is 2 and the last character stands at
        // 3, which gives a length of 2 and "77". A blank line has no such character and becomes an
        // empty string, since substr would throw for npos.
        const size_t first = line.find_first_not_of(" \f");
        lines.push_back(first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    return lines;
}

// Rows shown as 1-based numbers "first-last".
std::string page(const kelReportViewer& viewer) {
    // Both row numbers count from 0 in the viewer, hence the + 1. Without rows the last one is -1,
    // which would read "1-0".
    return std::to_string(viewer.getFirstRow() + 1) + "-" + std::to_string(viewer.getLastRowShown() + 1);
}

class ReportViewer : public ReportTest {
protected:
    // Makes the page exactly ten detail rows tall (no header or footer lines) and paints it.
    static void tenRowsTall(kelReportViewer& viewer) {
        // The viewer needs a drawable to measure with, so this is called from a step, while the
        // preview is open. A failed ASSERT leaves only this helper, not the test that called it.
        kelDrawable* g = viewer.getGraphics(&viewer);
        ASSERT_NE(g, nullptr);
        // The row height is measured from the viewer's own detail line rather than assumed,
        // because it depends on the font.
        const int rowHeight = kelLinePrinter::measureLine(*g, viewer.getDetailLine().items);
        // The extra half row is slack for rounding: ten whole rows fit, an eleventh does not. With
        // a row height of 16 the sum is 21 + 160 + 8 = 189.
        viewer.setBounds(viewer.getX(), viewer.getY(), 600, 21 + 10 * rowHeight + rowHeight / 2);
        viewer.repaint();
    }
};

} // namespace

TEST_F(ReportViewer, PagesThroughTwentyFiveRowsTenAtATime) {
    kelReportViewer viewer;
    addNumberColumn(viewer);
    viewer.setQuery(numbers(25));
    std::vector<std::string> pages;
    // The step is only registered here and runs inside showPreview, while the window is open. It
    // has to close the window itself, otherwise showPreview would not return and the checks after
    // it would not be reached.
    step([&] {
        tenRowsTall(viewer);
        EXPECT_EQ(viewer.getRowsPerPage(), 10);
        auto press = [&](int32_t command) {
            viewer.actionPerformed(toolbarCommand(viewer, command));
            pages.push_back(page(viewer));
        };
        pages.push_back(page(viewer));
        // Paging is held at the ends. From 11-20 a full page forward would be 21-30, but with 25
        // rows the last full page is 16-25, and that is where it stops.
        press(kelReportViewer::NextPage);
        press(kelReportViewer::NextPage);
        press(kelReportViewer::NextPage); // already on the last page
        press(kelReportViewer::FirstPage);
        press(kelReportViewer::LastPage);
        // Going back counts from the rows shown, not from fixed page borders: 16-25 becomes 6-15,
        // and the next press, which would start before row 1, stops at 1-10.
        press(kelReportViewer::PrevPage);
        press(kelReportViewer::PrevPage);
        press(kelReportViewer::PrevPage); // already on the first page
        // Another source's command 1004 is not the toolbar's.
        ActionEvent stranger = toolbarCommand(viewer, kelReportViewer::NextPage);
        // The command stays the same and only the source id differs, so the page may stay put for
        // no other reason than the source.
        stranger.setSourceId(viewer.getToolBar().getId() + 1000);
        viewer.actionPerformed(stranger);
        pages.push_back(page(viewer));
        openWindow()->close();
    });
    viewer.showPreview(frame.get());
    const std::vector<std::string> expected = {"1-10",  "11-20", "16-25", "16-25", "1-10", "16-25",
                                               "6-15", "1-10",  "1-10",  "1-10"};
    EXPECT_EQ(pages, expected);
    // Rows are addressed from 0, so row 24 holds the number 25. The value is still readable after
    // the window has closed.
    EXPECT_EQ(u8(viewer.getRowValue(24, u"Number")), "25");
}

// The first page is painted as soon as its rows are read, not after every row of a long report;
// the rest are there for the last page, the print and the count.
TEST_F(ReportViewer, TheFirstPageComesBeforeTheRestOfALongReportIsRead) {
    kelReportViewer viewer;
    addNumberColumn(viewer);
    viewer.setQuery(numbers(3000));
    // Starts at -1 so that a step that never ran fails the check for more than 0 rows.
    int64_t readAtFirstPaint = -1;
    std::string last;
    step([&] {
        // Read before anything else in the step, then the last page is requested, which needs the
        // rows that were not there at the first paint.
        readAtFirstPaint = viewer.getRowsReadAtFirstPaint();
        tenRowsTall(viewer);
        viewer.actionPerformed(toolbarCommand(viewer, kelReportViewer::LastPage));
        last = page(viewer);
        openWindow()->close();
    });
    viewer.showPreview(frame.get());
    EXPECT_GT(readAtFirstPaint, 0);
    // The limit leaves room for up to 100 rows beyond the constant, but stays below the 3000 rows
    // of the report only while the constant itself is small enough.
    EXPECT_LE(readAtFirstPaint, kelReportViewer::rowsBeforeFirstPage + 100);
    EXPECT_EQ(last, "2991-3000");
    EXPECT_EQ(viewer.getRowsRead(), 3000);
    EXPECT_EQ(viewer.getRowCount(), 3000);
    EXPECT_EQ(u8(viewer.getRowValue(2999, u"Number")), "3000");
}

TEST_F(ReportViewer, TheKeysAndTheWheelMoveOneRowAndStopAtTheEnds) {
    kelReportViewer viewer;
    addNumberColumn(viewer);
    // With 12 rows and ten to a page the first row can only be 1, 2 or 3, so a few moves reach
    // both ends.
    viewer.setQuery(numbers(12));
    std::vector<std::string> pages;
    step([&] {
        tenRowsTall(viewer);
        // The event stays empty, since the method that is called already says which key was
        // pressed.
        KeyEvent key;
        MouseEvent wheel;
        viewer.upKeyPressed(key);
        pages.push_back(page(viewer)); // at the top already
        viewer.downKeyPressed(key);
        pages.push_back(page(viewer));
        // One notch of 120 moves one row: from 2-11 to 3-12. The second notch has no effect
        // because row 12 is already visible.
        wheel.wheelDelta = -120; // towards the user: down
        viewer.mouseWheelMoved(wheel);
        pages.push_back(page(viewer));
        viewer.mouseWheelMoved(wheel); // the last row is visible
        pages.push_back(page(viewer));
        wheel.wheelDelta = 120;
        viewer.mouseWheelMoved(wheel);
        pages.push_back(page(viewer));
        viewer.homeKeyPressed(key);
        pages.push_back(page(viewer));
        viewer.endKeyPressed(key);
        pages.push_back(page(viewer));
        // Page Up from 3-12 would start before the first row and stops at 1-10; Page Down from
        // there stops at 3-12 instead of going on to 11-20.
        viewer.pageUpKeyPressed(key);
        pages.push_back(page(viewer));
        viewer.pageDownKeyPressed(key);
        pages.push_back(page(viewer));
        openWindow()->close();
    });
    viewer.showPreview(frame.get());
    const std::vector<std::string> expected = {"1-10", "2-11", "3-12", "3-12", "2-11",
                                               "1-10", "3-12", "1-10", "3-12"};
    EXPECT_EQ(pages, expected);
}

TEST_F(ReportViewer, TheToolbarAndTheKeysWorkAsAUserPressesThem) {
    kelReportViewer viewer;
    addNumberColumn(viewer);
    viewer.setQuery(numbers(200));
    int64_t firstAfterClick = -1;
    // The work is split into three steps because input sent in one step is handled only after it
    // returns. The effect of the click, and later of End, can therefore be read only in the step
    // that follows.
    step([&] {
        EXPECT_TRUE(viewer.hasFocus()) << "the page has the keyboard from the start";
        RECT window{};
        GetWindowRect(openWindow()->getHandle(), &window);
        EXPECT_LE(window.right - window.left, GetSystemMetrics(SM_CXSCREEN)) << "1800 pixels shrink to the screen";
        ASSERT_EQ(viewer.getFirstRow(), 0);
        // The button is looked up by its command in the toolbar's own entries and clicked at its
        // centre, so the test does not depend on the toolbar's layout.
        for (const auto& entry : viewer.getToolBar().getEntries())
            if (entry.commandId == kelReportViewer::NextPage)
                clickAt(entry.entryRect.x + entry.entryRect.width / 2, entry.entryRect.y + entry.entryRect.height / 2);
    });
    step([&] {
        firstAfterClick = viewer.getFirstRow();
        press(VK_END);
    });
    step([&] {
        EXPECT_EQ(viewer.getLastRowShown(), 199) << "End shows the last page";
        // Escape is what closes this preview; no step calls close(), so showPreview returns only
        // if the key works.
        press(VK_ESCAPE);
    });
    viewer.showPreview(frame.get());
    EXPECT_GT(firstAfterClick, 0) << "\"Next Page\" moved on";
    // One click moves by exactly one page. This holds while 200 rows make at least two full pages,
    // since a shorter report would stop at its last page earlier.
    EXPECT_EQ(firstAfterClick, viewer.getRowsPerPage());
}

TEST_F(ReportViewer, WithoutRowsTheHeaderAndFooterAreShownAndPrintedAlone) {
    kelReportViewer viewer;
    viewer.addHeaderLine(0, 0, 0);
    addText(viewer, false, u"HEADER OF THE EMPTY REPORT");
    viewer.addFooterLine(0, 0, 0);
    addText(viewer, true, u"FOOTER OF THE EMPTY REPORT");
    addNumberColumn(viewer);
    // A count of 0 makes the query succeed without rows, unlike the failing query in the last
    // test.
    viewer.setQuery(numbers(0));
    std::string printed;
    step([&] {
        viewer.repaint();
        EXPECT_EQ(viewer.getRowCount(), 0);
        // The last row shown is -1 when there is none, so first row 0 and last row -1 describe an
        // empty page.
        EXPECT_EQ(viewer.getLastRowShown(), -1);
        viewer.actionPerformed(toolbarCommand(viewer, kelReportViewer::NextPage));
        viewer.actionPerformed(toolbarCommand(viewer, kelReportViewer::LastPage));
        EXPECT_EQ(viewer.getFirstRow(), 0) << "the paging buttons do nothing";
        // The answer has to be scripted before the command is sent, because printing opens the
        // print dialog and waits for it.
        compat::ScriptPrintDialogAnswer(u"PDF");
        viewer.actionPerformed(toolbarCommand(viewer, kelReportViewer::PrintCommand));
        printed = printouts().empty() ? std::string() : printouts().back();
        openWindow()->close();
    });
    viewer.showPreview(frame.get());
    EXPECT_NE(printed.find("HEADER OF THE EMPTY REPORT"), std::string::npos) << printed;
    EXPECT_NE(printed.find("FOOTER OF THE EMPTY REPORT"), std::string::npos) << printed;
    // The first row would print as 1, so the header and footer texts must not contain that digit.
    EXPECT_EQ(printed.find('1'), std::string::npos) << "no row: " << printed;
    ASSERT_FALSE(compat::PrintJobRecords().empty());
    // A report without rows still takes one page, which carries the header and the footer.
    EXPECT_EQ(compat::PrintJobRecords().back().pages, 1);
}

TEST_F(ReportViewer, EveryRowIsPrintedAcrossPagesUnderTheRepeatedHeader) {
    kelReportViewer viewer;
    viewer.addHeaderLine(0, 0, 0);
    addText(viewer, false, u"NUMBERS");
    addNumberColumn(viewer);
    viewer.setQuery(numbers(150));
    std::string printed;
    step([&] {
        // As with the toolbar command, the dialog's answer has to be in place before print() is
        // called.
        compat::ScriptPrintDialogAnswer(u"PDF");
        viewer.print();
        printed = printouts().empty() ? std::string() : printouts().back();
        openWindow()->close();
    });
    viewer.showPreview(frame.get());
    ASSERT_FALSE(compat::PrintJobRecords().empty());
    const int pages = compat::PrintJobRecords().back().pages;
    EXPECT_GE(pages, 2);
    size_t headers = 0;
    // The search goes on one character after the last hit until nothing is found. The header text
    // must not appear in the rows, or the count would exceed the number of pages.
    for (size_t at = printed.find("NUMBERS"); at != std::string::npos; at = printed.find("NUMBERS", at + 1))
        ++headers;
    EXPECT_EQ(headers, size_t(pages)) << "the header on every page";
    const std::vector<std::string> lines = printedLines(printed);
    // Whole lines are compared, so 1 is not found within 150. A count of exactly 1 shows that the
    // row was neither lost nor printed twice at a page break.
    for (int n : {1, 77, 150})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::to_string(n)), 1) << n << ": " << printed;
}

TEST_F(ReportViewer, CellsShareTheLineByWeight) {
    const kelColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    kelReportViewer viewer;
    viewer.addHeaderLine(0, 0, 0);
    // The weights 2, 1 and 1 add up to 4, so a line of 400 pixels gives the cells 200, 100 and
    // 100.
    viewer.addHeaderText(u"", 2, 0, 1, red, black, u"Arial", 12, 0, 0, 0, 0);
    viewer.addHeaderText(u"", 1, 0, 1, green, black, u"Arial", 12, 0, 0, 0, 0);
    viewer.addHeaderText(u"", 1, 0, 1, blue, black, u"Arial", 12, 0, 0, 0, 0);
    // Before any footer line: dropped.
    viewer.addFooterText(u"lost", 1, 0, 1, red, black, u"Arial", 12, 0, 0, 0, 0);
    std::vector<std::string> colours;
    step([&] {
        // A page area of 400 pixels: 10 on each side of the viewer.
        viewer.setBounds(100, 100, 420, 200);
        viewer.repaint();
        HWND window = openWindow()->getHandle();
        // The viewer starts at x 100 and its page at 110, so the cells start at 110, 310 and 410.
        // Each is sampled at its first pixel and close to its last one, which catches a border
        // that is off by a few pixels to either side.
        for (int x : {110, 308, 310, 408, 410, 508})
            colours.push_back(std::to_string(compat::GetWindowPixel(window, x, 112)));
        openWindow()->close();
    });
    viewer.showPreview(frame.get());
    EXPECT_TRUE(viewer.getFooterLines().empty());
    const std::string r = std::to_string(RGB(255, 0, 0)), g = std::to_string(RGB(0, 255, 0)),
                      b = std::to_string(RGB(0, 0, 255));
    // 200, 100 and 100 pixels (each fill leaves out its last column).
    EXPECT_EQ(colours, (std::vector<std::string>{r, r, g, g, b, b}));
}

// Kinds 18 and 6 round to two decimals, with halves going away from zero: 12.345 gives 12.35 and
// -12.345 gives -12.35. Amounts that already have two decimals come back unchanged, including
// leading blanks and the sign of -0.00. Kind 7 turns year, month, day into month/day/year and
// treats 19000101 as no date. Kind 1 leaves the text alone, so 12.345 is not rounded there.
TEST(ReportCellTextRules, MoneyIsRoundedDatesWithoutADayAreBlank) {
    struct Case {
        const char16_t* value;
        int32_t kind;
        const char* shown;
    } cases[] = {
        {u"12.5", 18, "12.50"},     {u"7", 18, "7.00"},         {u"12.345", 18, "12.35"},   {u"-12.345", 18, "-12.35"},
        {u"1234.5", 6, "1234.50"},  {u"-0.00", 18, "-0.00"},    {u"0.004", 18, "0.00"},     {u"", 18, ""},
        {u"   4.00", 18, "   4.00"}, {u"2.675", 18, "2.68"},    {u"20240305", 7, "03/05/2024"},
        {u"", 7, ""},               {u"19000101", 7, ""},       {u"Ann", 1, "Ann"},         {u"12.345", 1, "12.345"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u8(ReportCellText(c.value, c.kind)), c.shown) << u8(kelString(c.value)) << " kind " << c.kind;
}

TEST_F(ReportViewer, ADefaultFillsOnlyEmptyCellsAndAComputedColumnWorksFromTheRow) {
    kelReportViewer viewer;
    viewer.addDetailColumn(u"Name", 1, 0, 1, white, black, u"Arial", 9, 0, 0, 0, 0);
    viewer.addDetailColumn(u"Missing", 1, 0, 1, white, black, u"Arial", 9, 0, 0, 0, 0);
    viewer.addDetailColumn(u"Twice", 1, 0, 1, white, black, u"Arial", 9, 0, 0, 0, 0);
    // Column names are matched without regard to case: the default set for "name" serves the
    // column "Name" and is found again as "NAME". The first setting wins, so the next call changes
    // nothing.
    viewer.setDefaultValue(u"name", u"Walk-in Customer");
    viewer.setDefaultValue(u"Name", u"second setting ignored");
    viewer.setDefaultValue(u"Missing", u"none");
    // The function reads the row of the query, not the text shown in the other cell. In the second
    // row Name therefore shows its default while Twice stays empty.
    viewer.setComputedValue(u"Twice", [](ReadOnlyCursor& row) { return row.GetValue(u"Name") + row.GetValue(u"Name"); });
    SqlStatement query(kelString(u"SELECT 'Ann' AS Name UNION ALL SELECT '' UNION ALL SELECT "));
    // The text looks like markup on purpose and has to come back character for character, also
    // from the computed column.
    query.appendText(u"<b>&amp;");
    viewer.setQuery(query);
    kelString held;
    viewer.getDefaultValue(held, u"NAME");
    EXPECT_EQ(u8(held), "Walk-in Customer");
    step([&] { openWindow()->close(); });
    viewer.showPreview(frame.get());
    ASSERT_EQ(viewer.getRowCount(), 3);
    std::vector<std::string> names, missing, twice;
    for (int64_t row = 0; row < 3; ++row) {
        names.push_back(u8(viewer.getRowValue(row, u"Name")));
        missing.push_back(u8(viewer.getRowValue(row, u"Missing")));
        twice.push_back(u8(viewer.getRowValue(row, u"Twice")));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Walk-in Customer", "<b>&amp;"}));
    EXPECT_EQ(missing, (std::vector<std::string>{"none", "none", "none"})) << "a column the query lacks";
    EXPECT_EQ(twice, (std::vector<std::string>{"AnnAnn", "", "<b>&amp;<b>&amp;"})) << "no default of its own";
}

TEST_F(ReportViewer, TheStoreFilesLiveWhileThePreviewIsOpenAndGoWithTheViewer) {
    // The paths are kept outside the inner block because they are checked after the viewer is
    // gone.
    std::string headerFile, detailFile;
    bool existed = false;
    {
        // The block ends the viewer's life before the last checks; its destruction, not the
        // closing of the window, removes the files.
        kelReportViewer viewer;
        addNumberColumn(viewer);
        viewer.setQuery(numbers(3));
        step([&] {
            headerFile = u8(viewer.getHeaderFilePath());
            detailFile = u8(viewer.getDetailFilePath());
            existed = std::filesystem::exists(headerFile) && std::filesystem::exists(detailFile);
            openWindow()->close();
        });
        viewer.showPreview(frame.get());
        // Three rows of 16 bytes each make 48. The file can still be measured here although the
        // preview has closed.
        EXPECT_EQ(std::filesystem::file_size(headerFile), 3u * 16u) << "one index record per row";
        // A second preview neither runs the query again nor opens a window.
        viewer.showPreview(frame.get());
        // No step was registered for that second call, so a window opened by it would have had
        // nothing to close it.
        EXPECT_EQ(viewer.getRowCount(), 3);
    }
    EXPECT_TRUE(existed) << headerFile;
    EXPECT_NE(headerFile.find("kelReportViewer_hdr2001.drn"), std::string::npos) << headerFile;
    EXPECT_FALSE(std::filesystem::exists(headerFile));
    EXPECT_FALSE(std::filesystem::exists(detailFile));
}

TEST_F(ReportViewer, PrintingBeforeThePreviewSaysSo) {
    kelReportViewer viewer;
    // No query and no window exist yet, so the viewer has to answer with its message before it
    // gets as far as the print dialog.
    viewer.print();
    EXPECT_EQ(corvanta::test::messageBoxes(), "Nothing to print: showPreview was never called");
    EXPECT_TRUE(compat::PrintDialogRecords().empty());
}

TEST_F(ReportViewer, AQueryThatFailsShowsTheHeaderAlone) {
    kelReportViewer viewer;
    viewer.addHeaderLine(0, 0, 0);
    addText(viewer, false, u"HEADER");
    addNumberColumn(viewer);
    // The table does not exist, so the failure comes when the query runs, not when it is set.
    viewer.setQuery(SqlStatement(kelString(u"SELECT Number FROM NoSuchTable")));
    step([&] {
        viewer.repaint();
        openWindow()->close();
    });
    viewer.showPreview(frame.get());
    EXPECT_EQ(viewer.getRowCount(), 0);
    // The preview counts as shown despite the failure. Together with the empty message check
    // below, this means that a failed query looks to the user like a report without rows.
    EXPECT_TRUE(viewer.isShown());
    EXPECT_EQ(corvanta::test::messageBoxes(), "") << "no message";
}
