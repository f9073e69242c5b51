// The compact date entry: one box in three equal parts (month name, day, year), each with a small up
// and down button at its right end. Arrow keys, Page Up/Down and the wheel change the active part;
// Tab, Left and Right move between the parts. Screens set and read the date as "YYYYMMDD"; every
// change of the date, also by program, marks the window's data as modified. A selector that may
// stand empty (a date the user need not know) shows no date for an empty text and reads back "";
// Delete or Backspace empties it, and the first step or arrow on an empty one shows today's date.
#pragma once

#include <cstdint>

#include "gui/platform/kelComponent.h"

class kelDateSelector : public kelComponent {
public:
    // The parts, as the active part counts them.
    enum Part : int32_t { NoPart = -1, MonthPart = 0, DayPart = 1, YearPart = 2 };

    kelDateSelector();
    ~kelDateSelector() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    int32_t tabKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override { clearDate(); }
    void backspaceKeyPressed(const KeyEvent& event) override { clearDate(); }

    // Eight characters give year, month and day; the date is brought into range (year 1900 to
    // 9999, month 1 to 12, the day within the month). Any other text sets today.
    void setDate(const kelString& text);
    // Off by default: every text that is not a date then shows today's date.
    void setEmptyAllowed(int32_t flag) { emptyAllowed = flag; }
    int32_t isEmpty() const { return empty; }
    void getDate(kelString& out) const;
    kelString getDateText() const;

    int32_t getYear() const { return year; }
    int32_t getMonth() const { return month; }
    int32_t getDay() const { return day; }
    int32_t getActivePart() const { return activePart; }
    // The areas and buttons of the last paint.
    kelRect getMonthArea() const { return monthArea; }
    kelRect getDayArea() const { return dayArea; }
    kelRect getYearArea() const { return yearArea; }
    kelRect getMonthUpButton() const { return monthUp; }
    kelRect getMonthDownButton() const { return monthDown; }
    kelRect getDayUpButton() const { return dayUp; }
    kelRect getDayDownButton() const { return dayDown; }
    kelRect getYearUpButton() const { return yearUp; }
    kelRect getYearDownButton() const { return yearDown; }

    static kelString className() { return kelString(u"kelDateSelector"); }

private:
    void layout(const kelRect& bounds);
    // The part whose area holds the point; NoPart outside all three.
    int32_t partAt(int32_t px, int32_t py) const;
    // One step of the Up (-1) or Down (+1) key on a part, wrapping month and day.
    void stepPart(int32_t part, int32_t direction);
    // Keeps the day within the month after the month or the year moved.
    void keepDayInMonth();
    // Repaints, and marks the window's data modified when the date is not the one before.
    void repaintAfter(const kelString& before);
    // Empties a selector that may stand empty.
    void clearDate();
    // An empty selector that the user starts to change shows today's date first: true when it did.
    bool fillFromEmpty();

    kelRect yearArea;
    kelRect yearUp;
    kelRect yearDown;
    kelRect monthArea;
    kelRect monthUp;
    kelRect monthDown;
    kelRect dayArea;
    kelRect dayUp;
    kelRect dayDown;
    int32_t month = 1;
    int32_t day = 1;
    int32_t year = 1900;
    int32_t activePart = NoPart;
    int32_t emptyAllowed = 0;
    int32_t empty = 0;
};
