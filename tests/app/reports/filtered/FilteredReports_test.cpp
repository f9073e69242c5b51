// The filtered reports as the owner works them: a report type chosen in its list, a filter set in
// the three filter fields, "Show Report", and the grid's exports to a folder chosen in the folder
// dialog, read back with our own workbook reader and FreeXL, and as UTF-16LE bytes. The desktop's
// opener is a stand-in that records its arguments. Rows are written by the record classes.
#include <gtest/gtest.h>

#include <freexl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/filtered/FilteredReports.h"
#include "core/kelExcel.h"
#include "gui/controls/kelFileBrowser.h"
#include "records/OrderPayment.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"
#include "records/Supplier.h"
#include "support/FakeMailProgram.h"
#include "support/Utf16Text.h"
#include "support/Wait.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;
namespace hl = compat::headless;

using corvanta::test::splitText;
const auto readUtf16Le = corvanta::test::readUtf16LeFile;

// The rows of a workbook's first sheet as FreeXL reads them.
unsigned int freeXlRows(const std::string& path) {
    // Gives 0 whenever FreeXL cannot open the file or read its first sheet. The workbook tests
    // expect at least the title row, so a rejected file shows up as a wrong count and needs no
    // error path of its own.
    const void* handle = nullptr;
    if (freexl_open(path.c_str(), &handle) != FREEXL_OK) return 0;
    unsigned int rows = 0;
    unsigned short columns = 0;
    // Both failures fall through to the close below instead of returning here, since the handle is
    // open by now and has to be released either way.
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        rows = 0;
    freexl_close(handle);
    return rows;
}

// Fixture shared by the tests below, working at two levels. show() and listed() drive the report
// object directly with no dialog open, which is enough for filters and rows. runDialog() and
// exportFrom() open the dialog and act on it through clicks and keys, which the menu, the folder
// dialog and the questions need.
class FilteredReportsTest : public ReportTest {
protected:
    // The folder has to exist and be set as the browser's last folder before an export runs: the
    // folder dialog then offers it, and a single Enter takes it.
    void prepare() override {
        ReportTest::prepare();
        folder = home.root() / "exports";
        fs::create_directories(folder);
        kelFileBrowser::setLastFolder(kelString::fromUtf8(folder.string()));
    }
    // The last folder is static state of kelFileBrowser that would outlive the test, so it is
    // emptied before the base fixture is torn down.
    void release() override {
        kelFileBrowser::setLastFolder(kelString());
        ReportTest::release();
    }

    // The report of the type with the filter (column text, operator text, value; each may be empty),
    // as the user sets its fields and presses "Show Report".
    static void show(FilteredReports& report, const char16_t* type, const char16_t* filterBy = u"",
                     const char16_t* op = u"", const char16_t* value = u"") {
        // The type comes first because choosing another one refills the filter list and clears its
        // selection; a column selected earlier would be lost.
        report.GetReportTypeList().selectText(type);
        report.GetFilterByList().selectText(filterBy);
        // An empty operator leaves the list as it stands: the preselected "contains" on a fresh
        // report, or the operator of the previous show() on a reused one.
        if (*op) report.GetOperatorList().selectText(op);
        // Set even when empty, because the value field survives a change of type and an old value
        // would otherwise go on filtering.
        report.GetFilterValue().setText(value);
        report.ShowReport();
    }
    // One column of every row the grid holds, as stored.
    static std::vector<std::string> listed(FilteredReports& report, const char16_t* column) {
        // Reads the grid's store and not what is drawn, so it works without an open dialog. Rows
        // come in the grid's order; tests that don't care about order sort the result.
        std::vector<std::string> values;
        kelGridDatabase& grid = report.GetGrid();
        for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
            kelString value;
            grid.getCellValue(row, column, value);
            values.push_back(u8(value));
        }
        return values;
    }
    // Saves an active customer and returns its id, for tests that change the record later. A
    // failed save is recorded with its message but does not stop the test.
    static kelString customer(const char16_t* first, const char16_t* last, double balance = 0) {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        c.Balance = balance;
        kelString error;
        EXPECT_EQ(c.Save(error), 1) << u8(error);
        return c.keluid;
    }
    // Runs the dialog; the steps act on it while it is open, then it is closed.
    void runDialog(FilteredReports& report, const std::vector<std::function<void()>>& acts) {
        // The steps are queued before doModal(), which returns only once the dialog is closed.
        // They may therefore capture the caller's locals by reference.
        for (const auto& act : acts)
            step(act);
        // Queued last, so it runs after the caller's steps; without it nothing would close the
        // dialog and doModal() would not return.
        step([&] { click(report.GetCloseButton()); });
        report.doModal(frame.get());
    }
    // Runs the dialog as it stands and presses "Export": the menu takes the entry (0: dismissed), the
    // folder dialog (when the export asks for one) takes Enter, then the dialog is closed. Questions
    // are answered by the boxes' script.
    void exportFrom(FilteredReports& report, int32_t entry, bool asksFolder) {
        // The scripted answers have to be in place before the dialog runs and must last until it
        // closes, so this object lives for the whole function.
        corvanta::test::ScriptedMenus menus;
        menus.answers = {entry};
        std::vector<std::function<void()>> acts{[&] { click(report.GetExportButton()); }};
        // Queued only when a folder dialog is expected. Otherwise the Enter would go to whatever
        // window is open at that moment.
        if (asksFolder) acts.push_back([] { press(VK_RETURN); });
        runDialog(report, acts);
        // Copied out because the scripted menus end with this function while the tests check the
        // entries afterwards.
        shownMenus = menus.shown;
    }
    // Turns menu entries into UTF-8 so they compare with plain string literals and read well in a
    // failure message.
    static std::vector<std::string> names(const std::vector<std::u16string>& texts) {
        std::vector<std::string> out;
        for (const auto& t : texts)
            out.push_back(kelString(t).toUtf8());
        return out;
    }

    fs::path folder;
    // The menus opened during the latest exportFrom(), each as its list of entry texts; every call
    // replaces the previous ones.
    std::vector<std::vector<std::u16string>> shownMenus;
};

} // namespace

TEST_F(FilteredReportsTest, TheDialogOffersTheNineTypesSortedAndTheOperatorsInTheirOrder) {
    FilteredReports report;
    std::vector<std::string> types, operators;
    std::string title;
    // Title and entries are gathered while the dialog is open, since openWindow() has to find it,
    // and compared after it has closed.
    runDialog(report, {[&] {
        title = u8(openWindow()->getTitle());
        kelString text, value;
        for (int32_t i = 0; i < report.GetReportTypeList().getItemCount(); ++i) {
            report.GetReportTypeList().getItem(i, text, value);
            types.push_back(u8(text));
        }
        for (int32_t i = 0; i < report.GetOperatorList().getItemCount(); ++i) {
            report.GetOperatorList().getItem(i, text, value);
            // Text and value are joined by "=", so "<==<=" below reads as the text "<=", the
            // separator, and the value "<=". Likewise "EXACT MATCH==" is the text "EXACT MATCH"
            // with the value "=".
            operators.push_back(u8(text) + "=" + u8(value));
        }
    }});
    EXPECT_EQ(title, "Filtered Reports");
    EXPECT_EQ(types, (std::vector<std::string>{"Customers", "Employees", "Payments", "Product Parts", "Products",
                                               "Refunds", "Returns", "Sales", "Suppliers"}));
    EXPECT_EQ(operators, (std::vector<std::string>{"EXACT MATCH==", "<==<=", ">==>=", "<=<", ">=>",
                                                   "CONTAINS (LIKE %-%)=contains", "ENDS WITH=endsWith",
                                                   "STARTS WITH=startsWith"}));
    EXPECT_EQ(u8(report.GetOperatorList().getSelectedValue()), "contains");
    EXPECT_EQ(report.GetReportTypeList().getSelectedIndex(), -1) << "no type is chosen at first";
}

TEST_F(FilteredReportsTest, AnotherTypeEmptiesTheFilterListAndTheGrid) {
    customer(u"Ann", u"Smith", 150);
    sale(u"20250115", [](OrderHeader& o) {
        line(o, u"Ring", 1, 10);
        line(o, u"Chain", 1, 20);
    });
    FilteredReports report;
    show(report, u"Customers", u"Balance", u">=", u"100");
    EXPECT_EQ(listed(report, u"LastName"), (std::vector<std::string>{"Smith"}));
    // Only the type changes here, without ShowReport(), so the checks that follow see what the
    // choice alone does to the list, the grid and the value.
    report.GetReportTypeList().selectText(u"Sales");
    EXPECT_EQ(report.GetFilterByList().getItemCount(), 3);
    EXPECT_EQ(report.GetFilterByList().getSelectedIndex(), -1);
    EXPECT_EQ(report.GetGrid().storeRowCount(), 0) << "the rows of the type before are gone";
    EXPECT_EQ(report.GetGrid().getColumnCount(), 5);
    EXPECT_EQ(u8(report.GetFilterValue().getText()), "100") << "the value stays";
    // The value "100" is still in its field, yet lines of 10 and 20 are both listed: with no
    // column chosen, the value filters nothing.
    report.ShowReport();
    EXPECT_EQ(listed(report, u"Name").size(), 2u) << "no filter column chosen: every sales line";
    EXPECT_EQ(u8(report.GetTableName()), "OrderDetail");
}

TEST_F(FilteredReportsTest, FiltersCompareTextsIgnoringCaseNumbersAsNumbersAndBindTheValue) {
    // The balances tell number from text comparison. As texts "99" sorts after "100", so ">= 100"
    // would wrongly list Jones and "< 100" would miss him. The name "100%" shows that a typed "%"
    // is matched as a character: as a wildcard it would list everyone.
    customer(u"Ann", u"Smith", 100);
    customer(u"Bob", u"BLACKSMITH", 150);
    customer(u"Cy", u"Jones", 99);
    customer(u"Di", u"100%", 5);
    customer(u"Ed", u"O'Brien", 1000);
    // This customer would match "smi" and "Balance >= 100", so a filter that let inactive records
    // through would show up in several cases.
    const kelString gone = customer(u"Fay", u"Smithers", 500);
    ASSERT_EQ(DeactivateRecord<Customer>(gone), 1);

    const struct {
        const char16_t* filterBy;
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> lastNames;
    } cases[] = {
        {u"Last Name", u"CONTAINS (LIKE %-%)", u"smi", {"BLACKSMITH", "Smith"}},
        {u"Last Name", u"CONTAINS (LIKE %-%)", u"%", {"100%"}},
        {u"Last Name", u"STARTS WITH", u"o'", {"O'Brien"}},
        {u"Last Name", u"ENDS WITH", u"H", {"BLACKSMITH", "Smith"}},
        {u"Last Name", u"EXACT MATCH", u"smith", {"Smith"}},
        {u"Balance", u">=", u"100", {"O'Brien", "BLACKSMITH", "Smith"}},
        {u"Balance", u"<", u"100", {"100%", "Jones"}},
        {u"Balance", u">", u"99", {"O'Brien", "BLACKSMITH", "Smith"}},
        {u"Balance", u"<=", u"99", {"100%", "Jones"}},
        {u"Balance", u"EXACT MATCH", u"150", {"BLACKSMITH"}},
        // Without a value, or without a column, no filter: every active customer.
        {u"Balance", u">=", u"", {"O'Brien", "100%", "Jones", "BLACKSMITH", "Smith"}},
        {u"", u">=", u"100", {"O'Brien", "100%", "Jones", "BLACKSMITH", "Smith"}},
    };
    // One report serves all the cases, so each also checks that the filter before it leaves
    // nothing behind.
    FilteredReports report;
    for (const auto& c : cases) {
        SCOPED_TRACE(u8(c.filterBy) + " " + u8(c.op) + " " + u8(c.value));
        show(report, u"Customers", c.filterBy, c.op, c.value);
        std::vector<std::string> names = listed(report, u"LastName");
        std::vector<std::string> expected = c.lastNames;
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
    // A column that is not the type's own is never filtered by, whatever the list was made to hold.
    report.GetReportTypeList().selectText(u"Customers");
    report.GetFilterByList().addItem(u"Name", u"Name", 0);
    report.GetFilterByList().selectText(u"Name");
    report.GetOperatorList().selectText(u"EXACT MATCH");
    // No customer has this name, so a filter that was applied would list nothing; five rows mean
    // the foreign column was ignored.
    report.GetFilterValue().setText(u"nobody");
    report.ShowReport();
    EXPECT_EQ(listed(report, u"LastName").size(), 5u);
    EXPECT_EQ(boxes(), "");
}

TEST_F(FilteredReportsTest, DatesCompareAsTheStoredEightDigits) {
    // Each sale's line is named after its day, so the Name column tells which sales were listed.
    for (const char16_t* day : {u"20240101", u"20240102", u"20240103"})
        sale(day, [&](OrderHeader& o) { line(o, day, 1, 10); });
    FilteredReports report;
    show(report, u"Sales", u"Date", u"EXACT MATCH", u"01/02/2024");
    EXPECT_TRUE(listed(report, u"Name").empty()) << "a date typed month/day/year matches no stored date";
    // Eight digits in year, month, day order sort the same way as the dates themselves, so ">="
    // keeps the second and third day.
    show(report, u"Sales", u"Date", u">=", u"20240102");
    std::vector<std::string> names = listed(report, u"Name");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"20240102", "20240103"}));
}

TEST_F(FilteredReportsTest, ShowReportWithoutATypeSaysSoAndListsNothing) {
    FilteredReports report;
    report.ShowReport();
    EXPECT_EQ(report.GetGrid().storeRowCount(), 0);
    ASSERT_EQ(compat::headless::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(u8(kelString(compat::headless::MessageBoxRecords()[0].title)), "Database Error") << boxes();
}

TEST_F(FilteredReportsTest, TwelveThousandRowsExportAsThreeWorkbooksOfAtMostFiveThousand) {
    {
        // One transaction holds all the inserts. It is committed and its block left before the
        // report reads the customers.
        RecordTransaction batch;
        ASSERT_EQ(batch.IsBegun(), 1);
        for (int i = 0; i < 12000; ++i) {
            Customer c;
            c.FirstName = u"First";
            c.LastName = kelString(u"Last") + kelString(static_cast<long long>(i));
            kelString error;
            ASSERT_EQ(c.Save(error), 1) << u8(error);
        }
        ASSERT_EQ(batch.Commit(), 1);
    }
    // Stands in for the desktop's opener and has to exist before the export, which starts it once
    // the question is answered with Yes.
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    FilteredReports report;
    show(report, u"Customers");
    ASSERT_EQ(report.GetGrid().storeRowCount(), 12000);
    // The answer is scripted ahead, because the question comes up inside the modal run that
    // exportFrom() starts.
    hl::ScriptMessageBoxAnswer(IDYES);
    exportFrom(report, FilteredReports::exportToExcelItem, true);
    ASSERT_EQ(shownMenus.size(), 1u);
    EXPECT_EQ(names(shownMenus[0]),
              (std::vector<std::string>{"Export to Excel", "Export to Text (Pipe Delimited Text File)"}));
    EXPECT_EQ(boxes(), "View output file: Would you like the program to automatically open the exported file | Export "
                       "completed: 3 file(s) exported to folder: " +
                           folder.string() + "/")
        << "asked once for the three workbooks";
    // The opener is waited for, as it need not have finished when the export returns. Comparing
    // the whole argument list also shows that only the first of the three workbooks was passed.
    EXPECT_TRUE(corvanta::test::waitFor(
        [&] { return opener.arguments() == std::vector<std::string>{(folder / "output_1.xls").string()}; },
        std::chrono::seconds(10), std::chrono::milliseconds(25)))
        << "the opener gets the workbook's path alone";

    // 12000 rows split as 5000 + 5000 + 2000. Each workbook repeats the titles, so its sheet has
    // one row more than listed here, 5001 for a full one.
    const std::pair<const char*, int> workbooks[] = {{"output_1.xls", 5000}, {"output_2.xls", 5000}, {"output_3.xls", 2000}};
    for (const auto& [name, rows] : workbooks) {
        SCOPED_TRACE(name);
        const std::string path = (folder / name).string();
        kelExcel book;
        ASSERT_TRUE(book.load(kelString::fromUtf8(path)));
        const kelString sheet = book.getSheetName(0);
        EXPECT_EQ(book.getRowCount(sheet), rows + 1);
        EXPECT_EQ(u8(book.getCellText(sheet, 0, 0)), "First Name");
        EXPECT_EQ(u8(book.getCellText(sheet, 0, 1)), "Last Name");
        EXPECT_EQ(u8(book.getCellText(sheet, 1, 0)), "First");
        EXPECT_EQ(freeXlRows(path), static_cast<unsigned int>(rows + 1)) << "FreeXL reads the same rows";
    }
    EXPECT_FALSE(fs::exists(folder / "output_4.xls"));
}

TEST_F(FilteredReportsTest, ThePipedFileKeepsEveryFieldUnderItsTitleAndIsReplacedByTheNextExport) {
    customer(u"Ann", u"Smith");
    // A customer without a first name, as an import may leave one.
    Customer nameless;
    nameless.LastName = u"Pipe|Maker";
    nameless.Name = u"Pipe|Maker";
    kelString error;
    ASSERT_EQ(InsertRecord(nameless, error), 1) << u8(error);
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    // Leaves a file of the same name in place, so the export has to replace it; the temporary
    // stream closes at the end of this statement.
    std::ofstream(folder / "TableData_Piped.txt") << "an older export";

    FilteredReports report;
    show(report, u"Customers", u"Last Name", u"CONTAINS (LIKE %-%)", u"Pipe");
    hl::ScriptMessageBoxAnswer(IDNO);
    exportFrom(report, FilteredReports::exportToTextItem, true);
    EXPECT_EQ(boxes(), "View output file: File(s) saved as : " + (folder / "TableData_Piped.txt").string() +
                           "\nWould you like to open it now?");
    EXPECT_FALSE(opener.ran()) << "No: the file is not opened";
    const std::u16string first = readUtf16Le(folder / "TableData_Piped.txt");
    ASSERT_FALSE(first.empty());
    // The first unit is the "F" of "First Name"; a byte-order mark would stand here instead.
    EXPECT_EQ(first[0], u'F') << "no byte-order mark";
    const std::vector<std::u16string> lines = splitText(first, u"\r\n");
    // Splitting at CR LF leaves an empty piece after the last one, so two ended lines give three
    // pieces.
    ASSERT_EQ(lines.size(), 3u) << "the titles, one row, and CR LF after each";
    EXPECT_EQ(lines[0], u"First Name|Last Name|Address|Telephone");
    // A "|" inside a field is written as "\p", since a bare one would read as a further column.
    // Three separators remain for the four titles, with the first name, address and telephone
    // empty.
    EXPECT_EQ(lines[1], u"|Pipe\\pMaker||") << "the empty first name starts the line with the separator";
    EXPECT_TRUE(lines[2].empty());

    show(report, u"Customers", u"Last Name", u"EXACT MATCH", u"smith");
    // boxes() and the records gather over the whole test, so the first export's question is
    // dropped before the second runs.
    hl::ClearMessageBoxRecords();
    hl::ScriptMessageBoxAnswer(IDYES);
    exportFrom(report, FilteredReports::exportToTextItem, true);
    const std::vector<std::u16string> again = splitText(readUtf16Le(folder / "TableData_Piped.txt"), u"\r\n");
    ASSERT_EQ(again.size(), 3u) << "replaced, not added to";
    EXPECT_EQ(again[1], u"Ann|Smith||");
    EXPECT_TRUE(corvanta::test::waitFor(
        [&] { return opener.arguments() == std::vector<std::string>{(folder / "TableData_Piped.txt").string()}; },
        std::chrono::seconds(10), std::chrono::milliseconds(25)));
}

TEST_F(FilteredReportsTest, NothingToExportAndAMenuClosedWithoutAChoiceWriteNothing) {
    FilteredReports report;
    // No folder step is queued in this test: with no rows a message box comes up instead of the
    // folder dialog, and a dismissed menu opens neither.
    exportFrom(report, FilteredReports::exportToExcelItem, false);
    EXPECT_EQ(boxes(), "Nothing to export: No data to export") << "before any Show Report";
    show(report, u"Suppliers");
    hl::ClearMessageBoxRecords();
    exportFrom(report, FilteredReports::exportToTextItem, false);
    EXPECT_EQ(boxes(), "Nothing to export: No data to export") << "a report without rows";

    Supplier supplier;
    supplier.Name = u"Gold Co";
    kelString error;
    ASSERT_EQ(supplier.Save(error), 1) << u8(error);
    show(report, u"Suppliers");
    hl::ClearMessageBoxRecords();
    exportFrom(report, 0, false);
    EXPECT_EQ(shownMenus.size(), 1u);
    EXPECT_EQ(boxes(), "");
    // Checked once at the end, this covers all three attempts.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FilteredReportsTest, ACardPaymentShowsAndExportsOnlyItsLastFourDigits) {
    // The two payments, 20 and 10, make up the line's 30. The card number should come out as
    // "****1111", while the check's reference "1234" is shown unchanged.
    sale(u"20250115", [](OrderHeader& o) { line(o, u"Ring", 1, 30); },
         {paid(u"CreditCard", 20, u"4111111111111111"), paid(u"Check", 10, u"1234")});
    FilteredReports report;
    show(report, u"Payments");
    std::vector<std::string> references = listed(report, shownReferenceColumn);
    std::sort(references.begin(), references.end());
    EXPECT_EQ(references, (std::vector<std::string>{"****1111", "1234"}));

    hl::ScriptMessageBoxAnswer(IDNO);
    exportFrom(report, FilteredReports::exportToTextItem, true);
    const std::u16string text = readUtf16Le(folder / "TableData_Piped.txt");
    // Reference is the last column, so the masked number is followed directly by the line end.
    EXPECT_NE(text.find(u"|****1111\r\n"), std::u16string::npos);
    EXPECT_EQ(text.find(u"4111111111111111"), std::u16string::npos) << "the number never leaves the program";
    EXPECT_EQ(splitText(text, u"\r\n")[0], u"Date|Customer ID|Payment Method|Payment Amount|Reference");
}

TEST_F(FilteredReportsTest, PrintPrintsEveryRowAsShown) {
    sale(u"20240102", [](OrderHeader& o) { line(o, u"Ring", 1, 12.5); });
    FilteredReports report;
    show(report, u"Sales");
    compat::ClearPrintJobRecords();
    // The print dialog's answer is scripted before PrintReport() asks for it.
    compat::ScriptPrintDialogAnswer(u"PDF");
    report.PrintReport();
    const auto texts = printouts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Sales"), std::string::npos) << texts[0];
    // The sale is stored as 20240102 and 12.5, so finding "01/02/2024" and "12.50" shows that the
    // printout uses the grid's formatted texts.
    EXPECT_NE(texts[0].find("01/02/2024"), std::string::npos) << "a date as shown: " << texts[0];
    EXPECT_NE(texts[0].find("12.50"), std::string::npos) << texts[0];

    show(report, u"Suppliers");
    // Drops the first print's job, so an empty record list afterwards speaks for the supplier
    // report alone.
    compat::ClearPrintJobRecords();
    report.PrintReport();
    EXPECT_TRUE(compat::PrintJobRecords().empty());
    // Nothing cleared the boxes in this test, so this single message also shows that the first
    // print raised none.
    EXPECT_EQ(boxes(), "Nothing to print: No data to print");
}

} // namespace reporttest
