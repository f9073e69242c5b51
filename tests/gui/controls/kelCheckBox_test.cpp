// Check boxes: a click or the space bar toggles and fires one ActionEvent; disabled and hidden boxes
// do nothing; setting the state by program marks the window modified without an event.
#include "gui/controls/kelCheckBox.h"

#include "ControlsTestSupport.h"

using namespace controlstest;

struct CheckBoxTest : ControlsTest {
    Screen screen;
    kelCheckBox box;
    kelCheckBox other;

    void SetUp() override {
        ControlsTest::SetUp();
        box.setText(u"Taxable");
        screen.put(box, 150, 30);
        screen.getContentPane()->addColumn(150, -1);
        screen.getContentPane()->add(&other, 1, 0, 1, 1);
        screen.repaint();
        screen.clearRecords();
    }
};

TEST_F(CheckBoxTest, ClickAndSpaceToggleAndFireOnce) {
    box.mousePressed(mouseAt(20, 20));
    EXPECT_EQ(box.isChecked(), 1);
    EXPECT_TRUE(box.hasFocus());
    ASSERT_EQ(screen.actions.size(), 1u);
    EXPECT_EQ(screen.actions[0].getSourceId(), box.getId());
    EXPECT_EQ(screen.actions[0].getCommandId(), box.getId());
    EXPECT_EQ(str(screen.actions[0].firstText), u"Taxable");
    EXPECT_EQ(screen.isModified(), 1);

    box.keyTyped(typed(u' '));
    EXPECT_EQ(box.isChecked(), 0);
    box.keyTyped(typed(u'x'));
    EXPECT_EQ(screen.actions.size(), 2u);

    // Space reaches only the focused box.
    other.keyTyped(typed(u' '));
    EXPECT_EQ(other.isChecked(), 0);
    EXPECT_EQ(screen.actions.size(), 2u);
}

TEST_F(CheckBoxTest, DisabledOrHiddenBoxesIgnoreClicks) {
    box.setEnabled(0);
    box.mousePressed(mouseAt(20, 20));
    box.setEnabled(1);
    box.setVisible(0);
    box.mousePressed(mouseAt(20, 20));
    box.toggle();
    EXPECT_EQ(box.isChecked(), 0);
    EXPECT_TRUE(screen.actions.empty());
}

TEST_F(CheckBoxTest, SettingTheStateMarksTheWindowWithoutAnEvent) {
    box.setChecked(0);
    EXPECT_EQ(screen.isModified(), 1);
    box.setChecked(1);
    EXPECT_EQ(box.isChecked(), 1);
    EXPECT_TRUE(screen.actions.empty());
}
