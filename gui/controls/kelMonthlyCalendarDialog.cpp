/*
 * Lays out the month picker above OK and Cancel, and on OK copies the picker's choice into the
 * dialog's public fields.
 */
#include "gui/controls/kelMonthlyCalendarDialog.h"

#include "gui/controls/kelTablePanel.h"

void kelMonthlyCalendarDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(330, 280, 20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 30})
        pane->addRow(h, -1);
    pane->add(&calendar, 0, 0, 4, 1);
    pane->add(&okButton, 2, 1, 1, 1);
    pane->add(&cancelButton, 3, 1, 1, 1);
    kelComponent::setFocus(&calendar);
}

void kelMonthlyCalendarDialog::okPressed() {
    // Read before accept, so the fields are already filled when the dialog ends.
    calendar.getSelection(monthText, year, month);
    accept();
}
