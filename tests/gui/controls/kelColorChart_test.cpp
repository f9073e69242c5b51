// The colour chart's 24 swatches and their clicks, and the installed-font list from fontconfig.
#include "gui/controls/kelColorChart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListControlsSupport.h"
#include "gui/controls/kelFontFamilies.h"

using namespace listtest;

namespace {

std::u16string str(const kelString& s) {
    return std::u16string(s.view());
}

// Reads one pixel back from the dialog's window. A COLORREF keeps red in its lowest byte, so the
// channels are taken out with the macros and handed to kelColor as red, green, blue.
kelColor windowPixel(ScreenDialog& dialog, int x, int y) {
    const COLORREF c = compat::GetWindowPixel(dialog.getHandle(), x, y);
    return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

bool same(const kelColor& a, int r, int g, int b) {
    return a.red == r && a.green == g && a.blue == b;
}

} // namespace

TEST(ColorChart, HoldsTwentyFourFixedSwatches) {
    kelColorChart chart;
    EXPECT_EQ(chart.getCellCount(), 24);
    struct Case {
        int32_t index;
        int r, g, b;
    } cases[] = {{0, 255, 255, 255}, {1, 46, 39, 33},     {8, 152, 12, 51},
                 {12, 1, 125, 189},  {19, 229, 219, 192}, {23, 221, 221, 219}};
    for (const Case& c : cases) {
        kelColor colour;
        ASSERT_EQ(chart.getColor(c.index, colour), 1) << c.index;
        EXPECT_TRUE(same(colour, c.r, c.g, c.b)) << c.index << " " << colour.toString().toUtf8();
    }
    // The odd colour 1, 2, 3 would show a write by a failed call. Indexes -1 and 24 lie just
    // outside the range 0 to 23, and both lookups must answer 0 and leave the colour alone.
    kelColor untouched(1, 2, 3);
    EXPECT_EQ(chart.getColor(-1, untouched), 0);
    EXPECT_EQ(chart.getColorAt(24, untouched), 0);
    EXPECT_TRUE(same(untouched, 1, 2, 3));
    EXPECT_EQ(str(chart.getClassName()), u"kelColorChart");
}

struct ColorPickers : ListControls {
    void SetUp() override {
        ListControls::SetUp();
        dialog = std::make_unique<ScreenDialog>(400, 300);
    }
    void TearDown() override {
        // The dialog goes before the base class tears down, the reverse of SetUp. A chart is a
        // local of its test, so it is destroyed even earlier.
        dialog.reset();
        ListControls::TearDown();
    }
    std::unique_ptr<ScreenDialog> dialog;
    Recorder events;
};

TEST_F(ColorPickers, AClickOnASwatchReportsItsIndex) {
    kelColorChart chart;
    dialog->place(chart, 10, 20, 185, 125);
    chart.setSelectionHandler(&events);
    chart.repaint();
    // Index 8 is 1 * 6 + 2 with six cells to a row. Cells are 25 wide at a pitch of 30 after a
    // margin of 5, which gives x = 10 + 5 + 60 = 75 and y = 20 + 5 + 30 = 55.
    const kelRect third = chart.getCellBounds(8); // third cell of the second row
    EXPECT_EQ(third.x, 10 + 5 + 2 * 30);
    EXPECT_EQ(third.y, 20 + 5 + 30);
    EXPECT_EQ(third.width, 25);
    EXPECT_EQ(third.height, 25);
    EXPECT_TRUE(same(windowPixel(*dialog, third.x + 12, third.y + 12), 152, 12, 51));

    dialog->mousePressed(pressAt(third));
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(str(events.selections[0].firstText), u"8");
    EXPECT_EQ(str(events.selections[0].secondText), u"8");
    EXPECT_EQ(events.selections[0].getSourceId(), chart.getId());
    EXPECT_TRUE(chart.hasFocus());

    // Cell 7 covers x 45 to 69 and cell 8 starts at 75, so x = 72 hits neither and no event may be
    // added.
    dialog->mousePressed(pressAt(third.x - 3, third.y + 10)); // the gap between two cells
    EXPECT_EQ(events.selections.size(), 1u);
    dialog->mouseDoubleClicked(pressAt(chart.getCellBounds(23)));
    ASSERT_EQ(events.selections.size(), 2u);
    EXPECT_EQ(str(events.selections[1].firstText), u"23");
}

TEST(FontFamilies, NamesAreListedOnceInOrderIgnoringCase) {
    // The list is shared by all rows, so their order matters: "arial" arrives first and keeps its
    // spelling, and "Arial" and "ARIAL" are then refused as duplicates. Names starting with '@'
    // and empty names are refused too.
    std::vector<kelString> names;
    struct Case {
        const char16_t* name;
        int32_t added;
    } cases[] = {{u"Verdana", 1}, {u"arial", 1},       {u"Arial", 0}, {u"@Arial Unicode", 0},
                 {u"", 0},        {u"Courier New", 1}, {u"ARIAL", 0}, {u"_Symbols", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(addFontFamilyName(names, c.name), c.added) << str(kelString(c.name)).size();
    std::vector<std::u16string> listed;
    for (const kelString& n : names)
        listed.push_back(str(n));
    // The case-free order puts '_' before the letters.
    EXPECT_EQ(listed, (std::vector<std::u16string>{u"_Symbols", u"arial", u"Courier New", u"Verdana"}));
}

TEST(FontFamilies, TheInstalledFontsComeFromFontconfigOnce) {
    const std::vector<kelString>& fonts = getInstalledFontFamilies();
    ASSERT_FALSE(fonts.empty());
    bool liberation = false;
    for (size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_NE(fonts[i].charAt(0), u'@');
        // Strictly less, not less or equal: this proves the order and also that no two names
        // differ in case alone.
        if (i > 0) {
            EXPECT_LT(fonts[i - 1].compareToIgnoreCase(fonts[i]), 0) << fonts[i].toUtf8();
        }
        liberation = liberation || fonts[i].equalsIgnoreCase(u"Liberation Sans");
    }
    EXPECT_TRUE(liberation); // the stand-in of Arial that every installation carries
    // Comparing addresses shows that both functions hand out the same vector, not equal copies.
    EXPECT_EQ(&getFontFamilyNames(), &fonts);
}
