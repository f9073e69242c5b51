// The compact time-of-day entry of the reservation dialog: hour (12-hour dial), minute and AM/PM
// boxes, each with small up and down arrows. The time is exchanged as 24-hour "HHMM" text and can
// be copied to and pasted from the clipboard; it cannot be typed in.
#pragma once

#include <cstdint>

#include "gui/platform/kelComponent.h"

class kelTimeField : public kelComponent {
public:
    static constexpr int32_t copyCommand = 1;
    static constexpr int32_t pasteCommand = 2;

    kelTimeField();
    ~kelTimeField() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void insertKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    // Only four digits naming a time from 0000 to 2359 are taken; anything else changes nothing.
    void setTime(const kelString& text);
    void getTime(kelString& out) const;
    void toggleAmPm();
    void copyTime();
    void pasteTime();
    // What the right-button menu's command does (Copy or Paste).
    void runMenuCommand(int32_t command);

    int32_t getHour() const { return hour; }
    int32_t getMinute() const { return minute; }
    kelString getAmPm() const { return amPm; }
    int32_t getFocusedPart() const { return focusedPart; }
    kelRect getHourRect() const { return hourRect; }
    kelRect getHourUpRect() const { return hourUpRect; }
    kelRect getHourDownRect() const { return hourDownRect; }
    kelRect getMinuteRect() const { return minuteRect; }
    kelRect getMinuteUpRect() const { return minuteUpRect; }
    kelRect getMinuteDownRect() const { return minuteDownRect; }
    kelRect getAmPmRect() const { return amPmRect; }
    kelRect getAmPmUpRect() const { return amPmUpRect; }
    kelRect getAmPmDownRect() const { return amPmDownRect; }

    static kelString className() { return kelString(u"kelTimeField"); }

private:
    void layout(const kelRect& area);

    int32_t hour = 12;
    int32_t minute = 0;
    kelString amPm = kelString(u"AM");
    int32_t focusedPart = 1;
    kelRect hourRect;
    kelRect hourUpRect;
    kelRect hourDownRect;
    kelRect minuteRect;
    kelRect minuteUpRect;
    kelRect minuteDownRect;
    kelRect amPmRect;
    kelRect amPmUpRect;
    kelRect amPmDownRect;
};
