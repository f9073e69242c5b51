// The multi-options table: check and radio groups with their prices, the order of lines, the
// ticked selections handed out as OptionSelection, price typing and the listener's buttons in edit
// mode, and scrolling by keys, wheel and the scroll position.
#include "gui/grids/kelMultiOptionsTable.h"

#include <string>
#include <vector>

#include "CompositeDisplaysSupport.h"
#include "gui/controls/AskDialogSupport.h"

using namespace compositetest;

namespace {

// One recorded call. Fields that a call does not supply stay empty: the two group calls fill in
// kind and group and leave key and reference blank.
struct Request {
    std::u16string kind;
    std::u16string group;
    std::u16string key;
    std::u16string reference;
};

class RecordingListener : public kelMultiOptionsTableListener {
public:
    // groupName and multiSelect are in-out parameters. An empty renameTo answers 0 and leaves both
    // untouched. Otherwise the new name and the flag 1 go back through the references, and the
    // answer 1 tells the table to take them over.
    int32_t editGroupRequested(kelString& groupName, int32_t& multiSelect) override {
        // The request is stored before groupName is overwritten, so the record holds the name the
        // table passed in and not the new one.
        requests.push_back({u"editGroup", str(groupName), {}, {}});
        if (renameTo.empty()) return 0;
        groupName = kelString(renameTo);
        multiSelect = 1;
        return 1;
    }
    int32_t addSelectionRequested(const kelString& groupName, int32_t multiSelect) override {
        requests.push_back({u"addSelection", str(groupName), {}, {}});
        return 1;
    }
    int32_t deleteRequested(const kelString& groupName, const kelString& key,
                            const kelString& reference) override {
        requests.push_back({u"delete", str(groupName), str(key), str(reference)});
        return answer;
    }
    int32_t editSelectionRequested(kelString groupName, const kelString& key,
                                   const kelString& reference) override {
        requests.push_back({u"editSelection", str(groupName), str(key), str(reference)});
        return answer;
    }
    std::vector<Request> requests;
    std::u16string renameTo;
    // Shared by deleteRequested and editSelectionRequested. With 0 a deletion is refused and the
    // line stays in the table; the two group calls do not look at it.
    int32_t answer = 1;
};

struct OptionsTest : CompositeTest {
    // The dialog is declared before the table placed in it. Members are destroyed in reverse
    // order, so the table goes first and the dialog is still there while it does.
    ScreenDialog dialog{600, 700};
    kelMultiOptionsTable table;
    RecordingListener listener;

    void SetUp() override {
        CompositeTest::SetUp();
        dialog.place(table, 10, 10, 400, 500);
    }
    // Size: a radio group; Extras: check boxes.
    void fill() {
        table.setPaintEnabled(0);
        table.setTitle(u"Option Selection");
        table.addGroup(u"Size", 0);
        table.addGroup(u"Extras", 1);
        table.addSelection(u"Size", u"Small", u"Small ring", u"k-s", 0.0, 1, kelString());
        table.addSelection(u"Extras", u"Gift box", u"Gift box", u"k-g", 4.5, 0, u"wrap");
        // The group is named in lower case and after Extras has begun, yet Large must land under
        // Size, behind Small. That covers both the case-blind group lookup and the insertion at
        // the end of the group instead of the end of the table. The price 12.255 has a third
        // decimal on purpose: it must come out as 12.26.
        table.addSelection(u"size", u"Large", u"Large ring", u"k-l", 12.255, 0, kelString());
        table.addSelection(u"Extras", u"Engraving", u"Engraving", u"k-e", 10, 1, kelString());
        table.setPaintEnabled(1);
    }
    // Puts the whole table into one string to compare: headings in brackets, selections by their
    // reference, a star behind a ticked line. Each entry ends with a blank, so the expected
    // strings end with one too.
    std::u16string lines() {
        std::u16string out;
        for (int32_t i = 0; i < table.getLineCount(); ++i) {
            const kelMultiOptionsTableLine& line = table.getLineRecord(i);
            out += line.isHeading ? u"[" + str(line.groupName) + u"]" : str(line.reference);
            if (line.checked) out += u"*";
            out += u" ";
        }
        return out;
    }
    // The index counts headings as well. After fill() the lines are 0 Size, 1 Small, 2 Large, 3
    // Extras, 4 Gift box and 5 Engraving.
    void press(int32_t line) { click(dialog, table.getLineRecord(line).bounds); }
    kelString price(int32_t index) { return table.getLineRecord(index).price; }
};

} // namespace

TEST_F(OptionsTest, AnEmptyTableShowsItsBandAndIgnoresInput) {
    EXPECT_EQ(str(table.getClassName()), u"kelMultiOptionsTable");
    EXPECT_EQ(table.isScrollable(), 1);
    table.repaint();
    EXPECT_TRUE(same(pixel(dialog, 10, 300), kelColor(128, 128, 128)));
    EXPECT_TRUE(same(pixel(dialog, 200, 15), kelDrawable::getHeaderCellBackgroundColor()));
    click(dialog, 100, 100);
    dialog.downKeyPressed(key());
    wheel(dialog, table.getBounds(), -120);
    // With no lines there is nothing to scroll or to press, so after the click, the key and the
    // wheel the view is still at 0, and the click has not given the table the focus either.
    EXPECT_EQ(table.getFirstVisible(), 0);
    EXPECT_FALSE(table.hasFocus());
}

TEST_F(OptionsTest, SelectionsFollowTheirGroupAndRadioGroupsKeepOneTick) {
    fill();
    EXPECT_EQ(lines(), u"[Size] Small* Large [Extras] Gift box Engraving* ");
    EXPECT_EQ(str(price(2)), u"12.26");
    EXPECT_EQ(table.countSelections(u"EXTRAS"), 2);

    // A ticked selection added to the radio group clears the others; to the check group it does not.
    table.addSelection(u"Size", u"Medium", u"Medium", u"k-m", 6, 1, kelString());
    table.addSelection(u"Extras", u"Polish", u"Polish", u"k-p", 2, 1, kelString());
    EXPECT_EQ(lines(), u"[Size] Small Large Medium* [Extras] Gift box Engraving* Polish* ");
    // A selection for an unknown group is dropped without creating the group. The six lines of
    // fill() plus Medium and Polish make eight, and this call adds no ninth.
    table.addSelection(u"Nope", u"x", u"x", u"x", 1, 1, kelString());
    EXPECT_EQ(table.getLineCount(), 8);

    // Clicks: a radio line takes the tick of its group, a check line toggles, a double click on a
    // check line toggles twice.
    press(1);
    EXPECT_EQ(lines(), u"[Size] Small* Large Medium [Extras] Gift box Engraving* Polish* ");
    // Pressing the ticked radio line again leaves it ticked, so clicking cannot empty a radio
    // group. The same second press on a check line would clear it.
    press(1);
    EXPECT_EQ(lines(), u"[Size] Small* Large Medium [Extras] Gift box Engraving* Polish* ");
    press(5);
    press(6);
    EXPECT_EQ(lines(), u"[Size] Small* Large Medium [Extras] Gift box* Engraving Polish* ");
    doubleClick(dialog, table.getLineRecord(5).bounds);
    EXPECT_EQ(lines(), u"[Size] Small* Large Medium [Extras] Gift box* Engraving Polish* ");

    kelString name;
    int32_t multi = -1;
    EXPECT_EQ(table.getCurrentGroup(name, multi), 0) << "a selection press leaves no current group";
    press(4);
    EXPECT_EQ(table.getCurrentGroup(name, multi), 1);
    EXPECT_EQ(str(name), u"Extras");
    EXPECT_EQ(multi, 1);

    // setAllChecked touches the check groups only.
    table.setAllChecked(0);
    EXPECT_EQ(lines(), u"[Size] Small* Large Medium [Extras] Gift box Engraving Polish ");
    table.setAllChecked(1);
    EXPECT_EQ(lines(), u"[Size] Small* Large Medium [Extras] Gift box* Engraving* Polish* ");
}

TEST_F(OptionsTest, TickedSelectionsComeOutWithTheirPricesAndAppend) {
    fill();
    // Small is ticked already, so this press changes nothing. The two selections that come out are
    // Small and Engraving, in the order of the lines.
    press(1);
    std::vector<OptionSelection> chosen;
    table.getCheckedSelections(chosen);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(str(chosen[0].GroupName), u"Size");
    EXPECT_EQ(str(chosen[0].OptionName), u"Small");
    EXPECT_EQ(str(chosen[0].OptionKey), u"k-s");
    EXPECT_EQ(chosen[0].IsChecked, 1);
    EXPECT_EQ(chosen[0].IsMultiSelect, 0);
    EXPECT_EQ(chosen[0].Price, 0.0);
    EXPECT_EQ(str(chosen[1].OptionName), u"Engraving");
    EXPECT_EQ(chosen[1].IsMultiSelect, 1);
    EXPECT_DOUBLE_EQ(chosen[1].Price, 10.0);

    // Ticks Gift box, so three selections are ticked. They are appended to the two from the first
    // call: Small at 2, Gift box at 3 and Engraving at 4, which is why the note "wrap" is looked
    // for at index 3.
    press(4);
    table.getCheckedSelections(chosen);
    ASSERT_EQ(chosen.size(), 5u) << "the list is not cleared";
    EXPECT_EQ(str(chosen[3].Note), u"wrap");
    EXPECT_DOUBLE_EQ(chosen[3].Price, 4.5);

    kelString group, reference, caption, keyText, note;
    // The outputs start at -1, which none of the expected values equals, so a value the call did
    // not write would show up in the checks.
    int32_t heading = -1, checked = -1;
    double amount = -1;
    EXPECT_EQ(table.getLine(2, group, heading, reference, caption, keyText, amount, checked, note), 1);
    EXPECT_EQ(str(caption), u"Large ring");
    // The amount is the rounded 12.26, not the 12.255 that was passed in: the table hands out the
    // price it shows.
    EXPECT_DOUBLE_EQ(amount, 12.26);
    EXPECT_EQ(heading, 0);
    EXPECT_EQ(table.getLine(9, group, heading, reference, caption, keyText, amount, checked, note), 0);
}

TEST_F(OptionsTest, PricesAreTypedInPlaceWithAtMostTwoDecimals) {
    fill();
    table.setEditMode(1);
    table.setListener(&listener, 1, 0);
    table.addSelection(u"Extras", u"Chain", u"Chain", u"k-c", 0, 0, kelString());
    click(dialog, table.getLineRecord(5).priceBox);
    EXPECT_EQ(table.getPriceEditLine(), 5);
    // Delete empties the whole entry in one go, while Backspace further down takes off one
    // character. Starting from nothing, the typed text grows to 12.3 and then to 12.34.
    dialog.deleteKeyPressed(key());
    typeText(dialog, u"12.3");
    EXPECT_EQ(str(price(5)), u"12.3");
    typeText(dialog, u"4");
    EXPECT_EQ(str(price(5)), u"12.34");
    typeText(dialog, u"5.a");
    EXPECT_EQ(str(price(5)), u"12.34") << "a third decimal, a second point and letters are refused";
    dialog.backspaceKeyPressed(key());
    EXPECT_EQ(str(price(5)), u"12.3");
    dialog.deleteKeyPressed(key());
    EXPECT_EQ(str(price(5)), u"");
    kelString group, reference, caption, keyText, note;
    int32_t heading = 0, checked = 0;
    double amount = -1;
    // An empty price text is read as the amount 0. The variable starts at -1, so the 0 must come
    // from the call.
    table.getLine(5, group, heading, reference, caption, keyText, amount, checked, note);
    EXPECT_EQ(amount, 0.0);
    EXPECT_TRUE(listener.requests.empty()) << "the price box is not a button";

    // Outside edit mode typing does nothing.
    table.setEditMode(0);
    typeText(dialog, u"7");
    EXPECT_EQ(str(price(5)), u"");
}

TEST_F(OptionsTest, EditModeButtonsAskTheListener) {
    fill();
    table.addGroup(u"Empty", 1);
    table.setEditMode(1);
    table.setListener(&listener, 1, 1);
    const kelMultiOptionsTableLine& empty = table.getLineRecord(6);
    ASSERT_EQ(empty.isHeading, 1);
    // A button that is not shown keeps a rectangle one pixel wide, so the width tells whether a
    // line has the button.
    EXPECT_EQ(empty.editButton.width, 1) << "a group without selections shows no buttons";
    EXPECT_EQ(empty.addSelectionButton.width, 1);

    const kelMultiOptionsTableLine& size = table.getLineRecord(0);
    EXPECT_EQ(size.editButton.width, std::min(size.bounds.width / 2, 100));
    const kelMultiOptionsTableLine& gift = table.getLineRecord(4);
    // The buttons of a selection line are placed from the price box leftwards. With the price box
    // at x 300, Delete starts at 220 and Edit at 145.
    EXPECT_EQ(gift.deleteButton.x, gift.priceBox.x - 80);
    EXPECT_EQ(gift.editButton.x, gift.deleteButton.x - 75);

    // renameTo is still empty here, and the listener adds no selection itself although it answers
    // 1. The table adds none on its own account either, as the lines compared below show.
    click(dialog, table.getLineRecord(0).addSelectionButton);
    listener.renameTo = u"Ring Size";
    click(dialog, table.getLineRecord(0).editButton);
    EXPECT_EQ(lines(), u"[Ring Size] Small* Large [Extras] Gift box Engraving* [Empty] ");
    EXPECT_EQ(table.getLineRecord(1).multiSelect, 1) << "the group's lines take the new flag";
    kelString name;
    int32_t multi = 0;
    // The press on the heading's button also makes the group current, and the group is reported
    // under its new name.
    EXPECT_EQ(table.getCurrentGroup(name, multi), 1);
    EXPECT_EQ(str(name), u"Ring Size");

    // The listener answers 1 but changes nothing, so the line stays the same. From here on lines
    // are fetched again by index, because the deletions below shift them.
    click(dialog, table.getLineRecord(4).editButton);
    listener.answer = 0;
    click(dialog, table.getLineRecord(4).deleteButton);
    EXPECT_EQ(table.getLineCount(), 7) << "a refused deletion keeps the line";
    listener.answer = 1;
    click(dialog, table.getLineRecord(4).deleteButton);
    EXPECT_EQ(lines(), u"[Ring Size] Small* Large [Extras] Engraving* [Empty] ");

    // Five calls in the order of the clicks. Both deletions are recorded, the refused one at index
    // 3 and the accepted one at index 4.
    ASSERT_EQ(listener.requests.size(), 5u);
    EXPECT_EQ(listener.requests[0].kind, u"addSelection");
    EXPECT_EQ(listener.requests[0].group, u"Size");
    EXPECT_EQ(listener.requests[1].kind, u"editGroup");
    EXPECT_EQ(listener.requests[2].kind, u"editSelection");
    EXPECT_EQ(listener.requests[2].key, u"k-g");
    EXPECT_EQ(listener.requests[4].kind, u"delete");
    EXPECT_EQ(listener.requests[4].reference, u"Gift box");

    // In edit mode a press on a line does not tick it.
    press(2);
    EXPECT_EQ(table.getLineRecord(2).checked, 0);
}

TEST_F(OptionsTest, RemovingLinesEndsThePriceEntry) {
    fill();
    table.setEditMode(1);
    click(dialog, table.getLineRecord(5).priceBox);
    table.removeGroup(u"size");
    EXPECT_EQ(lines(), u"[Extras] Gift box Engraving* ");
    EXPECT_EQ(table.getPriceEditLine(), -1);
    typeText(dialog, u"9");
    EXPECT_EQ(str(price(1)), u"4.50") << "typing went to no other line";
}

TEST_F(OptionsTest, KeysWheelAndScrollPositionMoveTheView) {
    table.setPaintEnabled(0);
    for (int g = 0; g < 8; ++g) {
        const kelString group = kelString(u"Group ") + kelString(g);
        table.addGroup(group, 1);
        for (int s = 0; s < 4; ++s)
            table.addSelection(group, kelString(s), kelString(u"Option ") + kelString(s), kelString(s), s, 0,
                               kelString());
    }
    table.setPaintEnabled(1);
    const int32_t rows = table.getVisibleRows();
    // The checks after this rely on a view that is smaller than the table. With all 40 lines in
    // sight nothing could scroll.
    ASSERT_GT(rows, 3);
    ASSERT_LT(rows, 40);
    EXPECT_EQ(table.getScrollRowCount(), 40);
    EXPECT_EQ(table.getScrollPageSize(), rows);

    press(1);
    // A delta of -360 is three notches of 120, yet the view moves by a single line: the size of
    // the delta does not multiply the step.
    wheel(dialog, table.getBounds(), -360);
    EXPECT_EQ(table.getFirstVisible(), 1) << "one line per wheel event";
    dialog.upKeyPressed(key());
    // The first key brought the view from 1 to 0; this second one finds no room above and must
    // leave it there.
    dialog.upKeyPressed(key());
    EXPECT_EQ(table.getFirstVisible(), 0);
    dialog.pageDownKeyPressed(key());
    EXPECT_EQ(table.getFirstVisible(), rows);
    dialog.pageUpKeyPressed(key());
    EXPECT_EQ(table.getFirstVisible(), 0);

    // Position 40 is one past the last line, 39, and is ignored. Position 38 is a valid line, but
    // the view stops where the last page is full: with 15 visible rows it starts at 25 and ends at
    // 39.
    table.setScrollPosition(40);
    EXPECT_EQ(table.getFirstVisible(), 0);
    table.setScrollPosition(38);
    EXPECT_EQ(table.getFirstVisible(), 40 - rows);
    EXPECT_EQ(table.getLastVisible(), 39);
    dialog.downKeyPressed(key());
    EXPECT_EQ(table.getFirstVisible(), 40 - rows);

    // A new group moves the view to the end; removing groups brings a view beyond them back to 0.
    table.addGroup(u"Last", 0);
    EXPECT_EQ(table.getLastVisible(), 40);
    EXPECT_EQ(table.getFirstVisible(), 41 - rows);
    table.setPaintEnabled(0);
    // Groups 1 to 7 go, which leaves Group 0 with its five lines and the heading Last, six lines
    // in all. The view started far below them, at 41 - rows.
    for (int g = 1; g < 8; ++g)
        table.removeGroup(kelString(u"Group ") + kelString(g));
    table.setPaintEnabled(1);
    EXPECT_EQ(table.getFirstVisible(), 0);
}

namespace {

// TEST_F takes the fixture's name as the name of the suite, so an empty derived class gives this
// test a suite of its own on the set-up of AskDialogs.
struct OptionsInput : askdialogs::AskDialogs {};

// The option choice of the sale screen, in small: the table over an OK button.
class ChoiceDialog : public kelDialog {
public:
    // The lines are added when the window opens, in this order: 0 Metal, 1 Silver, 2 Gold, 3
    // Extras, 4 Gift box, 5 Engraving. Silver starts ticked.
    void windowOpening(const WindowEvent&) override {
        setSize(500, 400);
        compositetest::fillContentPane(*this, table, 20);
        table.setTitle(u"Option Selection");
        table.addGroup(u"Metal", 0);
        table.addSelection(u"Metal", u"Silver", u"Sterling silver", u"m1", 0, 1, kelString());
        table.addSelection(u"Metal", u"Gold", u"14k gold", u"m2", 120, 0, kelString());
        table.addGroup(u"Extras", 1);
        table.addSelection(u"Extras", u"Gift box", u"Gift box", u"e1", 4.5, 0, kelString());
        table.addSelection(u"Extras", u"Engraving", u"Engraving", u"e2", 15, 0, kelString());
    }
    void actionPerformed(const ActionEvent&) override {}
    kelMultiOptionsTable table;
};

} // namespace

TEST_F(OptionsInput, ClicksChooseTheOptionsThatTheSaleScreenReceives) {
    ChoiceDialog dialog;
    // The bounds are looked up at the moment of the click, because the table has no lines until
    // the dialog has opened. The click goes near the left end, at half the height of the line.
    const auto clickLine = [&](int32_t index) {
        const kelRect& b = dialog.table.getLineRecord(index).bounds;
        clickAt(b.x + 5, b.y + b.height / 2);
    };
    // The steps must be queued before doModal, which does not return until the dialog is closed;
    // the last step closes it. Gold takes the tick from Silver, and both extras get one.
    then([&] {
        clickLine(2);
        clickLine(4);
        clickLine(5);
    });
    // A second click on Engraving takes its tick off again, so its 15 must be missing from the
    // total: 120 + 4.5 = 124.5.
    then([&] { clickLine(5); });
    then([&] { dialog.close(); });
    dialog.doModal(frame.get());

    // Read after the dialog has closed. The table is a member of the dialog object, which outlives
    // its window, so the ticks are still there.
    std::vector<OptionSelection> chosen;
    dialog.table.getCheckedSelections(chosen);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(str(chosen[0].OptionName), u"Gold");
    EXPECT_DOUBLE_EQ(chosen[0].Price, 120.0);
    EXPECT_EQ(str(chosen[1].OptionName), u"Gift box");
    EXPECT_DOUBLE_EQ(chosen[1].Price, 4.5);
    double total = 0;
    for (const OptionSelection& s : chosen)
        total += s.Price;
    EXPECT_DOUBLE_EQ(total, 124.5);
}
