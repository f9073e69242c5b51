// The wide, low calendar at the top of the daily report, the dashboards and the reservations
// screen: a row with the year, its arrows, "Today" and the twelve months, then weekday names over
// two rows of 21 day cells (three weeks each). Every accepted press reports the date before and
// after it with a SelectionEvent; the calendar starts at today.
#pragma once

#include <cstdint>

#include "gui/controls/kelCalendarYearEntry.h"
#include "gui/platform/kelComponent.h"

class kelHorizontalCalendar : public kelComponent {
public:
    class CStateRect {
    public:
        virtual ~CStateRect() = default;
        kelRect rect;
        // 1 when the cell showed a day of the selected month at the last paint.
        int32_t state = 0;
    };

    static constexpr int32_t cellCount = 42;

    kelHorizontalCalendar();
    ~kelHorizontalCalendar() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    kelString getSelectedDate() const;
    int32_t formatSelectedDate(kelString& out) const;

    int32_t getYear() const { return year; }
    int32_t getMonth() const { return month; }
    int32_t getDay() const { return day; }
    // The year the year cell shows: the one being typed, else the selected one.
    int32_t getShownYear() const { return yearEntry.shown(year); }
    const CStateRect& getDayCell(int32_t index) const { return dayCells[index]; }
    kelRect getMonthRect(int32_t monthIndex) const { return monthRects[monthIndex]; }
    kelRect getTodayRect() const { return todayRect; }
    kelRect getPreviousYearRect() const { return previousYearRect; }
    kelRect getNextYearRect() const { return nextYearRect; }

    static kelString className() { return kelString(u"kelHorizontalCalendar"); }

private:
    void layout(kelDrawable* g, const kelRect& area);
    // Builds the event with the date before, applies the change, repaints and fires.
    template <typename Change> void changeDate(Change change);
    void typeYear(int32_t value);

    CStateRect dayCells[cellCount];
    kelRect monthRects[12];
    kelRect todayRect;
    kelRect previousYearRect;
    kelRect nextYearRect;
    int32_t year = 1900;
    int32_t month = 1;
    int32_t day = 1;
    kelCalendarYearEntry yearEntry;
    kelRect yearField;
    kelRect band;
    int32_t rowHeight = 0;
    int32_t cellWidth = 0;
};
