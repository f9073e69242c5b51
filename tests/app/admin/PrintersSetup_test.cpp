// The printer setup dialog over the printers of a test CUPS scheduler and the built-in "PDF" printer,
// and "kelPrinters.dat" read back byte by byte: three 1720-byte records in the order 11, 12, 10 with
// the name, the three flags, the role, the port, the font and its size and the margins at their
// offsets; sizes and margins as shown the next time; a printer no longer installed; the kitchen record
// kept with its tab hidden; the font dialog; and a write that fails.
#include "AdminTest.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "app/admin/setup/PrintersSetupDialog.h"
#include "compat/FakeCupsServer.h"
#include "gui/controls/kelGetFontDialog.h"
#include "gui/platform/kelPrinterRecordManager.h"

using namespace admintest;

namespace {

// The tests drive the dialog and then read the file's raw bytes through the helpers here, so a
// changed layout is noticed even if writing and reading change together. Record numbers count from
// 0: receipt, kitchen, report.
class PrintersSetupTest : public AdminTest {
protected:
    void prepare() override {
        AdminTest::prepare();
        // The two names come back in the tests, one of them in another letter case, so they must
        // stay as they are here.
        cups = std::make_unique<corvanta::test::FakeCupsServer>(std::vector<corvanta::test::FakeCupsServer::Printer>{
            {"Front_Desk", "", true}, {"Kitchen_Laser", "", false}});
    }
    void release() override {
        cups.reset();
        AdminTest::release();
    }
    std::filesystem::path file() const { return dataFolder / "kelPrinters.dat"; }
    // A file that cannot be opened gives an empty vector rather than an error.
    std::vector<unsigned char> bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
    }
    // The zero-terminated UTF-16 text of the record at the offset (ASCII only).
    static std::string textAt(const std::vector<unsigned char>& b, size_t record, size_t offset) {
        std::string out;
        // The 4 skips the record count at the start of the file. Offset 1208 of record 2 is
        // therefore byte 4 + 3440 + 1208 = 4652. Only the low byte of each pair is kept, and
        // reading stops at a zero pair or at the end of the data.
        for (size_t i = 4 + record * 1720 + offset; i + 1 < b.size() && (b[i] || b[i + 1]); i += 2) out += char(b[i]);
        return out;
    }
    // Nothing checks the range here or in doubleAt, so the data must reach past the field that is
    // asked for.
    static int32_t intAt(const std::vector<unsigned char>& b, size_t record, size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, &b[4 + record * 1720 + offset], 4);
        return value;
    }
    static double doubleAt(const std::vector<unsigned char>& b, size_t record, size_t offset) {
        double value = 0;
        // The bytes are copied because the field need not be aligned: the font size of record 0
        // begins at byte 1204, which is no multiple of 8.
        std::memcpy(&value, &b[4 + record * 1720 + offset], 8);
        return value;
    }
    static std::vector<std::string> listed(kelComboBox& list) {
        std::vector<std::string> items;
        for (int32_t i = 0; i < list.getItemCount(); ++i) {
            kelString itemText, value;
            list.getItem(i, itemText, value);
            items.push_back(u8(itemText));
        }
        return items;
    }
    std::unique_ptr<corvanta::test::FakeCupsServer> cups;
};

} // namespace

TEST_F(PrintersSetupTest, AFirstSaveWritesThreeRecordsAndASecondOpeningShowsWhatWasSaved) {
    {
        PrintersSetupDialog dialog;
        step([&] {
            PrinterSetupSection& receipt = dialog.receiptSection;
            const std::vector<std::string> printers = listed(receipt.printerList);
            // At least four entries: "No Selection", the two printers of the test scheduler and
            // "PDF".
            ASSERT_GE(printers.size(), 4u);
            EXPECT_EQ(printers[0], "No Selection");
            EXPECT_NE(std::find(printers.begin(), printers.end(), "Front_Desk"), printers.end());
            EXPECT_NE(std::find(printers.begin(), printers.end(), "PDF"), printers.end());
            EXPECT_EQ(listed(receipt.portList),
                      (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4", "LPT1", "LPT2", "LPT3", "LPT4"}));
            for (PrinterSetupSection* s : {&dialog.receiptSection, &dialog.reportSection, &dialog.kitchenSection}) {
                // No file exists yet, so these are the values of a first opening: nothing
                // selected, Arial 10 and empty margins.
                EXPECT_EQ(s->printerList.getSelectedIndex(), -1);
                EXPECT_EQ(u8(s->fontNameField.getText()), "Arial");
                EXPECT_EQ(s->fontSizeField.getText().toDouble(), 10.0);
                EXPECT_EQ(u8(s->leftMargin.getValue()), "");
            }
            EXPECT_EQ(dialog.reportSection.portList.getParent(), nullptr) << "reports have no port";
            click(dialog.saveButton);
        });
        runModal(dialog);
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(dialog.GetResult(), 1);
    }
    std::vector<unsigned char> b = bytes();
    // The count takes 4 bytes and the records 5160, together 5164. The exact size also makes the
    // fixed offsets read below valid.
    ASSERT_EQ(b.size(), 4u + 3 * 1720);
    EXPECT_EQ(b[0], 3);
    // The role stored in each record shows the order: 11 for receipt, 12 for kitchen, 10 for
    // report.
    EXPECT_EQ((std::vector<int32_t>{intAt(b, 0, 1036), intAt(b, 1, 1036), intAt(b, 2, 1036)}),
              (std::vector<int32_t>{11, 12, 10}));
    EXPECT_EQ(textAt(b, 2, 0), "") << "the report record has no printer";
    EXPECT_EQ(textAt(b, 2, 1028), "Y") << "and is active";
    EXPECT_EQ(textAt(b, 0, 1028), "N") << "a first receipt record is not";
    EXPECT_EQ(textAt(b, 2, 1208), "0|0|0|0") << "empty margins are 0";

    {
        PrintersSetupDialog dialog;
        step([&] {
            PrinterSetupSection& receipt = dialog.receiptSection;
            receipt.printerList.selectText(u"Front_Desk");
            receipt.portList.selectText(u"COM1");
            receipt.receiptBox.setChecked(1);
            // The halves show how each value is stored: the font size keeps 10.5 as a double,
            // while the margins of 7.5 set below are cut to 7.
            receipt.fontSizeField.setText(u"10.5");
            for (kelSpinner* margin : {&receipt.leftMargin, &receipt.topMargin, &receipt.rightMargin, &receipt.bottomMargin})
                margin->setValue(u"7.5");
            dialog.reportSection.printerList.selectText(u"Kitchen_Laser");
            // A printer is chosen first and then taken back, so the empty name in the file comes
            // from "No Selection" and not from a list nobody touched.
            dialog.reportSection.printerList.selectText(u"No Selection");
            dialog.okPressed();
        });
        runModal(dialog);
    }
    b = bytes();
    EXPECT_EQ(textAt(b, 0, 0), "Front_Desk");
    EXPECT_EQ(textAt(b, 0, 1024), "Y") << "a receipt printer";
    // The active flag was N after the first save, and choosing a printer does not turn it on.
    EXPECT_EQ(textAt(b, 0, 1028), "N") << "written back as it was read";
    EXPECT_EQ(textAt(b, 0, 1032), "N");
    EXPECT_EQ(textAt(b, 0, 1040), "COM1");
    EXPECT_EQ(textAt(b, 0, 1100), "Arial");
    EXPECT_EQ(doubleAt(b, 0, 1200), 10.5);
    EXPECT_EQ(textAt(b, 0, 1208), "7|7|7|7");
    EXPECT_EQ(textAt(b, 2, 0), "") << "No Selection stores an empty name";

    PrintersSetupDialog again;
    step([&] {
        PrinterSetupSection& receipt = again.receiptSection;
        EXPECT_EQ(u8(receipt.printerList.getSelectedText()), "Front_Desk");
        EXPECT_EQ(u8(receipt.portList.getSelectedText()), "COM1");
        EXPECT_EQ(receipt.receiptBox.isChecked(), 1);
        // The file still holds 10.5; only the field shows 11.
        EXPECT_EQ(receipt.fontSizeField.getText().toDouble(), 11.0) << "10.5 shown rounded";
        EXPECT_EQ(u8(receipt.topMargin.getValue()), "7");
        click(again.cancelButton);
    });
    runModal(again);
    EXPECT_EQ(again.GetResult(), 0);
}

TEST_F(PrintersSetupTest, AStoredPrinterNoLongerInstalledIsUnselectedAndTheHiddenKitchenRecordSurvives) {
    PrinterSettings receipt, kitchen, report;
    receipt.role = PrinterSettings::receiptRole;
    receipt.printerName = u"Gone_Printer";
    receipt.isActive = 1;
    kitchen.role = PrinterSettings::kitchenRole;
    kitchen.printerName = u"kitchen_laser"; // any letter case finds it
    kitchen.port = u"LPT2";
    kitchen.isReceiptPrinter = 1;
    kitchen.fontName = u"Courier New";
    report.role = PrinterSettings::reportRole;
    report.thirdFlag = 1;
    // The records are handed over as report, receipt, kitchen, yet the checks at the end expect
    // them as receipt, kitchen, report.
    ASSERT_EQ(kelPrinterRecordManager().savePrinters({report, receipt, kitchen}), 1);
    PrintersSetupDialog dialog;
    kelString chosenFont;
    step([&] {
        // The stored name is not in the list, so nothing is selected, and saving will then replace
        // the name with an empty one.
        EXPECT_EQ(dialog.receiptSection.printerList.getSelectedIndex(), -1);
        EXPECT_EQ(u8(dialog.tabs.getTabBar().getTabName(1)), "Report Printer");
        EXPECT_EQ(u8(dialog.tabs.getTabBar().getTabName(2)), "") << "no kitchen tab";
        dialog.receiptSection.fontSizeField.setText(u"10.5");
        // The click opens the font dialog on top of this one, and the next step works in it while
        // this dialog waits.
        click(dialog.receiptSection.selectFontButton);
    });
    step([&] {
        auto* font = open<kelGetFontDialog>();
        ASSERT_NE(font, nullptr);
        // The font dialog cuts 10.5 to 10, whereas the setup dialog rounds the same size to 11
        // when it is opened again.
        EXPECT_EQ(u8(font->sizeField.getText()), "10") << "the size's whole part";
        font->sizeField.setText(u"14");
        // One of the machine's font families.
        ASSERT_GT(font->fontList.getItemCount(), 1);
        font->fontList.selectIndex(1);
        // The installed families differ from machine to machine, so the chosen name is remembered
        // and compared instead of being fixed in the test.
        chosenFont = font->fontList.getSelectedText();
        font->okPressed();
    });
    step([&] {
        EXPECT_EQ(u8(dialog.receiptSection.fontNameField.getText()), u8(chosenFont));
        EXPECT_EQ(u8(dialog.receiptSection.fontSizeField.getText()), "14");
        click(dialog.saveButton);
    });
    runModal(dialog);
    const std::vector<unsigned char> b = bytes();
    EXPECT_EQ(textAt(b, 0, 0), "") << "the printer that is gone is stored empty";
    // The active flag survives although the printer's name is lost.
    EXPECT_EQ(textAt(b, 0, 1028), "Y");
    EXPECT_EQ(doubleAt(b, 0, 1200), 14.0);
    EXPECT_EQ(textAt(b, 0, 1100), u8(chosenFont));
    // The name was saved as "kitchen_laser". It is matched without regard to case and written back
    // in the spelling of the installed printer, even though the kitchen tab is hidden.
    EXPECT_EQ(textAt(b, 1, 0), "Kitchen_Laser");
    EXPECT_EQ(textAt(b, 1, 1040), "LPT2");
    EXPECT_EQ(textAt(b, 1, 1024), "Y");
    EXPECT_EQ(textAt(b, 1, 1100), "Courier New");
    EXPECT_EQ(textAt(b, 2, 1032), "Y") << "the report's third flag carried";
}

TEST_F(PrintersSetupTest, AFailedWriteSaysSoAndKeepsTheEntries) {
    // A folder with the file's name cannot be opened for writing, even by a user whom file
    // permissions would not stop.
    std::filesystem::create_directories(file()); // a folder where the file would go
    PrintersSetupDialog dialog;
    step([&] {
        // A port is chosen so that the last check can tell kept entries from a dialog that was
        // reset after the failure.
        dialog.receiptSection.portList.selectText(u"COM3");
        click(dialog.saveButton);
    });
    runModal(dialog);
    EXPECT_TRUE(stillOpen);
    // The result stays 0 because the save did not succeed; runModal closed the dialog, not the
    // save button.
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_NE(boxes().find("Unknown error: Error saving printer settings"), std::string::npos) << boxes();
    EXPECT_EQ(u8(dialog.receiptSection.portList.getSelectedText()), "COM3");
}
