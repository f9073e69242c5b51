// The three calendars (date strip, month grid, month-of-year picker): where the days of a month
// fall, navigation by presses with the SelectionEvent's old and new dates, the day kept within its
// month, years kept within 1900 to 9999, and years typed with the keys.
#include "ControlHost.h"

#include <memory>

#include "HeadlessTestWindow.h"
#include "compat/win32/Display.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelHorizontalCalendar.h"
#include "gui/controls/kelVerticalCalendar.h"
#include "gui/controls/kelYearMonthCalendar.h"

using namespace controlhost;

namespace {

struct Calendars : ControlTest {
    // The two texts of every event fired so far, "old>new".
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const SelectionEvent& e : host.selections) {
            out.push_back(e.firstSelectionText.toUtf8() + ">" + e.secondSelectionText.toUtf8());
        }
        return out;
    }
    template <typename C>
    std::unique_ptr<C> makeAt(int32_t year, int32_t month, int32_t day, int32_t w, int32_t h) {
        stopClock(year, month, day);
        auto c = std::make_unique<C>();
        host.place(*c, 10, 10, w, h);
        stopClock(2025, 1, 15);
        return c;
    }
    Host host{1000, 700};
};

using Strings = std::vector<std::string>;

} // namespace

// ---- The date strip.

TEST_F(Calendars, StripPutsDayOneUnderItsWeekdayAndCountsOnlyShownDays) {
    auto strip = makeAt<kelHorizontalCalendar>(2024, 3, 10, 900, 140); // 1 March 2024 is a Friday
    for (int32_t i = 0; i < kelHorizontalCalendar::cellCount; ++i) {
        EXPECT_EQ(strip->getDayCell(i).state, (i >= 5 && i <= 35) ? 1 : 0) << "cell " << i;
    }
    EXPECT_LT(strip->getDayCell(20).rect.y, strip->getDayCell(21).rect.y);
    strip->mousePressed(pressAt(strip->getDayCell(2).rect)); // empty cell
    strip->mousePressed(pressAt(strip->getDayCell(40).rect));
    EXPECT_TRUE(host.selections.empty());
    strip->mousePressed(pressAt(strip->getDayCell(35).rect));
    EXPECT_EQ(events(), Strings({"20240310>20240331"}));

    auto april = makeAt<kelHorizontalCalendar>(2023, 4, 1, 900, 140); // a Saturday
    april->mousePressed(pressAt(april->getDayCell(21).rect));
    EXPECT_EQ(april->getSelectedDate().compareTo(u"20230416"), 0);
}

TEST_F(Calendars, StripMonthsYearsAndTodayReportOldAndNewDatesWithTheDayInTheMonth) {
    auto strip = makeAt<kelHorizontalCalendar>(2025, 1, 31, 900, 140);
    strip->mousePressed(pressAt(strip->getMonthRect(1)));       // Feb: 31 becomes 28
    strip->mousePressed(pressAt(strip->getPreviousYearRect())); // 2024: still 28 Feb
    strip->mousePressed(pressAt(strip->getMonthRect(1)));       // the selected month again
    strip->mousePressed(pressAt(strip->getTodayRect()));
    EXPECT_EQ(events(),
              Strings({"20250131>20250228", "20250228>20240228", "20240228>20240228", "20240228>20250115"}));
    kelString out;
    EXPECT_EQ(strip->formatSelectedDate(out), 1);
    EXPECT_EQ(out.compareTo(u"20250115"), 0);

    auto edge = makeAt<kelHorizontalCalendar>(9999, 12, 31, 900, 140);
    host.selections.clear();
    edge->mousePressed(pressAt(edge->getNextYearRect()));
    EXPECT_TRUE(host.selections.empty());
    auto low = makeAt<kelHorizontalCalendar>(1900, 1, 1, 900, 140);
    low->mousePressed(pressAt(low->getPreviousYearRect()));
    EXPECT_TRUE(host.selections.empty());
}

TEST_F(Calendars, StripOutlinesTodayInRedOnlyInTodaysMonth) {
    auto strip = makeAt<kelHorizontalCalendar>(2025, 1, 15, 900, 140);
    const int32_t first = firstWeekdayOfMonth(2025, 1, 1);
    const kelRect cell = strip->getDayCell(first + 15 - 1).rect;
    MemorySurface& s = host.platform->surface;
    EXPECT_TRUE(s.is(cell.x, cell.y + cell.height / 2, 255, 0, 0));
    strip->mousePressed(pressAt(strip->getMonthRect(2)));
    EXPECT_FALSE(s.is(cell.x, cell.y + cell.height / 2, 255, 0, 0));
}

// ---- The month grid.

TEST_F(Calendars, GridPlacesTheDaysOfTheMonthInWeekRows) {
    struct Case {
        int32_t year, month;
        int32_t firstRow, firstColumn, lastDay, lastRow, lastColumn;
    } cases[] = {
        {2025, 2, 1, 6, 28, 5, 5}, // the first is a Saturday; row 6 stays blank
        {2015, 2, 1, 0, 28, 4, 6}, // a Sunday and 28 days: rows 1 to 4 exactly
        {2024, 3, 1, 5, 31, 6, 0},
    };
    for (const Case& c : cases) {
        auto grid = makeAt<kelVerticalCalendar>(c.year, c.month, 1, 360, 330);
        int32_t row = 0, column = 0;
        grid->getDayCell(1, row, column);
        EXPECT_EQ(row, c.firstRow);
        EXPECT_EQ(column, c.firstColumn);
        grid->getDayCell(c.lastDay, row, column);
        EXPECT_EQ(row, c.lastRow) << c.year << "/" << c.month;
        EXPECT_EQ(column, c.lastColumn) << c.year << "/" << c.month;
    }
}

TEST_F(Calendars, GridPressesReportOldAndNewDatesAndTheDayFollowsTheMonth) {
    auto grid = makeAt<kelVerticalCalendar>(2025, 1, 31, 360, 330);
    grid->mousePressed(pressAt(grid->getMonthRect(2))); // Mar keeps 31
    grid->mousePressed(pressAt(grid->getMonthRect(1))); // Feb brings it to 28
    MouseEvent onDay5 = pressAt(grid->getDayRect(5));
    grid->mousePressed(onDay5);
    EXPECT_EQ(onDay5.firstText.compareTo(u"20250205"), 0);
    const kelRect blank(grid->getDayRect(28).x + grid->getCellWidth() + 2, grid->getDayRect(28).y + 2, 1, 1);
    grid->mousePressed(pressAt(blank.x, blank.y)); // a blank cell after the 28th
    grid->mousePressed(pressAt(grid->getNextYearRect()));
    grid->mousePressed(pressAt(grid->getTodayRect()));
    EXPECT_EQ(events(), Strings({"20250131>20250331", "20250331>20250228", "20250228>20250205",
                                 "20250205>20260205", "20260205>20250115"}));
    int32_t y = 0, m = 0, d = 0;
    grid->getDate(y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20250115);
}

TEST_F(Calendars, GridSetDateTakesValidYearsAndBringsTheDayIntoTheMonth) {
    kelVerticalCalendar grid;
    struct Case {
        int32_t year, month, day;
        const char16_t* selected;
    } cases[] = {
        {2024, 2, 29, u"20240229"}, {2025, 2, 31, u"20250228"}, {1899, 5, 1, u"20250228"},
        {10000, 1, 1, u"20250228"}, {2025, 13, 1, u"20250228"}, {2025, 4, 0, u"20250401"},
    };
    for (const Case& c : cases) {
        grid.setDate(c.year, c.month, c.day);
        kelString out;
        grid.formatSelectedDate(out);
        EXPECT_EQ(out.compareTo(c.selected), 0) << c.year << "/" << c.month << "/" << c.day;
    }
}

TEST_F(Calendars, GridYearArrowsStopAt1900And9999) {
    auto grid = makeAt<kelVerticalCalendar>(1901, 3, 1, 360, 330);
    grid->mousePressed(pressAt(grid->getPreviousYearRect()));
    grid->mousePressed(pressAt(grid->getPreviousYearRect()));
    auto top = makeAt<kelVerticalCalendar>(9999, 3, 1, 360, 330);
    top->mousePressed(pressAt(top->getNextYearRect()));
    EXPECT_EQ(events(), Strings({"19010301>19000301"}));
}

// ---- Typed years, the same rules in all three.

TEST_F(Calendars, TypedYearsAreShownAsTypedAndTakenOnlyWithinRange) {
    kelHorizontalCalendar strip;
    kelVerticalCalendar grid;
    kelYearMonthCalendar picker;
    struct Probe {
        kelComponent* control;
        std::function<int32_t()> shown;
        std::function<kelString()> selected;
    } probes[] = {
        {&strip, [&] { return strip.getShownYear(); }, [&] { return strip.getSelectedDate(); }},
        {&grid, [&] { return grid.getShownYear(); }, [&] { return grid.getSelectedDate(); }},
        {&picker, [&] { return picker.getShownYear(); },
         [&] {
             kelString t;
             int32_t y = 0, m = 0;
             picker.getSelection(t, y, m);
             return t + u"15";
         }},
    };
    for (Probe& p : probes) {
        p.control->deleteKeyPressed(key());
        EXPECT_EQ(p.shown(), 0);
        EXPECT_EQ(p.selected().compareTo(u"20250115"), 0); // year 0 is never selected
        for (char16_t c : std::u16string(u"2024"))
            p.control->keyTyped(typed(c));
        EXPECT_EQ(p.shown(), 2024);
        p.control->keyTyped(typed(u'7')); // a fifth digit is ignored
        EXPECT_EQ(p.selected().compareTo(u"20240115"), 0);
        p.control->backspaceKeyPressed(key());
        EXPECT_EQ(p.shown(), 202);
        EXPECT_EQ(p.selected().compareTo(u"20240115"), 0);
        p.control->backspaceKeyPressed(key());
        p.control->backspaceKeyPressed(key());
        for (char16_t c : std::u16string(u"850"))
            p.control->keyTyped(typed(c));
        EXPECT_EQ(p.shown(), 2850);
        EXPECT_EQ(p.selected().compareTo(u"28500115"), 0);
        p.control->deleteKeyPressed(key());
        for (char16_t c : std::u16string(u"1583"))
            p.control->keyTyped(typed(c));
        EXPECT_EQ(p.shown(), 1583);
        EXPECT_EQ(p.selected().compareTo(u"28500115"), 0);
        p.control->focusLost(FocusEvent());
        EXPECT_EQ(p.shown(), 2850);
    }
    // A typed year that shortens February keeps the day within it.
    grid.setDate(2024, 2, 29);
    grid.deleteKeyPressed(key());
    for (char16_t c : std::u16string(u"2025"))
        grid.keyTyped(typed(c));
    EXPECT_EQ(grid.getSelectedDate().compareTo(u"20250228"), 0);
}

// ---- The month-of-year picker.

TEST_F(Calendars, PickerReportsYYYYMMBeforeAndAfterEveryPress) {
    auto picker = makeAt<kelYearMonthCalendar>(2024, 3, 9, 330, 220);
    kelString text;
    int32_t y = 0, m = 0;
    picker->getSelection(text, y, m);
    EXPECT_EQ(text.compareTo(u"202403"), 0);
    EXPECT_EQ(y, 2024);
    EXPECT_EQ(m, 3);
    picker->mousePressed(pressAt(picker->getMonthRect(9)));
    picker->mousePressed(pressAt(picker->getMonthRect(9)));
    picker->mousePressed(pressAt(picker->getNextYearRect()));
    EXPECT_EQ(events(), Strings({"202403>202410", "202410>202410", "202410>202510"}));

    auto low = makeAt<kelYearMonthCalendar>(1901, 5, 1, 330, 220);
    host.selections.clear();
    low->mousePressed(pressAt(low->getPreviousYearRect()));
    low->mousePressed(pressAt(low->getPreviousYearRect()));
    EXPECT_EQ(events(), Strings({"190105>190005"}));
}

TEST_F(Calendars, AMonthButtonsRightClickOpensItsLabelMenu) {
    // The menu is a popup over the host's window: a native window of the headless display.
    ASSERT_EQ(compat::InitDisplay(), "");
    controltest::HeadlessTestWindow native(900, 600);
    host.setHandle(native.window);
    std::vector<std::string> menus;
    corvanta::test::ScriptedMenus scripted([&](const std::vector<std::u16string>& items) {
        std::string texts;
        for (const auto& i : items)
            texts += (texts.empty() ? "" : ",") + kelString(i).toUtf8();
        menus.push_back(texts);
        return 0;
    });
    auto strip = makeAt<kelHorizontalCalendar>(2025, 1, 15, 900, 140);
    auto grid = makeAt<kelVerticalCalendar>(2025, 1, 15, 360, 330);
    strip->rightMousePressed(pressAt(strip->getMonthRect(4)));
    grid->rightMousePressed(pressAt(grid->getMonthRect(4)));
    strip->rightMousePressed(pressAt(strip->getTodayRect()));
    grid->rightMousePressed(pressAt(grid->getDayRect(3)));
    host.setHandle(nullptr);
    EXPECT_EQ(menus, Strings({"Change Text,Reset To Default Text", "Change Text,Reset To Default Text"}));
    EXPECT_TRUE(host.selections.empty());
}
