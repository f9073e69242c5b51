// The date-range chooser of askDateRange: a start and an end calendar side by side; OK is refused
// while the start lies after the end.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelVerticalCalendar.h"

class kelGetDateRangeDialog : public kelStandardDialog {
public:
    kelGetDateRangeDialog();
    ~kelGetDateRangeDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    kelVerticalCalendar endCalendar;
    kelVerticalCalendar startCalendar;
    kelLabel startLabel;
    kelLabel endLabel;
    kelString startDate;
    kelString endDate;
};
