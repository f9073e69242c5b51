// The text engine under the text controls: its searches over measured prefixes answer as a walk
// character by character would, lines break and join where the text area needs them, a stale
// selection stays inside the text, and a password echo keeps the text off the clipboard.
#include "gui/controls/kelTextEngine.h"

#include "ControlsTestSupport.h"
#include "gui/platform/kelDrawable.h"

using namespace controlstest;
using Position = kelTextEngine::Position;

// Offers an engine and a surface to measure on. Setting the font on each call matters because the
// widths depend on it, and the test and the engine have to measure with the same one.
struct TextEngineTest : ControlsTest {
    Screen screen{400, 100};
    kelTextEngine engine;

    kelDrawable* drawable(const char16_t* face) {
        kelDrawable* g = screen.getGraphics(&screen);
        g->setFont(kelString(face), 10, 0, 0, 0);
        return g;
    }
};

// Recomputes three searches the slow way for each start and several limits, in a fixed-width and a
// proportional font. Each prefix is measured as a whole and not as a sum of letters, because the
// two need not agree.
TEST_F(TextEngineTest, SearchesOverPrefixesAgreeWithAWalkCharacterByCharacter) {
    const char16_t* faces[] = {u"Courier New", u"Arial"};
    const char16_t* texts[] = {u"WAVE iii fill AV.To Ty", u"m", u"Mississippi, Tennessee & Wyoming"};
    for (const char16_t* face : faces) {
        kelDrawable* g = drawable(face);
        for (const char16_t* text : texts) {
            engine.setText(text);
            const kelString s(text);
            const int32_t length = s.length();
            auto width = [&](int32_t from, int32_t count) {
                return g->getTextWidth(s.substring(from, count));
            };
            // The limits cover the edges: at 0 no character fits, and 1000 leaves room for a short
            // text as a whole.
            for (int32_t limit : {0, 5, 23, 60, 1000}) {
                for (int32_t first = 0; first < length; ++first) {
                    int32_t count = 0;
                    // A character that ends exactly on the limit still counts as visible. With
                    // letters 10 pixels wide, a limit of 20 or 23 gives 2.
                    while (first + count < length && width(first, count + 1) <= limit)
                        ++count;
                    EXPECT_EQ(engine.visibleCount(g, first, limit), count)
                        << s << " " << kelString(face) << " " << limit;

                    // The length stands for "never reached". Meeting the limit exactly is enough
                    // here: with 10 pixel letters a limit of 20 is reached by the second letter, a
                    // limit of 23 by the third.
                    int32_t reached = length;
                    for (int32_t i = first; i < length; ++i)
                        if (width(first, i - first + 1) >= limit) {
                            reached = i;
                            break;
                        }
                    EXPECT_EQ(engine.indexReaching(g, first, limit), reached)
                        << s << " " << kelString(face) << " " << limit;
                }
                for (int32_t index = 0; index <= length; ++index) {
                    // The index may stand behind the last character, as a caret does; the search
                    // then starts from the last character itself.
                    const int32_t start = index < length ? index : length - 1;
                    // Walks left while the stretch up to the start still fits. The start itself is
                    // the answer even when it is wider than the limit, so the result stays a valid
                    // index.
                    int32_t leftmost = start;
                    for (int32_t i = start - 1; i >= 0 && width(i, start - i + 1) <= limit; --i)
                        leftmost = i;
                    EXPECT_EQ(engine.firstVisibleFor(g, index, limit), leftmost)
                        << s << " " << kelString(face) << " " << limit;
                }
            }
        }
    }
}

TEST_F(TextEngineTest, LinesBreakAndJoinAroundTheCaret) {
    engine.setMultiLine(1);
    engine.setText(u"abcd\nxyz");
    engine.setCaret(Position{0, 2});
    const Position end = engine.insertText(u"1\r\n\r\n2\t");
    EXPECT_EQ(str(engine.getText()), u"ab1\r\n\r\n2    cd\r\nxyz");
    EXPECT_EQ(end, (Position{2, 5}));
    EXPECT_EQ(engine.getCaret(), (Position{0, 2}));

    engine.setCaret(Position{0, 1});
    engine.setAnchor(Position{0, 1});
    // The order matters: the anchor is set where the selection starts, extending begins there, and
    // only after the caret has moved does followCaret() take the selection up to it.
    engine.beginExtend(engine.getCaret());
    engine.setCaret(Position{2, 1});
    engine.followCaret();
    EXPECT_EQ(str(engine.getSelectedText()), u"b1\r\n\r\n2");
    EXPECT_EQ(engine.deleteSelection(), 1);
    EXPECT_EQ(str(engine.getText()), u"a    cd\r\nxyz");
    // The caret returns to the start of what was deleted. A second call finds no selection and
    // answers 0.
    EXPECT_EQ(engine.getCaret(), (Position{0, 1}));
    EXPECT_EQ(engine.deleteSelection(), 0);

    engine.setCaret(Position{1, 0});
    // At the start of a line the line break is what gets deleted. "a    cd" is 7 characters long,
    // so the caret lands in column 7.
    EXPECT_EQ(engine.deleteBefore(), 1);
    EXPECT_EQ(str(engine.getText()), u"a    cdxyz");
    EXPECT_EQ(engine.getCaret(), (Position{0, 7}));
    engine.splitLine();
    EXPECT_EQ(engine.getLineCount(), 2);
    EXPECT_EQ(engine.getCaret(), (Position{1, 0}));
    EXPECT_EQ(engine.deleteBefore(), 1);
    // Column 10 is the end of the only line, so there is nothing to delete after it; the start of
    // the text is the same for deleteBefore(). Both answer 0 and change nothing.
    engine.setCaret(Position{0, 10});
    EXPECT_EQ(engine.deleteAfter(), 0);
    engine.setCaret(Position{0, 0});
    EXPECT_EQ(engine.deleteBefore(), 0);
    EXPECT_EQ(str(engine.getText()), u"a    cdxyz");
}

// setText() may leave a selection that points past the new text. Reading it must not run over the
// lines, so both ends are limited first.
TEST_F(TextEngineTest, AStaleSelectionIsCutToTheText) {
    engine.setMultiLine(1);
    engine.setText(u"one\ntwo\nthree");
    engine.setSelecting(1);
    engine.setSelection(Position{1, 1}, Position{2, 5});
    engine.setText(u"short");
    EXPECT_EQ(str(engine.getSelectedText()), u"");
    engine.setSelection(Position{0, 2}, Position{7, 40});
    EXPECT_EQ(str(engine.getSelectedText()), u"ort");
    EXPECT_EQ(engine.deleteSelection(), 1);
    EXPECT_EQ(str(engine.getText()), u"sh");
}

TEST_F(TextEngineTest, APasswordEchoShowsStarsAndStaysOffTheClipboard) {
    engine.setEcho(u'*');
    engine.setText(u"se cret");
    EXPECT_EQ(str(engine.shown()), u"*******");
    engine.selectEverything();
    // A known text on the clipboard makes a wrongly made copy visible, beyond the return value of
    // 0.
    setClipboard(u"untouched");
    EXPECT_EQ(engine.copySelection(), 0);
    EXPECT_EQ(engine.copyAll(), 0);
    EXPECT_EQ(clipboard(), u"untouched");
    // Words as the user sees them: one run of stars.
    engine.setCaret(Position{0, 0});
    engine.wordRight();
    // The real text has a space in column 2, but the word search goes by the echo and runs to the
    // end of the 7 stars. Stopping at the space would give away where it is.
    EXPECT_EQ(engine.getCaret().column, 7);
}
