// The shared widget painters, read back from a memory surface: arrows, etched lines, label text,
// button faces, marks, header cells, frames, fields and icons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "MemorySurface.h"
#include "support/TempHome.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Collects positions only, so shape can be compared exactly while colour and shade are ignored.
Pixels inkSet(const MemorySurface& s) {
    Pixels p;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (!s.isWhite(x, y)) p.insert({x, y});
    return p;
}

// The bounding box of the pixels that differ from the given colour.
kelRect boxOtherThan(const MemorySurface& s, const kelColor& c) {
    // Starts inside out like an empty box; if no pixel differs, right stays -1 and an empty
    // rectangle is returned.
    int left = s.width(), top = s.height(), right = -1, bottom = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (!s.is(x, y, c.red, c.green, c.blue)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return kelRect();
    return kelRect(left, top, right - left + 1, bottom - top + 1);
}

bool same(const kelRect& a, const kelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The darkest channel of any pixel in the rectangle (text colour under antialiasing).
int darkest(const MemorySurface& s, const kelRect& r) {
    // An empty rectangle gives 255. The lowest channel counts, so pure red or blue gives 0 just
    // like black; callers have to keep coloured pictures out of the rectangle.
    int least = 255;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const kelColor c = s.pixel(x, y);
            least = std::min({least, c.red, c.green, c.blue});
        }
    return least;
}

// A bitmap file of one colour, w x h pixels, 24 bits, bottom-up rows.
void writeBmp(const std::filesystem::path& path, int w, int h, int r, int g, int b) {
    // Each row is filled up to a multiple of 4 bytes: 16 pixels take 48 and need no padding, 10
    // would take 30 and be stored as 32.
    const int stride = (w * 3 + 3) & ~3;
    const int size = 54 + stride * h;
    // Zeros stand for every header field that is not set below.
    std::string data(size, '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, size);
    // The pixels follow 14 bytes of file header and 40 of information header.
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    data[26] = 1;
    data[28] = 24;
    put32(38, 3780); // 96 dots per inch
    put32(42, 3780);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Bitmaps store the channels of a pixel as blue, green, red.
            data[54 + y * stride + x * 3] = char(b);
            data[54 + y * stride + x * 3 + 1] = char(g);
            data[54 + y * stride + x * 3 + 2] = char(r);
        }
    std::ofstream(path, std::ios::binary) << data;
}

class Painters : public ::testing::Test {
protected:
    // The theme is shared by the whole process, and one of the tests changes it, so it is set
    // before and after each test.
    void SetUp() override { applyTheme(u"silver"); }
    void TearDown() override { applyTheme(u"silver"); }
};

} // namespace

TEST_F(Painters, ArrowsDrawTheirRowsAndNothingBelowTheirMinimumSize) {
    struct Case {
        const char* name;
        // A pointer to the member function lets one loop run all arrows, since they take the same
        // arguments.
        void (kelDrawable::*arrow)(const kelRect&, const kelColor&, int);
        kelRect area;
        // For the up arrow the base covers x 0 to 5 on row 4, which is y + height, and each row
        // above loses a pixel at both ends until 2 and 3 are left on row 2. The empty sets belong
        // to areas one pixel short of a size that is drawn here or in the next test.
        Pixels pixels;
    } cases[] = {
        {"up",
         &kelDrawable::drawUpArrow,
         {0, 0, 7, 4},
         {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {2, 2}, {3, 2}}},
        {"down",
         &kelDrawable::drawDownArrow,
         {0, 0, 7, 4},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}}},
        {"right, no shaft",
         &kelDrawable::drawRightArrow,
         {0, 0, 4, 7},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}}},
        {"left, no shaft",
         &kelDrawable::drawLeftArrow,
         {0, 0, 4, 7},
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 2}, {2, 3}}},
        {"up, too narrow", &kelDrawable::drawUpArrow, {0, 0, 6, 10}, {}},
        {"down, too low", &kelDrawable::drawDownArrow, {0, 0, 10, 3}, {}},
        {"up over bar, too low", &kelDrawable::drawUpArrowOverBar, {0, 0, 10, 6}, {}},
        {"arrow to top, too low", &kelDrawable::drawArrowToTop, {0, 0, 10, 7}, {}},
        {"right, too low", &kelDrawable::drawRightArrow, {0, 0, 10, 6}, {}},
    };
    for (const auto& c : cases) {
        // Larger than the arrow areas, so the row or column at y + height or x + width is also on
        // the surface and stray pixels are caught.
        MemorySurface s(12, 12);
        (*s.*c.arrow)(c.area, kelColor(0, 0, 0), 0);
        EXPECT_EQ(inkSet(s), c.pixels) << c.name;
    }
}

TEST_F(Painters, ArrowsWithABarPutTheBarWhereTheirNamesSay) {
    struct Case {
        const char* name;
        void (kelDrawable::*arrow)(const kelRect&, const kelColor&, int);
        // The first two arrows point away from their bar: up over bar has the bar on 7 and 6, the
        // base on 4 and the tip on 2. The last two point at it: to top has the bar on 3 and 2, the
        // tip on 5 and the base on 7.
        int barRow1, barRow2, baseRow, tipRow;
    } cases[] = {
        // 7 x 8 areas at the origin.
        {"up over bar", &kelDrawable::drawUpArrowOverBar, 7, 6, 4, 2},
        {"down under bar", &kelDrawable::drawDownArrowUnderBar, 0, 1, 3, 5},
        {"to top", &kelDrawable::drawArrowToTop, 3, 2, 7, 5},
        {"to bottom", &kelDrawable::drawArrowToBottom, 4, 5, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySurface s(12, 12);
        (*s.*c.arrow)(kelRect(0, 0, 7, c.arrow == &kelDrawable::drawUpArrowOverBar ? 7 : 8),
                      kelColor(0, 0, 0), 0);
        // In an area 7 wide, bar and base both cover the six columns 0 to 5.
        for (int x = 0; x <= 5; ++x) {
            EXPECT_FALSE(s.isWhite(x, c.barRow1)) << x;
            EXPECT_FALSE(s.isWhite(x, c.barRow2)) << x;
            EXPECT_FALSE(s.isWhite(x, c.baseRow)) << x;
        }
        EXPECT_TRUE(s.isWhite(6, c.baseRow));
        // The tip is two pixels wide, in columns 2 and 3, so column 1 beside it is clear. This
        // tells the tip row from the base row and so gives the direction.
        EXPECT_FALSE(s.isWhite(2, c.tipRow));
        EXPECT_TRUE(s.isWhite(1, c.tipRow));
    }
}

TEST_F(Painters, ShaftArrowsPointTheirHeadTheRightWay) {
    MemorySurface right(12, 12);
    // With a height of 10 the upper shaft row ym is 0 + 10 / 2 - 1 = 4.
    right->drawRightArrow(kelRect(0, 0, 7, 10), kelColor(0, 0, 0), 1);
    // Shaft rows 4 and 5 (y + h / 2 - 1) up to the tip column; the head widens leftwards.
    for (int x = 0; x <= 6; ++x) {
        EXPECT_FALSE(right.isWhite(x, 4)) << x;
        EXPECT_FALSE(right.isWhite(x, 5)) << x;
    }
    EXPECT_TRUE(right.isWhite(6, 3)); // tip column: rows ym..ym+1 only
    EXPECT_TRUE(right.isWhite(6, 6));
    // With ym at 4 the column runs from row 1 to row 8, so row 0 above it must be clear.
    EXPECT_FALSE(right.isWhite(3, 1)); // widest column of the head: ym - 3 .. ym + 4
    EXPECT_FALSE(right.isWhite(3, 8));
    EXPECT_TRUE(right.isWhite(3, 0));
    EXPECT_TRUE(right.isWhite(2, 3)); // left of the head only the shaft

    MemorySurface left(12, 12);
    // The mirror image: the tip lies in column 0 and the widest part of the head in column 3, with
    // only the shaft to the right of it.
    left->drawLeftArrow(kelRect(0, 0, 7, 10), kelColor(0, 0, 0), 1);
    EXPECT_FALSE(left.isWhite(0, 4));
    EXPECT_TRUE(left.isWhite(0, 3));
    EXPECT_FALSE(left.isWhite(3, 1));
    EXPECT_TRUE(left.isWhite(4, 1));

    MemorySurface clipped(12, 12);
    // With a height of 4, ym is 1 and the head would run from row -2 to row 5, so it has to be cut
    // at both ends.
    clipped->drawRightArrow(kelRect(0, 0, 7, 4), kelColor(0, 0, 0), 1);
    EXPECT_EQ(clipped.ink().getBottom(), 2); // the head's lines end at the bottom edge, which they leave out
    EXPECT_EQ(clipped.ink().y, 0);
}

TEST_F(Painters, EtchedLinesAreGreyWithWhiteBesideThem) {
    MemorySurface s(30, 30);
    // A black ground makes both the grey and the white line visible; on the usual white surface
    // the second would be lost.
    s->fillRectWithColor(kelRect(0, 0, 31, 31), kelColor(0, 0, 0));
    // The end point is left out: a length of 5 from x 10 colours the four pixels 10 to 13.
    s->drawEtchedLine(10, 20, 5);
    for (int x = 10; x <= 13; ++x) {
        EXPECT_TRUE(s.is(x, 20, 128, 128, 128)) << x;
        EXPECT_TRUE(s.is(x, 21, 255, 255, 255)) << x;
    }
    EXPECT_TRUE(s.is(14, 20, 0, 0, 0));
    EXPECT_TRUE(s.is(14, 21, 0, 0, 0));
    // The vertical line leaves out its end as well: 4 from y 2 colours rows 2 to 4, with the white
    // column to the right.
    s->drawEtchedLineVertical(3, 2, 4);
    for (int y = 2; y <= 4; ++y) {
        EXPECT_TRUE(s.is(3, y, 128, 128, 128)) << y;
        EXPECT_TRUE(s.is(4, y, 255, 255, 255)) << y;
    }
    EXPECT_TRUE(s.is(3, 5, 0, 0, 0));
}

TEST_F(Painters, LabelTextShadowsLieOnePixelAwayByStyle) {
    const kelRect area(20, 20, 100, 40);
    MemorySurface plain(140, 80);
    plain->setFont(u"Arial", 16, 1, 0, 0);
    // Draws the text once without a shadow, in the same font and area, to learn where the black
    // copy will lie.
    plain->drawText(u"Label", area, 0, 1, 1);
    const kelRect b = plain.ink();
    ASSERT_GT(b.width, 0);
    struct Case {
        int style;
        // Style 1 adds a pixel at the right and below, 2 only below, 3 only above, and 4 on all
        // sides. Style 0 gives the same extent as 4.
        int left, top, right, bottom; // how far the whole ink reaches beyond the black copy
    } cases[] = {{1, 0, 0, 1, 1}, {2, 0, 0, 0, 1}, {3, 0, 1, 0, 0}, {4, 1, 1, 1, 1}, {0, 1, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        MemorySurface s(140, 80);
        s->setFont(u"Arial", 16, 1, 0, 0);
        s->setTextColor(kelColor(0, 0, 255)); // the label's own colour is not used
        s->drawLabelText(u"Label", area, 0, c.style);
        const kelRect all = s.ink();
        // The differences between the two ink boxes give the growth on each side, whatever the
        // size of the letters in the installed font.
        EXPECT_EQ(b.x - all.x, c.left);
        EXPECT_EQ(b.y - all.y, c.top);
        EXPECT_EQ(all.getRight() - b.getRight(), c.right);
        EXPECT_EQ(all.getBottom() - b.getBottom(), c.bottom);
        EXPECT_EQ(darkest(s, all), 0); // the text itself is black
        bool blue = false;
        for (int y = all.y; y <= all.getBottom() && !blue; ++y)
            for (int x = all.x; x <= all.getRight() && !blue; ++x) {
                const kelColor p = s.pixel(x, y);
                // A margin of 20 keeps small colour differences at the letter edges from counting
                // as blue text.
                blue = p.blue > p.red + 20;
            }
        EXPECT_FALSE(blue);
    }
}

TEST_F(Painters, ButtonFaceHasADarkerEdgeAndBottomBandAndAGreyOutline) {
    struct Case {
        const char16_t* theme;
        // The edge is the face made darker by the same amount in each channel. For silver that is
        // 240 - 50 = 190; the custom colour has a channel of 30, and taking off more than that
        // would go below 0.
        kelColor face, edge;
    } cases[] = {
        {u"silver", {240, 240, 240}, {190, 190, 190}},
        // A custom colour whose menu button is (30,200,200): darkened by 30, its smallest channel.
        {u"52,222,222", {30, 200, 200}, {0, 170, 170}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kelString(c.theme));
        applyTheme(c.theme);
        // Checks that the theme really gives the face colour assumed in the table before the
        // pixels are compared with it.
        ASSERT_TRUE(kelDrawable::getMenuButtonColor().red == c.face.red);
        MemorySurface s(80, 50);
        // The button covers columns 10 to 69 and rows 10 to 39, and its outline takes the
        // outermost pixel on each side.
        s->drawButton(kelRect(10, 10, 60, 30), kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(),
                      kelColor(), 0);
        auto is = [&](int x, int y, const kelColor& k) { return s.is(x, y, k.red, k.green, k.blue); };
        EXPECT_TRUE(is(40, 20, c.face));
        EXPECT_TRUE(is(67, 20, c.face));
        // Column 69 is the outline, so the dark edge is the single column 68 just inside it.
        EXPECT_TRUE(is(68, 20, c.edge)); // the darker right edge
        EXPECT_TRUE(is(40, 33, c.face));
        EXPECT_TRUE(is(40, 34, c.edge)); // the 5-pixel band at the bottom
        // The band covers rows 34 to 38, with the outline on row 39 below it.
        EXPECT_TRUE(is(40, 38, c.edge));
        const kelColor outline(158, 158, 158);
        EXPECT_TRUE(is(10, 20, outline));
        EXPECT_TRUE(is(69, 20, outline));
        EXPECT_TRUE(is(40, 10, outline));
        EXPECT_TRUE(is(40, 39, outline));
        EXPECT_TRUE(s.isWhite(70, 20));
    }
}

TEST_F(Painters, ButtonFacePressedIsFlatAndNoFillLeavesTheBackground) {
    MemorySurface pressed(80, 50);
    pressed->drawButton(kelRect(10, 10, 60, 30), u"OK", 1, 1, 0, 0, kelString(), 0, kelColor(), kelColor(),
                        0);
    // This point and the next lie where a raised button has its dark edge and its bottom band;
    // pressed, both have the plain background colour.
    EXPECT_TRUE(pressed.is(68, 20, 232, 234, 235));
    EXPECT_TRUE(pressed.is(15, 36, 232, 234, 235));

    MemorySurface bare(80, 50);
    bare->drawButton(kelRect(10, 10, 60, 30), kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(),
                     1);
    // The point lies in the bottom band, so neither the face nor the band was painted, while the
    // outline still was.
    EXPECT_TRUE(bare.isWhite(40, 36));
    EXPECT_TRUE(bare.is(10, 20, 158, 158, 158));
}

TEST_F(Painters, ButtonTextIsCentredAndGreyWhenDisabled) {
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        MemorySurface s(120, 50);
        s->setFont(u"Arial", 10, 0, 0, 0);
        const kelRect area(10, 5, 100, 40);
        s->drawButton(area, u"Save", enabled, 1, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
        // The pressed face is flat, so only the text differs from the theme background inside.
        kelRect inside(11, 6, 98, 37);
        // Impossible limits that the first text pixel replaces; right staying at -1 means that no
        // text was drawn.
        int left = 999, right = -1, top = 999, bottom = -1;
        for (int y = inside.y; y < inside.y + inside.height; ++y)
            for (int x = inside.x; x < inside.x + inside.width; ++x)
                if (!s.is(x, y, 232, 234, 235)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0);
        // Compares the free space left and right of the text. The few pixels allowed cover the
        // uneven space that letters carry at their sides.
        EXPECT_LE(std::abs((left - area.x) - (area.getRight() - right)), 3);
        EXPECT_LE(std::abs((top - area.y) - (area.getBottom() - bottom)), 4);
        // Smoothed letters have lighter edges, so the darkest pixel is taken as the text colour:
        // near black when enabled, a middle grey when disabled.
        const int least = darkest(s, inside);
        if (enabled)
            EXPECT_LT(least, 60);
        else
            EXPECT_TRUE(least >= 110 && least <= 140) << least;
    }
}

TEST_F(Painters, ButtonImageStandsAboveOrLeftOfTheText) {
    corvanta::test::TempHome home;
    const auto path = home.root() / "red.bmp";
    // Pure red appears nowhere else on the button, so the picture can be found by an exact colour
    // match.
    writeBmp(path, 16, 16, 255, 0, 0);
    const kelString image = kelString::fromUtf8(path.string());
    auto redBox = [](const MemorySurface& s) {
        int left = 999, right = -1, top = 999, bottom = -1;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.is(x, y, 255, 0, 0)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return kelRect(left, top, right - left + 1, bottom - top + 1);
    };

    MemorySurface above(120, 100);
    above->setFont(u"Arial", 10, 0, 0, 0);
    const kelRect area(10, 5, 100, 80);
    // The 1 after the image path puts the picture above the text; the 0 in the later calls puts it
    // to the left.
    above->drawButton(area, u"Pay", 1, 1, 0, 0, image, 1, kelColor(), kelColor(), 0);
    const kelRect pic = redBox(above);
    EXPECT_EQ(pic.width, 16);
    EXPECT_EQ(pic.height, 16);
    EXPECT_LE(std::abs((pic.x - area.x) - (area.getRight() - pic.getRight())), 2);
    // The text sits below the picture.
    const kelRect below(11, pic.getBottom() + 1, 98, area.getBottom() - pic.getBottom() - 1);
    EXPECT_LT(darkest(above, below), 60);
    // The strip between the upper outline and the picture must be free of text, so the text is not
    // merely somewhere on the button but below the picture.
    EXPECT_GT(darkest(above, kelRect(11, 6, 98, pic.y - 6)), 200);

    MemorySurface beside(220, 60);
    beside->setFont(u"Arial", 10, 0, 0, 0);
    const kelRect wide(10, 5, 200, 40);
    beside->drawButton(wide, u"Pay", 1, 1, 0, 0, image, 0, kelColor(), kelColor(), 0);
    const kelRect left = redBox(beside);
    // A square of side min(200 / 3, 40 - 6) = 34 from x + 3, the 16-pixel picture centred in it.
    EXPECT_EQ(left.x, 10 + 3 + (33 - 16) / 2);
    EXPECT_EQ(left.height, 16);
    // Looks at the strip between the left outline and the picture; text there would mean the order
    // is wrong.
    EXPECT_GT(darkest(beside, kelRect(11, 6, left.x - 11, 38)), 200);

    // A caption that fits beside the small picture, though not beside its whole square, shows whole.
    MemorySurface admin(260, 100);
    admin->setFont(u"Arial", 10, 0, 0, 0);
    // The square here would be min(236 / 3, 85 - 6) = 78 pixels wide, although the picture takes
    // up just 16 of them. The long caption needs the space that the picture leaves free.
    const kelRect button(10, 5, 236, 85);
    const kelString caption(u"Currency Denominations Setup");
    admin->drawButton(button, caption, 1, 1, 0, 0, image, 0, kelColor(), kelColor(), 0);
    const kelRect picture = redBox(admin);
    // First and last column with a dark pixel right of the picture, which together give the
    // visible width of the caption.
    int first = 999, last = -1;
    for (int y = button.y; y < button.getBottom(); ++y)
        for (int x = picture.getRight() + 1; x < button.getRight(); ++x)
            if (darkest(admin, kelRect(x, y, 1, 1)) < 100) first = std::min(first, x), last = std::max(last, x);
    // A cut caption would be clearly narrower than its measured width. The 4 pixels allow for the
    // blank space at the sides of the outer letters.
    EXPECT_GE(last - first + 1, admin->getTextWidth(caption) - 4) << "cut: " << first << " to " << last;
    EXPECT_GT(first, picture.getRight());
    EXPECT_LT(last, button.getRight());
}

TEST_F(Painters, CheckAndRadioMarksShowTheirFourStates) {
    for (bool radio : {false, true}) {
        // Filled in the order clear, clear disabled, checked, checked disabled, so indexes 0 and 2
        // differ in the check alone.
        std::vector<Pixels> looks;
        std::vector<int> darkCount;
        for (int checked : {0, 1})
            for (int enabled : {1, 0}) {
                MemorySurface s(30, 30);
                s->setFont(u"Arial", 10, 0, 0, 0);
                if (radio)
                    s->drawRadioButton(kelRect(2, 2, 20, 20), kelString(), checked, enabled, 0, 0, 0, 0, 0);
                else
                    s->drawCheckBox(kelRect(2, 2, 20, 20), kelString(), checked, enabled, 0, 0, 0, 0, 1);
                const kelRect ink = s.ink();
                // The mark must stay within its 20-pixel area, which covers 2 to 21 in both
                // directions.
                EXPECT_GE(ink.x, 2);
                EXPECT_LE(ink.getRight(), 21);
                EXPECT_GE(ink.y, 2);
                EXPECT_LE(ink.getBottom(), 21);
                Pixels p;
                int count = 0;
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 30; ++x) {
                        const kelColor c = s.pixel(x, y);
                        if (c.red < 80 && c.green < 80 && c.blue < 80) {
                            p.insert({x * 1000 + c.red, y});
                            ++count;
                        }
                        // The colour is worked into the entry, so two states with the same outline
                        // but another shade still compare as different.
                        if (!s.isWhite(x, y)) p.insert({x, y * 1000 + c.red + c.green * 7 + c.blue * 13});
                    }
                looks.push_back(p);
                darkCount.push_back(count);
            }
        SCOPED_TRACE(radio ? "radio" : "check");
        // Compares each of the six pairs, because a user has to be able to tell any two of the
        // states apart.
        for (size_t i = 0; i < looks.size(); ++i)
            for (size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_NE(looks[i], looks[j]) << i << " " << j;
        // The checked marks (2, 3) show more dark pixels than the clear ones (0, 1).
        EXPECT_GT(darkCount[2], darkCount[0]);
    }
}

TEST_F(Painters, CheckBoxWithAlignmentTwoPutsItsMarkRightAndItsTextBeforeIt) {
    MemorySurface probe(10, 10);
    probe->setFont(u"Arial", 10, 0, 0, 0);
    // The mark is as high as a text line but no higher than the 24-pixel area. It is worked out
    // here because the line height depends on the font.
    const int s = std::min(probe->getLineHeight(), 24);
    MemorySurface box(220, 30);
    box->setFont(u"Arial", 10, 0, 0, 0);
    const kelRect area(0, 3, 200, 24);
    box->drawCheckBox(area, u"Taxable", 1, 1, 0, 0, 0, 2, 1);
    // The area ends at column 199, and the mark takes up the last s pixels before that.
    const int markX = area.getRight() - s;
    const kelRect mark = box.inkIn(kelRect(markX, 0, s, 30));
    EXPECT_GT(mark.width, s / 2);
    const kelRect text = box.inkIn(kelRect(0, 0, markX, 30));
    ASSERT_GT(text.width, 0);
    EXPECT_LE(text.getRight(), markX - 2);
    EXPECT_GE(text.getRight(), markX - 8); // right-aligned against the mark
    // Text starting in the right half shows that it was moved over to the mark and not begun at
    // the left edge.
    EXPECT_GT(text.x, 100);

    MemorySurface left(220, 30);
    left->setFont(u"Arial", 10, 0, 0, 0);
    left->drawCheckBox(area, u"Taxable", 1, 1, 0, 0, 0, 0, 1);
    EXPECT_LE(left.ink().x, 3);
    // Leaves out the mark and the first pixels after it, so the ink found here belongs to the
    // text.
    const kelRect leftText = left.inkIn(kelRect(s + 4, 0, 200 - s - 4, 30));
    EXPECT_GE(leftText.x, s + 4); // five pixels right of the mark's right edge
    EXPECT_LE(leftText.x, s + 8);
}

TEST_F(Painters, CheckBoxFillsTheThemeBackgroundUnlessToldNotTo) {
    MemorySurface filled(60, 30);
    filled->drawCheckBox(kelRect(0, 0, 50, 20), kelString(), 0, 1, 0, 0, 0, 0, 0);
    // Column 45 is far from the mark at the left, so the point shows the background alone.
    EXPECT_TRUE(filled.is(45, 10, 232, 234, 235));
    MemorySurface bare(60, 30);
    bare->drawCheckBox(kelRect(0, 0, 50, 20), kelString(), 0, 1, 0, 0, 0, 0, 1);
    EXPECT_TRUE(bare.isWhite(45, 10));
}

TEST_F(Painters, RadioButtonAnswersTheTextDrawingsResult) {
    MemorySurface s(200, 30);
    s->setFont(u"Arial", 10, 0, 0, 0);
    EXPECT_EQ(s->drawRadioButton(kelRect(0, 0, 150, 20), u"Cash", 1, 1, 0, 0, 0, 0, 0), 1);
    // The area is no wider than the mark can be, so nothing remains for the text and the result is
    // 0.
    EXPECT_EQ(s->drawRadioButton(kelRect(0, 0, 20, 20), u"Cash", 1, 1, 0, 0, 0, 0, 0), 0); // no room for text
    // Without text the mark goes by the alignment: centred for 4, at the right for others.
    const int side = std::min(s->getLineHeight(), 20);
    MemorySurface centred(200, 30);
    centred->setFont(u"Arial", 10, 0, 0, 0);
    centred->drawRadioButton(kelRect(0, 0, 100, 20), kelString(), 1, 1, 0, 0, 0, 0, 4);
    // The mark lies in the middle of the 100 pixels. Bounds are used because its drawn edge may
    // fall inside its square.
    EXPECT_GE(centred.ink().x, (100 - side) / 2);
    EXPECT_LE(centred.ink().getRight(), (100 - side) / 2 + side);
    MemorySurface right(200, 30);
    right->setFont(u"Arial", 10, 0, 0, 0);
    right->drawRadioButton(kelRect(0, 0, 100, 20), kelString(), 1, 1, 0, 0, 0, 0, 2);
    EXPECT_GE(right.ink().x, 99 - side);
}

TEST_F(Painters, HeaderCellAndHeaderBand) {
    MemorySurface s(60, 40);
    // The cell covers rows 5 to 24 and nominally columns 5 to 44, but both fill and line end at
    // column 43, which leaves column 44 white.
    s->drawHeaderCell(kelRect(5, 5, 40, 20), kelString(), 0);
    EXPECT_TRUE(s.is(5, 5, 246, 246, 246));
    EXPECT_TRUE(s.is(43, 23, 246, 246, 246));
    EXPECT_TRUE(s.is(5, 24, 128, 128, 128)); // the grey line along the bottom row
    EXPECT_TRUE(s.is(43, 24, 128, 128, 128));
    EXPECT_TRUE(s.isWhite(44, 24));

    struct Case {
        void (kelDrawable::*fill)(const kelRect&, int);
        // The first colour of the gradient. Further down the colour has to differ, which row 190
        // checks.
        kelColor top;
    } cases[] = {
        {&kelDrawable::fillHeaderGradient, {250, 250, 250}}, // silver's (200,200,200) lightened by 50
        {&kelDrawable::fillCreamGradient, {255, 255, 237}},
        {&kelDrawable::fillRedGradient, {199, 31, 34}},
        {&kelDrawable::fillBlueGradient, {122, 153, 217}},
    };
    for (const auto& c : cases) {
        // Tall enough for bands of at least a row, so the first row has the top colour.
        MemorySurface g(20, 210);
        (*g.*c.fill)(kelRect(0, 0, 10, 200), 0);
        EXPECT_TRUE(g.is(0, 0, c.top.red, c.top.green, c.top.blue));
        EXPECT_TRUE(g.is(9, 0, c.top.red, c.top.green, c.top.blue));
        EXPECT_FALSE(g.is(0, 190, c.top.red, c.top.green, c.top.blue));
    }
}

TEST_F(Painters, FramesKeepTheirEdgesAndOpenAGapForACaptionThatFits) {
    // Matches none of the frame's colours, so a pixel that was left alone cannot be mistaken for a
    // white or grey edge.
    const kelColor backdrop(50, 50, 50);
    auto frame = [&](int raised, const kelString& caption) {
        // Kept in a unique_ptr so that the lambda can return the surface; the double star goes
        // through the pointer and then to the drawable.
        auto s = std::make_unique<MemorySurface>(120, 60);
        (**s).setFont(u"Arial", 10, 0, 0, 0);
        (**s).fillRectWithColor(kelRect(0, 0, 121, 61), backdrop);
        (**s).draw3DButton(kelRect(10, 20, 100, 30), raised, caption, 0);
        return s;
    };
    // The frame covers columns 10 to 109 and rows 20 to 49, as two nested lines: dark at the top
    // and left, light at the bottom and right.
    const auto plain = frame(0, kelString());
    EXPECT_TRUE(plain->is(10, 20, 172, 168, 153));  // outer top-left
    EXPECT_TRUE(plain->is(108, 20, 172, 168, 153)); // continuous top edge
    EXPECT_TRUE(plain->is(109, 20, 50, 50, 50));    // the top-right corner stays open
    EXPECT_TRUE(plain->is(109, 30, 255, 255, 255)); // outer bottom-right
    EXPECT_TRUE(plain->is(50, 49, 255, 255, 255));
    EXPECT_TRUE(plain->is(11, 30, 113, 111, 100));  // inner top-left
    EXPECT_TRUE(plain->is(108, 30, 241, 239, 226)); // inner bottom-right
    const auto raised = frame(1, kelString());
    // Raised swaps the two outer colours, so the light now seems to come from the top left.
    EXPECT_TRUE(raised->is(10, 30, 255, 255, 255));
    EXPECT_TRUE(raised->is(109, 30, 172, 168, 153));

    // No gap may be opened for a caption that cannot fit, so the top edge has to stay unbroken
    // from 10 to 108.
    const auto tooWide = frame(0, u"A caption far wider than the frame is");
    for (int x = 10; x <= 108; ++x)
        EXPECT_TRUE(tooWide->is(x, 20, 172, 168, 153)) << x;

    const auto captioned = frame(0, u"Box");
    // Counts the top-edge pixels that no longer have the edge colour; that is the space opened for
    // the caption.
    int gap = 0;
    for (int x = 10; x <= 108; ++x)
        gap += !captioned->is(x, 20, 172, 168, 153);
    EXPECT_GT(gap, 15);
    EXPECT_LT(darkest(*captioned, kelRect(40, 10, 40, 20)), 60); // the caption in black over the gap

    MemorySurface sunken(60, 60);
    sunken->drawSunkenBox(kelRect(5, 5, 40, 30), kelColor(0, 0, 255), kelString(), 0);
    EXPECT_TRUE(sunken.isWhite(5, 5)); // corners cut off
    // The top line is already there three pixels from the corner, and the left line likewise, so
    // the cut is small.
    EXPECT_TRUE(sunken.is(8, 5, 0, 0, 255));
    EXPECT_TRUE(sunken.is(5, 8, 0, 0, 255));
    EXPECT_TRUE(sunken.is(44, 10, 0, 0, 255));
    EXPECT_TRUE(sunken.is(20, 34, 0, 0, 255));
    EXPECT_TRUE(sunken.isWhite(44, 34));
}

TEST_F(Painters, CheckCells) {
    const kelColor backdrop(50, 50, 50);
    MemorySurface boxed(20, 40);
    boxed->fillRectWithColor(kelRect(0, 0, 21, 41), backdrop);
    // The area is 10 wide, so the box shrinks to 10 and is centred in the height: (30 - 10) / 2 =
    // 10.
    boxed->drawCheckCell(kelRect(0, 0, 10, 30), 1, 0, 0, 4, 1);
    EXPECT_TRUE(same(boxOtherThan(boxed, backdrop), kelRect(0, 10, 10, 10)));
    EXPECT_TRUE(boxed.is(4, 14, 255, 255, 255)); // enabled: white inside, no cross

    MemorySurface crossed(40, 40);
    crossed->drawCheckCell(kelRect(0, 0, 40, 40), 0, 1, 0, 2, 1);
    // Right-aligned 15-pixel box, grey inside when disabled, a black cross through the middle.
    EXPECT_TRUE(same(crossed.ink(), kelRect(25, 12, 14, 15)) || same(crossed.ink(), kelRect(25, 12, 15, 15)));
    // The box starts at (25, 12) and is 15 wide, so (25 + 7, 12 + 7) is its middle, where the
    // strokes of the cross meet.
    EXPECT_TRUE(crossed.is(32, 19, 0, 0, 0));
    // A point beside the strokes of the cross, where the grey filling shows.
    EXPECT_TRUE(crossed.is(29, 17, 212, 212, 212));

    MemorySurface tick(40, 40);
    tick->setTextColor(kelColor(0, 128, 0));
    // The last argument chooses a tick instead of a box, and the tick takes the text colour set
    // above.
    tick->drawCheckCell(kelRect(0, 0, 40, 20), 1, 0, 0, 0, 0);
    const kelRect t = tick.ink();
    // A square of 14 centred in the area; the tick is drawn whatever checked says.
    EXPECT_GE(t.x, 13);
    EXPECT_LE(t.getRight(), 26);
    EXPECT_GE(t.y, 3);
    EXPECT_LE(t.getBottom(), 16);
    EXPECT_TRUE(tick.is(t.x, t.getBottom(), 0, 128, 0) || tick.is(t.x + 1, t.getBottom(), 0, 128, 0));
}

TEST_F(Painters, FieldsWriteTheirButtonRectangles) {
    MemorySurface s(200, 40);
    s->setFont(u"Arial", 10, 0, 0, 0);
    kelRect button;
    s->drawDropDownField(kelRect(10, 5, 120, 22), u"Visa", button, 1, 1);
    // The button is 18 wide at the right end of the field: 10 + 120 - 18 = 112.
    EXPECT_TRUE(same(button, kelRect(112, 5, 18, 22)));
    EXPECT_TRUE(s.is(20, 25, 0, 162, 232)); // selected: highlight
    // Column 130 is the first one past the field, which ends at 129, so the grey border must not
    // reach it.
    EXPECT_TRUE(s.is(130, 15, 128, 128, 128) == false);

    MemorySurface off(200, 40);
    off->setFont(u"Arial", 10, 0, 0, 0);
    off->drawDropDownField(kelRect(10, 5, 120, 22), u"Visa", button, 0, 0);
    EXPECT_TRUE(off.is(100, 25, 230, 230, 230)); // disabled: panel shade down to the last row

    MemorySurface spin(200, 40);
    spin->setFont(u"Arial", 10, 0, 0, 0);
    kelRect left, right;
    spin->drawSpinField(kelRect(10, 5, 120, 22), u"3", left, right, 0, 1);
    EXPECT_TRUE(same(left, kelRect(10, 5, 18, 22)));
    // The right button is placed as in the drop-down field, and the left one mirrors it at the
    // start of the field.
    EXPECT_TRUE(same(right, kelRect(112, 5, 18, 22)));
    // The value box runs from 2 pixels right of the left button's edge to 2 before the right one.
    EXPECT_TRUE(spin.is(29, 15, 0, 162, 232));
    EXPECT_FALSE(spin.is(28, 15, 0, 162, 232));
    EXPECT_TRUE(spin.is(109, 15, 0, 162, 232));
    EXPECT_FALSE(spin.is(110, 15, 0, 162, 232));
    EXPECT_TRUE(spin.is(10, 15, 128, 128, 128)); // grey border round the whole field

    MemorySurface grid(100, 100);
    grid->setFont(u"Arial", 10, 0, 0, 0);
    kelRect inner;
    grid->drawIconGridItem(kelRect(0, 0, 80, 80), u"T1", 0, 0, inner);
    // The inner rectangle written back lies one pixel inside the black frame, whose corner is at
    // (10, 10).
    EXPECT_TRUE(same(inner, kelRect(11, 11, 59, 59)));
    EXPECT_TRUE(grid.is(10, 10, 0, 0, 0));
    EXPECT_TRUE(grid.is(1, 31, 0, 0, 0)); // the left seat
    EXPECT_TRUE(grid.isWhite(0, 31));
}

TEST_F(Painters, Icons) {
    MemorySurface folder(30, 30);
    folder->drawFolderIcon(kelRect(0, 0, 20, 15));
    // The ink covers columns 2 to 16 and rows 2 to 13, front part included.
    const kelRect f = folder.ink();
    // Centred 16 x 11 at (2, 2): the back part from row 3, the front part (4, 6, 13, 8) outlined.
    EXPECT_TRUE(same(f, kelRect(2, 2, 15, 12)));
    EXPECT_TRUE(folder.is(3, 2, 0, 0, 0)); // the tab
    // The tab starts one column further in, so the corner of the ink box itself is empty.
    EXPECT_TRUE(folder.isWhite(2, 2));
    EXPECT_TRUE(folder.is(4, 4, 255, 255, 77));
    // The front part is a darker yellow than the back, which sets the two apart.
    EXPECT_TRUE(folder.is(8, 10, 166, 166, 77));

    MemorySurface file(30, 30);
    // The page is 11 x 15 and centred: (21 - 11) / 2 = 5 and (25 - 15) / 2 = 5.
    file->drawFileIcon(kelRect(0, 0, 21, 25));
    const kelRect p = file.ink();
    EXPECT_TRUE(same(p, kelRect(5, 5, 11, 15)));
    EXPECT_TRUE(file.is(5, 5, 134, 134, 134));
    EXPECT_TRUE(file.is(7, 10, 134, 134, 134)); // a text line
}
