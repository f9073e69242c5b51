// The separator's etched line and where its caption stands for each alignment, the caption that
// does not fit, the vertical line, and the theme colours it takes on a theme change.
#include <gtest/gtest.h>

#include "MemorySurface.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelSeparator.h"
#include "gui/platform/kelTheme.h"

namespace {

const kelColor marker(255, 0, 0);

// The caption box is filled with the separator's own background: with a marker colour its left edge
// is the first marker pixel on the line's row (-1 when there is none).
int captionLeft(const MemorySurface& s, int row) {
    for (int x = 0; x < s.width(); ++x)
        if (s.is(x, row, marker.red, marker.green, marker.blue)) return x;
    return -1;
}

int captionWidth(const kelString& caption) {
    MemorySurface s(10, 10);
    s->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0, 0);
    return s->getTextWidth(kelString(u" ") + caption + u" ");
}

struct SeparatorTest : ::testing::Test {
    void SetUp() override { applyTheme(u"silver"); }
    void TearDown() override {
        setThemeRepaint(false);
        applyTheme(u"silver");
    }
};

} // namespace

TEST_F(SeparatorTest, CaptionStandsByTheAlignmentAndKeepsThirtyPixelsFromItsEnd) {
    const kelString caption(u"Payment Details");
    const int tw = captionWidth(caption);
    struct Case {
        int width;
        int32_t alignment;
        int expectedLeft;
    };
    const Case cases[] = {
        {400, 0, 30},
        {400, 4, (400 - tw) / 2},
        {400, 2, 399 - 30 - tw},
        {400, 1, (400 - tw) / 2},
        // Near an end already: the centred place stands.
        {tw + 40, 0, 20},
        {tw + 40, 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width * 10 + c.alignment);
        MemorySurface s(c.width, 24);
        kelSeparator sep;
        sep.setText(caption);
        sep.setAlignment(c.alignment);
        sep.background = marker;
        sep.setBounds(0, 0, c.width, 24);
        sep.paint(&*s, sep.getBounds());
        EXPECT_EQ(captionLeft(s, 12), c.expectedLeft);
    }
}

TEST_F(SeparatorTest, ACaptionTooWideIsLeftOutAndAVerticalLineNeverHasOne) {
    const kelColor back = getThemeBackgroundColor();
    MemorySurface s(60, 24);
    kelSeparator sep;
    sep.setText(u"A caption far wider than sixty pixels");
    sep.background = marker;
    sep.setBounds(0, 0, 60, 24);
    sep.paint(&*s, sep.getBounds());
    EXPECT_EQ(captionLeft(s, 12), -1);
    EXPECT_FALSE(s.is(30, 12, back.red, back.green, back.blue)) << "the line is still drawn";

    MemorySurface v(24, 60);
    sep.setHorizontal(0);
    sep.setText(u"V");
    sep.setBounds(0, 0, 24, 60);
    sep.paint(&*v, sep.getBounds());
    EXPECT_EQ(captionLeft(v, 30), -1);
    EXPECT_TRUE(v.is(12, 30, 128, 128, 128));
    EXPECT_TRUE(v.is(13, 30, 255, 255, 255));
    EXPECT_TRUE(v.is(5, 30, back.red, back.green, back.blue));
}

TEST_F(SeparatorTest, AThemeChangeGivesTheCaptionBoxTheNewWindowBackground) {
    kelSeparator sep; // made under silver
    sep.setText(u"Totals");
    sep.setAlignment(4);
    sep.setBounds(0, 0, 300, 24);
    const int left = (300 - captionWidth(u"Totals")) / 2;
    applyTheme(u"green");
    const kelColor green = getThemeBackgroundColor();
    setThemeRepaint(true);
    MemorySurface s(300, 24);
    sep.paint(&*s, sep.getBounds());
    EXPECT_TRUE(s.is(left + 1, 12, green.red, green.green, green.blue)) << "the box over the line";
    EXPECT_TRUE(s.is(5, 3, green.red, green.green, green.blue));
    EXPECT_TRUE(s.is(5, 12, 128, 128, 128)) << "the line outside the box";
    EXPECT_EQ(sep.getBackgroundColor().green, green.green);
}
