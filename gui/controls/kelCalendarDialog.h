// The date chooser of askDate: a month calendar with OK and Cancel; OK takes the calendar's date.
#pragma once

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelVerticalCalendar.h"

class kelCalendarDialog : public kelStandardDialog {
public:
    kelCalendarDialog() = default;
    ~kelCalendarDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    kelVerticalCalendar calendar;
    kelString dateText;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
};
