// The button selector: the first button is selected at once, buttons share the width equally (the
// remainder shows the background), and only a click on another button selects it and fires one
// ActionEvent with its value.
#include "gui/grids/kelButtonSelector.h"

#include "CompositeDisplaysSupport.h"
#include "gui/platform/kelTheme.h"

using namespace compositetest;

namespace {

// Each name serves as both caption and value. None of them is a number, which is why the Wednesday
// click below carries command id 0.
const char16_t* const days[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                u"Thursday", u"Friday", u"Saturday"};

struct ButtonSelectorTest : CompositeTest {
    // Members are destroyed in reverse order, so the selector goes before the dialog that a test
    // places it in.
    ScreenDialog dialog{800, 200};
    kelButtonSelector selector;
    Recorder events;
};

} // namespace

TEST_F(ButtonSelectorTest, TheFirstButtonIsSelectedAndEmptyValuesAreSkipped) {
    // The strings start non-empty to show that getSelected clears both when there is no button,
    // besides returning 0.
    kelString caption(u"x"), value(u"y");
    EXPECT_EQ(selector.getSelected(caption, value), 0);
    EXPECT_EQ(str(caption), u"");
    EXPECT_EQ(str(value), u"");
    EXPECT_EQ(selector.getSelectedIndex(), -1);

    // Had the empty value been accepted, Nobody would be the first button and so the selected one,
    // and getSelected below would return it instead of Sunday.
    selector.addItem(u"Nobody", kelString());
    EXPECT_EQ(selector.getButtonCount(), 0);
    selector.addItem(u"Sunday", u"Sunday");
    selector.addItem(u"Monday", u"Monday");
    EXPECT_EQ(selector.getSelected(caption, value), 1);
    EXPECT_EQ(str(caption), u"Sunday");
    EXPECT_EQ(str(value), u"Sunday");
}

TEST_F(ButtonSelectorTest, ButtonsShareTheWidthAndTheRemainderShowsTheBackground) {
    // 700 divides evenly into seven buttons of 100; 703 gives the same buttons and leaves 3 pixels
    // over.
    for (int32_t width : {700, 703}) {
        SCOPED_TRACE(width);
        ScreenDialog screen(800, 100);
        kelButtonSelector week;
        screen.place(week, 10, 10, width, 40);
        for (const char16_t* day : days)
            week.addItem(day, day);
        for (int32_t i = 0; i < 7; ++i) {
            EXPECT_EQ(week.getButtonBounds(i).x, 10 + 100 * i);
            EXPECT_EQ(week.getButtonBounds(i).width, 100);
            EXPECT_EQ(week.getButtonBounds(i).height, 40);
        }
        if (width == 703) {
            // The buttons end at x = 10 + 700 = 710 and the selector at 713, so x = 711 lies in
            // the uncovered strip.
            EXPECT_TRUE(same(pixel(screen, 711, 30), getThemeBackgroundColor()));
        }
    }
}

TEST_F(ButtonSelectorTest, OnlyAClickOnAnotherButtonSelectsItAndFires) {
    dialog.place(selector, 10, 10, 700, 40);
    selector.setActionHandler(&events);
    for (const char16_t* day : days)
        selector.addItem(day, day);
    // An eighth button makes the width uneven: 700 / 8 = 87, so the buttons cover x = 10 to 705
    // and leave 4 pixels free for the last check.
    selector.addItem(u"Holiday", u"8");

    click(dialog, selector.getButtonBounds(0));
    EXPECT_TRUE(events.actions.empty()) << "the selected button fires nothing";

    click(dialog, selector.getButtonBounds(3));
    ASSERT_EQ(events.actions.size(), 1u);
    const ActionEvent& e = events.actions[0];
    EXPECT_EQ(str(e.commandText), u"Wednesday");
    EXPECT_EQ(str(e.firstText), u"Wednesday");
    EXPECT_EQ(e.getCommandId(), 0);
    EXPECT_EQ(e.getSourceId(), selector.getId());
    // The event carries the place of the click, the middle of the button: 10 + 3 * 87 + 43 = 314.
    EXPECT_EQ(e.x, selector.getButtonBounds(3).x + selector.getButtonBounds(3).width / 2);
    kelString caption, value;
    selector.getSelected(caption, value);
    EXPECT_EQ(str(value), u"Wednesday");

    click(dialog, selector.getButtonBounds(3));
    EXPECT_EQ(events.actions.size(), 1u);
    click(dialog, selector.getButtonBounds(7));
    ASSERT_EQ(events.actions.size(), 2u);
    EXPECT_EQ(events.actions[1].getCommandId(), 8) << "a numeric value is also the command id";

    // A press outside every button (the selector's last pixels) changes nothing.
    dialog.mousePressed(pressAt(selector.getX() + selector.getWidth() - 1, 20));
    // The press was at x = 709, past the last button, so the selection stays on Holiday.
    EXPECT_EQ(selector.getSelectedIndex(), 7);
}
