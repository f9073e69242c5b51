// The single-line text field on a headless screen: typing over the focus selection, the maximum
// length, paste and copy, caret keys with Shift and Ctrl, the mouse, password mode, placeholder and
// the required mark, Enter, drag scrolling and the on-screen keyboard.
#include "gui/controls/kelTextField.h"

#include "ControlsTestSupport.h"
#include "gui/controls/kelOnScreenKeyboard.h"
#include "gui/platform/kelDrawable.h"

using namespace controlstest;

// googletest builds a new fixture for each test, so text, limits and password mode do not carry
// over from one test to the next. Inside a loop of cases they do carry over, which is why the
// loops set the field up again on every round.
struct TextFieldTest : ControlsTest {
    // The screen is declared before the field, so the field is destroyed first, while the screen
    // it was placed on still exists.
    Screen screen{500, 120};
    kelTextField field;

    void SetUp() override {
        ControlsTest::SetUp();
        screen.put(field, 300, 30);
    }
    // Focus arrives (the whole text selected), then the records start empty.
    void focus() {
        // Tests that need the focus selection set the text before calling this. Clearing
        // afterwards drops whatever the setup recorded, so later counts cover just the keys under
        // test.
        kelComponent::setFocus(&field);
        screen.clearRecords();
    }
    std::u16string text() const { return str(field.getText()); }
    std::u16string selected() const {
        kelString out;
        field.getSelectedText(out);
        return str(out);
    }
    // The x of the middle of the character at an index (Courier New: every character is as wide).
    int32_t xOf(int32_t index) {
        // The width is measured on the field's own surface in the font named here, so it has to be
        // the font the field draws with. The result counts from the left edge of the text area and
        // therefore holds only while the first character is the first visible one. With characters
        // 8 wide, index 2 gives the left edge + 16 + 4.
        kelDrawable* g = screen.getGraphics(&field);
        g->setFont(kelString(u"Courier New"), 10, 0, 0, 0);
        const int32_t w = g->getTextWidth(kelString(u"M"));
        return field.getTextRect().x + index * w + w / 2;
    }
    int32_t midY() const { return field.getY() + field.getHeight() / 2; }
};

TEST_F(TextFieldTest, FocusSelectsEverythingSoTypingReplacesIt) {
    field.setText(u"old text");
    EXPECT_TRUE(screen.changes.empty());
    focus();
    EXPECT_EQ(selected(), u"old text");
    // The selection runs from 0 to 8 and the caret stands at its end.
    EXPECT_EQ(field.getCaret(), 8);
    typeInto(field, u"Ann");
    EXPECT_EQ(text(), u"Ann");
    // One event per key: the first key removes the selection and inserts "A" in a single change,
    // not in two.
    ASSERT_EQ(screen.changes.size(), 3u);
    EXPECT_EQ(str(screen.changes[0].newText), u"A");
    EXPECT_EQ(str(screen.changes[2].newText), u"Ann");
    // The event leaves the old text empty, even though the field held "An" before the last key.
    EXPECT_TRUE(screen.changes[2].oldText.isEmpty());
    EXPECT_EQ(screen.changes[2].getSourceId(), field.getId());
    EXPECT_EQ(screen.isModified(), 1);

    // Enter reports an action, not a change, and it carries the current text and the field's id.
    field.enterKeyPressed(key(VK_RETURN));
    ASSERT_EQ(screen.actions.size(), 1u);
    EXPECT_EQ(str(screen.actions[0].firstText), u"Ann");
    EXPECT_EQ(screen.actions[0].getCommandId(), field.getId());
}

TEST_F(TextFieldTest, MaximumLengthStopsTypingButNotReplacing) {
    struct Case {
        const char16_t* start;
        int32_t selectFrom, selectTo; // by Shift+Home from the end when selectFrom < 0
        char16_t typedChar;
        const char16_t* after;
        size_t events;
    };
    // The selected part is removed before the limit is tested. In the second row "de" goes, 3
    // characters stay and x fits, giving "abcx". In the third "gh" goes, but 6 characters are
    // still over the limit of 5, so x is dropped; the removal alone makes the one event.
    const Case cases[] = {
        {u"abcde", -1, -1, u'f', u"abcde", 0},
        {u"abcde", 3, 5, u'x', u"abcx", 1},
        {u"abcdefgh", 6, 8, u'x', u"abcdef", 1},
    };
    for (const Case& c : cases) {
        // The limit holds for typing and pasting, not for setText: the third row starts with 8
        // characters under a limit of 5.
        field.setMaxLength(5);
        field.setText(c.start);
        focus();
        // End drops the selection made by the focus. Without it the f of the first row would
        // replace the whole text instead of meeting the limit.
        field.endKeyPressed(key(VK_END));
        // With -1 nothing is selected and the caret stays at the end. Otherwise plain Right walks
        // from 0 to selectFrom and Shift+Right marks the rest: for 6 and 8 that is six steps, then
        // two that select "gh".
        if (c.selectFrom >= 0) {
            field.homeKeyPressed(key(VK_HOME));
            for (int i = 0; i < c.selectFrom; ++i)
                field.rightKeyPressed(key(VK_RIGHT));
            for (int i = c.selectFrom; i < c.selectTo; ++i)
                field.rightKeyPressed(key(VK_RIGHT, 1));
        }
        field.keyTyped(typed(c.typedChar));
        EXPECT_EQ(text(), c.after) << kelString(c.start);
        EXPECT_EQ(screen.changes.size(), c.events) << kelString(c.start);
    }
}

TEST_F(TextFieldTest, PasteTurnsTabsIntoSpacesDropsReturnsAndKeepsTheLimit) {
    focus();
    setClipboard(u"a\tb\r\nc");
    // The tab becomes four spaces and the return is dropped, while the line feed stays in the
    // text. The whole paste is one change.
    field.keyTyped(typed(u'V', 1));
    EXPECT_EQ(text(), u"a    b\nc");
    EXPECT_EQ(screen.changes.size(), 1u);

    field.setMaxLength(10);
    // Emptied first, so that the limit alone decides what is kept: the first 10 of the 20
    // characters go in and the rest is cut, rather than the paste being refused.
    field.setText(u"");
    setClipboard(u"0123456789ABCDEFGHIJ");
    field.insertKeyPressed(key(VK_INSERT, 1));
    EXPECT_EQ(text(), u"0123456789");

    // An empty clipboard pastes nothing and reports nothing.
    setClipboard(u"");
    screen.changes.clear();
    field.paste();
    EXPECT_EQ(text(), u"0123456789");
    EXPECT_TRUE(screen.changes.empty());
}

TEST_F(TextFieldTest, CtrlLettersAndTheClipboard) {
    focus();
    field.keyTyped(typed(u'A', 1));
    EXPECT_TRUE(screen.changes.empty()); // nothing to select in an empty field
    field.keyTyped(typed(u'X', 1));
    EXPECT_EQ(text(), u"X"); // Ctrl+X types the letter

    // Replaces the X typed above; the records are then cleared, so the modified flag read below
    // belongs to Ctrl+A alone.
    field.setText(u"copy me");
    screen.clearRecords();
    field.keyTyped(typed(u'a', 1));
    EXPECT_EQ(selected(), u"copy me");
    // Selecting all reports the text but changes nothing.
    EXPECT_EQ(screen.changes.size(), 1u);
    EXPECT_EQ(screen.isModified(), 0);
    field.keyTyped(typed(u'c', 1));
    EXPECT_EQ(clipboard(), u"copy me");

    // The answer has to be in place before the right click, because the menu is shown and answered
    // while that press is handled.
    menuAnswers = {kelTextField::pasteCommand};
    setClipboard(u"!");
    // Drops the selection left by Ctrl+A, so the paste appends "!" instead of replacing "copy me".
    field.endKeyPressed(key(VK_END));
    field.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(shownMenus.back(), (std::vector<std::u16string>{u"Copy", u"Paste"}));
    EXPECT_EQ(text(), u"copy me!");

    // A disabled field offers Copy only.
    field.setEnabled(0);
    menuAnswers = {0};
    field.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(shownMenus.back(), std::vector<std::u16string>{u"Copy"});
}

TEST_F(TextFieldTest, BackspaceAndDeleteAtTheEdgesFireNothing) {
    field.setText(u"abc");
    focus();
    // Home also ends the focus selection; with it still there, Backspace would delete the whole
    // text rather than find nothing before caret 0.
    field.homeKeyPressed(key(VK_HOME));
    field.backspaceKeyPressed(key(VK_BACK));
    field.endKeyPressed(key(VK_END));
    field.deleteKeyPressed(key(VK_DELETE));
    EXPECT_TRUE(screen.changes.empty());
    // From the end Backspace takes the c, then Delete at the start takes the a: "b" is left after
    // two changes.
    field.backspaceKeyPressed(key(VK_BACK));
    field.homeKeyPressed(key(VK_HOME));
    field.deleteKeyPressed(key(VK_DELETE));
    EXPECT_EQ(text(), u"b");
    EXPECT_EQ(screen.changes.size(), 2u);
}

TEST_F(TextFieldTest, CaretKeysMoveSelectAndJumpWords) {
    // The words start at 0, 6 and 11, and the text ends at 16; the caret positions below follow
    // from these.
    field.setText(u"alpha beta gamma");
    focus();
    field.homeKeyPressed(key(VK_HOME));
    EXPECT_EQ(field.hasSelection(), 0);

    // The third argument of key is Ctrl, the second Shift. Ctrl+Right passes the rest of the word
    // and the space after it.
    field.rightKeyPressed(key(VK_RIGHT, 0, 1));
    EXPECT_EQ(field.getCaret(), 6); // the start of "beta"
    field.rightKeyPressed(key(VK_RIGHT, 1));
    field.rightKeyPressed(key(VK_RIGHT, 1));
    EXPECT_EQ(selected(), u"be");
    // The selection keeps its fixed end at 6, so Shift+Left draws the caret back from 8 to 7 and
    // shrinks it.
    field.leftKeyPressed(key(VK_LEFT, 1));
    EXPECT_EQ(selected(), u"b");
    field.endKeyPressed(key(VK_END, 1));
    EXPECT_EQ(selected(), u"beta gamma");

    // A plain Left steps from the caret, 16 to 15, and ends the selection; it does not jump to the
    // selection's start at 6.
    field.leftKeyPressed(key(VK_LEFT));
    EXPECT_EQ(field.hasSelection(), 0);
    EXPECT_EQ(field.getCaret(), 15);
    field.leftKeyPressed(key(VK_LEFT, 0, 1));
    EXPECT_EQ(field.getCaret(), 11); // inside "gamma": to its start
    field.leftKeyPressed(key(VK_LEFT, 0, 1));
    EXPECT_EQ(field.getCaret(), 6);

    // At caret 0 a plain Left ends the selection, Shift+Left keeps it.
    field.endKeyPressed(key(VK_END));
    field.homeKeyPressed(key(VK_HOME, 1));
    EXPECT_EQ(field.getCaret(), 0);
    EXPECT_EQ(selected(), u"alpha beta gamma");
    field.leftKeyPressed(key(VK_LEFT, 1));
    EXPECT_EQ(field.hasSelection(), 1);
    field.leftKeyPressed(key(VK_LEFT));
    EXPECT_EQ(field.hasSelection(), 0);
}

TEST_F(TextFieldTest, MouseSetsTheCaretShiftExtendsDoubleClickTakesAWord) {
    field.setText(u"John Smith");
    // The press brings the focus as well, yet the select-all that comes with focus does not
    // survive it: the caret is placed and nothing stays selected.
    field.mousePressed(mouseAt(xOf(2), midY()));
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.getCaret(), 2);
    EXPECT_EQ(field.hasSelection(), 0);
    field.mouseReleased(mouseAt(xOf(2), midY()));
    // Shift keeps the caret of the first press as the fixed end, so the selection covers the
    // characters 2 to 6, with the end 7 excluded.
    field.mousePressed(mouseAt(xOf(7), midY(), 1));
    EXPECT_EQ(selected(), u"hn Sm");

    field.mouseDoubleClicked(mouseAt(xOf(1), midY()));
    EXPECT_EQ(selected(), u"John");
    // Index 4 is the space between the names: a run of spaces counts as a unit of its own and
    // brings neither neighbour with it.
    field.mouseDoubleClicked(mouseAt(xOf(4), midY()));
    EXPECT_EQ(selected(), u" ");
    // Right of the last character there is no word to take, so the whole text is selected.
    field.mouseDoubleClicked(mouseAt(field.getTextRect().getRight() - 2, midY()));
    EXPECT_EQ(selected(), u"John Smith");
}

TEST_F(TextFieldTest, PasswordShowsStarsAndNeverReachesTheClipboard) {
    field.setPasswordMode();
    field.setText(u"se cret");
    focus();
    EXPECT_EQ(text(), u"se cret");
    setClipboard(u"untouched");
    // Ctrl+C and Ctrl+Insert are separate paths to copying, so both are tried against the same
    // clipboard text.
    field.keyTyped(typed(u'C', 1));
    field.insertKeyPressed(key(VK_INSERT, 0, 1));
    EXPECT_EQ(clipboard(), u"untouched");

    // Word moves and a double click see only stars.
    field.homeKeyPressed(key(VK_HOME));
    // Seven stars make one word, so the move goes to 7. Stopping after the space, at 3, would give
    // away where the space is.
    field.rightKeyPressed(key(VK_RIGHT, 0, 1));
    EXPECT_EQ(field.getCaret(), 7);
    field.mouseDoubleClicked(mouseAt(xOf(1), midY()));
    EXPECT_EQ(selected(), u"se cret");
}

TEST_F(TextFieldTest, PlaceholderAndRequiredMark) {
    field.setPlaceholder(u"Telephone");
    const kelRect area = field.getBounds();
    // Counts pixels of exactly the given colour, leaving out 3 pixels at the left, top and bottom
    // edges and 30 at the right, so that the border does not count as text.
    auto placeholderInk = [&](int r, int g, int b) {
        int count = 0;
        for (int y = area.y + 3; y < area.y + area.height - 3; ++y)
            for (int x = area.x + 3; x < area.x + area.width - 30; ++x) {
                const kelColor c = screen.pixel(x, y);
                if (c.red == r && c.green == g && c.blue == b) ++count;
            }
        return count;
    };
    EXPECT_GT(placeholderInk(128, 128, 128), 5);

    field.setRequired(1);
    EXPECT_EQ(field.validate(), 0);
    // A point just inside the top left corner, above the letters, shows the background colour.
    const kelColor warn = screen.pixel(area.x + 5, area.y + 3);
    EXPECT_TRUE(warn.red == 255 && warn.green == 255 && warn.blue == 192);
    // On the warning background the placeholder changes from grey to black, so the grey has to be
    // gone and not merely joined by black.
    EXPECT_EQ(placeholderInk(128, 128, 128), 0);
    EXPECT_GT(placeholderInk(0, 0, 0), 5);

    // Spaces fail the validation but the paint tests the untrimmed text.
    field.setText(u"   ");
    EXPECT_EQ(field.validate(), 0);
    const kelColor plain = screen.pixel(area.x + 5, area.y + 3);
    EXPECT_TRUE(plain.red == 255 && plain.green == 255 && plain.blue == 255);
    field.setText(u"Ann");
    EXPECT_EQ(field.validate(), 1);
}

TEST_F(TextFieldTest, DraggingPastTheRightEdgeScrollsOneCharacterPerTick) {
    kelString longText;
    longText.fill(u'x', 80);
    field.setText(longText);
    focus();
    field.homeKeyPressed(key(VK_HOME));
    field.mousePressed(mouseAt(xOf(1), midY()));
    // The text must run past the right edge, or there would be nothing to scroll and the ticks
    // below would prove nothing.
    ASSERT_LT(field.getLastVisible(), 79);

    // The pointer is held down right of the text.
    compat::headless::MouseMove(screen.getHandle(), field.getX() + field.getWidth() + 20, midY());
    // The headless pointer is put where the event below says it is, with its button down, so that
    // the display's state and the event agree.
    compat::headless::MouseDown();
    compat::DispatchPendingMessages();
    MouseEvent move = mouseAt(field.getX() + field.getWidth() + 20, midY());
    move.leftButtonDown = 1;
    field.mouseMoved(move);
    // Read after the move, so that any caret step the move itself makes is not counted among the
    // five ticks.
    const int32_t caretBefore = field.getCaret();
    const int32_t firstBefore = field.getFirstVisible();
    for (int i = 0; i < 5; ++i)
        field.onTimer(kelTextField::rightScrollTimerId);
    EXPECT_EQ(field.getCaret(), caretBefore + 5);
    EXPECT_GT(field.getFirstVisible(), firstBefore);
    // The fixed end stays at 1, where the press was, although that character may have scrolled out
    // of view.
    EXPECT_EQ(field.getSelectionStart(), 1);
    EXPECT_EQ(field.getSelectionEnd(), field.getCaret());

    compat::headless::MouseUp();
    compat::DispatchPendingMessages();
    field.mouseReleased(move);
    const int32_t caretAfter = field.getCaret();
    // A tick that arrives after the release must leave the caret alone.
    field.onTimer(kelTextField::rightScrollTimerId);
    EXPECT_EQ(field.getCaret(), caretAfter);
}

TEST_F(TextFieldTest, TheKeyboardSpotOpensTheOnScreenKeyboard) {
    getApplication().setOnScreenKeyboard(1);
    field.setPasswordMode();
    field.setText(u"pin");
    kelKeyboardRequest seen;
    kelString handed;
    // Stands in for the keyboard dialog: it notes what it was given, writes the new text into
    // value and returns 1 so that the field takes it.
    setOnScreenKeyboardRunner([&](kelComponent*, const kelKeyboardRequest& request, kelString& value) {
        seen = request;
        handed = value;
        value = kelString(u"4711");
        return 1;
    });
    field.repaint();
    const kelRect spot = field.getKeyboardRect();
    ASSERT_EQ(spot.width, 25);
    field.mousePressed(mouseAt(spot.x + 5, spot.y + 5));
    // The runner holds references to this test's locals, so it is removed before they go out of
    // scope.
    setOnScreenKeyboardRunner(nullptr);
    EXPECT_EQ(seen.kind, 15);
    // The runner is handed the real text, not the stars of password mode.
    EXPECT_EQ(str(handed), u"pin");
    EXPECT_EQ(text(), u"4711");
    ASSERT_FALSE(screen.changes.empty());
    EXPECT_EQ(str(screen.changes.back().newText), u"4711");

    // A field with the keyboard switched off has no spot.
    field.setKeyboardEnabled(0);
    // A width of 1, not 0, stands for no spot.
    EXPECT_EQ(field.getKeyboardRect().width, 1);
}

// A field that holds a number: a click on its zero default selects it so that typing replaces it
// (the price that became "0.0012.50"), and a key that is no part of a number is refused and told
// below the field ("4x.00", a second point), never taken.
TEST_F(TextFieldTest, ANumberFieldReplacesItsZeroDefaultAndTellsWhatItRefuses) {
    struct Case {
        const char* name;
        kelNumberEntry::Rules rules;
        const char16_t* shown;
        int32_t clickAt; // the index of the character clicked
        const char16_t* typed;
        const char16_t* result;
        const char16_t* told; // the hint after the last key, empty for none
    };
    // Neither rule sets a bound, so the 99,999 and 9,999,999.99 in the hints are defaults.
    const kelNumberEntry::Rules amount{.decimalPlaces = 2};
    const kelNumberEntry::Rules whole{.decimalPlaces = 0, .whole = true};
    // A point is judged by the digits that would follow it: at 0 in "12345" it would leave five
    // decimals and is refused, at 3 it leaves two and gives "123.45".
    const Case cases[] = {
        {"a price typed over its zero default", amount, u"0.00", 3, u"12.50", u"12.50", u""},
        {"a letter in an amount", amount, u"0.00", 1, u"4x", u"4", u"Only digits and one decimal point can be typed here."},
        {"a second decimal point", amount, u"", 0, u"1.2.", u"1.2", u"The number already has its decimal point."},
        {"a third decimal", amount, u"", 0, u"3.456", u"3.45", u"Only 2 decimals can be typed here."},
        {"a point in a whole count", whole, u"0", 0, u"53.", u"53", u"Only digits can be typed here: a whole number."},
        {"a point before more decimals than kept", amount, u"12345", 0, u".", u"12345", u"Only 2 decimals can be typed here."},
        {"a point before the last two digits", amount, u"12345", 3, u".", u"123.45", u""},
        {"a count past its bound", whole, u"", 0, u"100000", u"10000", u"At most 99,999 can be typed here."},
        {"an amount past its bound", amount, u"", 0, u"99999999", u"9999999", u"At most 9,999,999.99 can be typed here."},
        {"a real amount keeps the click's place", amount, u"12.50", 2, u"9", u"129.50", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.setNumberEntry(c.rules);
        field.setText(c.shown);
        screen.repaint();
        // Two pixels left of the middle keeps the click on the character's left half, so the caret
        // lands before it: in "12.50" index 2 puts the 9 ahead of the point.
        field.mousePressed(mouseAt(xOf(c.clickAt) - 2, midY()));
        field.mouseReleased(mouseAt(xOf(c.clickAt) - 2, midY()));
        // Through the window, which takes a shown hint away with each key.
        for (const char16_t* k = c.typed; *k != 0; ++k)
            screen.keyTyped(typed(*k));
        EXPECT_EQ(text(), c.result);
        // Since every key clears the previous hint, a row that expects one has to end with the
        // refused key.
        EXPECT_EQ(str(screen.getHoverTip().getText()), c.told);
    }

    // Ctrl+A selects the amount, and pasting keeps only what a number holds.
    field.setText(u"12.50");
    field.keyTyped(typed(u'a', 1));
    EXPECT_EQ(selected(), u"12.50");
    // The dollar sign and the comma are dropped, and the remaining 1234.5 replaces the selected
    // amount.
    setClipboard(u"$1,234.5");
    field.keyTyped(typed(u'v', 1));
    EXPECT_EQ(text(), u"1234.5");
}
