/*
 * Exercises the line printer on two levels: drawLine and measureLine directly against pixels in a
 * memory surface, and whole printouts from open to close on the headless PDF printer. The page
 * fixture scripts the print dialog's answer before a test opens the printer; after close, the
 * tests read the recorded jobs and then the text or rendered pixels of the PDF. Expected row
 * counts and positions are computed from line heights measured on a printer device, so they follow
 * the fonts in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemorySurface.h"
#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/Utf8.h"
#include "compat/win32/Display.h"
#include "compat/win32/Gdi.h"
#include "compat/win32/Print.h"
#include "gui/platform/kelLinePrinter.h"
#include "support/HeadlessDisplay.h"
#include "support/TempHome.h"

namespace {

const kelColor white(255, 255, 255), black(0, 0, 0), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);

// The cell has no text, so a probe inside it hits plain background. Its weight is a share of the
// line's total weight, not a percentage.
kelPrintItem cell(int weight, const kelColor& background, int size = 9) {
    kelPrintItem item;
    item.weight = weight;
    item.background = background;
    item.fontSize = size;
    return item;
}

// The single shade that the tests expect of cell frames, underlines and line rules alike.
bool grey(const MemorySurface& s, int x, int y) {
    return s.is(x, y, 158, 158, 158);
}

// Line heights of fonts on a printer page, measured as the line printer measures them.
class PageMeasure {
public:
    // Opening the device by name shows no dialog. With it attached, g measures in the printer's
    // dots, which is what the page arithmetic needs.
    PageMeasure() : dc(CreateDCW(nullptr, u"PDF", nullptr, nullptr)) { g.getGraphic()->attachDC(dc); }
    ~PageMeasure() {
        // This body runs before the member g is destroyed, so the graphic lets go of its buffer
        // while the device context still exists.
        g.getGraphic()->releaseBackBuffer();
        DeleteDC(dc);
    }
    // The item carries no text, so the font alone decides the height. The family stays at the
    // default of kelPrintItem, which has to agree with the Arial that text() prints, or the
    // computed page breaks drift from the real ones.
    int height(int size, int bold = 0) {
        kelPrintItem item;
        item.fontSize = size;
        item.bold = bold;
        return kelLinePrinter::measureLine(g, {item});
    }

private:
    HDC dc;
    kelGraphics g;
};

class LinePrinterPages : public ::testing::Test {
protected:
    // Tests that need another outcome clear this answer before they script their own.
    void SetUp() override { compat::ScriptPrintDialogAnswer(u"PDF"); }

    static void text(kelLinePrinter& p, const char16_t* t, int size, int weight = 100, int bold = 0) {
        p.addText(kelString(t), weight, 0, 1, white, black, kelString(u"Arial"), size, bold, 0, 0, 0);
    }
    // A form feed ends a page, and text after the last feed is dropped: "a\fb\f" gives the two
    // pages "a" and "b".
    static std::vector<std::string> pagesOf(const std::string& pdf) {
        std::vector<std::string> pages;
        const std::string all = corvanta::test::pdfText(pdf);
        size_t start = 0;
        for (size_t feed; (feed = all.find('\f', start)) != std::string::npos; start = feed + 1)
            pages.push_back(all.substr(start, feed - start));
        return pages;
    }

    corvanta::test::HeadlessDisplay display;
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
};

} // namespace

TEST(LinePrinterLine, CellsShareTheWidthByWeight) {
    MemorySurface s(1100, 80);
    int height = 0;
    // The vertical position comes before the horizontal one: this line starts at y = 5, x = 10 and
    // is 1000 wide. Weights 70, 15 and 15 add up to 100, so the cells are 700, 150 and 150 wide
    // and start at x = 10, 710 and 860.
    ASSERT_EQ(kelLinePrinter::drawLine(*s, 5, 10, 1000, 0, 0, 0,
                                       {cell(70, red), cell(15, green), cell(15, blue)}, height),
              1);
    struct Probe {
        int x;
        kelColor colour;
    };
    // Fills leave out their last column, so each cell ends with one untouched column.
    const Probe probes[] = {{10, red},    {708, red},  {709, white}, {710, green}, {858, green},
                            {859, white}, {860, blue}, {1008, blue}, {1009, white}};
    for (const auto& p : probes)
        EXPECT_TRUE(s.is(p.x, 6, p.colour.red, p.colour.green, p.colour.blue)) << p.x;

    // Rounding leaves the rest of the width empty: 33 + 33 + 33 of 100.
    MemorySurface t(200, 40);
    t->drawLineWithColor(0, 0, 0, 0, white);
    kelLinePrinter::drawLine(*t, 0, 0, 100, 0, 0, 0, {cell(1, red), cell(1, green), cell(1, blue)}, height);
    // The third cell covers x = 66 to 98 and its fill stops at 97; x = 99 belongs to no cell.
    EXPECT_TRUE(t.is(97, 2, 0, 0, 255));
    EXPECT_TRUE(t.isWhite(99, 2));
}

TEST(LinePrinterLine, TheLineIsAsTallAsItsTallestCell) {
    MemorySurface s(400, 120);
    kelGraphics& g = *s;
    const int small = kelLinePrinter::measureLine(g, {cell(1, white, 9)});
    const int large = kelLinePrinter::measureLine(g, {cell(1, white, 20)});
    ASSERT_GT(large, small);
    // The tallest cell stands in the middle, so taking the height of the first or the last cell
    // would fail here.
    EXPECT_EQ(kelLinePrinter::measureLine(g, {cell(1, white, 9), cell(1, white, 20), cell(1, white, 12)}),
              large);
    EXPECT_EQ(kelLinePrinter::measureLine(g, {}), small) << "an empty line is one of 9-point Arial";

    int height = 0;
    kelLinePrinter::drawLine(g, 0, 0, 400, 0, 0, 0, {cell(1, red, 9), cell(1, green, 20)}, height);
    EXPECT_EQ(height, large);
    // The two cells meet at x = 200, so x = 5 probes the small font's cell and x = 205 the large
    // one's. Rows are taken 2 above the cell height to stay clear of the fill's edge.
    EXPECT_TRUE(s.is(5, small - 2, 255, 0, 0));
    EXPECT_TRUE(s.isWhite(5, small)) << "a cell is as tall as its own font";
    EXPECT_TRUE(s.is(205, large - 2, 0, 255, 0));

    // height still holds the large value from the call before, so the check below also proves that
    // this call wrote it.
    kelLinePrinter::drawLine(g, 0, 0, 400, 0, 0, 0, {cell(0, red), cell(0, green)}, height);
    EXPECT_EQ(height, small) << "weights adding up to 0 draw no cells but still measure";
}

TEST(LinePrinterLine, CellFramesAndUnderlinesAreGrey) {
    MemorySurface s(300, 60);
    kelPrintItem boxed = cell(1, white), underlined = cell(1, white), both = cell(1, white);
    boxed.boxed = 1;
    underlined.underlined = 1;
    both.boxed = both.underlined = 1;
    int h = 0;
    // Three equal weights over 300 pixels put the cells at x = 0 to 99, 100 to 199 and 200 to 299.
    // Unlike a background fill, a frame reaches the cell's last column and row, hence the probes
    // at 99 and h - 1.
    kelLinePrinter::drawLine(*s, 0, 0, 300, 0, 0, 0, {boxed, underlined, both}, h);
    EXPECT_TRUE(grey(s, 0, 0) && grey(s, 99, 0) && grey(s, 0, h - 1) && grey(s, 99, h - 1));
    EXPECT_TRUE(s.isWhite(150, 0));
    EXPECT_TRUE(grey(s, 100, h - 1) && grey(s, 198, h - 1));
    EXPECT_TRUE(s.isWhite(199, h - 1)) << "the underline leaves out its end point";
    EXPECT_TRUE(s.isWhite(100, h / 2));
    EXPECT_TRUE(grey(s, 200, 0) && grey(s, 299, h / 2)) << "a boxed cell is outlined, not underlined";
}

// The flags rank: the outline wins over the rule below, which wins over the rule through the
// middle. The table sets lower-ranked flags together with higher ones to show that they are then
// ignored.
TEST(LinePrinterLine, OnlyTheFirstLineFlagSetTakesEffect) {
    struct Case {
        int boxed, below, through;
        bool outline, ruleBelow, ruleThrough;
    };
    const Case cases[] = {
        {1, 1, 1, true, false, false},
        {0, 1, 1, false, true, false},
        {0, 0, 1, false, false, true},
        {0, 0, 0, false, false, false},
    };
    for (const auto& c : cases) {
        MemorySurface s(120, 60);
        int h = 0;
        // With y = 10, x = 5 and a width of 100 the line covers x = 5 to 104. It has no cells, so
        // h is the height of an empty line.
        kelLinePrinter::drawLine(*s, 10, 5, 100, c.boxed, c.below, c.through, {}, h);
        SCOPED_TRACE(std::to_string(c.boxed) + std::to_string(c.below) + std::to_string(c.through));
        EXPECT_EQ(grey(s, 5, 10) && grey(s, 104, 10 + h - 1) && grey(s, 5, 10 + h / 2), c.outline);
        // The rule below lies at y + h, one row under the line's own last row, where the outline
        // has its bottom edge. It also includes its last column, 104, which a cell's underline
        // does not.
        EXPECT_EQ(grey(s, 50, 10 + h) && grey(s, 104, 10 + h), c.ruleBelow);
        EXPECT_EQ(grey(s, 50, 10 + h / 2) && !grey(s, 5, 10), c.ruleThrough);
    }
}

TEST_F(LinePrinterPages, PagesBreakBetweenRepeatedHeadersAndFooters) {
    PageMeasure measure;
    // These sizes must match the texts added below: a bold 14-point title, one 10-point header
    // line, 10-point rows and two 9-point footer lines.
    const int title = measure.height(14, 1), header = measure.height(10), body = measure.height(10),
              footer = measure.height(9);
    // Letter at 600 dpi less 5 %: (255, 330, 4590, 5940).
    const int bodyStart = 330 + title + header;
    // The footers are stacked up from the bottom of the page area, so the rows may use what lies
    // between bodyStart and the upper footer. The division then keeps whole rows only.
    const int limit = 330 + 5940 - 1 - 2 * footer;
    const int perPage = (limit - bodyStart) / body;
    ASSERT_GT(perPage, 20);
    // Two full pages and three more rows make the third page certain, with ample room left there
    // for the closing line.
    const int rows = 2 * perPage + 3;

    {
        kelLinePrinter printer;
        // Header text joins the header line opened last. No line is open yet, so this text is
        // expected on no page.
        printer.addHeaderText(kelString(u"DROPPED"), 100, 0, 1, white, black, kelString(u"Arial"), 10, 0, 0,
                              0, 0);
        printer.addHeaderLine(0, 0, 0);
        printer.addHeaderText(kelString(u"Weekly payroll"), 100, 4, 1, white, black, kelString(u"Arial"), 14,
                              1, 0, 0, 0);
        // This header line has a rule below it, which takes no height of its own in the
        // calculation of bodyStart.
        printer.addHeaderLine(0, 1, 0);
        printer.addHeaderText(kelString(u"Employee"), 70, 0, 1, white, black, kelString(u"Arial"), 10, 0, 0,
                              0, 0);
        printer.addHeaderText(kelString(u"Hours"), 30, 2, 1, white, black, kelString(u"Arial"), 10, 0, 0, 0,
                              0);
        printer.addFooterLine(0, 0, 0);
        printer.addFooterText(kelString(u"Footer upper"), 100, 0, 1, white, black, kelString(u"Arial"), 9, 0,
                              0, 0, 0);
        printer.addFooterLine(0, 0, 0);
        printer.addFooterText(kelString(u"Footer lowest"), 100, 0, 1, white, black, kelString(u"Arial"), 9, 0,
                              0, 0, 0);
        ASSERT_EQ(printer.open(), 1);
        EXPECT_EQ(compat::PrintDialogRecords().back().flags, PD_RETURNDC);
        EXPECT_EQ(printer.getPageArea().x, 255);
        EXPECT_EQ(printer.getPageArea().height, 5940);
        for (int i = 1; i <= rows; ++i) {
            printer.startLine(0, 0, 0);
            char16_t label[16];
            // Adding 1000 and cutting the first digit pads the number to three places: row 7
            // becomes "Row 007". Without the padding a search for "Row 1" would also find "Row
            // 10".
            const std::string n = "Row " + std::to_string(1000 + i).substr(1);
            // The loop runs one step past the text to write the terminating zero.
            for (size_t k = 0; k <= n.size(); ++k)
                label[k] = k < n.size() ? char16_t(n[k]) : u'\0';
            text(printer, label, 10, 70);
            text(printer, u"8", 10, 30);
            printer.printLine();
        }
        // The last line is still pending when the printer closes.
        printer.startLine(0, 0, 0);
        text(printer, u"Closing line", 10);
        // close has to print the pending line before it ends the job; the check for "Closing line"
        // on page 3 depends on it.
        EXPECT_EQ(printer.close(), 1);
        EXPECT_EQ(printer.open(), 1) << "a closed printer asks again";
        EXPECT_EQ(printer.close(), 1);
    }

    ASSERT_GE(compat::PrintJobRecords().size(), 1u);
    const auto& job = compat::PrintJobRecords()[0];
    EXPECT_EQ(job.document, u"kelLinePrinter");
    EXPECT_EQ(job.pages, 3);
    const std::vector<std::string> pages = pagesOf(job.pdfPath);
    ASSERT_EQ(pages.size(), 3u);
    const int expectedRows[] = {perPage, perPage, 3};
    // The counter runs on across the pages, so a row lost at a page break shifts the expected
    // labels and fails the search.
    int row = 0;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::string& page = pages[size_t(p)];
        EXPECT_EQ(page.find("DROPPED"), std::string::npos);
        const size_t top = page.find("Weekly payroll");
        const size_t upper = page.find("Footer upper");
        const size_t lowest = page.find("Footer lowest");
        ASSERT_NE(top, std::string::npos);
        ASSERT_NE(page.find("Employee"), std::string::npos);
        ASSERT_NE(upper, std::string::npos);
        ASSERT_NE(lowest, std::string::npos);
        EXPECT_LT(upper, lowest) << "the last footer is the lowest";
        for (int k = 0; k < expectedRows[p]; ++k) {
            ++row;
            const std::string label = "Row " + std::to_string(1000 + row).substr(1);
            const size_t at = page.find(label);
            ASSERT_NE(at, std::string::npos) << label;
            EXPECT_TRUE(top < at && at < upper) << label << " lies between the headers and the footers";
        }
    }
    // Row perPage is the last one of page 1; finding it on page 2 would mean that the break
    // printed it twice.
    EXPECT_EQ(pages[1].find("Row " + std::to_string(1000 + perPage).substr(1)), std::string::npos);
    EXPECT_NE(pages[2].find("Closing line"), std::string::npos);
    EXPECT_EQ(compat::PrintJobRecords().size(), 2u);
    EXPECT_EQ(compat::PrintJobRecords()[1].pages, 0) << "headers and footers alone start no page";
}

TEST_F(LinePrinterPages, ARuleThroughTheMiddleStaysForTheNextLine) {
    PageMeasure measure;
    const int blank = measure.height(9), big = measure.height(20);
    {
        kelLinePrinter printer;
        ASSERT_EQ(printer.open(), 1);
        // The blank line is ruled through its middle and leaves that flag set for whatever is
        // printed next, until startLine resets it.
        printer.printFlaggedBlankLine();
        text(printer, u"ruled", 20, 10);
        printer.printLine();
        printer.startLine(0, 0, 0);
        text(printer, u"plain", 20, 10);
        printer.printLine();
        printer.close();
    }
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    // The rendered strip begins at the corner of the page area, so row 0 is the top of the first
    // line. The lines then start at rows 0, blank and blank + big.
    const auto pixels = corvanta::test::renderPdf(compat::PrintJobRecords()[0].pdfPath, 1, 255, 330, 4590,
                                                  blank + 2 * big + 4, home.root().string());
    ASSERT_GT(pixels.width, 0);
    // Three neighbouring rows are examined to allow for rounding of the rule's position. More than
    // 4000 inked dots of the 4590 across can only come from a rule, not from one short word.
    const auto ruled = [&pixels](int y) {
        int most = 0;
        for (int r = y - 1; r <= y + 1; ++r)
            most = std::max(most, pixels.inkInRow(r));
        return most > 4000;
    };
    EXPECT_TRUE(ruled(blank / 2)) << "the separator";
    EXPECT_TRUE(ruled(blank + big / 2)) << "the line printed after it without startLine";
    EXPECT_FALSE(ruled(blank + big + big / 2)) << "startLine clears the flags";
}

TEST_F(LinePrinterPages, ACancelledDialogLeavesThePrinterClosed) {
    // SetUp has already scripted the PDF printer as the answer, so it is removed before the cancel
    // is queued.
    compat::ClearPrintDialogScript();
    compat::ScriptPrintDialogCancel();
    kelLinePrinter printer;
    EXPECT_EQ(printer.open(), 0);
    // Printing after a failed open must be harmless: the calls leave no job behind, and close
    // still reports success because there is nothing to deliver.
    printer.startLine(0, 0, 0);
    text(printer, u"nothing", 10);
    printer.printLine();
    EXPECT_EQ(printer.placeLine(kelPrintLine()), 0);
    EXPECT_EQ(printer.close(), 1);
    EXPECT_TRUE(compat::PrintJobRecords().empty());
}

TEST_F(LinePrinterPages, APrintoutThatThePrinterRefusesFailsAndTellsTheUser) {
    corvanta::test::FakeCupsServer cups({{"Office", "", true}});
    // The refusal concerns the job, not the choice of printer, so open and printLine still work
    // and the failure appears in close.
    cups.refuseJobs(true);
    compat::ClearPrintDialogScript();
    compat::ScriptPrintDialogAnswer(u"Office");
    compat::headless::ClearMessageBoxRecords();
    kelLinePrinter printer;
    ASSERT_EQ(printer.open(), 1);
    printer.startLine(0, 0, 0);
    text(printer, u"payroll", 10);
    printer.printLine();
    EXPECT_EQ(printer.close(), 0);
    // The refused job stays in the records, marked as not delivered.
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_FALSE(compat::PrintJobRecords()[0].delivered);
    ASSERT_EQ(compat::headless::MessageBoxRecords().size(), 1u);
    const std::u16string& shown = compat::headless::MessageBoxRecords()[0].text;
    // Only the beginning is compared, since the reason given by the print system follows it.
    EXPECT_TRUE(shown.starts_with(u"The printout could not be delivered to the printer \"Office\".\n"
                                  u"The print system refused the job: "))
        << compat::Utf16ToUtf8(shown);
    EXPECT_EQ(printer.close(), 1) << "closed already: nothing more to deliver";
}
