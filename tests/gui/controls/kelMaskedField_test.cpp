// The masked field and its editing engine on a headless screen: the telephone and custom masks,
// number and e-mail rules for typed and pasted text, deleting in a mask, the clipboard menu, and the
// ChangeEvents of keystrokes and of leaving the field.
#include "gui/controls/kelMaskedField.h"

#include "ControlsTestSupport.h"
#include "gui/controls/kelTextField.h"

using namespace controlstest;

struct MaskedFieldTest : ControlsTest {
    Screen screen{500, 120};
    kelMaskedField field;
    kelTextField other;

    void SetUp() override {
        ControlsTest::SetUp();
        screen.put(field, 300, 30);
        screen.getContentPane()->addColumn(100, -1);
        screen.getContentPane()->add(&other, 1, 0, 1, 1);
        screen.repaint();
    }
    // Focus arrives afresh (from the other field when the field has it already).
    void focus() {
        if (field.hasFocus()) kelComponent::setFocus(&other);
        kelComponent::setFocus(&field);
        screen.clearRecords();
    }
    void leave() { kelComponent::setFocus(&other); }
    std::u16string shown() const { return str(field.getShownText()); }
    std::u16string value() { return str(field.getText()); }
    void type(const std::u16string& text) {
        typeInto(field, text);
        field.repaint();
    }
    void pasteWithCtrlV(const std::u16string& clip) {
        setClipboard(clip);
        holdKey(VK_CONTROL);
        field.keyTyped(typed(u'V', 1));
        releaseKeys();
        field.repaint();
    }
    // An emptied, focused field gets the input typed or pasted.
    void enterAfresh(bool paste, const std::u16string& input) {
        field.setText(u"");
        focus();
        if (paste)
            pasteWithCtrlV(input);
        else
            type(input);
    }
};

TEST_F(MaskedFieldTest, TelephoneMaskTakesDigitsTypedOrPasted) {
    field.setPhoneMask();
    struct Case {
        bool paste;
        const char16_t* input;
    };
    const Case cases[] = {{false, u"555-123-4567"},
                          {true, u"555-123-4567"},
                          {true, u"(555) 123-4567"},
                          {true, u"phone: 555 123 4567 ext"}};
    for (const Case& c : cases) {
        enterAfresh(c.paste, c.input);
        EXPECT_EQ(shown(), u"(555) 123-4567") << kelString(c.input);
        EXPECT_EQ(value(), u"5551234567") << kelString(c.input);
        field.repaint();
        EXPECT_EQ(shown(), u"(555) 123-4567");
        leave();
    }
}

TEST_F(MaskedFieldTest, OneDigitAfterTheFocusFillsTheFirstPlaceholder) {
    field.setPhoneMask();
    field.setText(u"5551234567");
    focus();
    type(u"9");
    EXPECT_EQ(shown(), u"(9  )    -    ");

    // A letter at a digit placeholder changes nothing but still answers (an event with equal texts).
    screen.changes.clear();
    type(u"x");
    EXPECT_EQ(shown(), u"(9  )    -    ");
    ASSERT_EQ(screen.changes.size(), 1u);
    EXPECT_EQ(str(screen.changes[0].oldText), str(screen.changes[0].newText));
}

TEST_F(MaskedFieldTest, CustomMaskKeepsLettersAndDigitsAsTheValue) {
    field.setMask(u"##/##/####");
    focus();
    type(u"12252026");
    EXPECT_EQ(shown(), u"12/25/2026");
    EXPECT_EQ(value(), u"12252026");
    field.setMask(u"**-##");
    field.setText(u"");
    focus();
    pasteWithCtrlV(u"AB-12");
    EXPECT_EQ(shown(), u"AB-12");
    EXPECT_EQ(value(), u"AB12");
}

TEST_F(MaskedFieldTest, NumbersTakeOnePointAndTheAllowedDecimals) {
    struct Case {
        int32_t decimals;
        bool paste;
        const char16_t* input;
        const char16_t* result;
    };
    const Case cases[] = {
        {2, false, u"12.345", u"12.34"},   {2, false, u"1.2.3", u"1.23"},
        {0, false, u"5.34", u"534"},       {2, false, u"-12a", u"12"},
        {2, true, u"1a2.345.6", u"12.34"}, {2, true, u"$1,234.50", u"1234.50"},
    };
    for (const Case& c : cases) {
        field.setDecimalPlaces(c.decimals);
        enterAfresh(c.paste, c.input);
        EXPECT_EQ(value(), c.result) << kelString(c.input);
        leave();
    }

    // A digit before the point is still taken when the decimals are full.
    field.setDecimalPlaces(2);
    field.setText(u"12.34");
    focus();
    field.homeKeyPressed(key(VK_HOME));
    type(u"9");
    EXPECT_EQ(value(), u"912.34");
    leave();

    // A point that would make more decimals than the field keeps is refused like any other key.
    field.setText(u"12345");
    focus();
    field.homeKeyPressed(key(VK_HOME));
    type(u".");
    EXPECT_EQ(value(), u"12345");
}

// A clerk clicks into the field and types: into an empty or half-filled mask the digits go to its
// free places, wherever the click fell; an amount that shows its zero default is replaced, while a
// click into a real amount keeps its place.
TEST_F(MaskedFieldTest, AClickIntoTheFieldLetsTypingFillIt) {
    struct Case {
        const char* name;
        const char16_t* mask; // empty: an amount with two decimals
        const char16_t* text;
        int32_t clickX; // within the field's 300 pixels
        const char16_t* typed;
        const char16_t* value;
    };
    const Case cases[] = {
        {"an empty telephone number, clicked in the middle", u"(###) ###-####", u"", 150, u"5035550199",
         u"5035550199"},
        {"an empty telephone number, clicked at its left edge", u"(###) ###-####", u"", 2, u"5035550199",
         u"5035550199"},
        {"a half-filled telephone number, clicked after it", u"(###) ###-####", u"503", 290, u"5550199",
         u"5035550199"},
        {"a zero amount", u"", u"0.00", 150, u"5", u"5"},
        {"a zero amount clicked at its end", u"", u"0.00", 290, u"12.5", u"12.5"},
        {"a real amount keeps the click's place", u"", u"12.50", 290, u"5", u"12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.mask != 0)
            field.setMask(c.mask);
        else
            field.setDecimalPlaces(2);
        field.setText(c.text);
        leave();
        field.repaint();
        field.mousePressed(mouseAt(field.getX() + c.clickX, field.getY() + field.getHeight() / 2));
        field.mouseReleased(mouseAt(field.getX() + c.clickX, field.getY() + field.getHeight() / 2));
        field.repaint(); // the paint puts the caret under the pointer
        type(c.typed);
        EXPECT_EQ(value(), c.value);
    }
}

TEST_F(MaskedFieldTest, EmailAddressesFollowTheCharacterRules) {
    field.setEmailMode();
    struct Case {
        bool paste;
        const char16_t* input;
        const char16_t* result;
    };
    const Case cases[] = {
        {false, u".a@@b..c", u"a@b.c"},
        {false, u"first name@shop.com", u"firstname@shop.com"},
        {true, u"x@y@z", u"x@yz"},
        {true, u"..ann..lee@mail.example", u"ann.lee@mail.example"},
    };
    for (const Case& c : cases) {
        enterAfresh(c.paste, c.input);
        EXPECT_EQ(value(), c.result) << kelString(c.input);
        leave();
    }
}

TEST_F(MaskedFieldTest, BackspaceAndDeleteBlankPlaceholdersInAMask) {
    field.setPhoneMask();
    focus();
    type(u"5551");
    EXPECT_EQ(shown(), u"(555) 1  -    ");
    field.backspaceKeyPressed(key(VK_BACK));
    field.repaint();
    EXPECT_EQ(shown(), u"(555)    -    ");

    // Right after ") " the caret skips back over the literals to the last digit of the area code.
    field.backspaceKeyPressed(key(VK_BACK));
    field.repaint();
    EXPECT_EQ(shown(), u"(55 )    -    ");

    // Delete with nothing selected resets the whole text; the field's repaint shows it blank.
    field.deleteKeyPressed(key(VK_DELETE));
    EXPECT_EQ(field.getEngine().getCaret(), 0);
    EXPECT_EQ(shown(), u"(   )    -    ");

    // A whole-text selection in a mask is blanked; that is a change too.
    field.setText(u"5551234567");
    focus();
    field.backspaceKeyPressed(key(VK_BACK));
    EXPECT_EQ(screen.changes.size(), 1u);
    EXPECT_EQ(value(), u"");
}

TEST_F(MaskedFieldTest, TheMenuCopiesPastesAndCutsThroughTheClipboard) {
    field.setDecimalPlaces(2);
    field.setText(u"19.99");
    focus();
    menuAnswers = {kelTextFieldHelper::cutCommand};
    field.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(shownMenus.back(), (std::vector<std::u16string>{u"Copy", u"Paste", u"Cut"}));
    EXPECT_EQ(clipboard(), u"19.99");
    EXPECT_EQ(value(), u"");
    ASSERT_EQ(screen.changes.size(), 1u);
    EXPECT_EQ(str(screen.changes[0].oldText), u"19.99");
    EXPECT_EQ(screen.isModified(), 1);

    setClipboard(u"7x.125");
    menuAnswers = {kelTextFieldHelper::pasteCommand};
    field.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(value(), u"7.12");

    // An empty clipboard leaves the text.
    setClipboard(u"");
    menuAnswers = {kelTextFieldHelper::pasteCommand};
    field.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(value(), u"7.12");

    menuAnswers = {kelTextFieldHelper::copyCommand};
    field.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(clipboard(), u"7.12");
}

TEST_F(MaskedFieldTest, KeyboardClipboardCommands) {
    field.setText(u"abc def");
    focus();
    // Ctrl+Insert copies the whole text, fires with equal texts and leaves the window unmodified.
    holdKey(VK_CONTROL);
    field.insertKeyPressed(key(VK_INSERT, 0, 1));
    releaseKeys();
    EXPECT_EQ(clipboard(), u"abc def");
    ASSERT_EQ(screen.changes.size(), 1u);
    EXPECT_EQ(str(screen.changes[0].oldText), str(screen.changes[0].newText));
    EXPECT_EQ(screen.isModified(), 0);

    // Ctrl+V leaves the caret at 0, Shift+Insert behind the pasted text.
    field.setText(u"");
    focus();
    pasteWithCtrlV(u"xy");
    EXPECT_EQ(field.getEngine().getCaret(), 0);
    setClipboard(u"z");
    field.endKeyPressed(key(VK_END));
    screen.setModified(0);
    holdKey(VK_SHIFT);
    field.insertKeyPressed(key(VK_INSERT, 1));
    releaseKeys();
    EXPECT_EQ(value(), u"xyz");
    EXPECT_EQ(field.getEngine().getCaret(), 3);
    EXPECT_EQ(screen.isModified(), 1);
}

TEST_F(MaskedFieldTest, CaretKeysSelectWithShiftAndJumpWordsWithCtrl) {
    field.setText(u"alpha beta");
    focus();
    field.endKeyPressed(key(VK_END));
    field.leftKeyPressed(key(VK_LEFT));
    holdKey(VK_CONTROL);
    field.leftKeyPressed(key(VK_LEFT, 0, 1));
    EXPECT_EQ(field.getEngine().getCaret(), 6); // inside beta: before its b
    field.leftKeyPressed(key(VK_LEFT, 0, 1));
    EXPECT_EQ(field.getEngine().getCaret(), 0); // before the b: to the first a of alpha
    releaseKeys();
    holdKey(VK_SHIFT);
    field.rightKeyPressed(key(VK_RIGHT, 1));
    field.rightKeyPressed(key(VK_RIGHT, 1));
    releaseKeys();
    EXPECT_EQ(field.getEngine().getSelectionStart(), 0);
    EXPECT_EQ(field.getEngine().getSelectionEnd(), 2);
    type(u"Z");
    EXPECT_EQ(value(), u"Zpha beta");
}

TEST_F(MaskedFieldTest, ChangeEventsOnKeystrokesAndOnceMoreOnLeaving) {
    field.setDecimalPlaces(2);
    field.setText(u"5");
    focus();
    field.endKeyPressed(key(VK_END));
    type(u"0");
    ASSERT_EQ(screen.changes.size(), 1u);
    EXPECT_EQ(str(screen.changes[0].oldText), u"5");
    EXPECT_EQ(str(screen.changes[0].newText), u"50");
    EXPECT_EQ(screen.changes[0].getSourceId(), field.getId());
    EXPECT_EQ(screen.isModified(), 1);
    leave();
    ASSERT_EQ(screen.changes.size(), 2u);
    EXPECT_EQ(str(screen.changes[1].oldText), u"5");
    EXPECT_EQ(str(screen.changes[1].newText), u"50");

    // Leaving again without a change fires nothing.
    focus();
    leave();
    EXPECT_TRUE(screen.changes.empty());

    // Only the letter case of an e-mail changed: nothing on leaving.
    field.setEmailMode();
    field.setText(u"a@b.com");
    focus();
    field.endKeyPressed(key(VK_END));
    field.backspaceKeyPressed(key(VK_BACK));
    type(u"M");
    screen.changes.clear();
    leave();
    EXPECT_TRUE(screen.changes.empty());

    // A telephone number set by program and laid out by the paint is no change either.
    field.setPhoneMask();
    field.setText(u"5551234567");
    focus();
    leave();
    EXPECT_TRUE(screen.changes.empty());
}

TEST_F(MaskedFieldTest, EnterFiresOnlyWithText) {
    focus();
    field.enterKeyPressed(key(VK_RETURN));
    EXPECT_TRUE(screen.actions.empty());
    field.setText(u"42");
    field.enterKeyPressed(key(VK_RETURN));
    ASSERT_EQ(screen.actions.size(), 1u);
    EXPECT_EQ(str(screen.actions[0].firstText), u"42");
    EXPECT_EQ(screen.actions[0].getSourceId(), field.getId());
}

TEST_F(MaskedFieldTest, RequiredEmptyAmountPaintsTheWarning) {
    field.setDecimalPlaces(2);
    field.setRequired(1);
    EXPECT_EQ(field.validate(), 0);
    const kelColor c = screen.pixel(field.getX() + 6, field.getY() + 5);
    EXPECT_TRUE(c.red == 255 && c.green == 255 && c.blue == 192);
    field.setText(u"1");
    EXPECT_EQ(field.validate(), 1);
}

// What an amount refuses is told below the field, and Ctrl+A selects the whole value so that the
// next key replaces it.
TEST_F(MaskedFieldTest, AnAmountTellsWhatItRefusesAndCtrlASelectsIt) {
    field.setDecimalPlaces(2);
    const struct {
        const char16_t* typed;
        const char16_t* value;
        const char16_t* told;
    } cases[] = {
        {u"4x", u"4", u"Only digits and one decimal point can be typed here."},
        {u"1.2.", u"1.2", u"The number already has its decimal point."},
        {u"3.456", u"3.45", u"Only 2 decimals can be typed here."},
        {u"12.5", u"12.5", u""},
        {u"12345678", u"1234567", u"At most 9,999,999.99 can be typed here."},
    };
    for (const auto& c : cases) {
        enterAfresh(false, u"");
        for (const char16_t* k = c.typed; *k != 0; ++k)
            screen.keyTyped(typed(*k));
        EXPECT_EQ(value(), c.value) << kelString(c.typed);
        EXPECT_EQ(str(screen.getHoverTip().getText()), c.told) << kelString(c.typed);
        leave();
    }

    field.setText(u"12.50");
    focus();
    field.endKeyPressed(key(VK_END)); // the focus selection ends
    holdKey(VK_CONTROL);
    field.keyTyped(typed(u'a', 1));
    releaseKeys();
    EXPECT_EQ(field.getEngine().isAllSelected(), 1);
    type(u"7");
    EXPECT_EQ(value(), u"7");
}
