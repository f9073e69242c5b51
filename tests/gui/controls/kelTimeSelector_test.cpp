// The time selector and the time field: the 24-hour text in and out over the 12-hour dial, times
// outside 00:00 to 23:59 refused whole, and the buttons, keys and wheel of each box.
#include "ControlHost.h"

#include "compat/win32/Clipboard.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelTimeField.h"
#include "gui/controls/kelTimeSelector.h"

using namespace controlhost;

namespace {

struct TimeSelector : ControlTest {
    // The members are built before the constructor's body runs, so placing the selector here is
    // valid although it is declared further down.
    TimeSelector() { host.place(selector, 10, 10, 150, 24); }
    Host host;
    kelTimeSelector selector;
};

struct TimeField : ControlTest {
    TimeField() { host.place(field, 10, 10, 60, 24); }
    // getTime fills a string passed to it; this wrapper lets a check compare the time in one
    // expression.
    kelString time() const {
        kelString out;
        field.getTime(out);
        return out;
    }
    Host host;
    kelTimeField field;
};

// The texts both controls read: what each gives back ("" = left unchanged from "0915").
struct TimeCase {
    // in and out are 24-hour texts, while hour and period are what the dial shows: "1330" is 1 PM,
    // and both midnight and noon show 12, told apart by the period.
    const char16_t* in;
    const char16_t* out;
    int32_t hour;
    const char16_t* period;
};
// Some refused rows pass the length check and must fail on another: "1075" has four digits but 75
// minutes, and "-115" has four characters but a sign.
const TimeCase timeCases[] = {
    {u"0000", u"0000", 12, u"AM"},
    {u"1200", u"1200", 12, u"PM"},
    {u"1330", u"1330", 1, u"PM"},
    {u"1830", u"1830", 6, u"PM"},
    {u"0945", u"0945", 9, u"AM"},
    {u"2359", u"2359", 11, u"PM"},
    // Refused whole: wrong length, hours or minutes out of range, anything but digits.
    {u"930", u"0915", 9, u"AM"},
    {u"09:15", u"0915", 9, u"AM"},
    {u"1075", u"0915", 9, u"AM"},
    {u"2400", u"0915", 9, u"AM"},
    {u"2500", u"0915", 9, u"AM"},
    {u"9:15", u"0915", 9, u"AM"},
    {u"-115", u"0915", 9, u"AM"},
    {u"", u"0915", 9, u"AM"},
};

} // namespace

TEST_F(TimeSelector, FreshSelectorIsMidnightAndTextsRoundTripOrAreRefused) {
    EXPECT_EQ(selector.getTime().compareTo(u"0000"), 0);
    EXPECT_EQ(selector.getHour(), 12);
    for (const TimeCase& c : timeCases) {
        // Set anew on each round, so that a refused text shows as an unchanged "0915" and not as
        // the result of the row before.
        selector.setTime(u"0915");
        selector.setTime(c.in);
        EXPECT_EQ(selector.getTime().compareTo(c.out), 0) << kelString(c.in);
        EXPECT_EQ(selector.getHour(), c.hour) << kelString(c.in);
        EXPECT_EQ(selector.getPeriod().compareTo(c.period), 0) << kelString(c.in);
    }
    // The last row was refused and left "0915", so neither 75 minutes nor hour 24 may change it.
    selector.setHourMinute(10, 75);
    selector.setHourMinute(24, 0);
    EXPECT_EQ(selector.getTime().compareTo(u"0915"), 0);
}

TEST_F(TimeSelector, ButtonsKeysAndWheelChangeTheBoxes) {
    selector.setTime(u"0100");
    // Down from 1 gives 0, not 12. Both read as the same time: 0 AM is "0000" and, after the
    // switch to PM, 0 PM is "1200".
    selector.mousePressed(pressAt(selector.getHourDownButton()));
    EXPECT_EQ(selector.getHour(), 0);
    EXPECT_EQ(selector.getTime().compareTo(u"0000"), 0); // 00 AM
    selector.mousePressed(pressAt(selector.getPeriodUpButton()));
    EXPECT_EQ(selector.getTime().compareTo(u"1200"), 0); // 00 PM
    // Pressing a button also moves the focus to its box; the boxes count 0 for the hour, 1 for the
    // minute and 2 for the period.
    EXPECT_EQ(selector.getFocusedField(), 2);

    // The Up key lowers and the Down key raises: the other way round from the buttons.
    selector.setTime(u"0959");
    selector.mousePressed(pressAt(selector.getMinuteBox().x + 2, selector.getMinuteBox().y + 2));
    // At 59 the raising key changes nothing: the minute neither wraps to 0 nor goes past its end.
    selector.downKeyPressed(key());
    EXPECT_EQ(selector.getMinute(), 59);
    selector.upKeyPressed(key());
    // Up has lowered 59 to 58, and Page Up takes ten more, to 48.
    selector.pageUpKeyPressed(key());
    EXPECT_EQ(selector.getMinute(), 48);
    // A negative wheel delta raises the value by one, in the box under the pointer.
    selector.mouseWheelMoved(wheelAt(selector.getMinuteBox(), -120));
    EXPECT_EQ(selector.getMinute(), 49);
    selector.mouseWheelMoved(wheelAt(selector.getPeriodBox(), -120));
    EXPECT_EQ(selector.getPeriod().compareTo(u"PM"), 0);
    EXPECT_EQ(selector.getFocusedField(), 1); // the wheel does not move the focus

    selector.setEnabled(0);
    // Disabled, the selector ignores the button and the hour keeps the 9 of "0959".
    selector.mousePressed(pressAt(selector.getHourUpButton()));
    EXPECT_EQ(selector.getHour(), 9);
    EXPECT_EQ(selector.getFocusedField(), 0);
}

TEST_F(TimeSelector, ArrowsWrapAndTabLeavesAtTheEnds) {
    kelComponent::setFocus(&selector);
    EXPECT_EQ(selector.getFocusedField(), 0);
    selector.leftKeyPressed(key());
    EXPECT_EQ(selector.getFocusedField(), 2);
    selector.rightKeyPressed(key());
    EXPECT_EQ(selector.getFocusedField(), 0);
    // The result tells whether the selector used the key: 0 lets the focus leave. Shift+Tab leaves
    // from the first box; Tab is used twice, to reach boxes 1 and 2, and then leaves.
    EXPECT_EQ(selector.tabKeyPressed(key(1)), 0);
    EXPECT_EQ(selector.tabKeyPressed(key()), 1);
    EXPECT_EQ(selector.tabKeyPressed(key()), 1);
    EXPECT_EQ(selector.tabKeyPressed(key()), 0);
}

TEST_F(TimeField, TextsRoundTripOrAreRefused) {
    EXPECT_EQ(time().compareTo(u"0000"), 0);
    // The same rows as for the selector, so both controls have to agree on 12 o'clock and on what
    // they refuse.
    for (const TimeCase& c : timeCases) {
        field.setTime(u"0915");
        field.setTime(c.in);
        EXPECT_EQ(time().compareTo(c.out), 0) << kelString(c.in);
        EXPECT_EQ(field.getHour(), c.hour) << kelString(c.in);
        EXPECT_EQ(field.getAmPm().compareTo(c.period), 0) << kelString(c.in);
    }
}

TEST_F(TimeField, SixtyPixelsGiveThreeBoxesOfTwentyWithArrowsAtTheirRightEnds) {
    // Placed at 0,0 so that the expected positions need no offset.
    field.setBounds(0, 0, 60, 24);
    field.repaint();
    EXPECT_EQ(field.getHourRect().width, 20);
    EXPECT_EQ(field.getMinuteRect().width, 20);
    EXPECT_EQ(field.getAmPmRect().width, 20);
    // The minute box spans 20 to 40 and its arrow is 13 wide at the right end: 40 - 13 = 27. Up
    // takes half of the height of 24, which leaves 12 for down.
    const kelRect up = field.getMinuteUpRect();
    EXPECT_EQ(up.x, 27);
    EXPECT_EQ(up.width, 13);
    EXPECT_EQ(up.height, 12);
}

TEST_F(TimeField, ArrowsKeysAndWheelStopAtTheDialsEnds) {
    field.setTime(u"0100");
    field.mousePressed(pressAt(field.getHourDownRect()));
    EXPECT_EQ(time().compareTo(u"0000"), 0);
    // A second press at 0 stays there instead of wrapping round to the top of the dial.
    field.mousePressed(pressAt(field.getHourDownRect()));
    EXPECT_EQ(field.getHour(), 0);
    field.toggleAmPm();
    EXPECT_EQ(time().compareTo(u"1200"), 0);

    field.setTime(u"1159");
    field.mousePressed(pressAt(field.getMinuteUpRect()));
    EXPECT_EQ(field.getMinute(), 59);
    field.upKeyPressed(key());
    EXPECT_EQ(field.getMinute(), 59);
    field.leftKeyPressed(key());
    field.leftKeyPressed(key());
    // Parts count from 1 here, hour first and AM/PM as 3, whereas the selector counts its boxes
    // from 0.
    EXPECT_EQ(field.getFocusedPart(), 1);
    // The hour goes from 11 to 12 and then stops. For the hour, Up raises here, unlike in the
    // selector.
    field.upKeyPressed(key());
    field.upKeyPressed(key());
    EXPECT_EQ(field.getHour(), 12);

    // AM/PM: Up turns PM to AM, Down AM to PM; the up arrow and a positive wheel give PM.
    field.setTime(u"0900");
    field.rightKeyPressed(key());
    field.rightKeyPressed(key());
    field.rightKeyPressed(key());
    EXPECT_EQ(field.getFocusedPart(), 3);
    field.upKeyPressed(key());
    EXPECT_EQ(field.getAmPm().compareTo(u"AM"), 0);
    field.downKeyPressed(key());
    EXPECT_EQ(field.getAmPm().compareTo(u"PM"), 0);
    field.mouseWheelMoved(wheelAt(field.getAmPmRect(), -120));
    EXPECT_EQ(field.getAmPm().compareTo(u"AM"), 0);
    field.mouseWheelMoved(wheelAt(field.getAmPmRect(), 120));
    EXPECT_EQ(field.getAmPm().compareTo(u"PM"), 0);
    // The wheel works on the part under the pointer although part 3 has the focus, and a positive
    // delta raises: 9 becomes 10. The selector's wheel runs the other way.
    field.mouseWheelMoved(wheelAt(field.getHourRect(), 120));
    EXPECT_EQ(field.getHour(), 10);
}

TEST_F(TimeField, ClipboardCopiesAndPastesOnlyValidTimes) {
    field.setTime(u"1830");
    field.keyTyped(typed(u'C', 1));
    kelString text;
    ASSERT_TRUE(pasteFromClipboard(text));
    EXPECT_EQ(text.compareTo(u"1830"), 0);

    copyToClipboard(u"0915");
    field.keyTyped(typed(u'V', 1));
    EXPECT_EQ(time().compareTo(u"0915"), 0);
    // "9:15" has the right length but a colon, "2561" has an hour and minutes out of range,
    // "12345" is too long and "abcd" has no digits.
    for (const char16_t* refused : {u"9:15", u"2561", u"12345", u"abcd"}) {
        copyToClipboard(refused);
        field.insertKeyPressed([] {
            KeyEvent e;
            e.shiftDown = 1;
            return e;
        }());
        EXPECT_EQ(time().compareTo(u"0915"), 0) << kelString(refused);
    }
    // A valid time, so that what stops the next three attempts is the missing Ctrl or the disabled
    // field and not the text.
    copyToClipboard(u"1400");
    field.keyTyped(typed(u'V')); // without Ctrl nothing is typed in
    field.setEnabled(0);
    field.keyTyped(typed(u'V', 1));
    field.runMenuCommand(kelTimeField::pasteCommand);
    EXPECT_EQ(time().compareTo(u"0915"), 0);
    field.setEnabled(1);
    // The same command with the same clipboard now works, which shows that being disabled was what
    // held it back.
    field.runMenuCommand(kelTimeField::pasteCommand);
    EXPECT_EQ(time().compareTo(u"1400"), 0);
}
