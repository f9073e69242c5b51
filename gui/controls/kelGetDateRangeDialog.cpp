/*
 * Shows two calendars and accepts once both have a date and the start does not come after the end.
 * startDate and endDate begin as the calendars' initial selections and change only on acceptance,
 * so a refused OK leaves them as they were.
 */
#include "gui/controls/kelGetDateRangeDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

kelGetDateRangeDialog::kelGetDateRangeDialog() {
    startDate = startCalendar.getSelectedDate();
    endDate = endCalendar.getSelectedDate();
}

void kelGetDateRangeDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Please select the start and end dates");
    kelTablePanel* pane = beginContents(700, 400, 10, 10, 10, 10);
    for (int32_t w : {kelTablePanel::stretch, 20, kelTablePanel::stretch, 5, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 30, kelTablePanel::stretch})
        pane->addRow(h, -1);
    startLabel.setText(u"Start Date");
    startLabel.setAlignment(kelAlignment::centre);
    endLabel.setText(u"End Date");
    endLabel.setAlignment(kelAlignment::centre);
    pane->add(&startLabel, 0, 0, 1, 1);
    // The calendar begins beside the Cancel button in row 1 and runs on into the stretching row 2,
    // which gives it the remaining height.
    pane->add(&startCalendar, 0, 1, 1, 2);
    pane->add(&endLabel, 2, 0, 1, 1);
    pane->add(&endCalendar, 2, 1, 1, 2);
    pane->add(&okButton, 4, 0, 1, 1);
    pane->add(&cancelButton, 4, 1, 1, 1);
    kelComponent::setFocus(&startCalendar);
}

void kelGetDateRangeDialog::okPressed() {
    const kelString start = startCalendar.getSelectedDate();
    const kelString end = endCalendar.getSelectedDate();
    // Tested before the comparison, because an empty start sorts ahead of any end date and would
    // pass it.
    if (start.isEmpty()) {
        showWarning(u"Please select a start date", u"Missing selection");
        return;
    }
    if (end.isEmpty()) {
        showWarning(u"Please select an end date", u"Missing selection");
        return;
    }
    // The dates are compared as text, so their text must sort in date order. Equal dates compare
    // as 0 and pass, which allows a range of one day.
    if (start.compareToIgnoreCase(end) > 0) {
        showWarning(u"Start date cannot be after the end date", u"Invalid date range");
        return;
    }
    startDate = start;
    endDate = end;
    accept();
}
