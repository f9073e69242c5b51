// The cash drawer for real: "kelDrawer.dat" as bytes on disk, the opening codes read back from the
// master end of a pseudo-terminal that stands for the drawer's serial port, the log file, the printer
// mode's page on the "PDF" printer (read with pdftotext) and on a destination of the test's CUPS
// scheduler, and the setup dialog on the headless window layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/staff/cash/App_CashDrawerSetupDialog.h"
#include "app/staff/cash/CashDrawer.h"
#include "app/staff/cash/CashDrawerTest.h"
#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "gui/controls/kelGetStringDialog.h"

using namespace cashtest;

namespace {

// Takes ints so that codes above 127, such as 250, can be written without a narrowing error. Zero
// bytes are kept too, where a string built from a literal would end at the first one.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// Gives each character a zero high byte after it, as the file stores text: "N" becomes 4E 00.
// Right for ASCII alone.
std::string utf16(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// Dialog actions are queued with then() and run during doModal. The port, the log file and the
// printer records are read afterwards to see which way an opening took.
class CashDrawer : public CashDrawerTest {
protected:
    // A file that does not exist reads as empty, so a test that needs its contents checks the size
    // first.
    std::string settingsFile() const { return readFile(dataFolder / "kelDrawer.dat"); }
    static App_CashDrawerSetupDialog* setup() { return open<App_CashDrawerSetupDialog>(); }
    // The text field of the file at the offset, up to its terminator.
    static std::string fieldAt(const std::string& file, size_t offset, size_t size) {
        std::string out;
        // Steps through two-byte characters and keeps the low byte, so the text has to be ASCII.
        // It stops at the double zero or at the end of the field. The file must reach that far,
        // hence the size checks before the calls.
        for (size_t at = offset; at + 1 < offset + size; at += 2) {
            if (file[at] == 0 && file[at + 1] == 0) break;
            out.push_back(file[at]);
        }
        return out;
    }
};

// The first dialog writes the file, the checks read it byte by byte, and a second dialog has to
// show the same values from it.
TEST_F(CashDrawer, TheSetupWritesTheFixedRecordAndShowsItAgain) {
    App_CashDrawerSetupDialog dialog;
    then([&] {
        ASSERT_NE(setup(), nullptr);
        EXPECT_EQ(u8(setup()->portTypeBox.getSelectedText()), "Serial Port") << "the default";
        EXPECT_EQ(setup()->portBox.getItemCount(), 8);
        typeInto(setup()->codesField, u"27,112,0,25,250");
        setup()->portBox.selectText(u"USB2");
        setup()->portTypeBox.selectText(u"USB Port");
        click(setup()->invoiceBox);
        click(setup()->okButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "");
    const std::string file = settingsFile();
    // The size does not depend on what was entered. Characters take two bytes: a flag fills 2,
    // port and port type 100 each, the codes 600 and the next text 60, which puts the later flags
    // at 862 and 864.
    ASSERT_EQ(file.size(), 898u);
    EXPECT_EQ(file.substr(0, 2), utf16("N"));
    EXPECT_EQ(fieldAt(file, 2, 100), "USB2");
    EXPECT_EQ(fieldAt(file, 102, 100), "USB Port");
    EXPECT_EQ(fieldAt(file, 202, 600), "27,112,0,25,250");
    EXPECT_EQ(fieldAt(file, 802, 60), "");
    // The invoice box was clicked, so its flag is Y; the flag after it was left alone and stays N.
    EXPECT_EQ(file.substr(862, 2), utf16("Y"));
    EXPECT_EQ(file.substr(864, 2), utf16("N"));
    // Each text ends in a terminator within its field.
    EXPECT_EQ(file.substr(2 + 8, 2), std::string(2, '\0'));

    App_CashDrawerSetupDialog again;
    std::string port, type, codes;
    // Neither ticked nor unticked, so a step that did not run cannot pass for an answer.
    int32_t invoice = -1;
    then([&] {
        port = u8(setup()->portBox.getSelectedText());
        type = u8(setup()->portTypeBox.getSelectedText());
        codes = u8(setup()->codesField.getText());
        invoice = setup()->invoiceBox.isChecked();
        click(setup()->cancelButton);
    });
    again.doModal(frame.get());
    EXPECT_EQ(port, "USB2");
    EXPECT_EQ(type, "USB Port");
    EXPECT_EQ(codes, "27,112,0,25,250");
    EXPECT_EQ(invoice, 1);
}

TEST_F(CashDrawer, AMissingOrShortSettingsFileIsReportedAndNothingOpens) {
    // Size 0 stands for no file at all, since none is written then; 897 is one byte less than the
    // full record.
    for (size_t size : {size_t(0), size_t(897)}) {
        hl::ClearMessageBoxRecords();
        std::filesystem::remove(dataFolder / "kelDrawer.dat");
        if (size > 0) std::ofstream(dataFolder / "kelDrawer.dat", std::ios::binary) << std::string(size, 'Y');
        OpenCashDrawer(u"clerk1", u"change");
        EXPECT_EQ(boxes(), "Database Error.: Unable to retrieve Cash Drawer settings, please make sure the cash drawer "
                           "has been setup.\n\nThe cash drawer is set up under System Administration, \"Cash Drawer "
                           "Setup\".")
            << size;
    }
    // Checked once for both sizes: neither opening sent a byte or wrote a log line.
    EXPECT_EQ(received(), "");
    EXPECT_EQ(log(), "");
}

TEST_F(CashDrawer, TheCodesReachThePortAsBytesAndEachOpeningIsLogged) {
    // Blanks around a number and an empty entry between commas are skipped, but an empty first
    // entry is sent as 0, and so is text without a number. 300 keeps its low byte, 300 - 256 = 44.
    // A code of 10 goes out as 13, 10.
    const struct {
        const char16_t* codes;
        std::string sent;
    } cases[] = {
        {u"27,112,0,25,250", bytes({27, 112, 0, 25, 250})},
        {u"27, 112,,48", bytes({27, 112, 48})},
        {u",27", bytes({0, 27})},
        {u"abc", bytes({0})},
        {u"300", bytes({44})},
        {u"10", bytes({13, 10})},
    };
    for (const auto& c : cases) {
        // The port is written in small letters while the settings file maps "COM1", so the lookup
        // must ignore case.
        ASSERT_EQ(WriteCashDrawerSettings(onPort(u"com1", c.codes)), 1);
        // The blanks around the name must be gone in the log, where each line reads the same as
        // for a plain "clerk1".
        OpenCashDrawer(u"  clerk1 ", u"change");
        // Reading takes the bytes off the line, so each pass compares its own codes.
        EXPECT_EQ(received(), c.sent) << u8(c.codes);
    }
    EXPECT_EQ(boxes(), "");
    std::string expected;
    // The clock stands still, so the openings give equal lines; the log has to grow by one for
    // each case and not be overwritten.
    for (size_t i = 0; i < std::size(cases); ++i)
        expected += "03/14/2026-09:05:33: Cash Drawer opened by User  clerk1   REASON: change\r\n";
    EXPECT_EQ(log(), expected);
}

TEST_F(CashDrawer, APortThatIsNoneOrNoDeviceIsRefusedWithoutTouchingAnything) {
    // COM2 is mapped to an ordinary file, which could be opened and written to but is no device;
    // COM3 is mapped to a path that does not exist. LPT1 has no mapping, and the empty name is no
    // port at all.
    const std::filesystem::path plain = dataFolder / "not-a-port.txt";
    std::ofstream(plain, std::ios::binary) << "keep";
    mapPort("COM2", plain.string());
    mapPort("COM3", (dataFolder / "ttyS9").string());
    for (const char16_t* port : {u"", u"COM2", u"COM3", u"LPT1"}) {
        hl::ClearMessageBoxRecords();
        ASSERT_EQ(WriteCashDrawerSettings(onPort(port, u"27,112")), 1);
        OpenCashDrawer(u"clerk1", u"");
        EXPECT_EQ(boxes(), "Invalid port.: Unable to connect to the cash drawer port.") << u8(port);
    }
    // The file still has its four letters, so no codes were written into it.
    EXPECT_EQ(readFile(plain), "keep");
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "ttyS9")) << "no device file is created";
    EXPECT_EQ(log(), "") << "nothing reached a drawer";
}

TEST_F(CashDrawer, ALoggedLineStaysOneLineAndTestConnectionNamesTheLogin) {
    ASSERT_EQ(WriteCashDrawerSettings(onPort(u"COM1", u"27,112")), 1);
    // The reason carries a line break and text in the form of a log line. The carriage return and
    // the line feed each become a blank, so it all stays in one entry.
    OpenCashDrawer(u"clerk1", u"change\r\n03/14/2026-09:05:34: Cash Drawer opened by User  boss");
    // The log has one byte per character: the accented letters become E9 and FC, while the Chinese
    // character and the emoji, a surrogate pair in UTF-16, each become a single question mark.
    OpenCashDrawer(u"cl\u00e9rk\u4e00", u"\u00fcber \U0001F4B0");
    getApplication().userName = u"clerk1";
    // The test button has no reason to log; its line gives the name and this key in its place.
    getApplication().userKey = u"E-7";
    App_CashDrawerSetupDialog dialog;
    then([&] { click(setup()->testButton); });
    then([&] { click(setup()->cancelButton); });
    dialog.doModal(frame.get());
    // Three openings of two codes each, the last from the test button, which sends the codes to
    // the port as well.
    EXPECT_EQ(received(), bytes({27, 112, 27, 112, 27, 112}));
    // The literal is split after \xfc because a hex escape takes in every hex digit that follows,
    // and the b and e of "ber" are hex digits.
    EXPECT_EQ(log(), "03/14/2026-09:05:33: Cash Drawer opened by User  clerk1   REASON: change  03/14/2026-09:05:34: "
                     "Cash Drawer opened by User  boss\r\n"
                     "03/14/2026-09:05:33: Cash Drawer opened by User  cl\xe9rk?   REASON: \xfc"
                     "ber ?\r\n"
                     "03/14/2026-09:05:33: Cash Drawer opened by User  clerk1   (User#  E-7)\r\n");
}

TEST_F(CashDrawer, OnTheReceiptPrinterTheDrawerGetsTheOneLinePage) {
    usePdfPrinters();
    CashDrawerSettings settings;
    // With the printer switch on, neither port nor codes are set; the printed page alone is to
    // open the drawer.
    settings.printerConnected = 1;
    ASSERT_EQ(WriteCashDrawerSettings(settings), 1);
    OpenCashDrawer(u"clerk1", u"float");
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    EXPECT_EQ(compat::PrintJobRecords()[0].pages, 1);
    const std::string page = corvanta::test::pdfText(compat::PrintJobRecords()[0].pdfPath);
    EXPECT_NE(page.find("Cash Drawer Opened at 03/14/2026-09:05:33"), std::string::npos) << page;
    EXPECT_EQ(received(), "") << "the port is not used";
    EXPECT_EQ(log(), "03/14/2026-09:05:33: Cash Drawer opened by User  clerk1   REASON: float\r\n");

    // A receipt printer of the print system: the job reaches its queue; a queue that refuses it
    // opened no drawer, and nothing is logged.
    corvanta::test::FakeCupsServer cups({{"Till", "", false}});
    // The printer is saved in the receipt role under the name of the scheduler's queue, which is
    // how the job finds its way there.
    PrinterSettings till;
    till.role = PrinterSettings::receiptRole;
    till.printerName = u"Till";
    ASSERT_EQ(kelPrinterRecordManager().savePrinters({till}), 1);
    OpenCashDrawer(u"clerk1", u"change");
    ASSERT_EQ(cups.documents().size(), 1u);
    EXPECT_EQ(cups.documents()[0].printer, "Till");
    // The queue holds the document as bytes and pdfText reads from a path, so it goes through a
    // temporary file.
    const std::string pdf = corvanta::test::writeTemp(home.root().string(), cups.documents()[0].data);
    EXPECT_NE(corvanta::test::pdfText(pdf).find("Cash Drawer Opened at"), std::string::npos);
    cups.refuseJobs(true);
    hl::ClearMessageBoxRecords();
    OpenCashDrawer(u"clerk1", u"again");
    EXPECT_FALSE(boxes().empty()) << "the user is told";
    // Two lines for three openings: the log is written after the job is accepted, so the refused
    // one left none.
    EXPECT_EQ(log(), "03/14/2026-09:05:33: Cash Drawer opened by User  clerk1   REASON: float\r\n"
                     "03/14/2026-09:05:33: Cash Drawer opened by User  clerk1   REASON: change\r\n");

    // No printer chosen at all.
    compat::ClearPrintDialogScript();
    compat::ScriptPrintDialogCancel();
    // Without a saved name the printer has to be asked for, and the scripted cancel leaves none.
    till.printerName = kelString();
    ASSERT_EQ(kelPrinterRecordManager().savePrinters({till}), 1);
    hl::ClearMessageBoxRecords();
    OpenCashDrawer(u"clerk1", u"");
    EXPECT_EQ(boxes(), ".: Unable to obtain a handle to the receipt printer.");
}

TEST_F(CashDrawer, ThePrinterBoxSwitchesThePortControlsAndWarnsWhenTicked) {
    App_CashDrawerSetupDialog dialog;
    std::vector<int32_t> enabledAfter;
    std::vector<std::string> shown;
    auto portControls = [&] {
        App_CashDrawerSetupDialog& d = *setup();
        // Adds up four flags of 0 or 1, so 4 means all controls are enabled and 0 means none; a
        // control that failed to switch would give a number between.
        return d.codesField.isEnabled() + d.portBox.isEnabled() + d.portTypeBox.isEnabled() + d.invoiceBox.isEnabled();
    };
    then([&] {
        enabledAfter.push_back(portControls());
        click(setup()->printerBox);
    });
    then([&] {
        enabledAfter.push_back(portControls());
        shown.push_back(boxes());
        // Cleared so that the next step can show that unticking the box brings no warning.
        hl::ClearMessageBoxRecords();
        // The box has the focus; a second click at once would be a double click.
        hl::TypeText(u" ");
    });
    then([&] {
        enabledAfter.push_back(portControls());
        shown.push_back(boxes());
        click(setup()->cancelButton);
    });
    dialog.doModal(frame.get());
    // Before the click, after ticking and after unticking.
    EXPECT_EQ(enabledAfter, (std::vector<int32_t>{4, 0, 4}));
    EXPECT_EQ(shown, (std::vector<std::string>{": Make sure your receipt printer is configured to automatically open the "
                                               "cash drawer. Consult your printer manual on how to do that.",
                                               ""}));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "kelDrawer.dat")) << "Cancel saves nothing";
}

TEST_F(CashDrawer, CodesTooLongForTheFileAndAFileThatCannotBeWrittenAreRefused) {
    // One dialog goes through three tries: the two refused ones must leave it open for the next,
    // and the third saves and closes it.
    App_CashDrawerSetupDialog dialog;
    std::string tooLong, unwritable;
    then([&] {
        // The codes field has 600 bytes, which is 300 characters; one is needed for the
        // terminator, so 299 is the longest that fits.
        setup()->codesField.setText(kelString::fromUtf8(std::string(300, '1')));
        click(setup()->okButton);
    });
    then([&] {
        tooLong = boxes();
        hl::ClearMessageBoxRecords();
        setup()->codesField.setText(kelString::fromUtf8(std::string(299, '1')));
        // A folder where the file should be: it cannot be written.
        std::filesystem::create_directories(dataFolder / "kelDrawer.dat");
        click(setup()->okButton);
    });
    then([&] {
        unwritable = boxes();
        // The folder is empty, so remove() can take it away, and the same codes can then be saved.
        std::filesystem::remove(dataFolder / "kelDrawer.dat");
        click(setup()->okButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(tooLong, ": The codes to open the cash drawer may hold at most 299 characters; please shorten them.");
    EXPECT_EQ(unwritable, "Database Error: Error saving the settings.");
    const std::string file = settingsFile();
    ASSERT_EQ(file.size(), 898u);
    // All 299 characters come back, so the longest text allowed is stored uncut.
    EXPECT_EQ(fieldAt(file, 202, 600), std::string(299, '1'));
}

TEST_F(CashDrawer, TheSetupIsAnAdministratorsAndTheRestaurantsOpeningAsksForAReason) {
    logInAsEmployee({u"IssueRefunds"});
    App_CashDrawerSetupDialog dialog;
    // No action is queued, because the refused dialog does not run and so has nothing to close.
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to set up the cash drawer.");

    // The employee is still logged in, so the openings below also show that they need no
    // administrator's right.
    ASSERT_EQ(WriteCashDrawerSettings(onPort(u"COM1", u"7")), 1);
    getApplication().userName = u"clerk1";
    std::string prompt, title;
    std::vector<std::string> told;
    // Blanks alone count as no reason and are refused with a message; the second reason opens the
    // drawer.
    for (const char16_t* reason : {u"  ", u"till count"}) {
        hl::ClearMessageBoxRecords();
        // Queued before the call below, which does not return until the prompt has been answered.
        then([&, reason] {
            auto* ask = open<kelGetStringDialog>();
            ASSERT_NE(ask, nullptr);
            prompt = u8(ask->promptLabel.getText());
            title = u8(ask->getTitle());
            typeInto(ask->entryField, reason);
            press(VK_RETURN);
        });
        OpenCashDrawerForReason(frame.get());
        told.push_back(boxes());
    }
    EXPECT_EQ(prompt, "Please enter the reason for opening the cash drawer:");
    EXPECT_EQ(title, "Enter a Reason");
    // One entry per pass: the refusal for the blanks, then no box at all.
    EXPECT_EQ(told, (std::vector<std::string>{": You must enter a reason for manually opening the cash drawer", ""}));
    EXPECT_EQ(received(), bytes({7})) << "only the second opened the drawer";
    EXPECT_EQ(log(), "03/14/2026-09:05:33: Cash Drawer opened by User  clerk1   REASON: till count\r\n");
}

} // namespace
