// The month chooser of askMonth: a month-of-year picker with OK and Cancel.
#pragma once

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelYearMonthCalendar.h"

class kelMonthlyCalendarDialog : public kelStandardDialog {
public:
    kelMonthlyCalendarDialog() = default;
    ~kelMonthlyCalendarDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    kelYearMonthCalendar calendar;
    kelString monthText;
    int32_t month = 0;
    int32_t year = 0;
};
