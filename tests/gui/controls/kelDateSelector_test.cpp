// The date selector: the date text in and out, the arrows, keys and wheel on each part, the day
// kept within its month whatever moves, and the years kept within 1900 to 9999.
#include "ControlHost.h"

#include "gui/controls/kelDateSelector.h"

using namespace controlhost;

namespace {

// The constructor body places the selector once both members exist. The host is declared first and
// so is destroyed last, after the selector placed in it.
struct DateSelector : ControlTest {
    DateSelector() { host.place(selector, 10, 10, 300, 24); }
    kelString date() const { return selector.getDateText(); }
    // Presses near the left top corner of a part, away from the buttons at its right end, so the
    // part becomes active without a change of date. The part indexes month, day and year in this
    // order and must be 0, 1 or 2.
    void activate(int32_t part) {
        const kelRect areas[3] = {selector.getMonthArea(), selector.getDayArea(), selector.getYearArea()};
        selector.mousePressed(pressAt(areas[part].x + 2, areas[part].y + 2));
    }
    Host host;
    kelDateSelector selector;
};

} // namespace

TEST_F(DateSelector, SetDateTakesEightCharactersIntoRangeAndOtherwiseToday) {
    // Today is 15 January 2025 in these tests. Eight digits are brought into range part by part:
    // day 31 of February becomes 28, month 13 becomes 12, year 1800 becomes 1900, and zeros become
    // 1. An empty text or the ten characters of "2024-02-29" give today.
    struct Case {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"20240229", u"20240229"},   {u"20250231", u"20250228"}, {u"20251301", u"20251201"},
        {u"18000115", u"19000115"},   {u"20250000", u"20250101"}, {u"", u"20250115"},
        {u"2024-02-29", u"20250115"},
    };
    for (const Case& c : cases) {
        selector.setDate(c.in);
        EXPECT_EQ(date().compareTo(c.out), 0) << kelString(c.in) << " gave " << date();
        kelString out;
        selector.getDate(out);
        EXPECT_EQ(out.compareTo(date()), 0);
    }
}

TEST_F(DateSelector, AWidthOf100GivesThreePartsOf33PixelsWithButtonsAtTheirRightEnds) {
    selector.setBounds(0, 0, 100, 20);
    selector.repaint();
    // 100 / 3 is 33, so the parts start at 0, 33 and 66 and one pixel is left over. The buttons
    // are 13 wide at the right end, 66 - 13 = 53 for the day, and share the height of 20; the
    // lower one ends at 19 because getBottom names the last row inside.
    EXPECT_EQ(selector.getMonthArea().width, 33);
    EXPECT_EQ(selector.getDayArea().x, 33);
    EXPECT_EQ(selector.getYearArea().x, 66);
    EXPECT_EQ(selector.getDayUpButton().x, 33 + 33 - 13);
    EXPECT_EQ(selector.getDayUpButton().height, 10);
    EXPECT_EQ(selector.getDayDownButton().getBottom(), 19);
}

TEST_F(DateSelector, KeysAndPagesMoveTheActivePartAndTheDayFollowsTheMonth) {
    // Down goes forward and Up goes back. Months and days wrap within their own part and carry
    // nothing over: December 2025 steps to January 2025. Years stop at 1900 and 9999. The page
    // keys do not wrap: six months back from March stops at January, six forward gives September.
    // After a step of month or year the day is cut to the new month, so 31 March becomes 30 April.
    struct Case {
        const char16_t* start;
        int32_t part;
        enum { Up, Down, PageUp, PageDown } keyPressed;
        const char16_t* result;
    } cases[] = {
        {u"20250331", 0, Case::PageUp, u"20250131"}, {u"20250331", 0, Case::PageDown, u"20250930"},
        {u"20250105", 1, Case::PageUp, u"20250101"}, {u"20250125", 1, Case::PageDown, u"20250131"},
        {u"20251215", 0, Case::Down, u"20250115"},   {u"20250115", 0, Case::Up, u"20251215"},
        {u"20250331", 0, Case::Down, u"20250430"},   {u"20250101", 1, Case::Up, u"20250131"},
        {u"20250228", 1, Case::Down, u"20250201"},   {u"20240229", 2, Case::Down, u"20250228"},
        {u"19000115", 2, Case::Up, u"19000115"},     {u"99990115", 2, Case::Down, u"99990115"},
        {u"19050115", 2, Case::PageUp, u"19000115"}, {u"99950115", 2, Case::PageDown, u"99990115"},
    };
    for (const Case& c : cases) {
        selector.setDate(c.start);
        // The date is set first and the part clicked afterwards; the click itself must leave the
        // start date as it is, or the expected results would be off.
        activate(c.part);
        switch (c.keyPressed) {
        case Case::Up:
            selector.upKeyPressed(key());
            break;
        case Case::Down:
            selector.downKeyPressed(key());
            break;
        case Case::PageUp:
            selector.pageUpKeyPressed(key());
            break;
        case Case::PageDown:
            selector.pageDownKeyPressed(key());
            break;
        }
        EXPECT_EQ(date().compareTo(c.result), 0)
            << kelString(c.start) << " part " << c.part << " gave " << date();
    }
}

TEST_F(DateSelector, ArrowButtonsStopAtTheEndsAndKeepTheDayInItsMonth) {
    selector.setDate(u"20251215");
    // The buttons differ from the keys in two ways: the upper button goes forward where the Up key
    // goes back, and the month stops at December where the key would wrap to January.
    selector.mousePressed(pressAt(selector.getMonthUpButton()));
    EXPECT_EQ(date().compareTo(u"20251215"), 0); // DEC stays DEC
    selector.setDate(u"20250131");
    selector.mousePressed(pressAt(selector.getMonthUpButton()));
    EXPECT_EQ(date().compareTo(u"20250228"), 0);
    selector.setDate(u"19000115");
    selector.mousePressed(pressAt(selector.getYearDownButton()));
    EXPECT_EQ(date().compareTo(u"19000115"), 0);
    selector.setDate(u"20240229");
    // 29 February 2024 moved on a year becomes 28 February 2025. The press on a button also makes
    // its part the active one.
    selector.mousePressed(pressAt(selector.getYearUpButton()));
    EXPECT_EQ(date().compareTo(u"20250228"), 0);
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::YearPart);
    // A disabled selector takes the part but not the change.
    selector.setEnabled(0);
    selector.mousePressed(pressAt(selector.getDayUpButton()));
    EXPECT_EQ(date().compareTo(u"20250228"), 0);
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::DayPart);
}

TEST_F(DateSelector, WheelChangesThePartUnderThePointerOnly) {
    selector.setDate(u"20250115");
    // A turn towards the user goes forward, 15 to 16; a turn away goes back, 2025 to 2024. The
    // part comes from the pointer position: no part is active before, and none becomes active.
    selector.mouseWheelMoved(wheelAt(selector.getDayArea(), -120));
    EXPECT_EQ(date().compareTo(u"20250116"), 0);
    selector.mouseWheelMoved(wheelAt(selector.getYearArea(), 120));
    EXPECT_EQ(date().compareTo(u"20240116"), 0);
    // This point lies outside the selector, which ends at x = 310, so the turn is ignored.
    selector.mouseWheelMoved(wheelAt(kelRect(400, 400, 4, 4), 120));
    EXPECT_EQ(date().compareTo(u"20240116"), 0);
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::NoPart);
}

TEST_F(DateSelector, FocusTabAndArrowsWalkThePartsAndTabLeavesAtTheEnds) {
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::NoPart);
    selector.upKeyPressed(key()); // no active part: nothing changes
    EXPECT_EQ(date().compareTo(u"20250115"), 0);
    kelComponent::setFocus(&selector);
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::MonthPart);
    // A result of 0 lets the focus move on and leaves the active part as it was. The two Tabs that
    // follow therefore start from the month and reach the year.
    EXPECT_EQ(selector.tabKeyPressed(key(1)), 0); // Shift+Tab from the month leaves
    EXPECT_EQ(selector.tabKeyPressed(key()), 1);
    EXPECT_EQ(selector.tabKeyPressed(key()), 1);
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::YearPart);
    EXPECT_EQ(selector.tabKeyPressed(key()), 0); // Tab from the year leaves
    // Left and Right wrap between year and month, unlike Tab, which has to leave the control at
    // its ends.
    selector.rightKeyPressed(key());
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::MonthPart);
    selector.leftKeyPressed(key());
    EXPECT_EQ(selector.getActivePart(), kelDateSelector::YearPart);
}

TEST_F(DateSelector, ChangesMarkTheWindowModifiedAlsoWhenSetByProgram) {
    // The selector starts on today's date, so this call changes nothing and must not mark the
    // window.
    selector.setDate(u"20250115");
    EXPECT_EQ(host.isModified(), 0); // the same date
    selector.setDate(u"20250116");
    EXPECT_EQ(host.isModified(), 1);
    // Cleared before each further step, so that every check sees the mark of its own change.
    host.setModified(0);
    activate(kelDateSelector::DayPart);
    selector.pageDownKeyPressed(key());
    EXPECT_EQ(host.isModified(), 1);
    host.setModified(0);
    selector.mousePressed(pressAt(selector.getYearDownButton()));
    EXPECT_EQ(host.isModified(), 1);
}

TEST_F(DateSelector, OneThatMayStandEmptyKeepsNoDateUntilTheUserStartsOne) {
    selector.setEmptyAllowed(1);
    // With the flag set, a text that is no date gives an empty selector where it would otherwise
    // give today.
    struct Case {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {{u"", u""}, {u"2024-02-29", u""}, {u"20240229", u"20240229"}};
    for (const Case& c : cases) {
        selector.setDate(c.in);
        EXPECT_EQ(date().compareTo(c.out), 0) << kelString(c.in) << " gave " << date();
    }
    // Delete empties it; the first arrow shows today's date, the next one steps.
    selector.deleteKeyPressed(key());
    EXPECT_EQ(selector.isEmpty(), 1);
    EXPECT_EQ(date().compareTo(u""), 0);
    // The first press only brings up today, the 15th; it does not step as well. The second press
    // then moves to the 16th.
    selector.mousePressed(pressAt(selector.getDayUpButton()));
    EXPECT_EQ(date().compareTo(u"20250115"), 0);
    selector.mousePressed(pressAt(selector.getDayUpButton()));
    EXPECT_EQ(date().compareTo(u"20250116"), 0);
    selector.backspaceKeyPressed(key());
    // Clicking a part does not start a date. If it did, the Down key after it would step on to
    // 2026 and not show today.
    activate(kelDateSelector::YearPart);
    selector.downKeyPressed(key());
    EXPECT_EQ(date().compareTo(u"20250115"), 0);
    // Without the flag nothing empties it.
    selector.setEmptyAllowed(0);
    selector.deleteKeyPressed(key());
    EXPECT_EQ(date().compareTo(u"20250115"), 0);
}
