// The month-of-year picker of the month dialog: a bar with the year between two arrows over twelve
// month buttons in four rows of three. Every accepted press reports the "YYYYMM" text before and
// after it with a SelectionEvent. It starts at the current month.
#pragma once

#include <cstdint>

#include "gui/controls/kelCalendarYearEntry.h"
#include "gui/platform/kelComponent.h"

class kelYearMonthCalendar : public kelComponent {
public:
    kelYearMonthCalendar();
    ~kelYearMonthCalendar() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    // The selected year, the month 1 to 12 and the text "YYYYMM".
    void getSelection(kelString& text, int32_t& outYear, int32_t& outMonth) const;

    int32_t getShownYear() const { return yearEntry.shown(year); }
    kelRect getMonthRect(int32_t index) const { return monthRects[index]; }
    kelRect getPreviousYearRect() const { return previousYearRect; }
    kelRect getNextYearRect() const { return nextYearRect; }

    static kelString className() { return kelString(u"kelYearMonthCalendar"); }

private:
    template <typename Change> void changeSelection(Change change);
    void typeYear(int32_t value);

    kelRect monthRects[12];
    int32_t year = 1900;
    int32_t monthIndex = 0;
    kelRect previousYearRect;
    kelRect nextYearRect;
    kelCalendarYearEntry yearEntry;
};
