// The multi-line text area on a headless screen: line breaks in and out, typing, Enter, joining
// lines, selection with keys and the mouse, the clipboard, vertical and sideways scrolling.
#include "gui/controls/kelTextArea.h"

#include "ControlsTestSupport.h"

using namespace controlstest;

// Puts a text area of 300 x 200 on a screen and gives it the focus before each test. The members
// are destroyed in reverse order, so the area goes before the screen it was put on.
struct TextAreaTest : ControlsTest {
    Screen screen{500, 300};
    kelTextArea area;

    void SetUp() override {
        ControlsTest::SetUp();
        screen.put(area, 300, 200);
        kelComponent::setFocus(&area);
    }
    std::vector<std::u16string> lines() const {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < area.getLineCount(); ++i)
            out.push_back(str(area.getLine(i)));
        return out;
    }
    // Moves the caret with keys alone: Ctrl+Home to the start, then Down and Right. The column
    // must not exceed the length of the line, because Right at a line end goes on to the next
    // line. In key() the second argument is Shift and the third is Ctrl.
    void caretTo(int32_t line, int32_t column) {
        area.homeKeyPressed(key(VK_HOME, 0, 1));
        for (int32_t i = 0; i < line; ++i)
            area.downKeyPressed(key(VK_DOWN));
        for (int32_t i = 0; i < column; ++i)
            area.rightKeyPressed(key(VK_RIGHT));
    }
    kelTextArea::Position caret() const { return area.getCaret(); }
};

// CR LF, a lone LF and a lone CR all break a line. Empty lines are dropped, yet an empty text
// still leaves one empty line, so there is always a line for the caret. A tab turns into four
// spaces.
TEST_F(TextAreaTest, SetTextBreaksLinesAndDropsEmptyOnes) {
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> lines;
    };
    const std::vector<Case> cases = {
        {u"a\r\nb\r\nc", {u"a", u"b", u"c"}},
        {u"a\nb\nc", {u"a", u"b", u"c"}},
        {u"a\r\n\r\nb", {u"a", u"b"}},
        {u"a\rb\r\n", {u"a", u"b"}},
        {u"", {u""}},
        {u"x\ty", {u"x    y"}},
    };
    for (const Case& c : cases) {
        area.setText(c.text);
        EXPECT_EQ(lines(), c.lines) << kelString(c.text);
    }
    area.setText(u"one\ntwo");
    // getText() joins the lines with CR LF whatever breaks came in, and adds none after the last
    // line.
    EXPECT_EQ(str(area.getText()), u"one\r\ntwo");
}

// Dropping empty lines belongs to setText() alone. Two Enters in a row leave a real empty line,
// and the text read back holds both breaks. A text read here and set again would thus lose that
// line.
TEST_F(TextAreaTest, TypingAndEnterKeepEmptyLines) {
    typeInto(area, u"x");
    area.enterKeyPressed(key(VK_RETURN));
    area.enterKeyPressed(key(VK_RETURN));
    typeInto(area, u"y");
    EXPECT_EQ(str(area.getText()), u"x\r\n\r\ny");
    EXPECT_EQ(screen.isModified(), 1);

    // Enter in the middle splits the line.
    area.setText(u"abcd");
    caretTo(0, 2);
    area.enterKeyPressed(key(VK_RETURN));
    EXPECT_EQ(lines(), (std::vector<std::u16string>{u"ab", u"cd"}));
    // After a split the caret stands at the start of the new line, in front of the text that moved
    // down.
    EXPECT_EQ(caret(), (kelTextArea::Position{1, 0}));
}

// Ctrl+V between "ab" and "cd" puts the first pasted line behind "ab" and the last one before
// "cd". The caret stays in front of the pasted text, unlike after typing.
TEST_F(TextAreaTest, PasteKeepsEmptyLinesAndTheCaret) {
    area.setText(u"abcd");
    caretTo(0, 2);
    setClipboard(u"p\r\n\r\nq");
    area.keyTyped(typed(u'V', 1));
    EXPECT_EQ(lines(), (std::vector<std::u16string>{u"abp", u"", u"qcd"}));
    EXPECT_EQ(caret(), (kelTextArea::Position{0, 2}));
}

TEST_F(TextAreaTest, SelectionCopyTypeOverAndCut) {
    area.setText(u"abcd");
    caretTo(0, 1);
    // Each Shift+Right widens the selection by one character, so two of them from column 1 cover
    // "bc".
    area.rightKeyPressed(key(VK_RIGHT, 1));
    area.rightKeyPressed(key(VK_RIGHT, 1));
    area.insertKeyPressed(key(VK_INSERT, 0, 1));
    EXPECT_EQ(clipboard(), u"bc");
    // Typing over a selection replaces it: "a", the new "x" and "d" are left.
    typeInto(area, u"x");
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"axd"});

    // A selection over lines copies with CR LF; Enter with a selection only deletes it.
    area.setText(u"one\ntwo\nthree");
    caretTo(0, 1);
    // Shift+Down keeps the column, so the selection runs from column 1 of the first line to column
    // 1 of the third.
    area.downKeyPressed(key(VK_DOWN, 1));
    area.downKeyPressed(key(VK_DOWN, 1));
    area.copySelection();
    EXPECT_EQ(clipboard(), u"ne\r\ntwo\r\nt");
    // The deletion joins what is left of both ends, "o" and "hree", and no line break is added.
    area.enterKeyPressed(key(VK_RETURN));
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"ohree"});

    // The answers are used in order, one for each right click: the first selects everything, the
    // second cuts it.
    menuAnswers = {kelTextArea::selectAllCommand, kelTextArea::cutCommand};
    area.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(shownMenus.back(),
              (std::vector<std::u16string>{u"Select All", u"-", u"Cut", u"Copy", u"Paste"}));
    area.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(clipboard(), u"ohree");
    // Cutting the whole text leaves one empty line, not an empty list.
    EXPECT_EQ(lines(), std::vector<std::u16string>{u""});
}

TEST_F(TextAreaTest, CaretCrossesLineEndsAndLinesJoin) {
    area.setText(u"first\nsecond\nthird");
    caretTo(2, 0);
    area.leftKeyPressed(key(VK_LEFT));
    // Left at the start of a line goes to the end of the line above, behind the 6 letters of
    // "second".
    EXPECT_EQ(caret(), (kelTextArea::Position{1, 6}));
    area.rightKeyPressed(key(VK_RIGHT));
    EXPECT_EQ(caret(), (kelTextArea::Position{2, 0}));

    caretTo(1, 0);
    area.backspaceKeyPressed(key(VK_BACK));
    EXPECT_EQ(lines(), (std::vector<std::u16string>{u"firstsecond", u"third"}));
    // The caret stays at the seam of the joined lines, behind the 5 letters of "first".
    EXPECT_EQ(caret(), (kelTextArea::Position{0, 5}));

    // Ctrl+End goes to the end of the whole text, where Delete has nothing to take and must leave
    // the lines as they are.
    area.endKeyPressed(key(VK_END, 0, 1));
    area.deleteKeyPressed(key(VK_DELETE));
    EXPECT_EQ(lines(), (std::vector<std::u16string>{u"firstsecond", u"third"}));
    // Column 11 is the end of "firstsecond". Delete removes the line break there and pulls up the
    // next line.
    caretTo(0, 11);
    area.deleteKeyPressed(key(VK_DELETE));
    EXPECT_EQ(lines(), std::vector<std::u16string>{u"firstsecondthird"});
}

TEST_F(TextAreaTest, MousePlacesTheCaretAndDoubleClickTakesAWord) {
    area.setText(u"hello world\nsecond line");
    area.repaint();
    // The text starts 3 pixels in from the sides and 2 from the top and bottom of the area. These
    // insets, the font and the line height below have to match what the control uses, or the
    // clicks miss their characters.
    const kelRect text(area.getX() + 3, area.getY() + 2, area.getWidth() - 6, area.getHeight() - 4);
    kelDrawable* g = screen.getGraphics(&area);
    // In a fixed-width font column n begins at n * w, so one measured letter is enough to work out
    // each click.
    g->setFont(kelString(u"Courier New"), 10, 0, 0, 0);
    const int32_t w = g->getTextWidth(kelString(u"M"));
    const int32_t lineHeight = g->getLineHeight() + 2;
    const int32_t secondLineY = text.y + lineHeight + lineHeight / 2;

    // One pixel before the boundary of column 3 is still inside the third character. The caret
    // goes to the nearer edge, which is behind it.
    area.mousePressed(mouseAt(text.x + 3 * w - 1, secondLineY));
    EXPECT_EQ(caret(), (kelTextArea::Position{1, 3}));
    area.mousePressed(mouseAt(text.x + 6 * w - 1, text.y + 2, 1));
    // The click with Shift lies above the caret, so the selection was drawn backwards. Start and
    // end still come in text order.
    EXPECT_EQ(area.getSelectionStart(), (kelTextArea::Position{0, 6}));
    EXPECT_EQ(area.getSelectionEnd(), (kelTextArea::Position{1, 3}));

    area.mouseDoubleClicked(mouseAt(text.x + 7 * w + 2, text.y + 2));
    kelString word;
    area.getSelectedText(word);
    EXPECT_EQ(str(word), u"world");
    // Character 5 is the space between the words. A double click there selects nothing and also
    // drops the selection of "world".
    area.mouseDoubleClicked(mouseAt(text.x + 5 * w + 2, text.y + 2));
    EXPECT_EQ(area.hasSelection(), 0);

    // Below the last line the caret goes to its end.
    area.mousePressed(mouseAt(text.x + 2, text.getBottom() - 2));
    EXPECT_EQ(caret(), (kelTextArea::Position{1, 11}));
}

TEST_F(TextAreaTest, PagesAndSidewaysScrolling) {
    Screen small{500, 200};
    kelTextArea paged;
    small.put(paged, 300, 50);
    kelComponent::setFocus(&paged);
    ASSERT_EQ(paged.getVisibleLines(), 2);
    paged.setText(u"0\n1\n2\n3\n4\n5\n6\n7\n8\n9");
    paged.pageDownKeyPressed(key(VK_NEXT));
    EXPECT_EQ(paged.getCaret().line, 2);
    EXPECT_EQ(paged.getFirstVisibleLine(), 1);
    paged.downKeyPressed(key(VK_DOWN));
    paged.downKeyPressed(key(VK_DOWN));
    EXPECT_EQ(paged.getCaret().line, 4);
    EXPECT_EQ(paged.getFirstVisibleLine(), 3);
    EXPECT_EQ(paged.getScrollRowCount(), 10);
    paged.setScrollPosition(7);
    EXPECT_EQ(paged.getScrollPosition(), 7);
    // Rows run from 0 to 9, so 10 is out of range. It is ignored and not cut to the last row: the
    // position stays at 7.
    paged.setScrollPosition(10);
    EXPECT_EQ(paged.getScrollPosition(), 7);

    // A line longer than the width scrolls with the caret.
    paged.setText(u"");
    kelString longLine;
    longLine.fill(u'w', 60);
    typeInto(paged, std::u16string(longLine.view()));
    EXPECT_GT(paged.getFirstVisibleColumn(), 0);
    paged.homeKeyPressed(key(VK_HOME));
    EXPECT_EQ(paged.getFirstVisibleColumn(), 0);
}

TEST_F(TextAreaTest, RequiredMarkAndMaximumLength) {
    area.setRequired(1);
    // An empty required field fails validation, and its background then turns pale yellow until
    // something is typed.
    EXPECT_EQ(area.validate(), 0);
    const kelColor warn = screen.pixel(area.getX() + 5, area.getY() + 5);
    EXPECT_TRUE(warn.red == 255 && warn.green == 255 && warn.blue == 192);
    typeInto(area, u"a");
    // Taken 40 pixels down, well below the single line of text, so the typed letter can't colour
    // the pixel.
    const kelColor plain = screen.pixel(area.getX() + 5, area.getY() + 40);
    EXPECT_TRUE(plain.red == 255 && plain.green == 255 && plain.blue == 255);
    EXPECT_EQ(area.validate(), 1);

    area.setMaxLength(5);
    area.setText(u"abc");
    area.endKeyPressed(key(VK_END));
    typeInto(area, u"defg");
    // "abc" has room for two more characters, so "d" and "e" go in and the rest is dropped.
    EXPECT_EQ(str(area.getText()), u"abcde");
    area.setText(u"ab");
    area.endKeyPressed(key(VK_END));
    setClipboard(u"1\r\n2345");
    area.paste();
    // A line break counts as two characters towards the maximum: "ab", "1", CR and LF make 5, so
    // the pasted digits after the break are cut off.
    EXPECT_EQ(str(area.getText()), u"ab1\r\n");
}
