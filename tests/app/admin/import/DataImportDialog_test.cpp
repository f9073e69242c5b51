// The data import dialog on the headless display with real files and a real database: the refusals of
// the file choice, the mapping grid's sample values, the preview's checks and its rows, and the commit
// of each import type with what its records get, the summary of saved and skipped rows, the dialog
// that stays open with the skipped rows, and the progress of reading and importing, which the user
// stops between batches.
#include "ImportTest.h"

#include <functional>

#include "app/admin/import/ImportRecordFill.h"
#include "core/kelExcel.h"
#include "gui/grids/kelDatabaseCache.h"
#include "records/Customer.h"
#include "records/Product.h"
#include "records/Rebuilds.h"

using namespace importtest;

namespace {

// Runs the import dialog from choosing a file to the stored records, with files written for each
// test and a database queried afterwards. The steps are queued first and run once the dialog is
// modal, so what they capture by reference must live until the dialog returns. An import passes
// from the mapping grid to the preview grid and from there to the tables, and the tests look at
// each of these stages. Work done in batches is interrupted through a timer that is due while the
// dialog is busy.
class DataImportDialogTest : public ImportTest {
protected:
    // Steps that choose the type and the text file, map the columns as given and preview (products
    // are asked for first: Yes).
    void preview(DataImportDialog& dialog, const char16_t* type, const std::filesystem::path& file,
                 std::vector<std::pair<const char16_t*, const char16_t*>> mapping) {
        // The type, the file and the mapping are captured by value, because the steps run after
        // preview() has returned. The dialog is the caller's and outlives them, so a reference is
        // enough.
        step([this, &dialog, type, file] {
            chooseType(dialog, type);
            selectTextFile(dialog, file);
        });
        step([&dialog, type, mapping] {
            map(dialog, mapping);
            // Scripted before the click, since the question comes up during it. The other types
            // used with this helper are not asked anything at this point.
            if (kelString(type).equalsIgnoreCase(u"PRODUCTS")) hl::ScriptMessageBoxAnswer(IDYES);
            click(dialog.previewButton);
        });
    }
    // The name tells which stage the dialog is at: SelectFilePanel while mapping, CommitDataPanel
    // once a preview is shown.
    static std::string card(DataImportDialog& dialog) { return u8(dialog.wizard.getCurrentCardName()); }
    // What the user does once the dialog is at work: a timer due at once, which the dialog's first look
    // at its input between two batches serves.
    static void onceAtWork(std::function<void()> input) {
        // The timer's callback is a plain function and can capture nothing, so the input waits in
        // a static member. There is room for one: a second call before the timer has fired
        // replaces the first.
        atWork = std::move(input);
        // Without a window the system assigns the timer's id, which the callback receives as its
        // argument. It must stop the timer itself, because a timer set this way goes on firing.
        SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            // The input is moved out and the member emptied before the call, so the input may ask
            // for another one without overwriting the function that is running.
            const std::function<void()> input = std::move(atWork);
            atWork = nullptr;
            input();
        });
    }
    // Clicks the middle of the button through the dialog's window: a button at x 100 that is 80
    // wide is hit at x 140.
    static void clickCancel(DataImportDialog& dialog) {
        const kelComponent& c = dialog.commitCancelButton;
        hl::Click(dialog.getHandle(), c.getX() + c.getWidth() / 2, c.getY() + c.getHeight() / 2);
    }
    // The static member outlives the test, while a pending input may hold references to the test's
    // locals. It is dropped so that no later test can run it.
    ~DataImportDialogTest() override { atWork = nullptr; }

    // Target column and source column, the latter counted from 1 and given as typed text. These
    // five are enough for a customer preview to be accepted; tests copy the list and append
    // optional columns.
    const std::vector<std::pair<const char16_t*, const char16_t*>> customerNames = {
        {u"FIRST NAME", u"1"}, {u"LAST NAME", u"2"}, {u"MIDDLE NAME", u"3"}, {u"ADDRESS LINE 1", u"4"},
        {u"ADDRESS LINE 2", u"5"}};

private:
    static inline std::function<void()> atWork;
};

} // namespace

// Seven attempts, of which one loads a file. After each that reaches a file dialog, IsFileLoaded
// is noted, so a message without an actual refusal would be noticed too.
TEST_F(DataImportDialogTest, AFileIsRefusedBeforeATypeWithoutPipesOrInTheNewWorkbookFormat) {
    const auto oneField = write("names.txt", "Ada Lovelace\nGrace Hopper\n");
    kelExcel book;
    // A real workbook saved under an upper-case extension, so the check of the extension has to
    // ignore case for it to load.
    book.newWorkbook();
    book.setCellText(u"Sheet1", 0, 0, u"SKU");
    book.setCellText(u"Sheet1", 0, 1, u"Name");
    ASSERT_TRUE(book.saveAs(kelString::fromUtf8((files / "BOOK.XLS").string())));
    // The name passes the check of the extension and the content fails on reading, which is a
    // different refusal from that of book.xlsx.
    const auto damaged = write("damaged.xls", "not a workbook");
    DataImportDialog dialog;
    std::vector<int32_t> loaded;
    // Each note is a step of its own and so reads the state after the click before it has been
    // dealt with.
    auto note = [&] { step([&] { loaded.push_back(dialog.IsFileLoaded()); }); };
    step([&] {
        click(dialog.textFileButton);
        click(dialog.excelFileButton);
    });
    step([&] {
        EXPECT_TRUE(fileDialogTitles.empty()) << "no file dialog before a type";
        chooseType(dialog, u"CUSTOMERS");
        selectTextFile(dialog, oneField);
    });
    note();
    step([&] {
        // No such file is ever written: the extension alone is enough for the refusal.
        choose(files / "book.xlsx");
        click(dialog.excelFileButton);
    });
    note();
    step([&] {
        choose(damaged);
        click(dialog.excelFileButton);
    });
    note();
    step([&] {
        choose(files / "BOOK.XLS");
        click(dialog.excelFileButton);
    });
    note();
    // The file dialog is cancelled: nothing changes.
    step([&] { click(dialog.textFileButton); });
    note();
    run(dialog);
    // In order: no pipe, the xlsx name, the damaged workbook, then BOOK.XLS, which loads. The last
    // 1 shows that a cancelled file dialog keeps the file loaded before it.
    EXPECT_EQ(loaded, (std::vector<int32_t>{0, 0, 0, 1, 1}));
    // Five file dialogs for seven clicks: the first two clicks had no type and opened none.
    EXPECT_EQ(fileDialogTitles, (std::vector<std::string>{"csv", "xls", "xls", "xls", "csv"}));
    // Shown before each of the three Excel file dialogs, so in the expected text it stands ahead
    // of that file's refusal, and last of all for BOOK.XLS, which has none.
    const std::string warning =
        "Warning: Warning: The EXCEL sheet containing the data to be imported MUST be named \"Sheet1\", click OK to "
        "select the .XLS file to be imported.";
    EXPECT_EQ(boxes(), ": Please select the import type first! | : Please select the import type first! | : Selected file "
                       "is not formatted properly, please make sure the delimiter used between the fields is the pipe "
                       "character | | " +
                           warning + " | : This program can only import the old XLS format | " + warning +
                           " | : Selected file does not contain any columns/data\r\nThe file is not an Excel 97-2003 "
                           "workbook. | " +
                           warning);
}

// The sample value is followed while the number is typed, without leaving the cell between the
// changes.
TEST_F(DataImportDialogTest, TheSourceColumnTypedShowsItsSampleValueOrTheRange) {
    // The sample comes from the first line of the file: column 3 shows Z and not 3.
    const auto file = write("xyz.txt", "X|Y|Z\n1|2|3\n");
    DataImportDialog dialog;
    std::vector<std::string> shown;
    // Queues a reading of the first row's sample as its own step, so that the keys of the step
    // before have taken effect.
    auto value = [&] {
        step([&] {
            kelString text;
            dialog.mappingGrid.getCellValue(0, u"SourceColumnValue", text);
            shown.push_back(u8(text));
        });
    };
    step([&] { chooseType(dialog, u"CUSTOMERS"); });
    step([&] {
        // Row 0, column 1 is the cell of the source column number. Typing there before a file is
        // chosen brings up the message the next step expects.
        clickCell(dialog.mappingGrid, 0, 1);
        hl::TypeText(u"3");
    });
    step([&] {
        EXPECT_EQ(boxes(), "No file selected: You have not selected the file to be imported yet, please do so before "
                           "setting the column numbers");
        // Emptied here so that the last check of the test proves that neither the typing with a
        // file nor the number out of range raises a box.
        hl::ClearMessageBoxRecords();
        selectTextFile(dialog, file);
    });
    step([&] {
        clickCell(dialog.mappingGrid, 0, 1);
        // End and Backspace take away a digit left by the first attempt, so that the cell cannot
        // read 33.
        hl::PressKey(VK_END);
        hl::PressKey(VK_BACK);
        hl::TypeText(u"3");
    });
    value();
    step([] {
        // The 3 becomes a 4, one past the last of the three columns, and the range is shown in
        // place of a sample. Once the 4 is deleted as well the sample is blank: an empty cell is
        // no error.
        hl::PressKey(VK_BACK);
        hl::TypeText(u"4");
    });
    value();
    step([] { hl::PressKey(VK_BACK); });
    value();
    run(dialog);
    EXPECT_EQ(shown, (std::vector<std::string>{"Z", "Column# must be in the range 1-3", ""}));
    EXPECT_EQ(boxes(), "");
}

// Each step mends what the one before was refused for, so the messages appear in the order of the
// checks: a file, any mapping at all, one column used twice, required columns missing, and for
// products the question.
TEST_F(DataImportDialogTest, ThePreviewChecksTheMappingInItsOrderBeforeItReadsAnything) {
    // A single line is enough: its four fields set how many source columns there are, and nothing
    // is read from the file in this test.
    const auto file = write("abcd.txt", "A|B|C|D\n");
    DataImportDialog dialog;
    std::vector<std::string> cards;
    auto note = [&] { step([&] { cards.push_back(card(dialog)); }); };
    // Neither a type nor a file has been chosen, and the message is about the file.
    step([&] { click(dialog.previewButton); });
    step([&] {
        chooseType(dialog, u"CUSTOMERS");
        selectTextFile(dialog, file);
        click(dialog.previewButton);
    });
    step([&] {
        // MIDDLE NAME and the address lines are unmapped as well, but only the column used twice
        // is reported: that check comes first and ends the preview.
        map(dialog, {{u"FIRST NAME", u"2"}, {u"LAST NAME", u"2"}});
        click(dialog.previewButton);
    });
    // "abc" makes a preview column but maps nothing; every required column left unmapped is named at once.
    step([&] {
        // FIRST NAME keeps its 2 from the step before, so three rows are filled in now. MIDDLE
        // NAME is still reported as not mapped, because "abc" is not a column number.
        map(dialog, {{u"LAST NAME", u"3"}, {u"MIDDLE NAME", u"abc"}});
        click(dialog.previewButton);
    });
    note();
    step([&] {
        // The grid got its columns although the preview was refused and the dialog stayed on the
        // first panel. They say nothing about rows having been read.
        EXPECT_EQ(dialog.previewGrid.getColumnCount(), 3) << "the columns of the three mapped rows";
        chooseType(dialog, u"PRODUCTS");
        // Two of the four required product columns, so that the message has to name the other two,
        // CATEGORY and PRODUCT NAME.
        map(dialog, {{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}});
        click(dialog.previewButton);
    });
    // Products are asked for first; No reads nothing.
    step([&] {
        map(dialog, {{u"CATEGORY", u"3"}, {u"PRODUCT NAME", u"4"}});
        hl::ScriptMessageBoxAnswer(IDNO);
        click(dialog.previewButton);
    });
    note();
    // The mapping was complete here, so the empty preview is due to the No alone.
    step([&] { EXPECT_EQ(dialog.previewGrid.storeRowCount(), 0); });
    run(dialog);
    EXPECT_EQ(cards, (std::vector<std::string>{"SelectFilePanel", "SelectFilePanel"}));
    EXPECT_EQ(boxes(),
              "No file selected: Please select the file you wish to import | No Source Column numbers have been "
              "specified: You must map each target column to the matching column position in the source file. Hint: "
              "Leave the Source Column# blank for target columns that have no corresponding column in the source file. "
              "| : You have mapped more than one column to the same target column: 2 | Required Column Not Mapped: "
              "Column [MIDDLE NAME] was not mapped\r\nColumn [ADDRESS LINE 1] was not mapped\r\nColumn [ADDRESS LINE "
              "2] was not mapped | Required Column Not Mapped: Column [CATEGORY] was not been mapped\r\nColumn "
              "[PRODUCT NAME] was not been mapped | Confirm Import: Are you sure you want to import the selected file?");
}

// Thirteen lines give ten rows: two of them are empty and one holds nothing but blanks and pipes.
TEST_F(DataImportDialogTest, ThePreviewHasOneRowPerNonBlankLine) {
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        // Record 4 ends after its second field, as "First4|Last4". The blank lines come after
        // records 3, 6 and 8, so a wrongly counted one would shift the rows behind it.
        text += "First" + std::to_string(i) + "|Last" + std::to_string(i) + (i == 4 ? "\n" : "|M|A1|A2\n");
        if (i == 3 || i == 6) text += "\n";
        if (i == 8) text += "  |  | \n";
    }
    const auto file = write("customers.txt", text);
    DataImportDialog dialog;
    auto mapping = customerNames;
    // The longest line has five fields. A column past the end is accepted in the mapping and
    // leaves its cells blank.
    mapping.push_back({u"TELEPHONE", u"9"});
    preview(dialog, u"CUSTOMERS", file, mapping);
    step([&] {
        EXPECT_EQ(card(dialog), "CommitDataPanel");
        // An assertion that ends the step, since the lines below index into the columns and need
        // the rows to be there.
        ASSERT_EQ(dialog.previewGrid.storeRowCount(), 10);
        EXPECT_EQ(column(dialog.previewGrid, u"FirstName").front(), "First1");
        EXPECT_EQ(column(dialog.previewGrid, u"FirstName").back(), "First10");
        // The fourth line reaches two columns only; column 9 is past every line.
        EXPECT_EQ(column(dialog.previewGrid, u"MiddleName")[3], "");
        EXPECT_EQ(column(dialog.previewGrid, u"AddressLine2")[2], "A2");
        for (const std::string& telephone : column(dialog.previewGrid, u"Telephone")) EXPECT_EQ(telephone, "");
        click(dialog.commitCancelButton);
    });
    // Cancel goes back with everything kept.
    step([&] {
        EXPECT_EQ(card(dialog), "SelectFilePanel");
        EXPECT_EQ(dialog.previewGrid.storeRowCount(), 10);
    });
    run(dialog);
    EXPECT_EQ(boxes(), "");
}

// Three customers carry different spellings of dates and flags, one or two notes and one card
// number. The preview shows the cells apart, and the stored records show what became of them.
TEST_F(DataImportDialogTest, CustomersGetTheirDatesFlagsBalanceNotesAndAnEncipheredCard) {
    const auto file = write("customers.txt",
                            "Ada|Lovelace|M|1 Main St|Town|1/2/1990|true|12.5|card holder|likes tea|4111111111111111\n"
                            "Bob|Brown|K|2 Side St|City|19900102|y|0|||\n"
                            "Cy|Cole|L|3 High St|Village|not a date|Yes|||call first|\n");
    DataImportDialog dialog;
    auto mapping = customerNames;
    // NOTE and CUSTOMER NOTE are two targets that end in the one Note field of the record.
    mapping.insert(mapping.end(), {{u"DATE OF BIRTH", u"6"},
                                   {u"INCLUDE IN MARKETING BALANCE", u"7"},
                                   {u"INITIAL BALANCE", u"8"},
                                   {u"CUSTOMER NOTE", u"9"},
                                   {u"NOTE", u"10"},
                                   {u"CREDIT CARD#", u"11"}});
    preview(dialog, u"CUSTOMERS", file, mapping);
    step([&] {
        // The two note columns preview apart.
        EXPECT_EQ(column(dialog.previewGrid, u"Note"), (std::vector<std::string>{"card holder", "", ""}));
        EXPECT_EQ(column(dialog.previewGrid, u"Note2"), (std::vector<std::string>{"likes tea", "", "call first"}));
        // The No comes first: the rows must still be in the preview afterwards, so that the same
        // button can import them in the next step.
        hl::ScriptMessageBoxAnswer(IDNO);
        click(dialog.importButton);
    });
    step([&] {
        EXPECT_TRUE(IsWindow(dialog.getHandle())) << "No leaves the dialog open";
        EXPECT_EQ(dialog.previewGrid.storeRowCount(), 3);
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    // All three rows are saved, so the dialog closes by itself and doModal returns without a
    // further step.
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "Confirm Import: Are you sure you want to import this data? | Confirm Import: Are you sure you "
                       "want to import this data? | Import Finished: 3 rows were imported.");
    // 1/2/1990 is read month first and becomes 19900102, the same as Bob's date, and "not a date"
    // is stored blank. The flags true and y give Y, while Cy's Yes gives N. A blank balance
    // becomes 0. Two notes are joined by a line break, and a single one stands without it.
    EXPECT_EQ(rows(u"SELECT FirstName, DateOfBirth, IncludeInMarketing, Balance, Note FROM Customer ORDER BY NativeID"),
              (std::vector<std::string>{"Ada|19900102|Y|12.5|card holder\r\nlikes tea", "Bob|19900102|Y|0|",
                                        "Cy||N|0|call first"}));
    // Read straight from the table, past the record class, to see what is really stored.
    const std::vector<std::string> stored = rows(u"SELECT CreditCardNumber FROM Customer WHERE FirstName = 'Ada'");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].find("4111"), std::string::npos) << "stored enciphered: " << stored[0];
    Customer ada;
    int64_t count = 0;
    // Loaded through the record, the number comes back in clear, and its masked form keeps the
    // last four digits only.
    ASSERT_EQ(ada.FindByName(u"Ada Lovelace", count), 1);
    EXPECT_EQ(u8(ada.CreditCardNumber), "4111111111111111");
    EXPECT_EQ(u8(ada.MaskedCreditCardNumber()), "****1111");
}

// Choosing the type fills the mapping grid at once: 23 target rows whose source columns are all
// blank.
TEST_F(DataImportDialogTest, EmployeesFillTheirMappingAndGetGenderAndFlags) {
    // The two rows pair a value that is understood with one that is not: female becomes F and x a
    // blank gender. 3/4/2020 and 20200304 are the same day, month first, and are stored alike.
    const auto file = write("staff.txt", "Nora|Quinn|J|1 Main St|Town|female|Y|3/4/2020|nora\n"
                                         "Omar|Pike|K|2 Side St|City|x|no|20200304|omar\n");
    DataImportDialog dialog;
    step([&] {
        chooseType(dialog, u"EMPLOYEES");
        EXPECT_EQ(dialog.mappingGrid.storeRowCount(), 23);
        EXPECT_EQ(u8(dialog.mappingGrid.getTitle()), "Import Employees");
        EXPECT_EQ(column(dialog.mappingGrid, u"TargetColumnName")[13], "GENDER");
        for (const std::string& number : column(dialog.mappingGrid, u"SourceColumnNo")) EXPECT_EQ(number, "");
        selectTextFile(dialog, file);
    });
    step([&] {
        // The entry that names no type must not empty the grid or the type, and the mapping and
        // preview below go on as employees.
        chooseType(dialog, u"Select...");
        EXPECT_EQ(dialog.mappingGrid.storeRowCount(), 23) << "Select... keeps the type";
        EXPECT_EQ(u8(dialog.GetImportType()), "EMPLOYEES");
        map(dialog, {{u"FIRST NAME", u"1"}, {u"LAST NAME", u"2"}, {u"MIDDLE NAME", u"3"}, {u"ADDRESS LINE 1", u"4"},
                     {u"ADDRESS LINE 2", u"5"}, {u"GENDER", u"6"}, {u"IS ADMINISTRATOR", u"7"}, {u"HIRE DATE", u"8"},
                     {u"USERNAME", u"9"}});
        click(dialog.previewButton);
    });
    step([&] {
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    // Every row saved: the dialog closes by itself.
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "Confirm Import: Are you sure you want to import this data? | Import Finished: 2 rows were "
                       "imported.");
    EXPECT_EQ(rows(u"SELECT FirstName, Gender, IsAdministrator, HireDate, UserName FROM Employee ORDER BY NativeID"),
              (std::vector<std::string>{"Nora|F|Y|20200304|nora", "Omar||N|20200304|omar"}));
}

// One row of three collides with an existing sku. The other two are saved all the same, and the
// summary gives the row's number and the reason.
TEST_F(DataImportDialogTest, ProductsSkipADuplicateSkuAndNameItWhileTheOthersAreSaved) {
    // Takes the sku that the second line of the file asks for.
    addProduct(u"RING-1", u"Gold Ring", 25);
    // The default category of a blank cell, and one that a cell names.
    ASSERT_EQ(db->Execute(kelString(u"INSERT INTO Category(keluid, CategoryType, Name, isactive) VALUES "
                                    u"('1', 'STOCK', 'General', 'Y')")),
              1);
    const kelString cups = addCategory(u"Cups");
    addCategory(u"Rings");
    const auto file = write("products.txt", "P1|TEA-1|Green Tea||  |3.50\n"
                                            "P2|RING-1|Second Ring|RINGS|JEWEL|99\n"
                                            "P3|MUG-1|Mug| CUPS |KITCHEN|4.25\n");
    DataImportDialog dialog;
    step([&] {
        chooseType(dialog, u"PRODUCTS");
        selectTextFile(dialog, file);
    });
    step([&] {
        map(dialog, {{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}, {u"PRODUCT NAME", u"3"}, {u"CATEGORY", u"4"},
                     {u"DEPARTMENT", u"5"}, {u"PRICE", u"6"}});
        // Products are confirmed twice, here before the file is read and again before the rows are
        // saved, so each of the two clicks needs its own answer.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.previewButton);
    });
    step([&] {
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    step([&] {
        EXPECT_TRUE(IsWindow(dialog.getHandle())) << "a skipped row keeps the dialog open";
        EXPECT_EQ(column(dialog.previewGrid, u"Sku"), std::vector<std::string>{"RING-1"}) << "only the skipped row stays";
    });
    run(dialog);
    EXPECT_EQ(boxes(), "Confirm Import: Are you sure you want to import the selected file? | Confirm Import: Are you "
                       "sure you want to import this data? | Import Finished: 2 rows were imported, 1 row was "
                       "skipped:\r\nRow 2: This sku is already assigned to another product\r\nThe skipped rows stay in "
                       "the preview to be corrected and imported again.");
    // The condition leaves out the shop's own ring, which has no imported id. TEA-1 got category 1
    // and the department "--", and " CUPS " found Cups regardless of blanks and case.
    EXPECT_EQ(rows(u"SELECT ImportedProductID, Sku, CategoryID, DepartmentID, Price FROM Product WHERE "
                   u"ImportedProductID <> '' ORDER BY NativeID"),
              (std::vector<std::string>{"P1|TEA-1|1|--|3.5", "P3|MUG-1|" + u8(cups) + "|KITCHEN|4.25"}));
}

// The saved rows cannot leave the preview (its table refuses the delete): the summary says they are
// still shown and not to import again, and Import Now stays off, so that they are not saved twice,
// until the file is previewed again.
TEST_F(DataImportDialogTest, SavedRowsThatCannotLeaveThePreviewAreNotImportedTwice) {
    // The same collision as in the test before, so that skipped and saved rows are mixed when the
    // removal fails.
    addProduct(u"RING-1", u"Gold Ring", 25);
    ASSERT_EQ(db->Execute(kelString(u"INSERT INTO Category(keluid, CategoryType, Name, isactive) VALUES "
                                    u"('1', 'STOCK', 'General', 'Y')")),
              1);
    const auto file =
        write("products.txt", "P1|TEA-1|Green Tea|General\nP2|RING-1|Second Ring|General\nP3|MUG-1|Mug|General\n");
    DataImportDialog dialog;
    // The preview's rows lie in a table of this cache database, where a trigger can refuse their
    // deletion without touching the tables that are imported into.
    kelDatabaseCache& cache = getGridCacheDatabase();
    const kelString trigger = u"refused";
    preview(dialog, u"PRODUCTS", file,
            {{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}, {u"PRODUCT NAME", u"3"}, {u"CATEGORY", u"4"}});
    step([&] {
        // Created only after the preview has been filled. Each delete on the table is then
        // aborted, while the products are still saved to the other database.
        ASSERT_EQ(cache.Execute(kelString(u"CREATE TRIGGER ") + trigger + u" BEFORE DELETE ON " +
                                dialog.previewGrid.getTableName() + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                  1);
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    step([&] {
        // All three rows are still shown, where otherwise only RING-1 would stay.
        EXPECT_EQ(column(dialog.previewGrid, u"Sku"), (std::vector<std::string>{"TEA-1", "RING-1", "MUG-1"}));
        EXPECT_FALSE(dialog.importButton.isEnabled());
        // A click on the disabled button. It must add no message, which the comparison of all
        // boxes in the next step confirms.
        click(dialog.importButton);
    });
    step([&] {
        // Dropped before the file is previewed again, so that the table accepts deletes from here
        // on.
        cache.Execute(kelString(u"DROP TRIGGER ") + trigger);
        EXPECT_EQ(boxes(), "Confirm Import: Are you sure you want to import the selected file? | Confirm Import: Are "
                           "you sure you want to import this data? | Import Finished: 2 rows were imported, 1 row was "
                           "skipped:\r\nRow 2: This sku is already assigned to another product\r\nThe 2 rows "
                           "imported could not be taken out of the preview, which still shows them: do not import "
                           "this preview again, or they are imported twice. Import Now stays off until the file is "
                           "previewed again, with the imported rows taken out of it.")
            << "the second Import Now did nothing";
        click(dialog.commitCancelButton);
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.previewButton);
    });
    step([&] { EXPECT_TRUE(dialog.importButton.isEnabled()) << "the next preview may be imported"; });
    run(dialog);
    // Each sku is there once: the two saved rows were not saved again, although the second preview
    // offered them once more.
    EXPECT_EQ(rows(u"SELECT Sku FROM Product ORDER BY Sku"), (std::vector<std::string>{"MUG-1", "RING-1", "TEA-1"}));
}

// The file and the expected results are built from one table of cases, and the stock is checked
// both after the import and after the inventory has been rebuilt.
TEST_F(DataImportDialogTest, ProductsNameTheirCategoryByKeyOrNameAndStartWithTheirQuantityInStock) {
    const kelString rings = addCategory(u"Rings");
    const kelString cups = addCategory(u"Cups");
    // The only category of the type MODIFIER. Neither its name nor its key may be accepted for a
    // product.
    const kelString sauces = addCategory(u"Sauces", u"MODIFIER");
    // A case with a stored key is expected to be saved, one without to be skipped. The summary
    // below is compared in the plural, so at least two cases of each kind are needed; there are
    // two and four.
    const struct {
        std::string category;
        std::string stored;  // the product's category key; empty: the row is skipped with the reason
        std::string reason;
    } cases[] = {
        {u8(rings), u8(rings), ""},
        {"  cUPS ", u8(cups), ""},
        {"Bowls", "", "No category has the key or the name Bowls"},
        // Modifiers have categories of their own, which no product belongs to.
        {"Sauces", "", "No category has the key or the name Sauces"},
        {u8(sauces), "", "No category has the key or the name " + u8(sauces)},
        {"", "", "The CATEGORY is blank and no category has the key or the name 1"},
    };
    std::string text, expectedBoxes;
    std::vector<std::string> expectedRows;
    int skipped = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each row has a quantity of its own, 10 for the first, 20 for the second and so on, so a
        // stock that landed on the wrong product is noticed.
        const std::string sku = "SKU-" + std::to_string(i + 1), quantity = std::to_string(10 * (i + 1));
        text += "P" + std::to_string(i + 1) + "|" + sku + "|Item|" + cases[i].category + "|" + quantity + "\n";
        if (!cases[i].stored.empty())
            expectedRows.push_back(sku + "|" + cases[i].stored + "|" + quantity + "|" + quantity);
        else
            expectedBoxes += "\r\nRow " + std::to_string(i + 1) + ": " + cases[i].reason, ++skipped;
    }
    const auto file = write("products.txt", text);
    DataImportDialog dialog;
    preview(dialog, u"PRODUCTS", file,
            {{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}, {u"PRODUCT NAME", u"3"}, {u"CATEGORY", u"4"}, {u"QUANTITY", u"5"}});
    step([&] {
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    run(dialog);
    // Only the middle of the text is searched for: the counts and all the reasons in the file's
    // order, up to the sentence about the skipped rows.
    EXPECT_NE(boxes().find(std::to_string(expectedRows.size()) + " rows were imported, " + std::to_string(skipped) +
                           " rows were skipped:" + expectedBoxes + "\r\nThe skipped rows"),
              std::string::npos)
        << boxes();
    // The quantity appears twice, as the initial and as the current inventory: the first product
    // reads SKU-1, its category key, 10 and 10.
    EXPECT_EQ(rows(u"SELECT Sku, CategoryID, InitialInventory, CurrentInventory FROM Product ORDER BY NativeID"),
              expectedRows);
    // The stock on hand is what the inventory rebuild makes of it.
    for (const std::string& key : rows(u"SELECT keluid FROM Product")) RebuildProductInventory(kelString::fromUtf8(key));
    // The rebuild must arrive at the same figures. Had the import set the current stock alone,
    // with no initial inventory behind it, the rebuild would have nothing to make it from.
    EXPECT_EQ(rows(u"SELECT Sku, CategoryID, InitialInventory, CurrentInventory FROM Product ORDER BY NativeID"),
              expectedRows);
}

// A part names its product by the id that the product had in the imported data, and the stored
// part refers to the product's own key.
TEST_F(DataImportDialogTest, ProductPartsBelongToTheProductOfTheirImportedId) {
    const kelString tea = addProduct(u"TEA-1", u"Green Tea", 3.5, 0, [](Product& p) { p.ImportedProductID = u"P1"; });
    // P1 occurs twice, as a product may have several parts. P9 belongs to no product and the third
    // line has no id, and each of these is skipped with a reason of its own.
    const auto file = write("parts.txt", "P1|SN-1|Y\nP9|SN-2|Y\n|SN-3|N\nP1|SN-4|N\n");
    DataImportDialog dialog;
    preview(dialog, u"PRODUCTPARTS", file, {{u"PRODUCT ID", u"1"}, {u"SERIAL NUMBER", u"2"}, {u"AVAILABLE", u"3"}});
    step([&] {
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    run(dialog);
    EXPECT_NE(boxes().find("2 rows were imported, 2 rows were skipped:\r\nRow 2: No imported product has the PRODUCT ID "
                           "P9\r\nRow 3: The PRODUCT ID is blank\r\n"),
              std::string::npos)
        << boxes();
    // Both parts carry the key of the tea, not P1, and the flag of the file is kept as Y and N.
    EXPECT_EQ(rows(u"SELECT ProductID, SerialNumber, IsInStock FROM ProductPart ORDER BY NativeID"),
              (std::vector<std::string>{u8(tea) + "|SN-1|Y", u8(tea) + "|SN-4|N"}));
}

// A preview without rows is not refused: the dialog moves on to the commit panel, and only Import
// Now says that there is nothing to save.
TEST_F(DataImportDialogTest, AFileOfBlankRowsPreviewsNothingAndSavesNothing) {
    // Three kinds of blank line: fields of blanks, nothing at all, and a line with fewer pipes
    // than the mapping needs.
    const auto file = write("blank.txt", " | | \n\n  |\n");
    DataImportDialog dialog;
    preview(dialog, u"SUPPLIERS", file, {{u"SUPPLIER NAME", u"1"}, {u"ADDRESS LINE 1", u"2"}, {u"ADDRESS LINE 2", u"3"}});
    step([&] {
        EXPECT_EQ(dialog.GetTargetColumns().size(), 9u);
        EXPECT_EQ(card(dialog), "CommitDataPanel");
        click(dialog.importButton);
    });
    run(dialog);
    // The only box of the test: the question whether to import is not asked when there are no
    // rows.
    EXPECT_EQ(boxes(), ": No data to be saved");
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Supplier"), std::vector<std::string>{"0"});
}

// Follows values from the cells of a workbook through the preview to the table, including one cell
// that is edited on the way.
TEST_F(DataImportDialogTest, AWorkbookImportsItsNumbersAsTheirDigitsAndEditedCellsAsEdited) {
    kelExcel book;
    book.newWorkbook();
    const char16_t* names[][5] = {{u"Ada", u"Lovelace", u"M", u"1 Main St", u"Town"},
                                  {u"Bob", u"Brown", u"K", u"2 Side St", u"City"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 5; ++c) book.setCellText(u"Sheet1", r, c, names[r][c]);
        // Stored as numbers and not as text. The telephone must come out as its ten digits,
        // without decimals or an exponent, and 12.5 must keep its fraction.
        book.setCellNumber(u"Sheet1", r, 5, r == 0 ? 5551234567.0 : 12.5);
    }
    ASSERT_TRUE(book.saveAs(kelString::fromUtf8((files / "customers.xls").string())));
    DataImportDialog dialog;
    step([&] {
        chooseType(dialog, u"CUSTOMERS");
        choose(files / "customers.xls");
        click(dialog.excelFileButton);
    });
    step([&] {
        auto mapping = customerNames;
        // The sheet has six columns, so CELLPHONE is mapped to one that does not exist.
        mapping.insert(mapping.end(), {{u"TELEPHONE", u"6"}, {u"CELLPHONE", u"7"}});
        map(dialog, mapping);
        click(dialog.previewButton);
    });
    step([&] {
        EXPECT_EQ(column(dialog.previewGrid, u"Telephone"), (std::vector<std::string>{"5551234567", "12.5"}));
        // Edited after the preview: the edit is saved; a column past the sheet's fills nothing.
        dialog.previewGrid.setCellValue(1, u"Telephone", u"555-0102");
        // Typed into Bob's cell as well, but its source column lies past the sheet's, so the edit
        // is not saved and his mobile number stays blank.
        dialog.previewGrid.setCellValue(1, u"MobilePhone", u"555-9999");
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(rows(u"SELECT FirstName, Telephone, MobilePhone FROM Customer ORDER BY NativeID"),
              (std::vector<std::string>{"Ada|5551234567|", "Bob|555-0102|"}));
}

// The reading and the import are each stopped once and later finished, and the progress line is
// noted at five moments on the way.
TEST_F(DataImportDialogTest, ReadingAndImportingCountTheirRowsAndStopBetweenBatchesKeepingWholeOnes) {
    // 300 customers: more than one batch of rows, read and saved.
    std::string text;
    // Every first name is different, so the names show where a stop took place and whether a row
    // was saved twice.
    for (int i = 1; i <= 300; ++i) text += "First" + std::to_string(i) + "|Last|M|A1|A2\n";
    const auto file = write("customers.txt", text);
    DataImportDialog dialog;
    std::vector<std::string> lines;
    auto note = [&] { lines.push_back(u8(dialog.progressLine.getText())); };
    preview(dialog, u"CUSTOMERS", file, customerNames);
    step([&] {
        note();
        EXPECT_EQ(dialog.previewGrid.storeRowCount(), 300);
        click(dialog.commitCancelButton);
    });
    // Preview again, and the close box while the file is read: the reading stops after the rows of
    // one step, which the preview keeps; the dialog stays.
    step([&] {
        EXPECT_EQ(card(dialog), "SelectFilePanel");
        // The timer has to be pending before the click, so that it is due when the reading first
        // looks at its input, after 250 rows.
        onceAtWork([&] {
            note();
            // While the file is being read the close box means stop and not close: the next step
            // still finds the window, showing the rows read so far.
            hl::CloseBox(dialog.getHandle());
        });
        click(dialog.previewButton);
    });
    step([&] {
        note();
        EXPECT_TRUE(IsWindow(dialog.getHandle()));
        EXPECT_EQ(card(dialog), "CommitDataPanel");
        EXPECT_EQ(column(dialog.previewGrid, u"FirstName").size(), 250u);
        EXPECT_EQ(column(dialog.previewGrid, u"FirstName").back(), "First250");
        click(dialog.commitCancelButton);
    });
    // Reads the whole file again. The 250 rows kept by the stop are replaced and not added to,
    // which gives 300 in the next step.
    step([&] { click(dialog.previewButton); });
    // Import Now, and Cancel as soon as the question is answered: the first batch is saved whole, the
    // rest is not tried and stays in the preview.
    step([&] {
        EXPECT_EQ(dialog.previewGrid.storeRowCount(), 300);
        // The answer is a function so that the timer starts only when the question is being
        // answered. The cancel then falls into the import itself and not into the time before it.
        hl::ScriptMessageBoxAnswer([&](const hl::MessageBoxRecord&) {
            onceAtWork([&] {
                note();
                clickCancel(dialog);
            });
            return IDYES;
        });
        click(dialog.importButton);
    });
    step([&] {
        note();
        EXPECT_TRUE(IsWindow(dialog.getHandle()));
        // The 250 saved rows have left the preview, and the first that was not tried leads it.
        EXPECT_EQ(column(dialog.previewGrid, u"FirstName").front(), "First251");
        EXPECT_EQ(dialog.previewGrid.storeRowCount(), 50);
        // Import Now stays on after a stop, because no saved row is left in the preview that could
        // be saved again.
        EXPECT_EQ(dialog.importButton.isEnabled(), 1);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Customer"), std::vector<std::string>{"250"});
        EXPECT_EQ(boxes(), "Confirm Import: Are you sure you want to import this data? | Import Stopped: 250 rows were "
                           "imported.\r\nThe import was stopped before the last 50 rows, which stay in the preview to "
                           "be imported.");
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    // The last 50 rows are all saved, so the dialog closes by itself this time.
    dialog.doModal(frame.get());
    // The third line comes from the stopped reading and the last from the stopped import. The
    // second and fourth were noted by the timer in the midst of the work.
    EXPECT_EQ(lines, (std::vector<std::string>{"300 rows read", "Reading the file: 250 rows",
                                               "Reading stopped after 250 rows",
                                               "Importing: 250 of 300 rows", "Import stopped after 250 of 300 rows"}));
    EXPECT_EQ(boxes(), "Confirm Import: Are you sure you want to import this data? | Import Finished: 50 rows were "
                       "imported.");
    // As many different names as records: over the two imports no customer was lost or saved
    // twice.
    EXPECT_EQ(rows(u"SELECT COUNT(*), COUNT(DISTINCT FirstName) FROM Customer"), std::vector<std::string>{"300|300"});
}

// A stop after the first batch of 600 products, two of whose rows were skipped in it: the rows that stay
// (most of them) are the two skipped and the 350 not tried, in the file's order, and the next Import
// Now saves those not tried and skips the two again.
TEST_F(DataImportDialogTest, AStopThatLeavesMostRowsKeepsTheSkippedAndTheUntriedInTheirOrder) {
    // These two skus are taken beforehand, so that rows 3 and 100 of the file are skipped, both of
    // them within the first batch.
    addProduct(u"TAKEN-3", u"Shop ring", 10);
    addProduct(u"TAKEN-100", u"Shop chain", 10);
    addCategory(u"Rings");
    std::string text;
    std::vector<std::string> staying;
    for (int i = 1; i <= 600; ++i) {
        const std::string sku = i == 3 || i == 100 ? "TAKEN-" + std::to_string(i) : "SKU-" + std::to_string(i);
        text += "P" + std::to_string(i) + "|" + sku + "|Ring " + std::to_string(i) + "|Rings\n";
        // Uses the batch size of the import itself. With 250 rows to a batch, 2 skipped and 350
        // untried rows stay, which is 352 of 600.
        if (i == 3 || i == 100 || i > ImportCommit::batchRows) staying.push_back(sku);
    }
    const auto file = write("products.txt", text);
    DataImportDialog dialog;
    step([&] {
        chooseType(dialog, u"PRODUCTS");
        selectTextFile(dialog, file);
    });
    step([&] {
        map(dialog, {{u"PRODUCT ID", u"1"}, {u"SKU", u"2"}, {u"PRODUCT NAME", u"3"}, {u"CATEGORY", u"4"}});
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.previewButton);
    });
    step([&] {
        ASSERT_EQ(dialog.previewGrid.storeRowCount(), 600);
        hl::ClearMessageBoxRecords();
        // The cancel is set off while the question is answered, so it is noticed after the first
        // batch.
        hl::ScriptMessageBoxAnswer([&](const hl::MessageBoxRecord&) {
            onceAtWork([&] { clickCancel(dialog); });
            return IDYES;
        });
        click(dialog.importButton);
    });
    step([&] {
        // The whole list is compared, so the skipped rows must still stand before the untried
        // ones, as they do in the file.
        EXPECT_EQ(column(dialog.previewGrid, u"Sku"), staying);
        EXPECT_EQ(dialog.previewGrid.getSelectedRow(), 0);
        // 250 rows were tried less the two skipped. The pattern leaves out the shop's own
        // products, whose skus begin with TAKEN.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Product WHERE Sku LIKE 'SKU-%'"), std::vector<std::string>{"248"});
        EXPECT_EQ(boxes(), "Confirm Import: Are you sure you want to import this data? | Import Stopped: 248 rows were "
                           "imported, 2 rows were skipped:\r\nRow 3: This sku is already assigned to another "
                           "product\r\nRow 100: This sku is already assigned to another product\r\nThe import was "
                           "stopped before the last 350 rows, which stay in the preview to be imported.\r\nThe "
                           "skipped rows stay in the preview to be corrected and imported again.");
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.importButton);
    });
    step([&] {
        // Both skipped rows were tried again and refused again, and the 350 others have left the
        // preview.
        EXPECT_EQ(column(dialog.previewGrid, u"Sku"), (std::vector<std::string>{"TAKEN-3", "TAKEN-100"}));
        // 248 from the first import and 350 from the second make 598, all of the file but the two
        // taken skus.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Product WHERE Sku LIKE 'SKU-%'"), std::vector<std::string>{"598"});
    });
    run(dialog);
}
