// Radio groups: a press picks the option under it and fires its value, selectText ignores case,
// validation treats the first option as no choice, and options that do not fit scroll into view
// with the keys of the group's orientation only.
#include "gui/controls/kelRadioButton.h"

#include "ControlsTestSupport.h"

using namespace controlstest;

struct RadioTest : ControlsTest {
    Screen screen{600, 200};
    kelRadioButton group;

    kelPoint middleOf(int32_t index) const {
        const kelRect& b = group.getOptions()[static_cast<size_t>(index)].bounds;
        return kelPoint(b.x + b.width / 2, b.y + b.height / 2);
    }
    void press(int32_t index) {
        const kelPoint p = middleOf(index);
        group.mousePressed(mouseAt(p.x, p.y));
    }
};

TEST_F(RadioTest, PressPicksTheOptionAndFiresItsValue) {
    group.addOption(u"Serial Port", 1);
    group.addOption(u"USB Port", 3);
    group.setHorizontal(1);
    screen.put(group, 400, 40);
    screen.clearRecords();
    ASSERT_EQ(group.getLastVisible(), 1);

    press(1);
    EXPECT_EQ(str(group.getSelectedText()), u"USB Port");
    ASSERT_EQ(screen.actions.size(), 1u);
    EXPECT_EQ(screen.actions[0].getCommandId(), 3);
    EXPECT_EQ(str(screen.actions[0].firstText), u"USB Port");
    EXPECT_EQ(screen.actions[0].getSourceId(), group.getId());
    EXPECT_EQ(screen.isModified(), 1);
    press(1);
    EXPECT_EQ(screen.actions.size(), 2u);

    // A press beside every option changes nothing.
    group.mousePressed(mouseAt(group.getX() + 2, group.getY() + 2));
    EXPECT_EQ(screen.actions.size(), 2u);

    screen.clearRecords();
    group.selectText(u"serial port");
    EXPECT_EQ(group.getSelectedIndex(), 0);
    EXPECT_EQ(screen.isModified(), 1);
    group.selectText(u"Parallel");
    EXPECT_EQ(group.getSelectedIndex(), 0);
    EXPECT_TRUE(screen.actions.empty());

    // The first option counts as no choice in a required group.
    group.setRequired(1);
    EXPECT_EQ(group.validate(), 0);
    group.selectText(u"USB Port");
    EXPECT_EQ(group.validate(), 1);
}

TEST_F(RadioTest, OptionsThatDoNotFitScrollWithTheKeysOfTheOrientation) {
    group.addOption(u"First choice", 1);
    group.addOption(u"Second choice", 2);
    group.addOption(u"Third choice", 3);
    group.setHorizontal(1);
    screen.put(group, 280, 40);
    ASSERT_EQ(group.getLastVisible(), 1);
    const kelPoint whereThird(middleOf(1).x + 140, middleOf(1).y);
    group.mousePressed(mouseAt(whereThird.x, whereThird.y));
    EXPECT_TRUE(screen.actions.empty());

    group.downKeyPressed(key(VK_DOWN));
    EXPECT_EQ(group.getFirstVisible(), 0);
    group.rightKeyPressed(key(VK_RIGHT));
    EXPECT_EQ(group.getFirstVisible(), 1);
    EXPECT_EQ(group.getLastVisible(), 2);
    press(2);
    EXPECT_EQ(group.getSelectedIndex(), 2);
    group.leftKeyPressed(key(VK_LEFT));
    EXPECT_EQ(group.getFirstVisible(), 0);
}

TEST_F(RadioTest, AnEmptyGroupIgnoresPressesAndKeys) {
    screen.put(group, 200, 80);
    group.mousePressed(mouseAt(20, 20));
    group.downKeyPressed(key(VK_DOWN));
    EXPECT_EQ(group.getSelectedIndex(), -1);
    EXPECT_TRUE(screen.actions.empty());
}
