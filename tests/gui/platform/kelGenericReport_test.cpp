#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/Utf8.h"
#include "compat/win32/Display.h"
#include "compat/win32/MessageBox.h"
#include "compat/win32/Print.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelGenericReport.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "support/ApplicationGuard.h"
#include "support/HeadlessDisplay.h"
#include "support/TempHome.h"

namespace {

class GenericReport : public ::testing::Test {
protected:
    static std::string row(int n) { return "R" + std::to_string(1000 + n).substr(1); }

    static std::vector<std::string> pagesOf(const std::string& pdf) {
        std::vector<std::string> pages;
        const std::string all = corvanta::test::pdfText(pdf);
        size_t start = 0;
        for (size_t feed; (feed = all.find('\f', start)) != std::string::npos; start = feed + 1)
            pages.push_back(all.substr(start, feed - start));
        return pages;
    }

    static std::string lastLine(const std::string& page) {
        std::istringstream in(page);
        std::string line, last;
        while (std::getline(in, line)) {
            const size_t a = line.find_first_not_of(' ');
            if (a != std::string::npos) last = line.substr(a, line.find_last_not_of(' ') - a + 1);
        }
        return last;
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::HeadlessDisplay display;
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(GenericReport, ColumnsArePlacedByWeightAcrossThePage) {
    compat::ScriptPrintDialogAnswer(u"PDF");
    kelGenericReport report;
    EXPECT_TRUE(report.getClassName().equalsIgnoreCase(u"kelGenericReport"));
    report.addColumn(kelString(u"Item"), 100, 0);
    report.addColumn(kelString(u"Qty"), 100, 2);
    report.addColumn(kelString(u"Price"), 200, 2);
    report.setValue(kelString(u"Item"), kelString(u"one"));
    report.print();
    const kelRect& page = report.getPageRect();
    EXPECT_EQ(page.x, 255);
    EXPECT_EQ(page.width, 4590);
    const auto& c = report.getColumns();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].x, 255);
    EXPECT_EQ(c[0].right, 255 + 1147 - 1);
    EXPECT_EQ(c[1].x, 255 + 1147);
    EXPECT_EQ(c[1].right, 255 + 2294 - 1);
    EXPECT_EQ(c[2].x, 255 + 2294);
    EXPECT_EQ(c[2].right, 255 + 4589 - 1);
}

TEST_F(GenericReport, MarginsComeFromTheReportPrinterRole) {
    std::filesystem::create_directories(home.root() / "Corvanta");
    PrinterSettings receipts, reports;
    receipts.role = PrinterSettings::receiptRole;
    receipts.leftMargin = 30;
    reports.role = PrinterSettings::reportRole;
    reports.leftMargin = 10.9;
    reports.topMargin = 8;
    reports.rightMargin = 12;
    reports.bottomMargin = 6;
    ASSERT_EQ(kelPrinterRecordManager().savePrinters({receipts, reports}), 1);

    compat::ScriptPrintDialogAnswer(u"PDF");
    kelGenericReport report;
    report.addColumn(kelString(u"Item"), 1, 0);
    report.print();
    EXPECT_EQ(report.getPageRect().x, 510);
    EXPECT_EQ(report.getPageRect().y, 528);
    EXPECT_EQ(report.getPageRect().width, 5100 - 22 * 51);
    EXPECT_EQ(report.getPageRect().height, 6600 - 14 * 66);
}

TEST_F(GenericReport, RowsFillNumberedPagesThatEachCarryTheFrame) {
    compat::ScriptPrintDialogAnswer(u"PDF");
    int perPage = 0;
    {
        kelGenericReport report;
        report.setTitles(kelString(u"Corvanta Gems"), kelString(u"  Sales By Item  "),
                         kelString(u"End of list"));
        report.setHeaderLine(0, kelString(u"NOT A HEADER"));
        report.setHeaderLine(1, kelString(u"From 03/01/2025"));
        report.setHeaderLine(4, kelString(u"Store 2"));
        report.setHeaderLine(5, kelString(u"NOT A HEADER"));
        report.addColumn(kelString(u"Item"), 100, 0);
        report.addColumn(kelString(u"Qty"), 100, 4);
        report.addColumn(kelString(u"Price"), 200, 2);

        // Fills the first page to learn its height, as the layout gives it.
        report.setValue(kelString(u"ITEM"), kelString::fromUtf8(row(1)));
        report.setValue(kelString(u"qty"), kelString(u"3"));
        report.setValue(kelString(u"Price"), kelString(u"9.99"));
        report.print();
        const int l = report.getLineHeight();
        const kelRect p = report.getPageRect();
        const int firstRow = p.y + 11 * l - 3;
        const int ruleTop = p.getBottom() - 6 * l;
        perPage = (ruleTop - 20 - firstRow - l + 1) / (l - 1) + 1;
        ASSERT_GT(perPage, 20);
        for (int n = 2; n <= 2 * perPage + 2; ++n) {
            report.setValue(kelString(u"Item"), kelString::fromUtf8(row(n)));
            report.print();
        }
        EXPECT_EQ(report.getPageNumber(), 3);
    } // the destructor ends the document

    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_EQ(compat::PrintJobRecords()[0].pages, 3);
    const std::vector<std::string> pages = pagesOf(compat::PrintJobRecords()[0].pdfPath);
    ASSERT_EQ(pages.size(), 3u);
    const int rowsOnPage[] = {perPage, perPage, 2};
    int n = 0;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::string& page = pages[size_t(p)];
        const size_t title = page.find("Sales By Item");
        const size_t captions = page.find("Item");
        const size_t subtitle = page.find("End of list");
        ASSERT_NE(page.find("Corvanta Gems"), std::string::npos);
        ASSERT_NE(page.find("From 03/01/2025"), std::string::npos);
        ASSERT_NE(page.find("Store 2"), std::string::npos);
        ASSERT_NE(title, std::string::npos);
        ASSERT_NE(captions, std::string::npos);
        ASSERT_NE(subtitle, std::string::npos);
        EXPECT_EQ(page.find("NOT A HEADER"), std::string::npos);
        EXPECT_NE(page.find("Price"), std::string::npos);
        EXPECT_EQ(lastLine(page), std::to_string(p + 1)) << "the page number is at the bottom";
        for (int k = 0; k < rowsOnPage[p]; ++k) {
            const size_t at = page.find(row(++n));
            ASSERT_NE(at, std::string::npos) << row(n);
            EXPECT_TRUE(title < at && at < subtitle) << row(n);
        }
        EXPECT_NE(page.find("9.99"), std::string::npos) << "values not set again repeat";
    }
}

TEST_F(GenericReport, SetValueFindsTheColumnIgnoringCaseAndPadsTheRow) {
    compat::ScriptPrintDialogAnswer(u"PDF");
    {
        kelGenericReport report;
        report.addColumn(kelString(u"First"), 1, 0);
        report.addColumn(kelString(u"Second"), 1, 0);
        report.addColumn(kelString(u"Third"), 1, 0);
        report.setValue(kelString(u"Missing"), kelString(u"lost"));
        report.setValue(kelString(u"tHIRD"), kelString(u"only-third"));
        report.print();
        report.setValue(kelString(u"first"), kelString(u"then-first"));
        report.print();
        report.clear();
        EXPECT_TRUE(report.getColumns().empty());
    }
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const std::string text = corvanta::test::pdfText(compat::PrintJobRecords()[0].pdfPath);
    EXPECT_EQ(text.find("lost"), std::string::npos);
    const size_t firstRow = text.find("only-third");
    const size_t secondRow = text.find("then-first");
    ASSERT_NE(firstRow, std::string::npos);
    ASSERT_NE(secondRow, std::string::npos);
    EXPECT_NE(text.find("only-third", secondRow), std::string::npos) << "the third value repeats";
}

TEST_F(GenericReport, WithoutRowsNothingIsAskedOrPrinted) {
    {
        kelGenericReport report;
        report.setTitles(kelString(u"Name"), kelString(u"Title"), kelString(u"Sub"));
        report.addColumn(kelString(u"A"), 1, 0);
        EXPECT_EQ(report.endDocument(), 1);
    }
    EXPECT_TRUE(compat::PrintDialogRecords().empty());
    EXPECT_TRUE(compat::PrintJobRecords().empty());
}

TEST_F(GenericReport, ACancelledDialogEndsTheWholePrintout) {
    compat::ScriptPrintDialogCancel();
    compat::ScriptPrintDialogAnswer(u"PDF");
    kelGenericReport report;
    report.addColumn(kelString(u"A"), 1, 0);
    for (int i = 0; i < 500; ++i) {
        report.setValue(kelString(u"A"), kelString::fromUtf8("dropped row " + std::to_string(i)));
        report.print();
    }
    EXPECT_EQ(compat::PrintDialogRecords().size(), 1u) << "one cancel, not one for every row";
    EXPECT_EQ(compat::PrintDialogRecords()[0].flags, PD_RETURNDC | PD_NOSELECTION | PD_COLLATE | PD_HIDEPRINTTOFILE);
    EXPECT_EQ(report.endDocument(), 1);
    EXPECT_TRUE(compat::PrintJobRecords().empty());

    // The next printout asks again.
    report.setValue(kelString(u"A"), kelString(u"printed row"));
    report.print();
    EXPECT_EQ(report.endDocument(), 1);
    EXPECT_EQ(compat::PrintDialogRecords().size(), 2u);
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const std::string text = corvanta::test::pdfText(compat::PrintJobRecords()[0].pdfPath);
    EXPECT_EQ(text.find("dropped row"), std::string::npos);
    EXPECT_NE(text.find("printed row"), std::string::npos);
}

TEST_F(GenericReport, AReportThatCannotBeDeliveredFailsTellsTheUserAndIsLogged) {
    // The PDF printer's folder lies under a file, so no printout can be written there.
    const std::string blocked = (home.root() / "blocked").string();
    { std::ofstream(blocked) << "a file"; }
    compat::SetPdfPrinterFolder(blocked + "/Printouts");
    getApplication().init(kelString::fromUtf8(home.root().string()), kelString(), kelString());
    compat::headless::ClearMessageBoxRecords();
    compat::ScriptPrintDialogAnswer(u"PDF");
    kelGenericReport report;
    report.addColumn(kelString(u"A"), 1, 0);
    report.setValue(kelString(u"A"), kelString(u"lost row"));
    report.print();
    EXPECT_EQ(report.endDocument(), 0);
    compat::SetPdfPrinterFolder("");

    ASSERT_EQ(compat::headless::MessageBoxRecords().size(), 1u);
    const auto& box = compat::headless::MessageBoxRecords()[0];
    EXPECT_EQ(box.icon, MB_ICONERROR);
    EXPECT_EQ(box.title, u"Printing Failed");
    EXPECT_EQ(box.text, u"The printout could not be delivered to the printer \"PDF\".\nThe folder " +
                            compat::Utf8ToUtf16(blocked) + u"/Printouts cannot be used: Not a directory");
    std::ifstream log(getApplication().getLogFilePath().toUtf8());
    const std::string logged((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(logged.find(": Printer PDF: The folder " + blocked + "/Printouts cannot be used: Not a directory"),
              std::string::npos)
        << logged;
}

TEST_F(GenericReport, TheSameReportReachesACupsPrinter) {
    corvanta::test::FakeCupsServer cups({{"BackOffice", "na_letter_8.5x11in", true}});
    compat::ScriptPrintDialogAnswer(u"BackOffice");
    {
        kelGenericReport report;
        report.setTitles(kelString(u"Corvanta"), kelString(u"Stock List"), kelString());
        report.addColumn(kelString(u"Item"), 1, 0);
        report.setValue(kelString(u"Item"), kelString(u"Gold ring"));
        report.print();
    }
    ASSERT_EQ(cups.documents().size(), 1u);
    const std::string pdf = corvanta::test::writeTemp(home.root().string(), cups.documents()[0].data);
    const std::string text = corvanta::test::pdfText(pdf);
    EXPECT_NE(text.find("Stock List"), std::string::npos);
    EXPECT_NE(text.find("Gold ring"), std::string::npos);
}
