/*
 * Checks a set of utility functions. Character filtering, card track parsing, number recognition
 * and loan payments are plain calls with fixed answers. Starting the calculator and using the
 * clipboard depend on the process environment or a display, so those tests run in fixtures that
 * prepare them. The launched program is observed only through a file it writes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "compat/win32/Clipboard.h"
#include "compat/win32/Display.h"
#include "core/kelUtilities.h"
#include "support/HeadlessDisplay.h"
#include "support/TempHome.h"
#include "support/Wait.h"

TEST(Utilities, InputCharacters) {
    for (char16_t c : std::u16string(u"a7 ~\"Z_\\|{}<>'\u00e9"))
        EXPECT_TRUE(isInputCharacter(c)) << int(c);
    for (char16_t c : {u'`', u'\t', u'\n', u'\r', char16_t(0), char16_t(0x7F)})
        EXPECT_FALSE(isInputCharacter(c)) << int(c);
}

TEST(Utilities, ParseCardTrack) {
    struct Case {
        const char16_t* track;
        bool ok;
        const char *number, *name, *expiry;
    };
    // The expiry is the four characters behind the second caret, taken as they stand, hence 25^1;
    // with only three left the track is refused. A slash in the name becomes a space, and outer
    // blanks are dropped from number and name.
    const Case cases[] = {
        {u"%B1234567812345670^DOE/JOHN^2512101?", true, "1234567812345670", "DOE JOHN", "2512"},
        {u"%B 4111 ^ SMITH/ANNE MARIE ^2601", true, "4111", "SMITH ANNE MARIE", "2601"},
        {u"%B1234^DOE^25^12", true, "1234", "DOE", "25^1"},
        {u"%B1234^DOE", false, "", "", ""},
        {u"%B1234^DOE^251", false, "", "", ""},
        {u"%B^DOE^2512", false, "", "", ""},
        {u";1234=2512?", false, "", "", ""},
        {u"", false, "", "", ""},
    };
    for (const auto& c : cases) {
        kelString number = u"x", expiry = u"x", name = u"x";
        // The expiry comes before the name in this call, while Case lists the name first; all
        // three are kelStrings, so a swap would still compile.
        EXPECT_EQ(ParseCardTrack(c.track, number, expiry, name), c.ok) << kelString(c.track);
        if (c.ok) {
            EXPECT_EQ(number.toUtf8(), c.number);
            EXPECT_EQ(name.toUtf8(), c.name);
            EXPECT_EQ(expiry.toUtf8(), c.expiry);
        }
    }
    kelString number = u"x", expiry = u"x", name = u"x";
    ParseCardTrack(u"", number, expiry, name);
    EXPECT_TRUE(number.isEmpty() && expiry.isEmpty() && name.isEmpty());
}

// At least one digit is needed, with at most one point, an optional sign in front and spaces only
// around the whole.
TEST(Utilities, DecimalNumberTextIsWhatAUserTypesForANumber) {
    struct Case {
        const char16_t* text;
        bool number;
    } cases[] = {{u"5", true},    {u" 5.25 ", true}, {u"-0.5", true}, {u"+3", true},   {u".25", true},
                 {u"5.", true},   {u"", false},      {u"  ", false},  {u"abc", false}, {u"5x", false},
                 {u"1e3", false}, {u"1.2.3", false}, {u"-", false},   {u".", false},   {u"5 0", false},
                 {u"\u0665", false}}; // a digit of another script

    for (const Case& c : cases) EXPECT_EQ(IsDecimalNumberText(c.text), c.number) << kelString(c.text).toUtf8();
}

TEST(Utilities, LoanMonthlyPayment) {
    double payment = -1;
    EXPECT_DOUBLE_EQ(LoanMonthlyPayment(1200, 0, 12, payment), 100);
    EXPECT_DOUBLE_EQ(payment, 100);
    // 12 percent a year is 1 percent a month: 1000 * 0.01 / (1 - 1.01^-12) is about 88.85.
    EXPECT_NEAR(LoanMonthlyPayment(1000, 12, 12, payment), 88.85, 0.005);
    EXPECT_DOUBLE_EQ(LoanMonthlyPayment(750, 5, 0, payment), 750);
    // A rate this small is treated as no interest; otherwise the payment would be about 300.0045
    // and the comparison would fail.
    EXPECT_DOUBLE_EQ(LoanMonthlyPayment(900, 0.009, 3, payment), 300);
}

namespace {

// A stand-in calculator that leaves a mark when it runs.
void writeFakeCalculator(const std::filesystem::path& folder, const std::filesystem::path& mark) {
    std::filesystem::create_directories(folder);
    const auto program = folder / "xcalc";
    std::ofstream(program) << "#!/bin/sh\necho started > '" << mark.string() << "'\n";
    chmod(program.c_str(), 0755);
}

bool appears(const std::filesystem::path& file) {
    return corvanta::test::waitFor([&] { return std::filesystem::exists(file); }, std::chrono::seconds(10));
}

// PATH and the working directory belong to the whole process, so they are saved before each test
// and restored afterwards, while the temporary home still exists.
class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* path = std::getenv("PATH")) savedPath = path;
        savedFolder = std::filesystem::current_path();
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::current_path(savedFolder);
    }
    corvanta::test::TempHome home;
    std::string savedPath;
    std::filesystem::path savedFolder;
};

} // namespace

TEST_F(CalculatorTest, StartsTheFirstCalculatorOnAbsolutePathFoldersOnly) {
    const auto mark = home.root() / "started";
    writeFakeCalculator(home.root() / "bin", mark);
    writeFakeCalculator(home.root() / "here", home.root() / "wrongly-started");

    std::filesystem::current_path(home.root() / "here");
    // The empty entries, the dot and here are not absolute. An empty entry and the dot mean the
    // working directory, which holds the wrong xcalc, so a plain PATH search would start that one
    // first.
    setenv("PATH", (std::string(":.:here:") + (home.root() / "bin").string()).c_str(), 1);
    LaunchCalculator();
    EXPECT_TRUE(appears(mark));
    EXPECT_FALSE(std::filesystem::exists(home.root() / "wrongly-started"));
}

namespace {

// The clipboard of a fresh headless display.
class Clipboard : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a display.
    void SetUp() override { ASSERT_TRUE(display.started()); }
    corvanta::test::HeadlessDisplay display;
};

} // namespace

TEST_F(Clipboard, CopyAndPasteUnicodeText) {
    kelString text = u"keep";
    EXPECT_TRUE(copyToClipboard(u"Gr\u00fc\u00dfe \U0001F600"));
    EXPECT_TRUE(pasteFromClipboard(text));
    EXPECT_EQ(text.compareTo(u"Gr\u00fc\u00dfe \U0001F600"), 0);
    EXPECT_FALSE(copyToClipboard(kelString()));  // the clipboard keeps what it had
    EXPECT_TRUE(pasteFromClipboard(text));
    EXPECT_EQ(text.compareTo(u"Gr\u00fc\u00dfe \U0001F600"), 0);
}

TEST_F(Clipboard, PasteTakesEightBitTextAndFailsWhileAnotherHoldsTheClipboard) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(block), "M\xC3\xBCl", 4);  // no terminating zero: the size ends it
    GlobalUnlock(block);
    // By the Win32 rules the clipboard owns the block from here on, so the test must not free it.
    SetClipboardData(CF_TEXT, block);
    kelString text = u"keep";
    EXPECT_FALSE(pasteFromClipboard(text));  // still held open here
    EXPECT_FALSE(copyToClipboard(u"x"));
    CloseClipboard();
    EXPECT_TRUE(pasteFromClipboard(text));
    EXPECT_EQ(text.compareTo(u"M\u00fcl"), 0);
}
