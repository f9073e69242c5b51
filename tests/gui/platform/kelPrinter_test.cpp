/*
 * Takes kelPrinter through its life cycle on a headless display: open finds a printer by name or
 * through the print dialog, then startDocument, startPage, the drawing calls, endPage and
 * endDocument run in that order. The calls report 1 or 0, and the tests compare this with what was
 * recorded outside the printer: the dialogs shown, the PDF jobs and the documents a fake CUPS
 * server received. A job is recorded only once endDocument has ended it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Print.h"
#include "gui/platform/kelPrinter.h"
#include "support/HeadlessDisplay.h"
#include "support/TempHome.h"

namespace {

// Members are built in this order and destroyed in reverse, so the display exists before the other
// two and outlives them. A kelPrinter local to a test body is gone before all three.
class Printer : public ::testing::Test {
protected:
    corvanta::test::HeadlessDisplay display;
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
};

// Compared for equality with the recorded dialog flags, so adding a flag to the dialog or dropping
// one fails the test.
constexpr DWORD openFlags = PD_RETURNDC | PD_NOSELECTION | PD_COLLATE | PD_HIDEPRINTTOFILE;

} // namespace

TEST_F(Printer, NothingWorksBeforeItIsOpened) {
    kelPrinter printer;
    kelRect page(1, 2, 3, 4);
    EXPECT_EQ(printer.startDocument(), 0);
    EXPECT_EQ(printer.startPage(), 0);
    EXPECT_EQ(printer.endPage(), 0);
    EXPECT_EQ(printer.endDocument(), 0);
    EXPECT_EQ(printer.abortDocument(), 0);
    EXPECT_EQ(printer.getPageRect(page, 5, 5, 5, 5), 0);
    // The failed call leaves the caller's rectangle alone: x keeps the 1 it was built with.
    EXPECT_EQ(page.x, 1);
    EXPECT_TRUE(compat::PrintDialogRecords().empty());
}

TEST_F(Printer, ThePageRectangleIsTakenFromThePhysicalPage) {
    kelPrinter printer;
    ASSERT_EQ(printer.open(kelString(u"PDF")), 1);
    EXPECT_TRUE(compat::PrintDialogRecords().empty()) << "a known printer needs no dialog";
    struct Case {
        int32_t left, top, right, bottom;
        int32_t x, y, width, height;
    };
    // Margins are percentages of a 5100 by 6600 pixel page. For 7, 3, 12, 9: x is 7% of 5100 =
    // 357, y is 3% of 6600 = 198, width is 5100 - 357 - 612 = 4131 and height is 6600 - 198 - 594
    // = 5808. Margins that use up the whole page give a zero size, yet the call still returns 1.
    const Case cases[] = {
        {5, 5, 5, 5, 255, 330, 4590, 5940},
        {0, 0, 0, 0, 0, 0, 5100, 6600},
        {7, 3, 12, 9, 357, 198, 4131, 5808},
        {50, 50, 50, 50, 2550, 3300, 0, 0},
    };
    for (const auto& c : cases) {
        kelRect page;
        ASSERT_EQ(printer.getPageRect(page, c.left, c.top, c.right, c.bottom), 1);
        EXPECT_EQ(page.x, c.x);
        EXPECT_EQ(page.y, c.y);
        EXPECT_EQ(page.width, c.width);
        EXPECT_EQ(page.height, c.height);
    }
}

TEST_F(Printer, APrintoutDrawnThroughTheSurfaceLandsInThePdf) {
    {
        kelPrinter printer;
        ASSERT_EQ(printer.open(kelString(u"PDF")), 1);
        kelRect page;
        printer.getPageRect(page, 5, 5, 5, 5);
        ASSERT_EQ(printer.startDocument(), 1);
        ASSERT_EQ(printer.startPage(), 1);
        printer.setFont(kelString(u"Arial"), 12, 1, 0, 0);
        printer.setTextColor(kelColor(0, 0, 0));
        EXPECT_EQ(printer.drawText(kelString(u"Receipt total 12.50"),
                                   kelRect(page.x, page.y, page.width, 300), 4, 1, 1),
                  1);
        EXPECT_EQ(printer.drawLine(page.x, page.y + 320, page.x + page.width, page.y + 320), 1);
        // 12 points are 12 * 600 / 72 = 100 pixels, so the line must be taller than the bare font
        // size.
        EXPECT_GT(printer.getLineHeight(), 100) << "a 12-point line at 600 dpi";
        ASSERT_EQ(printer.endPage(), 1);
        ASSERT_EQ(printer.endDocument(), 1);
    }
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const auto& job = compat::PrintJobRecords()[0];
    EXPECT_EQ(job.document, u"kelPrintJob");
    EXPECT_NE(corvanta::test::pdfText(job.pdfPath).find("Receipt total 12.50"), std::string::npos);
}

TEST_F(Printer, AnEmptyOrUnknownNameAsksTheUser) {
    kelPrinter printer;
    // The reply has to be scripted before open, because open shows the dialog and returns its
    // outcome in one call. After a cancel the printer stays unopened and startDocument fails.
    compat::ScriptPrintDialogCancel();
    EXPECT_EQ(printer.open(kelString()), 0);
    EXPECT_EQ(printer.startDocument(), 0);

    compat::ScriptPrintDialogAnswer(u"PDF");
    EXPECT_EQ(printer.open(kelString(u"Printer that was removed")), 1);
    ASSERT_EQ(compat::PrintDialogRecords().size(), 2u);
    EXPECT_EQ(compat::PrintDialogRecords()[0].flags, openFlags);
    EXPECT_EQ(compat::PrintDialogRecords()[1].flags, openFlags);
    EXPECT_EQ(printer.startDocument(), 1);
}

TEST_F(Printer, ReopeningOrDestroyingDropsTheUnfinishedJob) {
    {
        kelPrinter printer;
        ASSERT_EQ(printer.open(kelString(u"PDF")), 1);
        printer.startDocument();
        printer.startPage();
        printer.setFont(kelString(u"Arial"), 10, 0, 0, 0);
        printer.drawText(kelString(u"first"), kelRect(0, 0, 2000, 200), 0, 1, 1);
        // Reopening in the middle of a page abandons the first job instead of finishing it.
        ASSERT_EQ(printer.open(kelString(u"PDF")), 1);
        EXPECT_EQ(printer.endPage(), 0) << "the new context has no page";
        printer.startDocument();
        // The second job is also left with a page open, so the closing brace tests the
        // destructor's path.
        printer.startPage();
    }
    EXPECT_TRUE(compat::PrintJobRecords().empty()) << "no job was ended, so nothing printed";
}

TEST_F(Printer, ANamedCupsPrinterGetsTheJob) {
    corvanta::test::FakeCupsServer cups({{"Receipts", "", false}});
    {
        kelPrinter printer;
        ASSERT_EQ(printer.open(kelString(u"Receipts")), 1);
        printer.startDocument();
        printer.startPage();
        printer.setFont(kelString(u"Arial"), 10, 0, 0, 0);
        printer.drawText(kelString(u"Thank you"), kelRect(300, 300, 3000, 200), 0, 1, 1);
        printer.endPage();
        EXPECT_EQ(printer.endDocument(), 1);
    }
    ASSERT_EQ(cups.documents().size(), 1u);
    EXPECT_EQ(cups.documents()[0].title, "kelPrintJob");
    // The server holds the document as bytes in memory while pdfText reads from a path, hence the
    // temporary file.
    const std::string pdf = corvanta::test::writeTemp(home.root().string(), cups.documents()[0].data);
    EXPECT_NE(corvanta::test::pdfText(pdf).find("Thank you"), std::string::npos);
}
