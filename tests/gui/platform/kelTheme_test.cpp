// The five named palettes and the derivation of a custom one from a single colour.
#include <gtest/gtest.h>

#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

namespace {

struct Rgb {
    int r, g, b;
};

::testing::AssertionResult Is(const kelColor& c, Rgb want) {
    // Compares the three channels exactly; on failure the message shows both colours, which a
    // plain boolean check would not.
    if (c.red == want.r && c.green == want.g && c.blue == want.b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << c.red << "," << c.green << "," << c.blue << ") instead of (" << want.r << "," << want.g
           << "," << want.b << ")";
}

// Each test starts from the state of a fresh process.
class Theme : public ::testing::Test {
protected:
    // The theme is state shared by the whole process, so it is reset before each test and again
    // afterwards. TearDown also clears the repaint flag, which tests outside this fixture read.
    void SetUp() override { applyTheme(u"silver"); }
    void TearDown() override {
        applyTheme(u"silver");
        setThemeRepaint(false);
    }
};

// The tables below fill these fields by position, so reordering them would silently shift every
// expected colour.
struct Palette {
    Rgb window, text, component, foreground, shade, disabled, header, headerText, menu, menuText;
};

// Checks every colour getter against one palette. The trace puts the theme's name into each
// failure, since the same lines run for all themes.
void expectPalette(const Palette& p, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Is(getThemeBackgroundColor(), p.window));
    // The grid has no palette entries of its own: it shares the window background here and the
    // text colour below.
    EXPECT_TRUE(Is(kelDrawable::getGridBackgroundColor(), p.window));
    EXPECT_TRUE(Is(kelDrawable::getThemeTextColor(), p.text));
    EXPECT_TRUE(Is(kelDrawable::getGridTextColor(), p.text));
    EXPECT_TRUE(Is(kelDrawable::getComponentBackgroundColor(), p.component));
    EXPECT_TRUE(Is(kelDrawable::getComponentForegroundColor(), p.foreground));
    EXPECT_TRUE(Is(kelDrawable::getPanelShadeColor(), p.shade));
    EXPECT_TRUE(Is(kelDrawable::getDisabledTextColor(), p.disabled));
    EXPECT_TRUE(Is(kelDrawable::getHeaderColor(), p.header));
    EXPECT_TRUE(Is(kelDrawable::getHeaderTextColor(), p.headerText));
    EXPECT_TRUE(Is(kelDrawable::getMenuButtonColor(), p.menu));
    EXPECT_TRUE(Is(kelDrawable::getMenuButtonTextColor(), p.menuText));
    // Derived from the table, and the same in every theme.
    EXPECT_TRUE(Is(kelDrawable::getFieldBackgroundColor(1), {255, 255, 255}));
    // With argument 0 the field takes the panel shade, and its text the disabled colour, so these
    // two do vary with the palette. With 1 they stay black on white.
    EXPECT_TRUE(Is(kelDrawable::getFieldBackgroundColor(0), p.shade));
    EXPECT_TRUE(Is(kelDrawable::getFieldTextColor(1), {0, 0, 0}));
    EXPECT_TRUE(Is(kelDrawable::getFieldTextColor(0), p.disabled));
    EXPECT_TRUE(Is(kelDrawable::getHighlightColor(), {0, 162, 232}));
    EXPECT_TRUE(Is(kelDrawable::getHighlightTextColor(), {0, 0, 0}));
    EXPECT_TRUE(Is(kelDrawable::getHeaderCellBackgroundColor(), {246, 246, 246}));
    EXPECT_TRUE(Is(kelDrawable::getHeaderCellTextColor(), {0, 0, 0}));
    EXPECT_TRUE(Is(kelDrawable::getRequiredFieldColor(), {255, 255, 192}));
}

constexpr Rgb black{0, 0, 0}, white{255, 255, 255}, grey{128, 128, 128};

} // namespace

TEST_F(Theme, NamedPalettes) {
    // "Blue" and "BLUE" expect the same palette because names match regardless of case.
    struct Case {
        const char16_t* name;
        Palette palette;
    } cases[] = {
        {u"taupe",
         {{245, 243, 229},
          black,
          white,
          black,
          {230, 226, 214},
          grey,
          {200, 196, 184},
          black,
          {250, 246, 234},
          black}},
        {u"white",
         {{255, 255, 255},
          black,
          white,
          black,
          {248, 248, 248},
          grey,
          {208, 208, 208},
          black,
          {240, 240, 240},
          black}},
        {u"green",
         {{179, 216, 216},
          black,
          white,
          black,
          {218, 235, 225},
          grey,
          {171, 205, 191},
          black,
          {232, 234, 235},
          black}},
        {u"Blue",
         {{209, 222, 229},
          black,
          white,
          black,
          {189, 205, 208},
          grey,
          {178, 203, 208},
          black,
          {232, 234, 235},
          black}},
        {u"BLUE",
         {{209, 222, 229},
          black,
          white,
          black,
          {189, 205, 208},
          grey,
          {178, 203, 208},
          black,
          {232, 234, 235},
          black}},
        {u"silver",
         {{232, 234, 235},
          black,
          white,
          black,
          {230, 230, 230},
          grey,
          {200, 200, 200},
          black,
          {240, 240, 240},
          black}},
    };
    // The themes are applied one after another without a reset, so each must replace everything
    // the previous one set.
    for (const auto& c : cases) {
        applyTheme(c.name);
        EXPECT_FALSE(isCustomTheme());
        // The temporary UTF-8 string lives until the call returns, so the pointer stays valid
        // inside expectPalette.
        expectPalette(c.palette, kelString(c.name).toUtf8().c_str());
    }
}

TEST_F(Theme, CustomColoursDeriveEveryEntry) {
    // The expected values follow from the given colour. The component colour goes 60% of the way
    // to white: for 60,98,143 red is 60 + 0.6 * 195 = 177. The shade is that colour less a tenth
    // of its largest channel: 210 / 10 = 21, so 177 becomes 156. The step is a tenth of the given
    // colour's largest channel, 143 / 10 = 14; the menu lies one step below the window (60 - 14 =
    // 46) and the header three (60 - 42 = 18). Fractions are cut off.
    struct Case {
        const char16_t* colour;
        // For 0,0,0 the window is lifted to 80, but the component colour still starts from the
        // unlifted 0: 0.6 * 255 = 153. Disabled text is 88 there, not the usual 128, which would
        // lie only 10 below the shade of 138. Text is black or white by the brightness of what it
        // stands on: header 140,131,85 comes to about 128.4, just enough for black.
        Palette palette;
    } cases[] = {
        {u"244,250,210",
         {{244, 250, 210},
          black,
          {250, 253, 237},
          black,
          {225, 228, 212},
          grey,
          {169, 175, 135},
          black,
          {219, 225, 185},
          black}},
        {u"60,98,143",
         {{60, 98, 143},
          white,
          {177, 192, 210},
          black,
          {156, 171, 189},
          grey,
          {18, 56, 101},
          white,
          {46, 84, 129},
          white}},
        // Dark: lifted by 80 with a step of 20.
        {u"0,0,0",
         {{80, 80, 80},
          white,
          {153, 153, 153},
          black,
          {138, 138, 138},
          {88, 88, 88},
          {20, 20, 20},
          white,
          {60, 60, 60},
          white}},
        {u"255,255,255",
         {white, black, white, black, {230, 230, 230}, grey, {180, 180, 180}, black, {230, 230, 230}, black}},
        // Blanks around the numbers are allowed.
        {u" 197 , 188 , 142 ",
         {{197, 188, 142},
          black,
          {231, 228, 209},
          black,
          {208, 205, 186},
          grey,
          {140, 131, 85},
          black,
          {178, 169, 123},
          black}},
    };
    for (const auto& c : cases) {
        applyTheme(c.colour);
        EXPECT_TRUE(isCustomTheme());
        // Both ways of asking for a custom theme must agree.
        EXPECT_EQ(currentThemeKind(), kelThemeKind::custom);
        expectPalette(c.palette, kelString(c.colour).toUtf8().c_str());
    }
}

TEST_F(Theme, NamesThatAreNoColourSelectSilver) {
    // These cover an unknown word, too few numbers, a channel above 255 and a longer word that
    // merely begins with a known name.
    for (const char16_t* name : {u"gold", u"12,34", u"", u"300,0,0", u"silverish"}) {
        // A custom colour is set first on purpose: SetUp already chose silver, so without this a
        // call that did nothing would pass too.
        applyTheme(u"60,98,143");
        applyTheme(name);
        EXPECT_FALSE(isCustomTheme()) << kelString(name);
        EXPECT_EQ(currentThemeKind(), kelThemeKind::silver) << kelString(name);
        EXPECT_TRUE(Is(getThemeBackgroundColor(), {232, 234, 235})) << kelString(name);
    }
}

TEST_F(Theme, LeavingACustomColourTakesTheNamedValuesAtOnce) {
    applyTheme(u"60,98,143");
    ASSERT_TRUE(isCustomTheme());
    applyTheme(u"taupe");
    EXPECT_FALSE(isCustomTheme());
    EXPECT_TRUE(Is(getThemeBackgroundColor(), {245, 243, 229}));
    // The custom colour has white text, so black here shows that the text entry was replaced along
    // with the background.
    EXPECT_TRUE(Is(kelDrawable::getThemeTextColor(), black));
}

TEST(ThemeContrast, SwitchesAtPerceivedBrightness128) {
    EXPECT_TRUE(Is(getContrastColor(0, 0, 0), white));
    EXPECT_TRUE(Is(getContrastColor(255, 255, 255), black));
    // 299*128 + 587*128 + 114*128 = 128000: exactly 128 is light.
    EXPECT_TRUE(Is(getContrastColor(128, 128, 128), black));
    // One less in red gives 299*127 + 587*128 + 114*128 = 127701, below 128000, so the contrast
    // turns white.
    EXPECT_TRUE(Is(getContrastColor(127, 128, 128), white));
    EXPECT_TRUE(Is(getBlackColor(), black));
}

// Runs without the fixture, so the first check relies on earlier tests in the same process having
// left the flag clear. The last setter call restores that state for later ones.
TEST(ThemeRepaint, FlagIsClearAtStartAndFollowsTheSetter) {
    EXPECT_FALSE(isThemeRepaint());
    setThemeRepaint(true);
    EXPECT_TRUE(isThemeRepaint());
    setThemeRepaint(false);
    EXPECT_FALSE(isThemeRepaint());
}
