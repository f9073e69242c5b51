// The ask functions of the input dialogs on the real window layer: OK answers 1 and writes the
// answer back, Cancel and Escape answer 0 and leave the caller's values alone, the range and
// "both given" checks keep the dialog open with their warning, and the layouts place the fields.
#include "AskDialogSupport.h"

#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelGetNoteDialog.h"
#include "gui/controls/kelGetNumberDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelGetTimeDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "gui/controls/kelTablePanel.h"

using namespace askdialogs;

// One dialog is answered with OK and two are given up, by Cancel and by Escape. The value stored
// by the first is the one the other two must leave in place.
TEST_F(AskDialogs, StringOkTypesTheAnswerAndCancelLeavesTheTextAlone) {
    kelString text(u"old");
    // Passed through to the entry field, which is checked for password mode in the first step.
    int32_t password = 1;
    then([&] {
        auto* d = open<kelGetStringDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(str(d->getTitle()), u"Customer");
        EXPECT_EQ(d->entryField.isPasswordMode(), 1);
        EXPECT_EQ(str(d->entryField.getText()), u"old");
        EXPECT_EQ(str(d->promptLabel.getText()), u"First  Last"); // each CR and LF became a blank
        // Replaces the preset text instead of adding to it: the answer is "Ann Lee", without the
        // "old" before it.
        typeInto(d->entryField, u"Ann Lee");
    });
    then([&] { click(open<kelGetStringDialog>()->getOkButton()); });
    EXPECT_EQ(askString(nullptr, u"First\r\nLast", text, password, u"Customer"), 1);
    EXPECT_EQ(str(text), u"Ann Lee");

    // Text is typed before each way out, so that a field copied back on Cancel or Escape would
    // change the answer checked at the end.
    then([&] { typeInto(open<kelGetStringDialog>()->entryField, u"changed"); });
    then([&] { click(open<kelGetStringDialog>()->getCancelButton()); });
    EXPECT_EQ(askString(frame.get(), u"Name", text, password, u"Customer"), 0);
    then([&] { typeInto(open<kelGetStringDialog>()->entryField, u"again"); });
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askString(frame.get(), u"Name", text, password, u"Customer"), 0);
    EXPECT_EQ(str(text), u"Ann Lee");
}

TEST_F(AskDialogs, StringFieldSpansOneToFiveColumnsElseAllSix) {
    struct Case {
        int32_t span;
        int32_t columns;
    } cases[] = {{-1, 6}, {0, 6}, {7, 6}, {3, 3}, {1, 1}, {5, 5}};
    // Spans of 1, 3 and 5 are kept, while -1, 0 and 7 fall back to the full 6 columns. The step
    // refers to the loop's variables, which works because askString runs it before the iteration
    // ends.
    for (const Case& c : cases) {
        kelString text;
        int32_t password = 0;
        then([&] {
            auto* d = open<kelGetStringDialog>();
            EXPECT_EQ(d->entryField.getPlacement().columnSpan, c.columns) << c.span;
            press(VK_RETURN); // Enter means OK
        });
        EXPECT_EQ(askString(nullptr, u"Name", text, password, u"", c.span), 1);
    }
}

// Enter and Escape belong to the text area here, unlike in the one-line dialogs, so the test needs
// the two buttons to end each dialog.
TEST_F(AskDialogs, NoteTakesLinesAndOnlyTheButtonsAnswerIt) {
    kelString note(u"first");
    then([&] {
        auto* d = open<kelGetNoteDialog>();
        ASSERT_NE(d, nullptr);
        click(d->textArea);
        // Moves the caret behind "first"; the click alone may have put it elsewhere in the text,
        // and the new line would then split the word.
        hl::PressKey(VK_END, {VK_CONTROL});
        press(VK_RETURN); // a line break, not OK
        hl::TypeText(u"second");
        press(VK_ESCAPE); // stays in the text area
    });
    // Finding the dialog again proves that neither Enter nor Escape closed it in the step before.
    then([&] {
        auto* d = open<kelGetNoteDialog>();
        ASSERT_NE(d, nullptr);
        click(d->getOkButton());
    });
    EXPECT_EQ(askNote(nullptr, u"Note", note, u"Notes"), 1);
    // The single Enter is stored as two characters, CR and LF, between the lines.
    EXPECT_EQ(str(note), u"first\r\nsecond");

    then([&] { typeInto(open<kelGetNoteDialog>()->textArea, u"gone"); });
    then([&] { click(open<kelGetNoteDialog>()->getCancelButton()); });
    EXPECT_EQ(askNote(nullptr, u"Note", note, u"Notes"), 0);
    EXPECT_EQ(str(note), u"first\r\nsecond");
}

TEST_F(AskDialogs, TimeShowsTheGivenTimeAndGivesBackTheChosenOne) {
    kelString time(u"1330");
    then([&] {
        auto* d = open<kelGetTimeDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(str(d->getTitle()), u"Start");
        EXPECT_EQ(str(d->promptLabel.getText()), u"When\r\nexactly?"); // passed on unchanged
        // The selector works in a 12-hour form: 13 is shown as 1. The answer 1331 below shows that
        // the afternoon is kept when the time is put together again.
        EXPECT_EQ(d->timeSelector.getHour(), 1);
        // One press takes the minutes from 30 to 31. The button is a part of the selector and not
        // a control, so its middle is clicked by coordinates.
        const kelRect up = d->timeSelector.getMinuteUpButton();
        clickAt(up.x + up.width / 2, up.y + up.height / 2);
    });
    then([&] { press(VK_RETURN); });
    EXPECT_EQ(askTime(nullptr, u"When\r\nexactly?", time, u"Start"), 1);
    EXPECT_EQ(str(time), u"1331");

    then([&] { press(VK_ESCAPE); });
    // Hour 25 and minute 61 do not exist. Escape must hand the text back as it was given, not as
    // some corrected time.
    kelString refused(u"2561");
    EXPECT_EQ(askTime(nullptr, u"When?", refused, u"Start"), 0);
    EXPECT_EQ(str(refused), u"2561");
}

TEST_F(AskDialogs, NumberOutsideTheRangeIsRefusedWithItsWarning) {
    kelString number(u"0");
    then([&] {
        auto* d = open<kelGetNumberDialog>();
        ASSERT_NE(d, nullptr);
        // Both limits are written with two decimals, although the number passed after them is 0
        // here and 2 in the calls below.
        EXPECT_EQ(str(d->hintLabel.getText()), u"[Min Value = 1.00]  [Max Value = 999999.00]");
        press(VK_RETURN);
    });
    then([&] {
        EXPECT_NE(open<kelGetNumberDialog>(), nullptr); // still open after the warning
        // Equal to the maximum and still accepted, so the limits belong to the range; the preset 0
        // was refused for being below 1.
        typeInto(open<kelGetNumberDialog>()->entryField, u"999999");
    });
    then([&] { press(VK_RETURN); });
    EXPECT_EQ(askNumber(nullptr, 1, 999999, 0, u"Quantity", number, u"Count"), 1);
    EXPECT_EQ(boxes(), "Please enter a new value.: Value is outside of the allowed range.");
    // Compared as a number, so the check does not depend on how the answer text is formatted.
    EXPECT_EQ(number.toDouble(), 999999);
    EXPECT_EQ(hl::MessageBoxRecords().front().icon, static_cast<UINT>(MB_ICONWARNING));

    // A maximum below the minimum is ignored: no hint, and any value goes.
    kelString any(u"-5000");
    then([&] {
        EXPECT_EQ(str(open<kelGetNumberDialog>()->hintLabel.getText()), u"");
        press(VK_RETURN);
    });
    EXPECT_EQ(askNumber(nullptr, 10, 5, 2, u"Amount", any, u"Count"), 1);

    kelString kept(u"7");
    then([&] {
        EXPECT_EQ(str(open<kelGetNumberDialog>()->hintLabel.getText()),
                  u"[Min Value = 0.00]  [Max Value = 100.00]");
        // Lies within 0 to 100, so the range check would let it pass and only Cancel keeps it from
        // the caller.
        typeInto(open<kelGetNumberDialog>()->entryField, u"50");
    });
    then([&] { click(open<kelGetNumberDialog>()->getCancelButton()); });
    EXPECT_EQ(askNumber(nullptr, 0, 100, 2, u"Amount", kept, u"Count"), 0);
    EXPECT_EQ(str(kept), u"7");
}

TEST_F(AskDialogs, TwoToFourValuesComeBackInOrderOnlyAfterOk) {
    kelString a(u"1"), b(u"2"), c(u"3"), d(u"4");
    then([&] {
        auto* dialog = open<kelMultipleInputDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->getRowCount(), 4);
        // Rows count from 0, so this is the value of "C"; the other three keep their presets.
        typeInto(dialog->getRow(2).field, u"three");
    });
    then([&] { press(VK_RETURN); });
    EXPECT_EQ(askFourValues(nullptr, u"A", a, u"B", b, u"C", c, u"D", d, u"Four", 1, 2, 3, 4), 1);
    // Joining the texts checks values and order at once: "1", "2", "three" and "4" give
    // "12three4", and two swapped rows would not.
    EXPECT_EQ(str(a) + str(b) + str(c) + str(d), u"12three4");

    // Typed into the first row and then dropped by Escape, so "x" must not turn up in the joined
    // check below.
    then([&] { typeInto(open<kelMultipleInputDialog>()->getRow(0).field, u"x"); });
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askThreeValues(nullptr, u"A", a, u"B", b, u"C", c, u"Three", 0, 0, 0), 0);
    then([&] { press(VK_ESCAPE); });
    EXPECT_EQ(askTwoValues(nullptr, u"A", a, u"B", b, u"Two", 0, 0), 0);
    EXPECT_EQ(str(a) + str(b) + str(c), u"12three");
    then([&] { press(VK_RETURN); });
    EXPECT_EQ(askTwoValues(nullptr, u"A", a, u"B", b, u"Two", 0, 0), 1);
}

TEST_F(AskDialogs, MultipleInputRefusesBlankRequiredRowsNamingThem) {
    // Built directly instead of through an ask function, so that its rows can be reached. The
    // third argument of addField marks a row as required and the fourth sets the width of its
    // field.
    kelMultipleInputDialog dialog;
    dialog.addField(u"First Name:", u"", 1, 1);
    // Two blanks do not count as an answer: this row is named in both warnings, beside the empty
    // first name in the first one.
    dialog.addField(u"Last Name:", u"  ", 1, 3);
    dialog.addField(u"Telephone:", u"", 0, -1);
    dialog.addField(u"City", u"", 0, 150);
    dialog.addField(u"Street", u"", 0, 700);
    dialog.setTitle(u"Adding a new Customer");
    then([&] {
        // Widths of 1 and 3 are taken as columns, 150 comes to 2, and both -1 and 700 give the
        // full 6.
        for (auto [row, columns] : {std::pair{0, 1}, {1, 3}, {2, 6}, {3, 2}, {4, 6}}) {
            EXPECT_EQ(dialog.getRow(row).field.getPlacement().columnSpan, columns) << row;
        }
        press(VK_RETURN);
    });
    // Only the first name is filled in before the second Enter, so the second warning lists the
    // last name alone. The optional rows stay blank throughout and are not named.
    then([&] { typeInto(dialog.getRow(0).field, u"Ann"); });
    then([&] { press(VK_RETURN); });
    then([&] { typeInto(dialog.getRow(1).field, u"Lee"); });
    then([&] { click(dialog.getOkButton()); });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.isAccepted(), 1);
    EXPECT_EQ(boxes(),
              "Required Data is Missing: The following fields are required:\nFirst Name:\nLast Name: | "
              "Required Data is Missing: The following fields are required:\nLast Name:");
    kelString value;
    dialog.getValue(value, 1);
    EXPECT_EQ(str(value), u"Lee");
    // The rows end at index 4. Asking for row 5 empties the text, which still held "Lee" from the
    // call before.
    dialog.getValue(value, 5);
    EXPECT_EQ(str(value), u"");

    // Without rows there is nothing to require, so OK is accepted at once and no warning comes up.
    kelMultipleInputDialog empty;
    then([&] { click(empty.getOkButton()); });
    empty.doModal(frame.get());
    EXPECT_EQ(empty.isAccepted(), 1);
}
