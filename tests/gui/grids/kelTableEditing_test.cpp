// In-place editing of a table whose rows are held in its own cache database, through the window: the
// second click that starts editing, typing by column type (text, decimal, masked, check, lookup), the
// caret keys, the choice list of a lookup cell (mouse, keys, wheel), the date picker, Tab through the
// cells, the cell menu's paste, and hidden texts that are shown, exported and printed masked.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TableTestSupport.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelCalendarDialog.h"
#include "gui/controls/kelFileBrowser.h"

using namespace tabletest;
namespace fs = std::filesystem;

namespace {

struct Item {
    const char16_t* name;
    const char16_t* price;
    const char16_t* phone;
    const char16_t* done;
    const char16_t* kind;
    const char16_t* pin;
};

struct TableEditing : TableScreen {
    void SetUp() override {
        TableScreen::SetUp();
        // The lookup table of the kinds lives in the application database; its recordset gives the
        // newest row first, so K1 is written last and is the first choice.
        data->table(u"Kinds", {u"KindKey", u"KindName"});
        const char16_t* kinds[] = {u"Ring",   u"Bracelet", u"Necklace", u"Watch",
                                   u"Brooch", u"Anklet",   u"Earring",  u"Pendant"};
        for (int i = 7; i >= 0; --i) {
            data->row(u"Kinds",
                      {{u"KindKey", u"K" + std::u16string(1, char16_t(u'1' + i))}, {u"KindName", kinds[i]}});
        }
        kelDatabaseCache& cache = table.getCache();
        ASSERT_EQ(cache.CreateTable(k(u"Items")), 1);
        for (const char16_t* column : {u"Name", u"Price", u"Phone", u"Done", u"Kind", u"Due", u"Pin"}) {
            ASSERT_EQ(cache.AddColumn(k(u"Items"), kelString(column), k(u"varchar"), 80, 60), 1);
        }
        const Item items[] = {{u"Gold ring", u"10", u"", u"y", u"K1", u"8642"},
                              {u"Silver chain", u"", u"5551234567", u"N", u"K2", u""},
                              {u"Pearl", u"7.5", u"", u"", u"K9", u"42"}};
        int32_t handle = 0;
        ASSERT_EQ(cache.RecordsetNew(handle), 1);
        ASSERT_EQ(cache.RecordsetOpen(handle, k(u"Items"), kelString(), 1), 1);
        for (const Item& item : items) {
            ASSERT_EQ(cache.RecordsetAddNew(handle), 1);
            cache.RecordsetSetValue(handle, k(u"Name"), kelString(item.name));
            cache.RecordsetSetValue(handle, k(u"Price"), kelString(item.price));
            cache.RecordsetSetValue(handle, k(u"Phone"), kelString(item.phone));
            cache.RecordsetSetValue(handle, k(u"Done"), kelString(item.done));
            cache.RecordsetSetValue(handle, k(u"Kind"), kelString(item.kind));
            cache.RecordsetSetValue(handle, k(u"Pin"), kelString(item.pin));
            kelString key;
            ASSERT_EQ(cache.RecordsetUpdate(handle, key), 1);
        }
        cache.RecordsetClose(handle);

        table.setPaintEnabled(0);
        table.setTitle(k(u"Items"));
        table.addColumn(k(u"Name"), k(u"Name"), 20, 0, 1, 1, kelString());
        table.addColumn(k(u"Price"), k(u"Price"), 10, 2, 1, 6, kelString());
        table.addColumn(k(u"Phone"), k(u"Phone"), 15, 0, 1, 3, k(u"(###) ###-####"));
        table.addColumn(k(u"Done"), k(u"Done"), 8, 4, 1, 4, kelString());
        table.addColumn(k(u"Kind"), k(u"Kind"), 15, 0, 1, 2, kelString());
        table.addColumn(k(u"Due"), k(u"Due"), 12, 0, 1, 7, kelString());
        table.addColumn(k(u"Pin"), k(u"Pin"), 8, 0, 0, 15, kelString());
        table.setPaintEnabled(1);
        ASSERT_EQ(table.openCache(k(u"Items"), 1), 1);
        ASSERT_EQ(table.isFromCache(), 1);
        ASSERT_EQ(table.setColumnLookup(k(u"Kind"), k(u"Kinds"), k(u"KindKey"), k(u"KindName"), 0), 1);
        table.repaint();
        events.clear();
    }
    // The first click selects a cell, the second starts editing it.
    void edit(int64_t row, const char16_t* column) {
        click(cellRect(row, column));
        click(cellRect(row, column));
        ASSERT_EQ(table.isCurrentCellEditable(), 1);
    }
    std::string lastChange() const {
        if (events.changes.empty()) return "none";
        const ChangeEvent& e = events.changes.back();
        return std::to_string(e.rowValue) + "," + std::to_string(e.columnValue) + ": " + u8(e.oldText) +
               " -> " + u8(e.newText);
    }
    // A press inside the right end of a cell, where its drop-down or calendar button is.
    void clickButtonOf(int64_t row, const char16_t* column) {
        const kelRect r = cellRect(row, column);
        click(r.getRight() - 5, r.y + r.height / 2);
    }
};

} // namespace

TEST_F(TableEditing, TheSecondClickStartsEditingAndTextGoesInAtTheCaret) {
    const kelRect name = cellRect(1, u"Name");
    click(name);
    EXPECT_EQ(table.isCurrentCellEditable(), 0) << "the first click only selects";
    type(u"x");
    EXPECT_EQ(cell(1, u"Name"), "Silver chain");
    click(name);
    EXPECT_EQ(table.isCurrentCellEditable(), 1);
    EXPECT_EQ(table.getCaretPosition(), 0);
    type(u"A ");
    EXPECT_EQ(cell(1, u"Name"), "A Silver chain");
    EXPECT_EQ(lastChange(), "1,0: ASilver chain -> A Silver chain");
    ASSERT_EQ(events.changes.size(), 2u);
    EXPECT_EQ(u8(events.changes[0].oldText), "Silver chain");
    EXPECT_EQ(events.changes[0].getSourceId(), table.getId());

    key(VK_END);
    type(u"s");
    EXPECT_EQ(cell(1, u"Name"), "A Silver chains");
    key(VK_LEFT, {VK_CONTROL});
    EXPECT_EQ(table.getCaretPosition(), 9) << "back to the start of the word";
    key(VK_LEFT, {VK_CONTROL});
    EXPECT_EQ(table.getCaretPosition(), 2);
    key(VK_RIGHT, {VK_CONTROL});
    EXPECT_EQ(table.getCaretPosition(), 9) << "over the word and the blank after it";
    key(VK_BACK);
    EXPECT_EQ(cell(1, u"Name"), "A Silverchains");
    key(VK_DELETE);
    EXPECT_EQ(cell(1, u"Name"), "A Silverhains");
    key(VK_HOME);
    key(VK_RIGHT);
    EXPECT_EQ(table.getCaretPosition(), 1);
    key(VK_DELETE);
    EXPECT_EQ(cell(1, u"Name"), "ASilverhains");

    // Another cell ends the editing; losing the focus does too.
    click(cellRect(2, u"Name"));
    EXPECT_EQ(table.isCurrentCellEditable(), 0);
    click(cellRect(2, u"Name"));
    EXPECT_EQ(table.isCurrentCellEditable(), 1);
    table.focusLost(FocusEvent());
    EXPECT_EQ(table.isCurrentCellEditable(), 0);
}

TEST_F(TableEditing, DecimalAndMaskedCellsTakeOnlyWhatFitsThem) {
    edit(2, u"Price");
    key(VK_END);
    type(u"5a.-9");
    EXPECT_EQ(cell(2, u"Price"), "7.559") << "digits, and no second point";
    edit(1, u"Price");
    type(u"1.2.5");
    EXPECT_EQ(cell(1, u"Price"), "1.25");

    // An empty masked cell is completed to the mask first, then the digit takes the first place.
    edit(0, u"Phone");
    type(u"1");
    EXPECT_EQ(cell(0, u"Phone"), "(1##) ###-####");
    EXPECT_EQ(table.getCaretPosition(), 2);
    type(u"x23");
    EXPECT_EQ(cell(0, u"Phone"), "(123) ###-####") << "a letter does not fit a digit place";
    type(u"4");
    EXPECT_EQ(cell(0, u"Phone"), "(123) 4##-####") << "the caret skips the mask's own characters";
    key(VK_BACK);
    EXPECT_EQ(cell(0, u"Phone"), "(123) 0##-####");
    EXPECT_EQ(table.getCaretPosition(), 6);
    key(VK_BACK);
    EXPECT_EQ(cell(0, u"Phone"), "(120) 0##-####");
    key(VK_DELETE);
    EXPECT_EQ(cell(0, u"Phone"), "(000) 000-0000");
    EXPECT_EQ(table.getCaretPosition(), 0);
}

// Ctrl+A selects the text of the cell being edited, so that typing or Backspace replaces it; a number
// cell that shows its zero default is selected by the click that starts editing it, and a key its
// number refuses leaves the selection as it was.
TEST_F(TableEditing, CtrlAAndAZeroDefaultSelectTheCellForReplacing) {
    edit(0, u"Name");
    key('A', {VK_CONTROL});
    EXPECT_EQ(table.isCellTextSelected(), 1);
    EXPECT_EQ(cell(0, u"Name"), "Gold ring") << "Ctrl with a letter types nothing";
    type(u"Opal");
    EXPECT_EQ(cell(0, u"Name"), "Opal");
    key('A', {VK_CONTROL});
    key(VK_BACK);
    EXPECT_EQ(cell(0, u"Name"), "");

    edit(1, u"Price");
    type(u"0.00");
    click(cellRect(0, u"Name"));
    edit(1, u"Price");
    EXPECT_EQ(table.isCellTextSelected(), 1) << "the zero default";
    type(u"x");
    EXPECT_EQ(cell(1, u"Price"), "0.00");
    EXPECT_EQ(table.isCellTextSelected(), 1) << "a refused key keeps the selection";
    type(u"12.5");
    EXPECT_EQ(cell(1, u"Price"), "12.5");
    edit(2, u"Price");
    EXPECT_EQ(table.isCellTextSelected(), 0) << "a real amount keeps the caret";
    key('A', {VK_CONTROL});
    key(VK_HOME);
    EXPECT_EQ(table.isCellTextSelected(), 0) << "a caret key ends the selection";
}

TEST_F(TableEditing, CheckCellsToggleByClickAndSpace) {
    // "y" counts as ticked: the first click selects, the click on the current cell toggles to "N".
    click(cellRect(0, u"Done"));
    EXPECT_EQ(cell(0, u"Done"), "y");
    click(cellRect(0, u"Done"));
    EXPECT_EQ(cell(0, u"Done"), "N");
    EXPECT_EQ(lastChange(), "0,3: y -> N");
    type(u" ");
    EXPECT_EQ(cell(0, u"Done"), "Y");
    type(u"x");
    EXPECT_EQ(cell(0, u"Done"), "Y");
    click(cellRect(2, u"Done"));
    click(cellRect(2, u"Done"));
    EXPECT_EQ(cell(2, u"Done"), "Y") << "an empty cell is unticked";
}

TEST_F(TableEditing, TheChoiceListOfALookupCellTakesTheMouseAndTheKeys) {
    kelString text;
    ASSERT_EQ(table.getLookupText(k(u"Kind"), k(u"k2"), text), 1);
    EXPECT_EQ(u8(text), "Bracelet");
    EXPECT_EQ(table.getLookupText(k(u"Kind"), k(u"K9"), text), 0) << "rows of the cache have no extra keys";
    EXPECT_EQ(table.getLookupText(k(u"Name"), k(u"K1"), text), 0) << "not a lookup column";

    // A press on the drop-down end of another row's lookup cell selects it and opens the list.
    clickButtonOf(1, u"Kind");
    int64_t row = -1;
    table.getCurrentRow(row);
    EXPECT_EQ(row, 1);
    ASSERT_EQ(table.isChoiceListOpen(), 1);
    const kelRect list = table.getChoiceListRect();
    EXPECT_EQ(list.y, cellRect(1, u"Kind").getBottom() + 2) << "under the cell";
    EXPECT_EQ(list.height, 7 * table.getRowHeight()) << "seven choices at most";
    EXPECT_EQ(table.getLastShownChoice(), 6);
    EXPECT_TRUE(same(pixel(list.x + 3, table.getChoiceRect(0).y + 3), kelColor(209, 234, 205)))
        << "the highlighted choice";

    key(VK_DOWN);
    key(VK_DOWN);
    EXPECT_EQ(table.getHighlightedChoice(), 2);
    key(VK_END);
    EXPECT_EQ(table.getHighlightedChoice(), 7);
    EXPECT_EQ(table.getFirstShownChoice(), 1);
    key(VK_PRIOR);
    EXPECT_EQ(table.getHighlightedChoice(), 1);
    key(VK_HOME);
    EXPECT_EQ(table.getHighlightedChoice(), 0);
    EXPECT_EQ(table.getFirstShownChoice(), 0);
    type(u"w");
    EXPECT_EQ(table.getHighlightedChoice(), 0) << "letters need the cell to be edited";
    for (int i = 0; i < 3; ++i)
        key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_EQ(table.isChoiceListOpen(), 0);
    EXPECT_EQ(cell(1, u"Kind"), "K4");
    EXPECT_EQ(lastChange(), "1,4: K2 -> K4");

    // On the current cell the drop-down end edits the cell and opens the list; a click on a shown
    // choice takes it; the wheel over the list scrolls it.
    clickButtonOf(1, u"Kind");
    ASSERT_EQ(table.isChoiceListOpen(), 1);
    EXPECT_EQ(table.isCurrentCellEditable(), 1);
    MouseEvent wheel;
    wheel.x = table.getChoiceListRect().x + 5;
    wheel.y = table.getChoiceListRect().y + 5;
    wheel.wheelDelta = -120;
    table.mouseWheelMoved(wheel);
    EXPECT_EQ(table.getFirstShownChoice(), 1);
    EXPECT_EQ(table.getLastShownChoice(), 7);
    click(table.getChoiceRect(6));
    EXPECT_EQ(cell(1, u"Kind"), "K7");
    EXPECT_EQ(table.isChoiceListOpen(), 0);

    // While the cell is edited: F4 opens and closes the list and a letter moves its highlight; with
    // the list closed Up and Down take the choice before or after the highlighted one and a letter
    // takes its choice at once.
    click(cellRect(1, u"Kind"));
    ASSERT_EQ(table.isCurrentCellEditable(), 1);
    key(VK_F4);
    EXPECT_EQ(table.isChoiceListOpen(), 1);
    type(u"n");
    EXPECT_EQ(table.getHighlightedChoice(), 2);
    key(VK_ESCAPE);
    EXPECT_EQ(table.isChoiceListOpen(), 0);
    key(VK_UP);
    EXPECT_EQ(cell(1, u"Kind"), "K2");
    key(VK_DOWN);
    EXPECT_EQ(cell(1, u"Kind"), "K3");
    type(u"w");
    EXPECT_EQ(cell(1, u"Kind"), "K4");
    EXPECT_EQ(table.isChoiceListOpen(), 0);
}

TEST_F(TableEditing, TheCalendarButtonOfADateCellRunsTheDateDialog) {
    then([this] {
        ASSERT_NE(askdialogs::AskDialogs::open<kelCalendarDialog>(), nullptr);
        press(VK_RETURN);
    });
    clickButtonOf(2, u"Due");
    EXPECT_EQ(cell(2, u"Due"), "20250115");
    EXPECT_EQ(lastChange(), "2,5: " + std::string() + " -> 20250115");
    // A press elsewhere in the cell only selects it; a cancelled dialog changes nothing.
    click(cellRect(0, u"Due"));
    then([] { press(VK_ESCAPE); });
    clickButtonOf(0, u"Due");
    EXPECT_EQ(cell(0, u"Due"), "");
    EXPECT_EQ(events.changes.size(), 1u);
}

TEST_F(TableEditing, TabWalksTheCellsAndShiftTabStopsAtTheFirst) {
    table.setCurrentCell(0, 0);
    EXPECT_EQ(table.tabKeyPressed(KeyEvent()), 1);
    EXPECT_EQ(table.getCurrentColumn(), 1);
    KeyEvent back;
    back.shiftDown = 1;
    EXPECT_EQ(table.tabKeyPressed(back), 1);
    EXPECT_EQ(table.tabKeyPressed(back), 0) << "nothing before the first cell";
    table.setCurrentCell(0, 6);
    table.tabKeyPressed(KeyEvent());
    int64_t row = -1;
    table.getCurrentRow(row);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(table.getCurrentColumn(), 0);
    EXPECT_EQ(table.tabKeyPressed(back), 1);
    table.getCurrentRow(row);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(table.getCurrentColumn(), 6);
    table.setCurrentCell(2, 6);
    EXPECT_EQ(table.tabKeyPressed(KeyEvent()), 1);
    table.getCurrentRow(row);
    EXPECT_EQ(row, 2) << "the last cell goes on to the first of its own row";
    EXPECT_EQ(table.getCurrentColumn(), 0);
}

TEST_F(TableEditing, PasteWritesACacheCellAndHiddenTextsStayMasked) {
    ASSERT_TRUE(copyToClipboard(k(u"Platinum")));
    menuAnswers = {kelTable::pasteCommand};
    const kelRect name = cellRect(0, u"Name");
    click(name.x + 5, name.y + 3, hl::Button::Right);
    EXPECT_EQ(cell(0, u"Name"), "Platinum");

    menuAnswers = {kelTable::showFullValueCommand};
    const kelRect pin = cellRect(0, u"Pin");
    click(pin.x + 5, pin.y + 3, hl::Button::Right);
    EXPECT_EQ(boxes(), "Full Cell Value: ****");
    EXPECT_EQ(cell(0, u"Pin"), "8642") << "the stored value is the screen's";

    const fs::path folder = home.root() / "exports";
    fs::create_directories(folder);
    kelFileBrowser::setLastFolder(kelString::fromUtf8(folder.string()));
    hl::ScriptMessageBoxAnswer(IDNO);
    then([] { press(VK_RETURN); });
    table.exportToPipeText();
    std::ifstream in(folder / "TableData_Piped.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string ascii;
    for (size_t i = 0; i < bytes.size(); i += 2)
        ascii += bytes[i];
    EXPECT_EQ(ascii, "Name|Price|Phone|Done|Kind|Due|Pin\r\n"
                     "Platinum|10||y|K1||****\r\n"
                     "Silver chain||5551234567|N|K2||\r\n"
                     "Pearl|7.5|||K9||**\r\n")
        << "cells as stored (a lookup its key), hidden texts masked";

    compat::ScriptPrintDialogAnswer(u"PDF");
    table.print(0, 0);
    const std::string text = printed();
    EXPECT_NE(text.find("Platinum"), std::string::npos) << text;
    EXPECT_NE(text.find("Bracelet"), std::string::npos) << "a lookup prints its text";
    EXPECT_EQ(text.find("8642"), std::string::npos) << text;
    EXPECT_NE(text.find("****"), std::string::npos) << text;
}
