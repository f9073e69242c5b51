// The calendar page of the date dialogs: a bar with the year between two arrows and "Today", two
// rows of six month buttons, and a grid of weekday names over six weeks of days. It selects exactly
// one day and reports every accepted press with a SelectionEvent carrying the date before and after
// it. It starts at today.
#pragma once

#include <cstdint>

#include "gui/controls/kelCalendarYearEntry.h"
#include "gui/platform/kelComponent.h"

class kelVerticalCalendar : public kelComponent {
public:
    kelVerticalCalendar();
    ~kelVerticalCalendar() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    // "YYYYMMDD".
    kelString getSelectedDate() const;
    void formatSelectedDate(kelString& out) const;
    // Month 1 to 12, day 1 to 31.
    void getDate(int32_t& outYear, int32_t& outMonth, int32_t& outDay) const;
    // A year from 1900 to 9999 and a month from 1 to 12 are selected, with the day brought into the
    // month (1 to its last day); anything else changes nothing. Repaints.
    void setDate(int32_t newYear, int32_t newMonth, int32_t newDay);

    int32_t getShownYear() const { return yearEntry.shown(year); }
    kelRect getDayRect(int32_t dayOfMonth) const { return dayRects[dayOfMonth - 1]; }
    kelRect getMonthRect(int32_t index) const { return monthRects[index]; }
    kelRect getTodayRect() const { return todayRect; }
    kelRect getPreviousYearRect() const { return previousYearRect; }
    kelRect getNextYearRect() const { return nextYearRect; }
    int32_t getCellWidth() const { return cellWidth; }
    int32_t getCellHeight() const { return cellHeight; }
    // The grid position (row 1 to 6, column 0 to 6) where the last paint put a day.
    void getDayCell(int32_t dayOfMonth, int32_t& row, int32_t& column) const;

    static kelString className() { return kelString(u"kelVerticalCalendar"); }

private:
    template <typename Change> void changeDate(Change change);
    void typeYear(int32_t value);

    kelRect todayRect;
    kelRect dayRects[31];
    kelRect monthRects[12];
    int32_t year = 1900;
    int32_t monthIndex = 0;
    int32_t dayIndex = 0;
    kelRect previousYearRect;
    kelRect nextYearRect;
    int16_t cellHeight = 0;
    int16_t cellWidth = 0;
    int32_t rowCount = 7;
    int32_t columnCount = 7;
    kelCalendarYearEntry yearEntry;
    int32_t dayRows[31] = {};
    int32_t dayColumns[31] = {};
};
