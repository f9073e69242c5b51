// The frame's status bar and caption bar: what they paint, where the caption bar's buttons stand
// after a paint, and which presses reach the listener.
#include <gtest/gtest.h>

#include "MemorySurface.h"
#include "db/Translation.h"
#include "gui/platform/kelCaptionBar.h"
#include "gui/platform/kelStatusBar.h"
#include "gui/platform/kelTheme.h"

namespace {

struct RecordingListener : kelCaptionBarListener {
    void minimizeClicked() override { calls.push_back("minimize"); }
    void maximizeClicked() override { calls.push_back("maximize"); }
    void closeClicked() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

MouseEvent at(int32_t x, int32_t y) {
    MouseEvent e;
    e.x = x;
    e.y = y;
    e.clickCount = 1;
    return e;
}

bool same(const kelRect& a, const kelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The box around every pixel below the status bar's two top lines that is not the background
// (within the filled part: fills leave out the last row and column).
kelRect inkBelowLines(const MemorySurface& s, const kelColor& back) {
    int left = s.width(), right = -1;
    for (int y = 2; y < s.height() - 1; ++y)
        for (int x = 0; x < s.width() - 1; ++x)
            if (!s.is(x, y, back.red, back.green, back.blue)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? kelRect() : kelRect(left, 2, right - left + 1, s.height() - 2);
}

struct Bars : ::testing::Test {
    void SetUp() override { applyTheme(u"silver"); }
    void TearDown() override { resetLanguageState(); }
};

} // namespace

TEST_F(Bars, EmptyStatusBarDrawsItsBackgroundAndTwoTopLines) {
    MemorySurface s(200, 30);
    kelStatusBar bar;
    bar.setBounds(0, 0, 200, 30);
    bar.paint(&*s, bar.getBounds());
    const kelColor back = getThemeBackgroundColor();
    // Lines leave out their end point, fills their last row and column (the drawing rules).
    for (int x : {0, 100, 198}) {
        EXPECT_TRUE(s.is(x, 0, 255, 255, 255)) << x;
        EXPECT_TRUE(s.is(x, 1, 172, 168, 153)) << x;
    }
    EXPECT_EQ(inkBelowLines(s, back).width, 0) << "only background below the lines";

    // Texts stand 10 pixels in from either end, untranslated.
    getLanguageDictionary().setTranslation(u"Left", u"Links");
    bar.setLeftText(u"Left");
    bar.setRightText(u"User: admin");
    MemorySurface t(200, 30);
    bar.paint(&*t, bar.getBounds());
    const kelRect ink = inkBelowLines(t, back);
    EXPECT_GE(ink.x, 10);
    EXPECT_LE(ink.x, 12);
    EXPECT_LE(ink.getRight(), 189);
    EXPECT_GE(ink.getRight(), 186);
    EXPECT_EQ(std::u16string(bar.getLeftText().view()), u"Left");
}

TEST_F(Bars, CaptionButtonsStandRightToLeftAndSkipTheOnesSwitchedOff) {
    struct Case {
        const char* name;
        int minimize, maximize, close;
        kelRect area;
        kelRect expectMinimize, expectMaximize, expectClose;
    };
    const Case cases[] = {
        {"all three", 1, 1, 1, kelRect(0, 0, 300, 24), kelRect(219, 3, 21, 18), kelRect(244, 3, 21, 18),
         kelRect(269, 3, 21, 18)},
        {"close and minimise", 1, 0, 1, kelRect(0, 0, 300, 24), kelRect(244, 3, 21, 18), kelRect(),
         kelRect(269, 3, 21, 18)},
        {"low bar", 0, 0, 1, kelRect(0, 0, 300, 10), kelRect(), kelRect(), kelRect(269, 2, 21, 6)},
        {"narrow bar", 1, 1, 1, kelRect(100, 0, 70, 24), kelRect(100, 3, 10, 18), kelRect(114, 3, 21, 18),
         kelRect(139, 3, 21, 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySurface s(320, 30);
        kelCaptionBar bar;
        bar.setBounds(c.area.x, c.area.y, c.area.width, c.area.height);
        bar.setMinimizeButton(c.minimize);
        bar.setMaximizeButton(c.maximize);
        bar.setCloseButton(c.close);
        bar.paint(&*s, c.area);
        EXPECT_TRUE(same(bar.getMinimizeRect(), c.expectMinimize));
        EXPECT_TRUE(same(bar.getMaximizeRect(), c.expectMaximize));
        EXPECT_TRUE(same(bar.getCloseRect(), c.expectClose));
    }
}

TEST_F(Bars, CaptionPaintsAGradientBandTheRedCloseButtonAndTheTranslatedTitle) {
    getLanguageDictionary().setTranslation(u"Point of Sale", u"Caisse");
    kelCaptionBar bar;
    bar.setTitle(u"Point of Sale");
    EXPECT_EQ(std::u16string(bar.getTitle().view()), u"Caisse");
    bar.setCloseButton(1);
    bar.setBounds(0, 0, 300, 24);
    MemorySurface s(300, 24);
    bar.paint(&*s, bar.getBounds());
    EXPECT_TRUE(s.is(0, 0, 128, 128, 128)); // the grey outline
    EXPECT_GT(s.pixel(150, 1).blue, 190) << "the gradient starts light blue";
    EXPECT_LT(s.pixel(150, 22).blue, 130) << "and ends dark blue";
    const kelRect close = bar.getCloseRect();
    EXPECT_TRUE(s.is(close.x, close.y + 5, 255, 255, 255)); // white outline
    EXPECT_GT(s.pixel(close.x + 2, close.y + 1).red, 190);
    EXPECT_LT(s.pixel(close.x + 2, close.y + 1).green, 60);
    // The title (three spaces in) is white text on the band, left of the buttons.
    bool white = false;
    for (int x = 5; x < 120 && !white; ++x)
        for (int y = 4; y < 20 && !white; ++y)
            white = s.isWhite(x, y);
    EXPECT_TRUE(white);
}

TEST_F(Bars, OnlyPressesOnPaintedButtonsThatAreOnReachTheListener) {
    kelCaptionBar bar;
    RecordingListener listener;
    bar.setListener(&listener);
    bar.setMinimizeButton(1);
    bar.setMaximizeButton(1);
    bar.setCloseButton(1);
    bar.setBounds(0, 0, 300, 24);
    bar.mousePressed(at(279, 12));
    EXPECT_TRUE(listener.calls.empty()) << "nothing before the first paint";

    MemorySurface s(300, 24);
    bar.paint(&*s, bar.getBounds());
    struct Case {
        int x, y;
        const char* call;
    };
    for (const Case& c : {Case{279, 12, "close"}, Case{254, 12, "maximize"}, Case{229, 12, "minimize"},
                          Case{289, 20, "close"}, Case{100, 12, nullptr}, Case{242, 12, nullptr}}) {
        SCOPED_TRACE(c.x);
        listener.calls.clear();
        bar.mousePressed(at(c.x, c.y));
        if (c.call == nullptr)
            EXPECT_TRUE(listener.calls.empty());
        else
            EXPECT_EQ(listener.calls, std::vector<std::string>{c.call});
    }
    // The second click of a double click counts again.
    listener.calls.clear();
    bar.mousePressed(at(279, 12));
    bar.mouseDoubleClicked(at(279, 12));
    EXPECT_EQ(listener.calls.size(), 2u);

    // A button switched off after the paint keeps its rectangle until the next paint, but calls nothing.
    bar.setMaximizeButton(0);
    listener.calls.clear();
    bar.mousePressed(at(254, 12));
    EXPECT_TRUE(listener.calls.empty());
    // A hidden bar drops its rectangles.
    bar.setVisible(0);
    bar.paint(&*s, bar.getBounds());
    bar.mousePressed(at(279, 12));
    EXPECT_TRUE(listener.calls.empty());
}
