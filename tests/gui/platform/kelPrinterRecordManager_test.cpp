/*
 * Checks the printer settings file from both sides: files written by the manager are decoded byte
 * by byte with local helpers, and hand-built files are given to the manager to load. A file is a
 * 4-byte little-endian count followed by records of 1720 bytes. Further tests interrupt saving, by
 * a size limit or by killing the process, and expect one complete version of the file afterwards.
 * The last ones cover the default location, the lookup by role and the list of installed printers.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "compat/FakeCupsServer.h"
#include "compat/win32/Display.h"
#include "compat/win32/MessageBox.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "support/ChildProcess.h"
#include "support/HeadlessDisplay.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty result, not an error, so callers compare sizes or
// contents.
Bytes readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating first keeps the tail of a longer earlier file from surviving behind the new bytes.
void writeAll(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Decodes little-endian UTF-16 up to a zero unit or the end of the field. A field without a
// terminator therefore comes back at full length, 25 characters for 50 bytes, which is how a
// missing terminator shows. The whole field must lie inside b.
std::string utf16At(const Bytes& b, size_t at, size_t bytes) {
    std::u16string s;
    for (size_t i = at; i + 1 < at + bytes && (b[i] || b[i + 1]); i += 2)
        s.push_back(char16_t(b[i] | b[i + 1] << 8));
    return kelString(std::u16string_view(s)).toUtf8();
}

// The range is half-open: the byte at end is not examined.
bool zeroFrom(const Bytes& b, size_t at, size_t end) {
    for (size_t i = at; i < end; ++i)
        if (b[i]) return false;
    return true;
}

// Widening to uint32_t before the shift keeps the top byte out of the sign bit of an int. Four
// bytes of FF read as -1.
int32_t int32At(const Bytes& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                   uint32_t(b[at + 3]) << 24);
}

// One record as another writer could have left it, with each field given as raw text.
Bytes rawRecord(const std::u16string& name, const std::u16string& flags, int32_t role,
                const std::u16string& font, double size, const std::u16string& margins) {
    // Starting from zeros terminates the texts and leaves the port at 1040 and the reserved tail
    // empty.
    Bytes r(1720, 0);
    // put does not check lengths; a text longer than its field would run into the next one.
    auto put = [&r](size_t at, const std::u16string& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            r[at + 2 * i] = static_cast<unsigned char>(text[i] & 0xFF);
            r[at + 2 * i + 1] = static_cast<unsigned char>(text[i] >> 8);
        }
    };
    put(0, name);
    // flags has one character for each of the three flags, stored 4 bytes apart: "YyN" puts Y at
    // 1024, y at 1028 and N at 1032.
    put(1024, flags.substr(0, 1));
    put(1028, flags.substr(1, 1));
    put(1032, flags.substr(2, 1));
    for (int i = 0; i < 4; ++i)
        r[1036 + i] = static_cast<unsigned char>(uint32_t(role) >> (8 * i));
    put(1100, font);
    // Copying the bytes stores the double exactly as it lies in memory, without any conversion to
    // text.
    std::memcpy(&r[1200], &size, 8);
    put(1208, margins);
    return r;
}

// The count is given separately from the records, so that a test can make it too small, too large
// or negative.
Bytes fileOf(const std::vector<Bytes>& records, int32_t count) {
    Bytes file(4, 0);
    for (int i = 0; i < 4; ++i)
        file[i] = static_cast<unsigned char>(uint32_t(count) >> (8 * i));
    for (const auto& r : records)
        file.insert(file.end(), r.begin(), r.end());
    return file;
}

// The remaining settings keep the defaults of PrinterSettings, among them margins of 5.
PrinterSettings printer(const char16_t* name, int32_t role) {
    PrinterSettings s;
    s.printerName = kelString(name);
    s.role = role;
    return s;
}

// The error boxes shown so far, as "title: text", each with the error icon and no owner.
std::vector<std::string> shownErrors() {
    // The icon and owner are checked here for each box, so a test comparing only the texts covers
    // them too. The records are not cleared by reading them.
    std::vector<std::string> shown;
    for (const auto& box : compat::headless::MessageBoxRecords()) {
        EXPECT_EQ(box.icon, MB_ICONERROR);
        EXPECT_EQ(box.owner, nullptr);
        shown.push_back(kelString(std::u16string_view(box.title)).toUtf8() + ": " +
                        kelString(std::u16string_view(box.text)).toUtf8());
    }
    return shown;
}

class PrinterFile : public ::testing::Test {
protected:
    corvanta::test::HeadlessDisplay display;
    corvanta::test::TempHome home;
    // Members are initialised in the order of declaration: path needs home, and manager needs
    // path.
    fs::path path = home.root() / "kelPrinters.dat";
    kelPrinterRecordManager manager{kelString::fromUtf8(path.string())};
};

} // namespace

TEST_F(PrinterFile, RecordsAreWrittenInTheFixedLayout) {
    PrinterSettings receipt = printer(u"Front Desk \u00c9", 11);
    receipt.isReceiptPrinter = 1;
    receipt.isActive = 0;
    // A flag is stored as Y or N, so 7 is written as Y and comes back as 1.
    receipt.thirdFlag = 7;
    receipt.port = kelString(u"COM2");
    receipt.fontName = kelString(u"Courier New");
    receipt.fontSize = 12.5;
    // Margins are written as whole numbers with the fraction cut off towards zero: 7.9 becomes 7
    // and -0.5 becomes 0. The stored 0 then loads as the default 5.
    receipt.leftMargin = 7.9;
    receipt.topMargin = 5.0;
    receipt.rightMargin = 12.0;
    receipt.bottomMargin = -0.5;
    ASSERT_EQ(manager.savePrinters({printer(u"Office", 10), receipt}), 1);

    const Bytes b = readAll(path);
    ASSERT_EQ(b.size(), 4u + 2 * 1720);
    EXPECT_EQ(int32At(b, 0), 2);
    // The receipt printer is the second record, so it starts at 1724 and its offsets also prove
    // the record length.
    const size_t r = 4 + 1720;
    EXPECT_EQ(utf16At(b, r + 0, 1024), "Front Desk \u00c9");
    // A flag takes 4 bytes: the letter as one UTF-16 unit, followed by a zero unit.
    EXPECT_EQ(Bytes(b.begin() + r + 1024, b.begin() + r + 1036),
              (Bytes{'Y', 0, 0, 0, 'N', 0, 0, 0, 'Y', 0, 0, 0}));
    EXPECT_EQ(int32At(b, r + 1036), 11);
    EXPECT_EQ(utf16At(b, r + 1040, 60), "COM2");
    EXPECT_EQ(utf16At(b, r + 1100, 100), "Courier New");
    double size = 0;
    std::memcpy(&size, &b[r + 1200], 8);
    EXPECT_EQ(size, 12.5);
    EXPECT_EQ(utf16At(b, r + 1208, 50), "7|5|12|0");
    // "7|5|12|0" has 8 characters and the name below has 12, so their padding starts 16 and 24
    // bytes into their fields.
    EXPECT_TRUE(zeroFrom(b, r + 1208 + 2 * 8, r + 1720)) << "margins padding and the reserved text are zero";
    EXPECT_TRUE(zeroFrom(b, r + 2 * 12, r + 1024)) << "name padding";
    EXPECT_EQ(utf16At(b, 4 + 1208, 50), "5|5|5|5");

    std::vector<PrinterSettings> loaded;
    ASSERT_EQ(manager.loadPrinters(loaded), 1);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].printerName.toUtf8(), "Front Desk \u00c9");
    EXPECT_EQ(loaded[1].isReceiptPrinter, 1);
    EXPECT_EQ(loaded[1].isActive, 0);
    EXPECT_EQ(loaded[1].thirdFlag, 1);
    EXPECT_EQ(loaded[1].role, 11);
    EXPECT_EQ(loaded[1].port.toUtf8(), "COM2");
    EXPECT_EQ(loaded[1].fontSize, 12.5);
    EXPECT_EQ(loaded[1].leftMargin, 7.0);
    EXPECT_EQ(loaded[1].rightMargin, 12.0);
    EXPECT_EQ(loaded[1].bottomMargin, 5.0) << "a margin of 0 reads as the default";
    EXPECT_TRUE(shownErrors().empty());
}

TEST_F(PrinterFile, TextsLongerThanTheirFieldsAreCutAndStayTerminated) {
    // A field keeps its last unit for the terminator. The name has 1024 bytes, or 512 units, and
    // holds 511 characters; the port's 60 bytes hold 29 and the font's 100 bytes hold 49.
    PrinterSettings s = printer(std::u16string(600, u'n').c_str(), 12);
    s.port = kelString(std::u16string(40, u'p').c_str());
    s.fontName = kelString(std::u16string(80, u'f').c_str());
    // Four times "-1000000000" with three separators makes 47 characters, more than the 25 units
    // of the margins field can take.
    s.leftMargin = s.topMargin = s.rightMargin = s.bottomMargin = -1.0e9;
    ASSERT_EQ(manager.savePrinters({s}), 1);
    const Bytes b = readAll(path);
    // These two bytes are the last unit of the name field, its terminator.
    EXPECT_EQ(b[4 + 1022], 0);
    EXPECT_EQ(b[4 + 1023], 0);
    std::vector<PrinterSettings> loaded;
    ASSERT_EQ(manager.loadPrinters(loaded), 1);
    EXPECT_EQ(loaded[0].printerName.length(), 511);
    EXPECT_EQ(loaded[0].port.length(), 29);
    EXPECT_EQ(loaded[0].fontName.length(), 49);
    EXPECT_EQ(loaded[0].role, 12);
    EXPECT_EQ(utf16At(b, 4 + 1208, 50).size(), 24u) << "\"-1000000000|...\" is cut to 24 characters";
}

TEST_F(PrinterFile, LoadingAppliesTheReadingRules) {
    // In A, a small y does not count as yes, a blank font becomes Arial and 7.5 points becomes 10.
    // Its margins "0|abc||12" give 5 for the zero and for the text that is no number; the doubled
    // separator counts as one, so 12 is the third value, the right margin, and the absent fourth
    // is 5.
    writeAll(path, fileOf({rawRecord(u"A", u"YyN", 10, u"   ", 7.5, u"0|abc||12"),
                           rawRecord(u"B", u"NYY", 11, u"  Courier New ", 60.0, u"3|4|5|6|7"),
                           rawRecord(u"C", u"   ", 12, u"Arial", 8.0, u""),
                           rawRecord(u"D", u"YYY", 12, u"Arial", 48.0, u"|||9")},
                          4));
    std::vector<PrinterSettings> loaded;
    ASSERT_EQ(manager.loadPrinters(loaded), 1);
    ASSERT_EQ(loaded.size(), 4u);
    struct Case {
        int32_t receipt, active, third;
        const char* font;
        double size, left, top, right, bottom;
    };
    // Sizes 8 and 48 are kept, while 7.5 and 60 are replaced by 10. B shows that blanks around a
    // font name are trimmed and that a fifth margin is ignored; C shows that blank flags read as
    // no and empty margins as 5 throughout.
    const Case expected[] = {
        {1, 0, 0, "Arial", 10.0, 5, 5, 12, 5},
        {0, 1, 1, "Courier New", 10.0, 3, 4, 5, 6},
        {0, 0, 0, "Arial", 8.0, 5, 5, 5, 5},
        {1, 1, 1, "Arial", 48.0, 5, 9, 5, 5}, // a leading run of separators gives one empty part
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(loaded[i].printerName.toUtf8());
        const Case& c = expected[i];
        EXPECT_EQ(loaded[i].isReceiptPrinter, c.receipt);
        EXPECT_EQ(loaded[i].isActive, c.active);
        EXPECT_EQ(loaded[i].thirdFlag, c.third);
        EXPECT_EQ(loaded[i].fontName.toUtf8(), c.font);
        EXPECT_EQ(loaded[i].fontSize, c.size);
        EXPECT_EQ(loaded[i].leftMargin, c.left);
        EXPECT_EQ(loaded[i].topMargin, c.top);
        EXPECT_EQ(loaded[i].rightMargin, c.right);
        EXPECT_EQ(loaded[i].bottomMargin, c.bottom);
    }
}

TEST_F(PrinterFile, TheCountBoundsWhatIsReadAndAShortFileFailsAtItsEnd) {
    const Bytes a = rawRecord(u"A", u"YYN", 10, u"Arial", 10, u"5|5|5|5");
    const Bytes b = rawRecord(u"B", u"YYN", 11, u"Arial", 10, u"5|5|5|5");
    std::vector<PrinterSettings> loaded;

    // With a count of 1 the second record is not read, and the surplus bytes are no error.
    writeAll(path, fileOf({a, b}, 1));
    EXPECT_EQ(manager.loadPrinters(loaded), 1);
    EXPECT_EQ(loaded.size(), 1u);

    // The third record is not there, so loading reports failure but leaves the two it had read in
    // the list. A caller that ignores the result gets a partial list.
    writeAll(path, fileOf({a, b}, 3));
    EXPECT_EQ(manager.loadPrinters(loaded), 0);
    EXPECT_EQ(loaded.size(), 2u) << "the records that could be read";

    // A negative count means no records and still succeeds. The list held two entries before, so
    // this also shows that loading empties it first.
    writeAll(path, fileOf({a}, -1));
    EXPECT_EQ(manager.loadPrinters(loaded), 1);
    EXPECT_TRUE(loaded.empty());

    // Two bytes are too few even for the count.
    writeAll(path, Bytes{1, 0});
    EXPECT_EQ(manager.loadPrinters(loaded), 0);

    fs::remove(path);
    EXPECT_EQ(manager.loadPrinters(loaded), 0);
    EXPECT_FALSE(fs::exists(path)) << "loading never creates the file";
    EXPECT_TRUE(shownErrors().empty()) << "load errors are silent";
}

TEST_F(PrinterFile, SavingFewerRecordsKeepsTheRestOfTheFileButNotInTheCount) {
    ASSERT_EQ(manager.savePrinters({printer(u"A", 10), printer(u"B", 11), printer(u"C", 12)}), 1);
    const Bytes before = readAll(path);
    ASSERT_EQ(manager.savePrinters({printer(u"X", 10), printer(u"Y", 11)}), 1);
    const Bytes after = readAll(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(int32At(after, 0), 2);
    // The file keeps its size of 4 + 3 * 1720 = 5164 bytes, and the third record still holds the
    // bytes of C. The count of 2 is what hides it from loading.
    EXPECT_TRUE(std::equal(after.begin() + 4 + 2 * 1720, after.end(), before.begin() + 4 + 2 * 1720));
    std::vector<PrinterSettings> loaded;
    ASSERT_EQ(manager.loadPrinters(loaded), 1);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].printerName.toUtf8(), "Y");

    // Success here means that nothing had to be written: the file still lists X and Y.
    EXPECT_EQ(manager.savePrinters({}), 1);
    EXPECT_EQ(readAll(path), after) << "an empty list does not clear the file";
    EXPECT_EQ(kelPrinterRecordManager(kelString()).savePrinters({printer(u"A", 10)}), 0);
}

TEST_F(PrinterFile, AFailedSaveKeepsTheOldPrintersWhole) {
    // A file-size limit makes the third record's write fail, as a full disk would.
    ASSERT_EQ(manager.savePrinters({printer(u"A", 10)}), 1);
    const Bytes before = readAll(path);
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process when a write goes over the limit; ignored, the write
    // returns an error that savePrinters can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = previous;
    // The limit is 3544 bytes, enough for the count, two records and 100 bytes of the third. Just
    // the soft limit is lowered, so the old value can be set again without special rights.
    limited.rlim_cur = 4 + 2 * 1720 + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = manager.savePrinters({printer(u"A", 10), printer(u"B", 11), printer(u"C", 12)});
    // The limit and the signal handler are restored before any check, since they apply to the
    // whole process and not to this test alone.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 0);
    // The number in the message matches the third record, counted from 0.
    EXPECT_EQ(shownErrors(), (std::vector<std::string>{"kelPrinter.savePrinters: File write error - 2"}));
    EXPECT_EQ(readAll(path), before) << "the old file stays as it was";
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(home.root())) names.insert(entry.path().filename());
    EXPECT_EQ(names, std::set<std::string>{"kelPrinters.dat"}) << "no temporary file is left";
}

// Both versions have two records and so the same file size; a mixture of them would show only in
// the contents, which is why whole files are compared.
TEST_F(PrinterFile, AKillWhileSavingLeavesTheOldPrintersOrTheNewOnes) {
    const std::vector<PrinterSettings> versions[2] = {{printer(u"Old report", 10), printer(u"Old receipt", 11)},
                                                     {printer(u"New report", 10), printer(u"New receipt", 11)}};
    // Saving both versions undisturbed first gives the exact bytes of the two permitted outcomes.
    ASSERT_EQ(manager.savePrinters(versions[0]), 1);
    const Bytes old = readAll(path);
    ASSERT_EQ(manager.savePrinters(versions[1]), 1);
    const Bytes fresh = readAll(path);
    for (uint32_t round = 0; round < 6; ++round) {
        // The work alternates between the versions, so successive saves change the file. The
        // moment of the kill decides which version is left, hence either one passes.
        const int64_t delay = corvanta::test::killRepeatedWorkAtRandomMoment(
            [&](int n) { manager.savePrinters(versions[n % 2]); }, 3000, round);
        const Bytes left = readAll(path);
        EXPECT_TRUE(left == old || left == fresh) << "killed after " << delay << " us: " << left.size() << " bytes";
    }
}

TEST_F(PrinterFile, AFileThatCannotBeOpenedIsReported) {
    // Saving does not create folders; it fails with an error box.
    kelPrinterRecordManager inMissingFolder(
        kelString::fromUtf8((home.root() / "no" / "such" / "kelPrinters.dat").string()));
    EXPECT_EQ(inMissingFolder.savePrinters({printer(u"A", 10)}), 0);
    EXPECT_EQ(shownErrors(),
              (std::vector<std::string>{"kelPrinter.savePrinters: Error opening printer file"}));
}

TEST_F(PrinterFile, TheFileLivesInTheDataFolderAndRolesAreLookedUpThere) {
    EXPECT_EQ(kelPrinterRecordManager().getFilePath().toUtf8(),
              (home.root() / "Corvanta" / "kelPrinters.dat").string());
    // The folder has to exist before the save, which would otherwise fail to open its file.
    fs::create_directories(home.root() / "Corvanta");
    PrinterSettings first = printer(u"First receipt", 11);
    first.leftMargin = 9;
    ASSERT_EQ(kelPrinterRecordManager().savePrinters(
                  {printer(u"Office", 10), first, printer(u"Second receipt", 11)}),
              1);

    PrinterSettings found;
    // Two records have the receipt role; the one earlier in the file wins, as its left margin of 9
    // confirms.
    EXPECT_EQ(lookupPrinterSettings(PrinterSettings::receiptRole, found), 1);
    EXPECT_EQ(found.printerName.toUtf8(), "First receipt");
    EXPECT_EQ(found.leftMargin, 9.0);

    // No record has the role asked for. The values 1 and 30 differ from the defaults, so the
    // checks show that a failed lookup resets margins and font but leaves the printer name alone.
    PrinterSettings missing;
    missing.printerName = kelString(u"kept");
    missing.leftMargin = 1;
    missing.fontSize = 30;
    EXPECT_EQ(lookupPrinterSettings(PrinterSettings::kitchenRole, missing), 0);
    EXPECT_EQ(missing.printerName.toUtf8(), "kept");
    EXPECT_EQ(missing.leftMargin, 5.0);
    EXPECT_EQ(missing.fontSize, 10.0);
    EXPECT_EQ(missing.fontName.toUtf8(), "Arial");
}

TEST(InstalledPrinters, EachPrinterIsListedOnceThoughBothEnumerationsSeeIt) {
    // The stale entry must be gone afterwards: the function replaces the list instead of adding to
    // it.
    std::vector<kelString> names{kelString(u"stale")};
    {
        corvanta::test::FakeCupsServer cups({{"Receipts", "", true}});
        EXPECT_EQ(kelPrinterRecordManager::getInstalledPrinters(names), 1);
    }
    std::vector<std::string> utf8;
    for (const auto& n : names)
        utf8.push_back(n.toUtf8());
    // The server offers just Receipts; PDF is listed as well, without being set up there.
    EXPECT_EQ(utf8, (std::vector<std::string>{"PDF", "Receipts"}));
}
