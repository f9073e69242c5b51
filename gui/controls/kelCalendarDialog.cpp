#include "gui/controls/kelCalendarDialog.h"

#include "gui/controls/kelTablePanel.h"

void kelCalendarDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Calendar");
    kelTablePanel* pane = beginContents(360, 405, 20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&calendar, 0, 0, 4, 1);
    pane->add(&okButton, 2, 2, 1, 1);
    pane->add(&cancelButton, 3, 2, 1, 1);
    kelComponent::setFocus(&calendar);
}

void kelCalendarDialog::okPressed() {
    calendar.getDate(year, month, day);
    calendar.formatSelectedDate(dateText);
    accept();
}
