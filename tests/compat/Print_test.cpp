/*
 * Checks the printing calls from the printer list through to the finished PDF or the job handed to
 * CUPS. The list tests call EnumPrintersW with and without a fake CUPS server. The job tests
 * create a printer context, run the document and page calls on it, and judge the outcome from
 * compat::PrintJobRecords(), the PDF itself, or the documents the fake server received. The
 * records, the last error and the dialog script are shared by the whole process, and exact record
 * counts are expected, so a PrintingGuard is held in every test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeCupsServer.h"
#include "PdfText.h"
#include "compat/Utf8.h"
#include "compat/win32/Gdi.h"
#include "compat/win32/Print.h"
#include "support/HeadlessDisplay.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;
using corvanta::test::FakeCupsServer;

// Uses the usual two calls: the first passes no buffer and must fail while reporting the size, the
// second fills a buffer of that size. It therefore suits only queries that list at least one
// printer, since an empty list would have nothing to be too small for.
std::vector<std::u16string> enumerate(DWORD flags, LPWSTR server, DWORD level) {
    DWORD needed = 0, returned = 0;
    EXPECT_FALSE(EnumPrintersW(flags, server, level, nullptr, 0, &needed, &returned));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // The four spare bytes are not announced to the second call, which must manage with exactly
    // the size the first one reported.
    std::vector<BYTE> buffer(needed + 4);
    EXPECT_TRUE(EnumPrintersW(flags, server, level, buffer.data(), needed, &needed, &returned));
    // The names are copied into strings because the records and the text they point to live in the
    // buffer, which is gone on return.
    std::vector<std::u16string> names;
    for (DWORD i = 0; i < returned; ++i) {
        // The level decides the record type and so the stride of the array. Anything but 1 is read
        // as PRINTER_INFO_2W, so callers may pass only 1 or 2.
        if (level == 1)
            names.emplace_back(reinterpret_cast<PRINTER_INFO_1W*>(buffer.data())[i].pName);
        else
            names.emplace_back(reinterpret_cast<PRINTER_INFO_2W*>(buffer.data())[i].pPrinterName);
    }
    return names;
}

} // namespace

TEST(PrinterList, WithoutCupsOnlyThePdfPrinterIsThere) {
    corvanta::test::PrintingGuard printing;
    EXPECT_EQ(enumerate(0x46, nullptr, 1), (std::vector<std::u16string>{u"PDF"}));
    // A local array, because the server parameter is an LPWSTR and a string literal does not
    // convert to a pointer to writable text.
    char16_t empty[] = u"";
    EXPECT_EQ(enumerate(0x06, empty, 2), (std::vector<std::u16string>{u"PDF"}));
    EXPECT_EQ(compat::DefaultPrinterName(), u"PDF");
}

TEST(PrinterList, CupsDestinationsFollowThePdfPrinter) {
    corvanta::test::PrintingGuard printing;
    // The third destination differs from the built-in PDF printer only in case, and the lists
    // below show it left out, so a name stays unique when case is ignored. The flag on Kitchen
    // makes it the default in place of PDF.
    FakeCupsServer cups({{"Front_Desk", "na_letter_8.5x11in", false},
                         {"Kitchen", "iso_a4_210x297mm", true},
                         {"pdf", "", false}});
    EXPECT_EQ(enumerate(0x46, nullptr, 1), (std::vector<std::u16string>{u"PDF", u"Front_Desk", u"Kitchen"}));
    EXPECT_EQ(enumerate(0x06, nullptr, 2), (std::vector<std::u16string>{u"PDF", u"Front_Desk", u"Kitchen"}));
    EXPECT_EQ(compat::DefaultPrinterName(), u"Kitchen");
}

TEST(PrinterList, RefusesOtherServersAndLevels) {
    corvanta::test::PrintingGuard printing;
    // Both counts start at 1, so the zero expected at the end has to be written by a refused call.
    DWORD needed = 1, returned = 1;
    char16_t server[] = u"\\\\other";
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, server, 1, nullptr, 0, &needed, &returned));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &returned));
    EXPECT_EQ(returned, 0u);
}

namespace {

// GoogleTest builds a new fixture object for each test, so the temporary home and the guards last
// for one test only. The helpers cover the steps that most job tests share.
class PrinterJob : public ::testing::Test {
protected:

    // Prints one line of text on each page.
    static void printPages(HDC dc, const std::vector<std::u16string>& pages) {
        for (const auto& text : pages) {
            // ASSERT_GT returns from this helper only, not from the test that called it. The test
            // runs on after a failed page, and its own checks of the job must still hold up.
            ASSERT_GT(StartPage(dc), 0);
            // In device units at 600 dpi: the text starts one inch from the left and top edges, in
            // a box 3400 units (about 5.7 inches) wide and half an inch high. It fits on both
            // Letter and A4.
            RECT area{600, 600, 4000, 900};
            DrawTextW(dc, text.c_str(), -1, &area, DT_SINGLELINE | DT_NOPREFIX);
            ASSERT_GT(EndPage(dc), 0);
        }
    }

    static int startDoc(HDC dc, const char16_t* name = u"kelPrintJob") {
        DOCINFOW info;
        info.lpszDocName = name;
        return StartDocW(dc, &info);
    }

    // Members are destroyed in reverse order: the temporary home goes first, then the printing
    // guard, and the display last.
    corvanta::test::HeadlessDisplay display;
    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(PrinterJob, APrinterContextIsALetterPageAt600Dpi) {
    // The lower-case name finds the printer that the list calls PDF.
    HDC dc = CreateDCW(nullptr, u"pdf", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    // Letter is 8.5 x 11 inches, so 8.5 * 600 = 5100 and 11 * 600 = 6600. The zero offsets below
    // mean that drawing starts at the corner of the sheet.
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 5100);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 6600);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 0);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 0);
    EXPECT_TRUE(DeleteDC(dc));

    EXPECT_EQ(CreateDCW(nullptr, u"No such printer", nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    EXPECT_EQ(CreateDCW(nullptr, nullptr, nullptr, nullptr), nullptr);
    // A valid printer name does not help when the driver is DISPLAY; a null driver and WINSPOOL
    // are the ones these tests print with.
    EXPECT_EQ(CreateDCW(u"DISPLAY", u"PDF", nullptr, nullptr), nullptr);
}

TEST_F(PrinterJob, ThePdfPrinterWritesEachJobAsAFileInItsFolder) {
    HDC dc = CreateDCW(u"WINSPOOL", u"PDF", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    // The slash would split the file name into a folder and a file. It becomes an underscore on
    // disk, while the job record keeps the title as given.
    ASSERT_GT(startDoc(dc, u"Daily / Report"), 0);
    printPages(dc, {u"First page text", u"Second page \u00e9t\u00e9"});
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const compat::PrintJobRecord& job = compat::PrintJobRecords()[0];
    EXPECT_TRUE(job.delivered);
    EXPECT_EQ(job.pages, 2);
    EXPECT_EQ(job.document, u"Daily / Report");
    const fs::path file(job.pdfPath);
    EXPECT_EQ(file.parent_path(), home.root() / "Corvanta" / "Printouts");
    EXPECT_TRUE(file.filename().string().starts_with("Daily _ Report-")) << file;
    EXPECT_EQ(file.extension(), ".pdf");
    struct stat info {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    EXPECT_EQ(corvanta::test::pdfInfo(job.pdfPath, "Pages"), "2");
    // The size is in points, 72 to the inch: 5100 / 600 * 72 = 612 and 6600 / 600 * 72 = 792.
    EXPECT_TRUE(corvanta::test::pdfInfo(job.pdfPath, "Page size").starts_with("612 x 792"));
    const std::string text = corvanta::test::pdfText(job.pdfPath);
    const size_t first = text.find("First page text");
    // A form feed parts the pages in the extracted text, so a line on either side of it proves two
    // pages. A missing second line gives npos, which would still pass as greater than feed; hence
    // the separate npos checks.
    const size_t feed = text.find('\f');
    const size_t second = text.find("Second page \u00e9t\u00e9");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(second, std::string::npos) << text;
    EXPECT_TRUE(first < feed && feed < second) << "one line on each page";
}

TEST_F(PrinterJob, TheFolderIsASettingAndJobsNeverOverwriteEachOther) {
    compat::SetPdfPrinterFolder((home.root() / "out" / "pdf").string());
    // Both jobs carry the same document name and follow each other at once, so the file name needs
    // a part that differs even then. Each needs its own context, as a context prints one document.
    for (int i = 0; i < 2; ++i) {
        HDC dc = CreateDCW(nullptr, u"PDF", nullptr, nullptr);
        startDoc(dc);
        printPages(dc, {u"Same name"});
        EXPECT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
    }
    ASSERT_EQ(compat::PrintJobRecords().size(), 2u);
    EXPECT_NE(compat::PrintJobRecords()[0].pdfPath, compat::PrintJobRecords()[1].pdfPath);
    for (const auto& job : compat::PrintJobRecords())
        EXPECT_EQ(fs::path(job.pdfPath).parent_path(), home.root() / "out" / "pdf");
}

// Takes one context through its states: no document, document open, page open, finished. A call
// out of turn must fail without disturbing the state, which the next valid call shows by
// succeeding.
TEST_F(PrinterJob, TheJobCallsKeepTheirOrder) {
    HDC dc = CreateDCW(nullptr, u"PDF", nullptr, nullptr);
    EXPECT_EQ(StartPage(dc), SP_ERROR) << "no document yet";
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_EQ(AbortDoc(dc), SP_ERROR);
    ASSERT_GT(startDoc(dc), 0);
    EXPECT_EQ(startDoc(dc), SP_ERROR) << "one document at a time";
    EXPECT_EQ(EndPage(dc), SP_ERROR) << "no page started";
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    EXPECT_GT(EndDoc(dc), 0) << "ends the open page too";
    EXPECT_EQ(startDoc(dc), SP_ERROR) << "a context prints one document";
    DeleteDC(dc);
    // The refused StartDocW calls leave no record, and the page that EndDoc closed is counted
    // although no EndPage succeeded.
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_EQ(compat::PrintJobRecords()[0].pages, 1);

    EXPECT_EQ(StartDocW(nullptr, nullptr), SP_ERROR);
    EXPECT_EQ(EndPage(nullptr), SP_ERROR);
}

TEST_F(PrinterJob, AbortedEmptyAndAbandonedJobsLeaveNoFile) {
    HDC aborted = CreateDCW(nullptr, u"PDF", nullptr, nullptr);
    startDoc(aborted);
    printPages(aborted, {u"dropped"});
    EXPECT_GT(AbortDoc(aborted), 0);
    EXPECT_EQ(EndDoc(aborted), SP_ERROR);
    DeleteDC(aborted);

    HDC empty = CreateDCW(nullptr, u"PDF", nullptr, nullptr);
    startDoc(empty);
    // Ending a document without pages counts as success for the caller, yet nothing is delivered.
    EXPECT_GT(EndDoc(empty), 0);
    DeleteDC(empty);

    HDC abandoned = CreateDCW(nullptr, u"PDF", nullptr, nullptr);
    startDoc(abandoned);
    printPages(abandoned, {u"never ended"});
    EXPECT_TRUE(DeleteDC(abandoned));

    // Three jobs leave two records: the aborted one, then the empty one. Deleting the context in
    // the middle of a job drops it without a record.
    ASSERT_EQ(compat::PrintJobRecords().size(), 2u);
    EXPECT_TRUE(compat::PrintJobRecords()[0].aborted);
    EXPECT_FALSE(compat::PrintJobRecords()[1].delivered);
    // The folder may be absent or present but empty. The existence test comes first because
    // is_empty throws on a missing path.
    EXPECT_FALSE(fs::exists(home.root() / "Corvanta" / "Printouts") &&
                 !fs::is_empty(home.root() / "Corvanta" / "Printouts"));
}

// A till prints all day; the records of its jobs do not grow with it.
TEST_F(PrinterJob, OnlyTheLatestJobsAreRecorded) {
    for (int i = 0; i < 300; ++i) {
        HDC dc = CreateDCW(nullptr, u"PDF", nullptr, nullptr);
        // The name dies at the end of each turn and is read back after the loop, so a record has
        // to hold its own copy.
        const std::u16string name = compat::Utf8ToUtf16("job " + std::to_string(i));
        startDoc(dc, name.c_str());
        AbortDoc(dc);
        DeleteDC(dc);
    }
    const auto& jobs = compat::PrintJobRecords();
    ASSERT_EQ(jobs.size(), 256u);
    // Records run from oldest to newest: 300 - 256 = 44 have been dropped, which leaves jobs 44 to
    // 299.
    EXPECT_EQ(jobs.front().document, u"job 44");
    EXPECT_EQ(jobs.back().document, u"job 299");
}

TEST_F(PrinterJob, ACupsDestinationGetsThePdfAsOneJobOnItsDefaultMedia) {
    FakeCupsServer cups({{"Kitchen", "iso_a4_210x297mm", true}, {"Office", "", false}});
    HDC dc = CreateDCW(nullptr, u"Kitchen", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    // A4 (210 x 297 mm) is 4961 x 7016 device units, from the exact media size.
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 4961);
    // 297 / 25.4 * 600 = 7015.7, rounded to 7016, and the width is 4960.6, rounded to 4961. Going
    // through whole points would be off: 595 / 72 * 600 is about 4958.
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 7016);
    ASSERT_GT(startDoc(dc), 0);
    printPages(dc, {u"Two burgers", u"One salad"});
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    const auto documents = cups.documents();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].printer, "Kitchen");
    EXPECT_EQ(documents[0].title, "kelPrintJob");
    EXPECT_EQ(documents[0].format, "application/pdf");
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_EQ(compat::PrintJobRecords()[0].cupsJobId, documents[0].jobId);
    // Only jobs of the PDF printer name a file; a CUPS job is traced by its job id instead.
    EXPECT_TRUE(compat::PrintJobRecords()[0].pdfPath.empty());
    const std::string received = corvanta::test::writeTemp(home.root().string(), documents[0].data);
    EXPECT_EQ(corvanta::test::pdfInfo(received, "Pages"), "2");
    EXPECT_TRUE(corvanta::test::pdfInfo(received, "Page size").ends_with("(A4)"));
    EXPECT_NE(corvanta::test::pdfText(received).find("Two burgers"), std::string::npos);

    HDC office = CreateDCW(nullptr, u"office", nullptr, nullptr);
    ASSERT_NE(office, nullptr) << "CUPS names ignore case";
    EXPECT_EQ(GetDeviceCaps(office, PHYSICALWIDTH), 5100) << "no default media: US Letter";
    DeleteDC(office);
}

TEST_F(PrinterJob, AJobThatCupsRefusesFailsItsEnd) {
    FakeCupsServer cups({{"Kitchen", "", true}});
    cups.refuseJobs(true);
    HDC dc = CreateDCW(nullptr, u"Kitchen", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    startDoc(dc);
    printPages(dc, {u"lost"});
    // The document goes to CUPS as a whole when it ends, so the page calls succeed and the refusal
    // first shows here.
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_EQ(GetLastError(), ERROR_PRINT_CANCELLED);
    EXPECT_TRUE(compat::LastPrintFailure().starts_with(u"The print system refused the job: "));
    DeleteDC(dc);
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_FALSE(compat::PrintJobRecords()[0].delivered);
    // The record keeps the reason as UTF-8 and LastPrintFailure() returns UTF-16, so one is
    // converted before comparing.
    EXPECT_EQ(compat::PrintJobRecords()[0].failure, compat::Utf16ToUtf8(compat::LastPrintFailure()));
    EXPECT_TRUE(cups.documents().empty());
}

TEST_F(PrinterJob, ThePrintDialogIsAnsweredFromItsScript) {
    FakeCupsServer cups({{"Receipts", "", false}});
    // Answers queue up, and each PrintDlgW call below takes the next one.
    compat::ScriptPrintDialogAnswer(u"Receipts");
    compat::ScriptPrintDialogCancel();
    compat::ScriptPrintDialogAnswer(u"Gone");

    PRINTDLGW dialog;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_COLLATE | PD_HIDEPRINTTOFILE;
    ASSERT_TRUE(PrintDlgW(&dialog));
    ASSERT_NE(dialog.hDC, nullptr);
    DeleteDC(dialog.hDC);

    EXPECT_FALSE(PrintDlgW(&dialog));
    // The structure is reused and still held the handle deleted above, so a cancel has to clear it
    // or the caller would use a dead context.
    EXPECT_EQ(dialog.hDC, nullptr);
    EXPECT_EQ(CommDlgExtendedError(), 0u) << "cancel is no error";

    EXPECT_FALSE(PrintDlgW(&dialog));
    EXPECT_NE(CommDlgExtendedError(), 0u) << "a printer that is gone";

    // Unscripted: OK on the printer selected first, the default one.
    ASSERT_TRUE(PrintDlgW(&dialog));
    DeleteDC(dialog.hDC);

    // Cancelled and failed dialogs are recorded as well as the accepted ones.
    ASSERT_EQ(compat::PrintDialogRecords().size(), 4u);
    const auto& shown = compat::PrintDialogRecords()[0];
    EXPECT_EQ(shown.printers, (std::vector<std::u16string>{u"PDF", u"Receipts"}));
    EXPECT_EQ(shown.selected, u"PDF");
    EXPECT_EQ(shown.flags, PD_RETURNDC | PD_NOSELECTION | PD_COLLATE | PD_HIDEPRINTTOFILE);

    PRINTDLGW wrongSize;
    wrongSize.lStructSize = 4;
    EXPECT_FALSE(PrintDlgW(&wrongSize));
}
