// The grid's modal parts on the real window layer of the headless display: the time dialog of a time
// cell, and the exports, whose folder is chosen in the file dialog, whose questions are answered from
// a script, and whose "open" starts a stand-in xdg-open that records its arguments.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GridTestSupport.h"
#include "core/kelExcel.h"
#include "gui/controls/AskDialogSupport.h"
#include "gui/controls/ControlTestEvents.h"
#include "gui/controls/kelFileBrowser.h"
#include "gui/controls/kelGetTimeDialog.h"
#include "gui/grids/kelGridMemory.h"
#include "support/ChildProcess.h"
#include "support/FakeMailProgram.h"
#include "support/Utf16Text.h"
#include "support/Wait.h"

namespace fs = std::filesystem;
using gridtest::k;
using gridtest::u8;
namespace hl = compat::headless;

namespace {

class GridDialogs : public askdialogs::AskDialogs {
protected:
    void SetUp() override {
        AskDialogs::SetUp();
        folder = home.root() / "exports";
        fs::create_directories(folder);
        kelFileBrowser::setLastFolder(kelString::fromUtf8(folder.string()));
        kelContainer* pane = frame->getContentContainer();
        ASSERT_NE(pane, nullptr);
        pane->add(&grid);
        grid.setParent(pane);
        grid.setBounds(10, 10, 600, 300);
        events.listenTo(grid);
    }
    void TearDown() override {
        kelFileBrowser::setLastFolder(kelString());
        AskDialogs::TearDown();
    }
    // Each export chooses the folder shown by the file dialog.
    void chooseFolder() {
        then([] { press(VK_RETURN); });
    }
    // The columns of the export tests and n rows of them.
    void fill(int n) {
        grid.addColumn(k(u"Name"), k(u"Name"), 2, 0, 1, 1, kelString());
        grid.addColumn(k(u"Amount"), k(u"Amount<br>due"), 1, 2, 1, 6, kelString());
        grid.addColumn(k(u"Price"), k(u"Price"), 1, 2, 1, 18, kelString());
        grid.addColumn(k(u"Pin"), k(u"Pin"), 1, 0, 1, 15, kelString());
        grid.addColumn(k(u"Key"), k(u"Key"), 0, 0, 0, 1, kelString(), 9, 2, {}, {}, 0);
        grid.setPaintEnabled(0);
        for (int i = 0; i < n; ++i) {
            const int64_t row = grid.storeAddRow();
            if (i != 1) grid.setCellValue(row, k(u"Name"), kelString(u"n") + kelString(i));
            grid.setCellValue(row, k(u"Amount"), kelString(i * 0.5 + 0.25, 2));
            grid.setCellValue(row, k(u"Price"), k(u"1.5"));
            grid.setCellValue(row, k(u"Pin"), k(u"ab"));
            grid.setCellValue(row, k(u"Key"), kelString(u"k") + kelString(i));
        }
        grid.setPaintEnabled(1);
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    // The stand-in opener runs on its own; its record is complete once it holds what is expected.
    static bool opened(const corvanta::test::FakeMailProgram& opener, const std::string& file) {
        return corvanta::test::waitFor([&] { return opener.arguments() == std::vector<std::string>{file}; },
                                       std::chrono::seconds(10), std::chrono::milliseconds(25));
    }

    corvanta::test::TempHome home;
    fs::path folder;
    kelGridMemory grid;
    gridtest::EventLog events;
};

using corvanta::test::splitText;
const auto readUtf16Le = corvanta::test::readUtf16LeFile;

} // namespace

TEST_F(GridDialogs, ATimeCellOpensTheTimeDialog) {
    grid.addColumn(k(u"When"), k(u"Start"), 1, 0, 1, 19, kelString());
    grid.setCellValue(grid.storeAddRow(), k(u"When"), k(u"0930"));
    grid.setCellValue(grid.storeAddRow(), k(u"When"), k(u"1000"));
    grid.repaint();
    const kelRect cell = grid.getCellRect(0, 0);
    ASSERT_GT(cell.width, 0);
    then([&] {
        auto* dialog = open<kelGetTimeDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(str(dialog->getTitle()), u"Start");
        const kelRect up = dialog->timeSelector.getMinuteUpButton();
        clickAt(up.x + up.width / 2, up.y + up.height / 2);
    });
    then([] { press(VK_RETURN); });
    grid.mousePressed(controltest::pressAt(cell));
    kelString time;
    grid.getCellValue(0, k(u"When"), time);
    EXPECT_EQ(u8(time), "0931");
    ASSERT_EQ(events.changes.size(), 1u);
    EXPECT_EQ(u8(events.changes[0].oldText), "0930");
    EXPECT_EQ(u8(events.changes[0].newText), "0931");
    EXPECT_EQ(grid.isModified(), 1);

    then([] { press(VK_ESCAPE); });
    grid.mousePressed(controltest::pressAt(grid.getCellRect(1, 0)));
    grid.getCellValue(1, k(u"When"), time);
    EXPECT_EQ(u8(time), "1000");
    EXPECT_EQ(events.changes.size(), 1u) << "a cancelled dialog changes nothing";
}

TEST_F(GridDialogs, WorkbooksOfFiveThousandRowsEachReadBack) {
    fill(12000);
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    hl::ScriptMessageBoxAnswer(IDYES);
    chooseFolder();
    grid.exportToExcel();
    // One question for the export, asked once its three workbooks are written.
    EXPECT_EQ(boxes(), "View output file: Would you like the program to automatically open the exported file | Export "
                       "completed: 3 file(s) exported to folder: " +
                           folder.string() + "/");
    ASSERT_FALSE(hl::MessageBoxRecords().empty());
    EXPECT_EQ(hl::MessageBoxRecords().back().icon, static_cast<UINT>(MB_ICONINFORMATION)) << "a success, no error";
    EXPECT_TRUE(opened(opener, path("output_1.xls"))) << "the first workbook was opened, with its path alone";

    struct Workbook {
        const char* name;
        int rows;       // with the title row
        int firstRow;   // the grid row in sheet row 1
    } workbooks[] = {{"output_1.xls", 5001, 0}, {"output_2.xls", 5001, 5000}, {"output_3.xls", 2001, 10000}};
    for (const Workbook& w : workbooks) {
        SCOPED_TRACE(w.name);
        kelExcel book;
        ASSERT_TRUE(book.load(kelString::fromUtf8(path(w.name))));
        const kelString sheet = book.getSheetName(0);
        EXPECT_EQ(book.getRowCount(sheet), w.rows);
        const std::vector<std::string> titles{"Name", "Amount<br>due", "Price", "Pin", "Key"};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(u8(book.getCellText(sheet, 0, c)), titles[c]);
        const int i = w.firstRow + 1; // sheet row 2
        EXPECT_EQ(u8(book.getCellText(sheet, 2, 0)), i == 1 ? "" : "n" + std::to_string(i));
        EXPECT_EQ(u8(book.getCellText(sheet, 2, 1)), u8(kelString(i * 0.5 + 0.25, 5))) << "a decimal is a number";
        EXPECT_EQ(u8(book.getCellText(sheet, 2, 2)), "1.5") << "an amount stays text";
        EXPECT_EQ(u8(book.getCellText(sheet, 2, 3)), "**") << "a hidden text goes out masked";
        EXPECT_EQ(u8(book.getCellText(sheet, 2, 4)), "k" + std::to_string(i)) << "a hidden column goes out too";
    }
    EXPECT_FALSE(fs::exists(path("output_4.xls")));
    EXPECT_EQ(grid.getSelectedRow(), 11999) << "the export leaves the grid as it was";
}

TEST_F(GridDialogs, AWorkbookThatCannotBeSavedEndsTheExportAndKeepsThoseBeforeIt) {
    fill(14000);
    fs::create_directories(folder / "output_2.xls");
    chooseFolder();
    grid.exportToExcel();
    EXPECT_EQ(boxes(), "Make sure the specified folder exists and/or accessible: Error saving output file: " +
                           path("output_2.xls"))
        << "the failure is said, and no question to open a file asked";
    kelExcel book;
    ASSERT_TRUE(book.load(kelString::fromUtf8(path("output_1.xls"))));
    EXPECT_EQ(book.getRowCount(book.getSheetName(0)), 5001);
    EXPECT_TRUE(fs::is_directory(path("output_2.xls")));
    EXPECT_FALSE(fs::exists(path("output_3.xls"))) << "nothing is saved after the workbook that failed";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"output_1.xls", "output_2.xls"})) << "no file left beside them";
}

TEST_F(GridDialogs, PipeFileLinesSplitIntoTheSameCells) {
    grid.addColumn(k(u"Name"), k(u"Name"), 1, 0, 1, 1, kelString());
    grid.addColumn(k(u"Note"), k(u"Note|s"), 1, 0, 1, 1, kelString());
    grid.addColumn(k(u"Pin"), k(u"Pin"), 1, 0, 1, 15, kelString());
    grid.addColumn(k(u"Key"), k(u"Key"), 0, 0, 0, 1, kelString(), 9, 2, {}, {}, 0);
    const std::vector<std::vector<std::u16string>> rows{
        {u"a|b", u"line 1\r\nline 2", u"secret", u"k1"},
        {u"", u"back\\slash \\p", u"", u"k2"},
        {u"caf\u00e9 \u20ac", u"||", u"x", u""},
    };
    for (const auto& values : rows) {
        const int64_t row = grid.storeAddRow();
        for (int32_t c = 0; c < 4; ++c) grid.setCellValue(row, grid.getColumn(c).name, kelString(values[c]));
    }
    std::ofstream(path("TableData_Piped.txt")) << "an older export";
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    hl::ScriptMessageBoxAnswer(IDYES);
    chooseFolder();
    grid.exportToPipedText();
    EXPECT_EQ(boxes(), "View output file: File(s) saved as : " + path("TableData_Piped.txt") +
                           "\nWould you like to open it now?");
    EXPECT_TRUE(opened(opener, path("TableData_Piped.txt")));

    const std::u16string text = readUtf16Le(path("TableData_Piped.txt"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], u'N') << "no byte-order mark";
    std::vector<std::u16string> lines = splitText(text, u"\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines.back().empty()) << "every line ends with CR LF";
    EXPECT_EQ(lines[2].substr(0, 1), u"|") << "an empty first cell starts the line with the delimiter";
    const std::vector<std::vector<std::u16string>> expected{
        {u"Name", u"Note|s", u"Pin", u"Key"},
        {u"a|b", u"line 1\r\nline 2", u"******", u"k1"},
        {u"", u"back\\slash \\p", u"", u"k2"},
        {u"caf\u00e9 \u20ac", u"||", u"*", u""},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].find(u'\n'), std::u16string::npos);
        const std::vector<std::u16string> fields = splitText(lines[i], u"|");
        ASSERT_EQ(fields.size(), 4u) << "the columns never shift";
        for (size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(std::u16string(kelGrid::unescapePipedField(kelString(fields[c])).view()), expected[i][c]);
        }
    }
}

TEST_F(GridDialogs, APipeFileThatCannotBeWrittenWholeLeavesTheOlderFileOrNoneAndSaysSo) {
    fill(5000);
    for (const bool older : {true, false}) {
        SCOPED_TRACE(older ? "an older export there" : "no file there");
        if (older) std::ofstream(path("TableData_Piped.txt")) << "an older export";
        // The disk is full after 64 KB of the export's 400 or so.
        const int result = corvanta::test::runWithFileSizeLimit(64 * 1024, [&] {
            hl::ClearMessageBoxRecords();
            chooseFolder();
            grid.exportToPipedText();
            const std::string expected = "Make sure the specified folder exists and/or accessible: Error saving output "
                                         "file: " +
                                         path("TableData_Piped.txt") + "\nFile too large";
            return boxes() == expected ? 0 : 1;
        });
        EXPECT_EQ(result, 0) << "the failure is said, and no question to open the file asked";
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
        if (older) {
            EXPECT_EQ(left, std::vector<std::string>{"TableData_Piped.txt"}) << "nothing beside it is left";
            std::ifstream file(path("TableData_Piped.txt"));
            const std::string kept(std::istreambuf_iterator<char>(file), {});
            EXPECT_TRUE(kept == "an older export") << kept.size() << " bytes there";
            fs::remove(path("TableData_Piped.txt"));
        } else {
            EXPECT_TRUE(left.empty()) << left.front();
        }
    }
}

TEST_F(GridDialogs, APipeFileIntoAFolderThatCannotBeWrittenNamesTheFileAndWhy) {
    fill(3);
    // A folder of the test's own that nobody may write into; the superuser may write anywhere but
    // into the kernel's own folders.
    fs::path locked = folder / "locked";
    const bool superuser = ::geteuid() == 0;
    if (superuser) {
        locked = "/sys/kernel";
    } else {
        fs::create_directories(locked);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string probe = (locked / "probe").string();
    const int made = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    const std::string why = std::strerror(errno);
    if (made >= 0) {
        ::close(made);
        ::unlink(probe.c_str());
        GTEST_SKIP() << locked << " can be written here";
    }
    kelFileBrowser::setLastFolder(kelString::fromUtf8(locked.string()));
    chooseFolder();
    grid.exportToPipedText();
    if (!superuser) fs::permissions(locked, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(boxes(), ": Error creating the output file: " + (locked / "TableData_Piped.txt").string() + "\n" + why);
}

TEST_F(GridDialogs, ExportFailuresAreReportedAndEndTheExport) {
    grid.exportToExcel();
    grid.exportToPipedText();
    EXPECT_EQ(boxes(), "Nothing to export: No data to export | Nothing to export: No data to export");
    grid.storeAddRow(); // a row, but no columns
    hl::ClearMessageBoxRecords();
    grid.exportToPipedText();
    EXPECT_EQ(boxes(), "Nothing to export: No data to export");

    fill(3);
    fs::create_directories(folder / "output_1.xls");
    fs::create_directories(folder / "TableData_Piped.txt");
    hl::ClearMessageBoxRecords();
    chooseFolder();
    grid.exportToExcel();
    chooseFolder();
    grid.exportToPipedText();
    EXPECT_EQ(boxes(), "Make sure the specified folder exists and/or accessible: Error saving output file: " +
                           path("output_1.xls") + " | : Error creating the output file: " +
                           path("TableData_Piped.txt") + "\nAnother kind of entry has the file's name");

    hl::ClearMessageBoxRecords();
    then([] { press(VK_ESCAPE); });
    grid.exportToPipedText();
    EXPECT_EQ(boxes(), "") << "a cancelled folder choice ends the export quietly";

    fs::remove(folder / "TableData_Piped.txt");
    corvanta::test::FakeMailProgram opener(home.root(), "xdg-open");
    opener.uninstall();
    hl::ScriptMessageBoxAnswer(IDYES);
    chooseFolder();
    grid.exportToPipedText();
    EXPECT_EQ(boxes(), "View output file: File(s) saved as : " + path("TableData_Piped.txt") +
                           "\nWould you like to open it now? | View output file: The exported file could not be "
                           "opened: " +
                           path("TableData_Piped.txt"));
}
