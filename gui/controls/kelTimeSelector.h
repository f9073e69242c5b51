// A time of day as three boxes side by side (hour, minute, AM/PM), each with a small up and down
// button, handed in and out as 24-hour "HHMM" text. The time dialog and the salon's appointment
// requests use it; owners read the time when they need it (no event is fired).
#pragma once

#include <cstdint>

#include "gui/platform/kelComponent.h"

class kelTimeSelector : public kelComponent {
public:
    kelTimeSelector();
    ~kelTimeSelector() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    int32_t tabKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    // Only four digits naming a time from 0000 to 2359 are taken; anything else leaves the
    // selector unchanged.
    void setTime(const kelString& text);
    // Hours 0 to 23 and minutes 0 to 59; other values leave the selector unchanged.
    void setHourMinute(int32_t hours, int32_t minutes);
    kelString getTime() const;

    int32_t getHour() const { return hour; }
    int32_t getMinute() const { return minute; }
    kelString getPeriod() const { return period; }
    int32_t getFocusedField() const { return focusedField; }
    kelRect getHourBox() const { return hourBox; }
    kelRect getHourUpButton() const { return hourUp; }
    kelRect getHourDownButton() const { return hourDown; }
    kelRect getMinuteBox() const { return minuteBox; }
    kelRect getMinuteUpButton() const { return minuteUp; }
    kelRect getMinuteDownButton() const { return minuteDown; }
    kelRect getPeriodBox() const { return periodBox; }
    kelRect getPeriodUpButton() const { return periodUp; }
    kelRect getPeriodDownButton() const { return periodDown; }

    static kelString className() { return kelString(u"kelTimeSelector"); }

private:
    void layout(const kelRect& area);
    // One step of a field: +1 raises (hour to 12, minute to 59, AM to PM), -1 lowers.
    void stepField(int32_t field, int32_t direction);

    kelRect hourBox;
    kelRect hourUp;
    kelRect hourDown;
    kelRect minuteBox;
    kelRect minuteUp;
    kelRect minuteDown;
    kelRect periodBox;
    kelRect periodUp;
    kelRect periodDown;
    int32_t hour = 12;
    int32_t minute = 0;
    kelString period = kelString(u"AM");
    int32_t focusedField = -1;
};
