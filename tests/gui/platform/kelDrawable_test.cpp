// The drawing surface on a memory bitmap: pixel rules of fills, outlines and lines, text placement
// and clipping, the gradient, pictures, and the promise that drawing leaves the colours alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "MemorySurface.h"
#include "support/TempHome.h"

namespace {

// Rows hold text when a dark pixel is in them; antialiasing makes the edges grey.
bool dark(const kelColor& c) {
    // All three channels must be under the limit, so black and mid grey (128) count as dark while
    // pure red (255, 0, 0) and a pale edge grey of 200 do not.
    return c.red < 160 && c.green < 160 && c.blue < 160;
}

// Returns the smallest box around the dark pixels of r, in surface coordinates rather than
// relative to r. Dark columns 12 to 15 give x 12 and width 4.
kelRect darkInk(const MemorySurface& s, const kelRect& r) {
    // The box starts inside out, with left and top past the far edges and right and bottom at -1,
    // so the first dark pixel sets all four sides.
    int left = r.x + r.width, top = r.y + r.height, right = -1, bottom = -1;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            if (dark(s.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right still at -1 means no dark pixel was met. The empty box sits at the origin, so a caller
    // has to check the width before it uses the position.
    if (right < 0) return kelRect(0, 0, 0, 0);
    return kelRect(left, top, right - left + 1, bottom - top + 1);
}

// Text tests that compare surfaces go through here: a width or line height measured on one surface
// holds for another only when both have the same font selected.
void useArial(MemorySurface& s) {
    s->setFont(u"Arial", 10, 0, 0, 0);
}

} // namespace

// A kelGraphics with no device must answer each call without failing: measuring gives fixed
// values, and drawing returns 0, where a successful draw returns 1.
TEST(kelDrawableDetached, DrawsNothingAndAnswersTheDefaults) {
    kelGraphics g;
    EXPECT_FALSE(g.isAttached());
    // With no font to measure, the line height falls back to 22, while the text width falls back
    // to 0.
    EXPECT_EQ(g.getLineHeight(), 22);
    EXPECT_EQ(g.getTextWidth(u"abc"), 0);
    EXPECT_EQ(g.fillRect(kelRect(0, 0, 10, 10)), 0);
    EXPECT_EQ(g.drawText(u"x", kelRect(0, 0, 10, 10), 0, 1, 0), 0);
    kelRect drawn;
    // Even when nothing is drawn, the output rectangle is filled in with the requested area, so a
    // caller can go on laying out from it.
    EXPECT_EQ(g.drawImage(u"/nonexistent.bmp", kelRect(1, 2, 3, 4), 0, drawn, 0), 0);
    EXPECT_EQ(drawn.x, 1);
    EXPECT_EQ(drawn.height, 4);
    g.setFont(u"Courier New", 12, 1, 0, 0);
    EXPECT_TRUE(g.getFont().face.isEmpty()); // a detached surface keeps its font record
    EXPECT_TRUE(kelDrawable::getDefaultFontName().equalsIgnoreCase(u"Arial"));
    EXPECT_EQ(kelDrawable::getDefaultFontSize(), 10);
}

// Pins the two different edge rules. For x 10 and width 5 the fill inks columns 10 to 13 and the
// outline columns 10 to 14; rows behave the same way.
TEST(kelDrawableFill, LeavesOutTheLastColumnAndRowWhileTheOutlineCoversThem) {
    MemorySurface s(30, 30);
    s->setBackgroundColor(kelColor(255, 0, 0));
    EXPECT_EQ(s->fillRect(kelRect(10, 10, 5, 5)), 1);
    EXPECT_EQ(s.ink().x, 10);
    EXPECT_EQ(s.ink().y, 10);
    EXPECT_EQ(s.ink().width, 4);
    EXPECT_EQ(s.ink().height, 4);
    EXPECT_TRUE(s.is(13, 13, 255, 0, 0));
    EXPECT_TRUE(s.isWhite(14, 13));
    EXPECT_TRUE(s.isWhite(13, 14));

    // Drawn over the fill on the same surface, so the ink now has to grow by one column and one
    // row.
    s->drawRectWithColor(kelRect(10, 10, 5, 5), kelColor(0, 0, 255));
    const kelRect ink = s.ink();
    // getRight and getBottom are inclusive: x 10 with width 5 gives 14, not 15.
    EXPECT_EQ(ink.getRight(), 14);
    EXPECT_EQ(ink.getBottom(), 14);
    // Walks the four sides at once, corners included, so a gap anywhere in the outline fails with
    // its offset in the message.
    for (int i = 10; i <= 14; ++i) {
        EXPECT_TRUE(s.is(i, 10, 0, 0, 255)) << i;
        EXPECT_TRUE(s.is(i, 14, 0, 0, 255)) << i;
        EXPECT_TRUE(s.is(10, i, 0, 0, 255)) << i;
        EXPECT_TRUE(s.is(14, i, 0, 0, 255)) << i;
    }
    EXPECT_TRUE(s.is(12, 12, 255, 0, 0)); // the outline leaves the inside alone
}

TEST(kelDrawableFill, RectanglesOfWidthOrHeightOneOrLessDrawNothing) {
    MemorySurface s(20, 20);
    // Width 1, height 1, zero and negative in turn. A fill that drops its last column has nothing
    // left at width 1, and the outline refuses the same sizes although it would have a column to
    // draw.
    for (const kelRect& r :
         {kelRect(5, 5, 1, 10), kelRect(5, 5, 10, 1), kelRect(5, 5, 0, 10), kelRect(5, 5, -4, 10)}) {
        EXPECT_EQ(s->fillRectWithColor(r, kelColor(255, 0, 0)), 0);
        EXPECT_EQ(s->drawRect(r), 0);
    }
    // All the calls above share one surface, so a single check catches a stray pixel from any of
    // them.
    EXPECT_EQ(s.ink().width, 0);
}

// From 2 to 8 the line inks columns 2 to 7. Code that joins lines must therefore start the next
// one at the end point, or the corner pixel is missing.
TEST(kelDrawableLine, LeavesOutItsEndPoint) {
    MemorySurface s(20, 20);
    s->drawLine(2, 5, 8, 5);
    EXPECT_TRUE(s.is(2, 5, 0, 0, 0));
    EXPECT_TRUE(s.is(7, 5, 0, 0, 0));
    EXPECT_TRUE(s.isWhite(8, 5));
    s->drawLineWithColor(10, 2, 10, 6, kelColor(0, 128, 0));
    EXPECT_TRUE(s.is(10, 2, 0, 128, 0));
    EXPECT_TRUE(s.is(10, 5, 0, 128, 0));
    EXPECT_TRUE(s.isWhite(10, 6));
    MemorySurface empty(10, 10);
    // Start and end are the same point, and since the end is left out nothing remains to draw.
    empty->drawLine(4, 4, 4, 4);
    EXPECT_EQ(empty.ink().width, 0);
}

TEST(kelDrawablePolygon, FillsWithTheBackgroundAndOutlinesWithTheTextColour) {
    MemorySurface s(30, 30);
    s->setBackgroundColor(kelColor(255, 0, 0));
    s->setTextColor(kelColor(0, 0, 255));
    // The first point is not repeated at the end. The left edge runs from the last point back to
    // the first, so the check at (5, 12) also shows that the call closes the figure.
    const kelPoint square[] = {{5, 5}, {20, 5}, {20, 20}, {5, 20}};
    s->fillPolygon(square, 4);
    // One probe inside, one on the left edge, one on the top edge and one outside: the outline has
    // to win over the fill where they meet.
    EXPECT_TRUE(s.is(12, 12, 255, 0, 0));
    EXPECT_TRUE(s.is(5, 12, 0, 0, 255));
    EXPECT_TRUE(s.is(12, 5, 0, 0, 255));
    EXPECT_TRUE(s.isWhite(25, 25));
}

TEST(kelDrawableGradient, BandsRunFromTheTopColourAndNeverReachTheBottomOne) {
    MemorySurface s(12, 110);
    // The area covers rows 2 to 101 and columns 1 to 10. Colour difference and height are both
    // 100, which makes each band exactly one row.
    s->fillGradient(kelRect(1, 2, 10, 100), kelColor(0, 0, 0), kelColor(100, 100, 100), 0);
    // 100 steps of one row: row i gets i, the band of the last row is skipped.
    for (int i = 0; i < 99; ++i) {
        EXPECT_TRUE(s.is(1, 2 + i, i, i, i)) << i;
        EXPECT_TRUE(s.is(10, 2 + i, i, i, i)) << i; // through the right edge
    }
    // Row 101 is the skipped last band, so the darkest tone missing is 99 and the bottom colour
    // 100 is never painted. The next two probes lie just right of the area and just above it.
    EXPECT_TRUE(s.isWhite(1, 101));
    EXPECT_TRUE(s.isWhite(11, 50));
    EXPECT_TRUE(s.isWhite(1, 1));
}

// With equal ends there is no difference to divide into bands, so the gradient derives a darker
// bottom colour itself. The three surfaces cover a bright colour, black, and a red channel too
// small to give any fade.
TEST(kelDrawableGradient, EqualEndsFadeDownByTheHeightOrTheRedChannel) {
    MemorySurface s(10, 20);
    s->fillGradient(kelRect(0, 0, 5, 10), kelColor(255, 255, 255), kelColor(255, 255, 255), 0);
    // The bottom becomes (246,246,246): nine steps over ten rows; the last two rows stay unfilled.
    for (int row = 0; row < 8; ++row)
        EXPECT_TRUE(s.is(0, row, 255 - row, 255 - row, 255 - row)) << row;
    // Marks the two unfilled rows with a colour the gradient cannot produce. The fill omits its
    // last column and row, so a 6 by 3 rectangle covers columns 0 to 4 and rows 8 and 9.
    s->fillRectWithColor(kelRect(0, 8, 6, 3), kelColor(1, 2, 3));
    s->fillGradient(kelRect(0, 0, 5, 10), kelColor(255, 255, 255), kelColor(255, 255, 255), 0);
    EXPECT_TRUE(s.is(0, 8, 1, 2, 3));
    EXPECT_TRUE(s.is(0, 9, 1, 2, 3));

    MemorySurface black(10, 20);
    black->fillGradient(kelRect(0, 0, 5, 10), kelColor(0, 0, 0), kelColor(0, 0, 0), 0);
    EXPECT_EQ(black.ink().width, 0); // one step, whose only band ends past the bottom edge

    MemorySurface flat(10, 20);
    // A red channel of 1 leaves the ends equal: a plain fill with the fill's pixel rule.
    flat->fillGradient(kelRect(0, 0, 5, 10), kelColor(1, 50, 50), kelColor(1, 50, 50), 0);
    // For a 5 by 10 area the plain fill reaches column 3 and row 8. The two white probes are the
    // omitted column 4 and row 9, which a gradient band would treat differently at the right edge.
    EXPECT_TRUE(flat.is(3, 8, 1, 50, 50));
    EXPECT_TRUE(flat.isWhite(4, 8));
    EXPECT_TRUE(flat.isWhite(3, 9));
}

TEST(kelDrawableFont, MeasuresInTheSelectedFontAndRecordsIt) {
    MemorySurface s(100, 40);
    // Empty text measures 0 even before a font has been selected.
    EXPECT_EQ(s->getTextWidth(u""), 0);
    useArial(s);
    EXPECT_TRUE(s->getFont().face.equalsIgnoreCase(u"Arial"));
    EXPECT_EQ(s->getFont().size, 10);
    const int narrow = s->getTextWidth(u"Total");
    // The text argument has no influence on the height; the later call without an argument is
    // compared with this value.
    const int height = s->getLineHeight(u"ignored");
    EXPECT_GT(narrow, 10);
    EXPECT_GT(height, 10);
    s->setFont(u"Arial", 20, 1, 0, 0);
    EXPECT_EQ(s->getFont().bold, 1);
    // Twice the size in bold should come out about twice as wide. Asking only for one and a half
    // times leaves room for rounding and for the font's own spacing.
    EXPECT_GT(s->getTextWidth(u"Total"), narrow * 3 / 2);
    EXPECT_GT(s->getLineHeight(), height * 3 / 2);
    // The height belongs to the font, not to the glyphs: a descender and a ring above a capital
    // change nothing, so lines of any text can be stacked at equal distances.
    EXPECT_EQ(s->getLineHeight(u"A"), s->getLineHeight(u"gÅ"));
}

TEST(kelDrawableText, SingleLineAlignmentCodesPlaceTheText) {
    // An area far taller than one line, so the band rules show.
    const kelRect area(10, 10, 200, 80);
    // The table shows how the two arguments combine. Alignment 1 stays at the top and 3 at the
    // bottom whatever the vertical flag says, while 0, 2 and 4 follow the flag. The code 7, which
    // has no placement of its own here, behaves like 0.
    struct Case {
        int alignment, verticalCentre;
        enum { left, centre, right } horizontal;
        enum { top, middle, bottom } vertical;
    } cases[] = {
        {0, 0, Case::left, Case::top},      {0, 1, Case::left, Case::middle},
        {1, 1, Case::centre, Case::top},    {2, 0, Case::right, Case::top},
        {2, 1, Case::right, Case::middle},  {3, 1, Case::centre, Case::bottom},
        {3, 0, Case::centre, Case::bottom}, {4, 0, Case::centre, Case::top},
        {4, 1, Case::centre, Case::middle}, {7, 1, Case::left, Case::middle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << " centre " << c.verticalCentre);
        // A new surface for each case keeps the ink of an earlier placement out of the measured
        // box.
        MemorySurface s(220, 100);
        useArial(s);
        // The height within which top or bottom text must lie: one line plus two pixels of margin.
        const int band = s->getLineHeight() + 2;
        EXPECT_EQ(s->drawText(u"MMMM", area, c.alignment, 1, c.verticalCentre), 1);
        const kelRect ink = darkInk(s, kelRect(0, 0, 220, 100));
        // Without ink the box would lie at the origin and the gaps below would mean nothing, so
        // the test stops here.
        ASSERT_GT(ink.width, 0);
        // Both right edges are inclusive, so ink that touches the area's last column gives a gap
        // of 0, just as on the left.
        const int leftGap = ink.x - area.x, rightGap = area.getRight() - ink.getRight();
        switch (c.horizontal) {
        case Case::left:
            EXPECT_LE(leftGap, 3);
            break;
        case Case::right:
            EXPECT_LE(rightGap, 4);
            break;
        case Case::centre:
            // Moving the text one pixel changes the difference of the gaps by two, so a limit of 4
            // allows it to be two pixels off centre.
            EXPECT_LE(std::abs(leftGap - rightGap), 4);
            break;
        }
        switch (c.vertical) {
        case Case::top:
            EXPECT_LT(ink.getBottom(), area.y + band);
            break;
        case Case::bottom:
            EXPECT_GT(ink.y, area.getBottom() - band);
            break;
        case Case::middle: {
            const int above = ink.y - area.y, below = area.getBottom() - ink.getBottom();
            // Capitals leave the space below the baseline empty, so their ink is not quite centred
            // when the line is. The limit of 6 allows a shift of three pixels.
            EXPECT_LE(std::abs(above - below), 6);
            break;
        }
        }
    }
}

// The caption is far wider than 30 pixels, so ink must appear yet stay within columns 20 to 49. An
// area without width or height is refused with 0.
TEST(kelDrawableText, SingleLineIsClippedToItsArea) {
    MemorySurface s(200, 40);
    useArial(s);
    const kelRect area(20, 5, 30, 30);
    s->drawText(u"A rather long caption that cannot fit", area, 0, 1, 1);
    const kelRect ink = s.ink();
    ASSERT_GT(ink.width, 0);
    EXPECT_GE(ink.x, area.x);
    EXPECT_LE(ink.getRight(), area.getRight());
    EXPECT_EQ(s->drawText(u"x", kelRect(0, 0, 0, 10), 0, 1, 0), 0);
    EXPECT_EQ(s->drawText(u"x", kelRect(0, 0, 10, 0), 0, 1, 0), 0);
}

// Plain centring or right alignment would push an overlong line out past the left edge: text 170
// wide centred in 120 would start 25 pixels before the area and lose its first letters.
TEST(kelDrawableText, ALineTooWideForItsAreaKeepsItsStartWhateverItsAlignment) {
    // The columns that the line inks, drawn from the area's left edge: what every alignment must show.
    const kelRect area(20, 5, 120, 30);
    const char16_t* caption = u"Currency Denominations Setup";
    // Draws on a new surface and returns the number of dark pixels in each column. Two equal
    // results mean the same glyph parts at the same horizontal place, whatever the vertical
    // position.
    auto drawn = [&](int alignment, bool wrapped) {
        MemorySurface s(200, 40);
        useArial(s);
        // The wrapped text is one word without blanks, as a caption with blanks would be broken
        // into lines instead of overflowing.
        if (wrapped)
            s->drawWrappedText(u"CurrencyDenominationsSetup", area, alignment);
        else
            s->drawText(caption, area, alignment, 1, 1);
        std::vector<int> columns(200, 0);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) columns[static_cast<size_t>(x)] += dark(s.pixel(x, y)) ? 1 : 0;
        return columns;
    };
    const std::vector<int> fromTheLeft = drawn(0, false);
    // 2 would normally place the text at the right and 4 in the centre; for text that is too wide
    // both must fall back to the left start.
    for (int alignment : {2, 4}) EXPECT_EQ(drawn(alignment, false), fromTheLeft) << "alignment " << alignment;
    // A wrapped word wider than the area, centred at the top, likewise.
    EXPECT_EQ(drawn(1, true), drawn(0, true));
}

TEST(kelDrawableText, WrappedTextBreaksAtWordsAndDropsBlankLines) {
    MemorySurface probe(10, 10);
    useArial(probe);
    // Measured with a leading blank, so the width holds "Alpha Beta" with one blank to spare but
    // not a third word.
    const int twoWords = probe->getTextWidth(u" Alpha Beta");
    const int lineHeight = probe->getLineHeight();
    struct Case {
        const char16_t* text;
        int width;
        size_t lines;
    } cases[] = {
        {u"Alpha Beta Gamma", twoWords, 2},
        {u"Alpha\r\n\r\nBeta", 400, 2},
        {u"Alpha   Beta", 400, 1},
        {u"Supercalifragilistic", 20, 1}, // a word wider than the area: one clipped line, none above
        {u"", 400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kelString(c.text));
        MemorySurface s(420, 200);
        useArial(s);
        // Six line heights are more than any case needs, so the number of lines depends on the
        // wrapping alone and not on the room.
        const kelRect area(5, 5, c.width, 6 * lineHeight);
        // Empty text also returns 1: having nothing to draw is not a failure here.
        EXPECT_EQ(s->drawWrappedText(c.text, area, 1), 1);
        // Each entry is one band of inked rows, given by its first and last row, so the number of
        // bands stands for the number of visible lines.
        EXPECT_EQ(s.inkRows().size(), c.lines);
        if (c.lines) {
            EXPECT_GE(s.ink().x, area.x);
            EXPECT_LE(s.ink().getRight(), area.getRight());
            EXPECT_GE(s.ink().y, area.y); // alignment 1 starts at the top: the first line is in its band
            EXPECT_LT(s.ink().y, area.y + lineHeight);
        }
    }
    std::vector<kelString> lines;
    // Asks the wrapping itself for its lines, which pixels cannot show exactly: the blank at the
    // break belongs to neither line.
    probe->getGraphic()->wrapText(u"Alpha Beta Gamma", twoWords, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].compareTo(u"Alpha Beta"), 0);
    EXPECT_EQ(lines[1].compareTo(u"Gamma"), 0);
}

TEST(kelDrawableText, WrappedTextKeepsTheFirstLinesThatFitAndStacksThemByAlignment) {
    MemorySurface probe(10, 10);
    useArial(probe);
    const int lineHeight = probe->getLineHeight();
    const kelString five = u"one\ntwo\nthree\nfour\nfive";
    struct Case {
        int alignment;
        int blockTop; // offset of the three-line block from the area's top
    } cases[] = {{1, 0}, {3, 2 * lineHeight}, {4, lineHeight}, {0, lineHeight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        MemorySurface s(200, 200);
        useArial(s);
        // Room for three lines and a bit, with two line heights of slack below for alignment 3.
        const kelRect area(10, 10, 150, 5 * lineHeight);
        const kelRect shortArea(10, 10, 150, 3 * lineHeight + lineHeight / 2);
        // Alignment 1 gets the short area and must cut the text to three lines; the other
        // alignments get room for all five. With a line height of 16 the short area is 56 high,
        // which holds three whole lines, and the remaining 8 pixels are not used for a partial
        // one.
        s->drawWrappedText(five, c.alignment == 1 ? shortArea : area, c.alignment);
        const auto rows = s.inkRows();
        if (c.alignment == 1) {
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_LT(rows[0].first, area.y + lineHeight);
        } else {
            ASSERT_EQ(rows.size(), 5u);
        }
    }
    // Five lines in an area for three: the first three, and at the bottom for alignment 3.
    MemorySurface s(200, 200);
    // The same short area with bottom alignment: the lines are first cut to those that fit, and
    // then the block is moved down.
    useArial(s);
    const kelRect area(10, 10, 150, 3 * lineHeight + lineHeight / 2);
    s->drawWrappedText(five, area, 3);
    const auto rows = s.inkRows();
    ASSERT_EQ(rows.size(), 3u);
    // Three lines in three and a half leave half a line of slack above the block. With a line
    // height of 16 and the area at 10, the first ink must lie below row 17.
    EXPECT_GT(rows[0].first, area.y + lineHeight / 2 - 1); // the block is pushed down to the bottom edge
    EXPECT_LE(rows[2].second, area.getBottom());
    // The first of the three is "one": it is narrower than "three" in the middle.
    const kelRect first = s.inkIn(kelRect(0, rows[0].first, 200, rows[0].second - rows[0].first + 1));
    const kelRect middle = s.inkIn(kelRect(0, rows[1].first, 200, rows[1].second - rows[1].first + 1));
    const kelRect third = s.inkIn(kelRect(0, rows[2].first, 200, rows[2].second - rows[2].first + 1));
    // Had the last three lines been kept instead, "three" would come first and be wider than
    // "five" in third place, and this would fail.
    EXPECT_LT(first.width, third.width);
    EXPECT_LT(middle.width, third.width);
}

// Alignment 0 lets the turned text start at the bottom edge and 1 moves it near the top. The area
// must be wider than one pixel, or the call returns 0 and draws nothing.
TEST(kelDrawableText, VerticalTextReadsUpwardsInsideItsArea) {
    MemorySurface s(60, 200);
    s->setFont(u"Courier New", 20, 1, 0, 0);
    const kelRect area(10, 10, 30, 180);
    EXPECT_EQ(s->drawVerticalText(u"Quantity", area, 0), 1);
    const kelRect ink = s.ink();
    ASSERT_GT(ink.height, 0);
    EXPECT_GT(ink.height, ink.width * 2); // turned: long and narrow
    EXPECT_GE(ink.x, area.x);
    EXPECT_LE(ink.getRight(), area.getRight());
    // The area's last row is 189, so the lowest ink must be at row 182 or further down.
    EXPECT_GT(ink.getBottom(), area.getBottom() - 8);                // standing on the bottom edge
    EXPECT_TRUE(s->getFont().face.equalsIgnoreCase(u"Courier New")); // the selected font stays

    MemorySurface top(60, 200);
    top->drawVerticalText(u"Quantity", area, 1);
    const kelRect high = top.ink();
    EXPECT_LT(high.y, area.y + 30); // near the top: the box ends 20 pixels below the text's length

    MemorySurface narrow(60, 200);
    EXPECT_EQ(narrow->drawVerticalText(u"Quantity", kelRect(10, 10, 1, 100), 0), 0);
    EXPECT_EQ(narrow.ink().width, 0);
}

// Callers set their colours once and then mix drawing calls, so a call that changes a colour for
// its own use has to put it back, also when it returns early.
TEST(kelDrawableColours, EveryDrawingCallLeavesTheColoursAsItFoundThem) {
    corvanta::test::TempHome home;
    const std::string picture = (home.root() / "p.bmp").string();
    {
        // A 2 x 2 bitmap file.
        const unsigned char bmp[] = {
            'B', 'M', 70, 0, 0,  0, 0, 0, 0,   0, 54, 0,   0, 0, 40,   0,    0,   0, 2,    0,    0, 0, 2, 0,
            0,   0,   1,  0, 24, 0, 0, 0, 0,   0, 16, 0,   0, 0, 0x13, 0x0B, 0,   0, 0x13, 0x0B, 0, 0, 0, 0,
            0,   0,   0,  0, 0,  0, 0, 0, 255, 0, 0,  255, 0, 0, 0,    0,    255, 0, 0,    255,  0, 0};
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before any call reads it. Binary mode keeps Windows from adding a byte before
        // each line feed.
        std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    }
    const kelString path = kelString::fromUtf8(picture);
    // Shared by the calls that report a rectangle; its content is not checked, as only the colours
    // matter here.
    kelRect out;
    const kelRect r(5, 5, 60, 30);
    const kelPoint triangle[] = {{5, 5}, {40, 5}, {20, 30}};
    using Call = std::function<void(kelDrawable&)>;
    // A new drawing method needs an entry here to be covered. The colours written out in the table
    // differ from the two set in the loop, so one left behind cannot pass for the original.
    const std::pair<const char*, Call> calls[] = {
        {"fillRect", [&](kelDrawable& d) { d.fillRect(r); }},
        {"fillRectWithColor", [&](kelDrawable& d) { d.fillRectWithColor(r, kelColor(1, 2, 3)); }},
        {"drawRect", [&](kelDrawable& d) { d.drawRect(r); }},
        {"drawRectWithColor", [&](kelDrawable& d) { d.drawRectWithColor(r, kelColor(1, 2, 3)); }},
        {"drawLineWithColor", [&](kelDrawable& d) { d.drawLineWithColor(0, 0, 9, 9, kelColor(1, 2, 3)); }},
        {"drawFocusRect", [&](kelDrawable& d) { d.drawFocusRect(r); }},
        {"fillPolygon", [&](kelDrawable& d) { d.fillPolygon(triangle, 3); }},
        {"fillGradient", [&](kelDrawable& d) { d.fillGradient(r, kelColor(0, 0, 0), kelColor(90, 0, 9)); }},
        {"fillThemeBackground", [&](kelDrawable& d) { d.fillThemeBackground(r); }},
        {"fillFieldBackground", [&](kelDrawable& d) { d.fillFieldBackground(r, 0); }},
        {"drawText", [&](kelDrawable& d) { d.drawText(u"Text", r, 4, 1, 1); }},
        {"drawWrappedText", [&](kelDrawable& d) { d.drawWrappedText(u"Some wrapped text", r, 3); }},
        {"drawVerticalText", [&](kelDrawable& d) { d.drawVerticalText(u"Up", r, 4); }},
        {"drawImage", [&](kelDrawable& d) { d.drawImage(path, r, 1, out, 0); }},
        {"drawCheckMark", [&](kelDrawable& d) { d.drawCheckMark(kelRect(5, 5, 13, 13), 1, 0); }},
        {"drawRadioMark", [&](kelDrawable& d) { d.drawRadioMark(kelRect(5, 5, 13, 13), 1, 1); }},
        {"drawRightArrow", [&](kelDrawable& d) { d.drawRightArrow(r, kelColor(9, 9, 9), 1); }},
        {"drawUpArrow too small",
         [&](kelDrawable& d) { d.drawUpArrow(kelRect(0, 0, 6, 6), kelColor(9, 9, 9)); }},
        {"drawEtchedLine", [&](kelDrawable& d) { d.drawEtchedLine(2, 2, 20); }},
        {"drawEtchedLineVertical", [&](kelDrawable& d) { d.drawEtchedLineVertical(2, 2, 20); }},
        {"drawLabelText", [&](kelDrawable& d) { d.drawLabelText(u"Label", r, 0, 4); }},
        {"drawButton",
         [&](kelDrawable& d) { d.drawButton(r, u"OK", 1, 0, 0, 0, path, 1, kelColor(), kelColor(), 0); }},
        {"drawButton pressed",
         [&](kelDrawable& d) { d.drawButton(r, u"OK", 0, 1, 0, 0, path, 0, kelColor(), kelColor(), 0); }},
        {"drawRadioButton", [&](kelDrawable& d) { d.drawRadioButton(r, u"Yes", 1, 1, 0, 0, 0, 0, 0); }},
        {"drawCheckBox", [&](kelDrawable& d) { d.drawCheckBox(r, u"Tax", 1, 0, 0, 1, 0, 2, 0); }},
        {"drawHeaderCell", [&](kelDrawable& d) { d.drawHeaderCell(r, u"Name", 0); }},
        {"fillHeaderGradient", [&](kelDrawable& d) { d.fillHeaderGradient(r); }},
        {"drawFolderIcon", [&](kelDrawable& d) { d.drawFolderIcon(r); }},
        {"drawFileIcon", [&](kelDrawable& d) { d.drawFileIcon(r); }},
        {"drawGrayBorder", [&](kelDrawable& d) { d.drawGrayBorder(r); }},
        {"draw3DButton", [&](kelDrawable& d) { d.draw3DButton(r, 1, u"Group", 0); }},
        {"drawSunkenBox", [&](kelDrawable& d) { d.drawSunkenBox(r, kelColor(9, 9, 9), u"Group", 4); }},
        {"drawCheckCell boxed", [&](kelDrawable& d) { d.drawCheckCell(r, 1, 1, 0, 4, 1); }},
        {"drawCheckCell tick", [&](kelDrawable& d) { d.drawCheckCell(r, 1, 1, 0, 4, 0); }},
        {"drawDropDownField", [&](kelDrawable& d) { d.drawDropDownField(r, u"Item", out, 1, 1); }},
        {"drawUpArrowButton", [&](kelDrawable& d) { d.drawUpArrowButton(r, 0); }},
        {"drawArrowToBottomButton", [&](kelDrawable& d) { d.drawArrowToBottomButton(r, 1); }},
        {"drawLeftArrowButton", [&](kelDrawable& d) { d.drawLeftArrowButton(r, 0); }},
        {"drawSpinField",
         [&](kelDrawable& d) {
             // The call reports two rectangles, so the second needs a variable of its own.
             kelRect right;
             d.drawSpinField(r, u"7", out, right, 0, 1);
         }},
        {"drawIconGridItem", [&](kelDrawable& d) { d.drawIconGridItem(r, u"T1", 0, 1, out); }},
        {"fillBlueGradient", [&](kelDrawable& d) { d.fillBlueGradient(r); }},
    };
    for (const auto& [name, call] : calls) {
        // A new surface for each call, so a colour left behind by one is blamed on that one and
        // not on the next.
        MemorySurface s(80, 50);
        useArial(s);
        s->setBackgroundColor(kelColor(11, 22, 33));
        s->setTextColor(kelColor(44, 55, 66));
        // The return value is ignored on purpose of the table: a call that refuses its area, like
        // the arrow that is too small, must leave the colours alone too.
        call(*s);
        const kelColor bg = s->getBackgroundColor(), fg = s->getTextColor();
        EXPECT_TRUE(bg.red == 11 && bg.green == 22 && bg.blue == 33) << name;
        EXPECT_TRUE(fg.red == 44 && fg.green == 55 && fg.blue == 66) << name;
    }
}

// Covers the three states of a surface: never attached, attached, and detached after use.
TEST(kelDrawableColours, GettersReadTheDeviceAndKeepTheLastValueOnceDetached) {
    kelGraphics never;
    EXPECT_EQ(never.getTextColor().red, 0);
    MemorySurface s(4, 4);
    s->setTextColor(kelColor(7, 8, 9));
    EXPECT_EQ(s->getTextColor().blue, 9);
    // The device is read, not a stored copy: a change made with GDI directly shows.
    SetTextColor(s->getGraphic()->getDC(), RGB(1, 2, 3));
    EXPECT_EQ(s->getTextColor().red, 1);
    s->releaseBackBuffer();
    EXPECT_FALSE(s->isAttached());
    // The green of 2 comes from the direct GDI call, not the 8 passed to setTextColor, so what
    // survives the release is the device's last colour.
    EXPECT_EQ(s->getTextColor().green, 2);
}
