// Labels on a headless screen: colours taken from the panel or their own, the border and the
// underline, and the Copy menu.
#include "gui/controls/kelLabel.h"

#include <cstdlib>

#include "ControlsTestSupport.h"
#include "gui/platform/kelDrawable.h"

using namespace controlstest;

namespace {

// An exact match, meant for flat areas such as a background, a border or an underline. Blended
// text needs countColour.
bool same(const kelColor& a, int r, int g, int b) {
    return a.red == r && a.green == g && a.blue == b;
}

// How many pixels of the rectangle are near that colour (text edges are blended).
int countColour(Screen& screen, const kelRect& area, int r, int g, int b) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const kelColor c = screen.pixel(x, y);
            // Every channel must be less than 60 away. Against pure red (255, 0, 0), a pixel of
            // (200, 40, 40) counts, with differences of 55, 40 and 40, while (190, 0, 0) is off by
            // 65 and does not.
            if (std::abs(c.red - r) < 60 && std::abs(c.green - g) < 60 && std::abs(c.blue - b) < 60) ++count;
        }
    return count;
}

} // namespace

using LabelTest = ControlsTest;

TEST_F(LabelTest, RightClickCopiesTheTextAndAnEmptyLabelLeavesTheClipboard) {
    Screen screen;
    kelLabel label;
    screen.put(label, 150, 30);
    EXPECT_EQ(label.getAlignment(), 2);
    EXPECT_EQ(label.isFocusable(), 0);

    setClipboard(u"before");
    menuAnswers = {kelLabel::copyCommand};
    label.rightMousePressed(mouseAt(20, 20));
    ASSERT_EQ(shownMenus.size(), 1u);
    EXPECT_EQ(shownMenus[0], std::vector<std::u16string>{u"Copy"});
    // The menu did appear and Copy was chosen, yet an empty label must not wipe what the user had
    // copied before.
    EXPECT_EQ(clipboard(), u"before");

    label.setText(u"Name:");
    menuAnswers = {kelLabel::copyCommand};
    label.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(clipboard(), u"Name:");
    // Closing the menu without a choice must leave the clipboard alone even though the label now
    // has text.
    menuAnswers = {0};
    setClipboard(u"kept");
    label.rightMousePressed(mouseAt(20, 20));
    EXPECT_EQ(clipboard(), u"kept");
}

TEST_F(LabelTest, TextColourComesFromThePanelUnlessTheLabelHasItsOwn) {
    Screen screen;
    kelLabel label;
    label.setText(u"WWWW");
    label.setAlignment(0);
    screen.put(label, 150, 30);
    screen.getContentPane()->setForeground(kelColor(255, 0, 0));
    screen.repaint();
    const kelRect area = label.getBounds();
    EXPECT_GT(countColour(screen, area, 255, 0, 0), 10);

    label.setForeground(kelColor(0, 0, 255));
    // The count must fall to 0, not just shrink: the label's own colour replaces the panel's
    // completely.
    EXPECT_EQ(countColour(screen, area, 255, 0, 0), 0);
    EXPECT_GT(countColour(screen, area, 0, 0, 255), 10);

    // Its own background replaces the panel's.
    label.setBackground(kelColor(10, 200, 10));
    // The sample lies near the top right corner, away from the strokes of the text, so an exact
    // comparison is possible.
    EXPECT_TRUE(same(screen.pixel(area.x + area.width - 3, area.y + 2), 10, 200, 10));
}

TEST_F(LabelTest, BorderOutlinesAndWinsOverTheUnderline) {
    Screen screen;
    kelLabel label;
    label.setText(u"Total");
    label.setForeground(kelColor(0, 0, 255));
    screen.put(label, 150, 30);
    const kelRect area = label.getBounds();
    // The last pixel row inside the label: with y 10 and height 30 it is 39, and the underline is
    // looked for one row higher, at 38.
    const int bottom = area.y + area.height - 1;

    label.setUnderline(1);
    label.repaint();
    EXPECT_TRUE(same(screen.pixel(area.x + 2, bottom - 1), 0, 0, 255));

    label.setBorder(1);
    label.repaint();
    EXPECT_TRUE(same(screen.pixel(area.x, area.y + 10), 128, 128, 128));
    // The underline is still switched on, but the pixel that showed it is no longer blue once the
    // border is drawn.
    EXPECT_FALSE(same(screen.pixel(area.x + 2, bottom - 1), 0, 0, 255));
}
