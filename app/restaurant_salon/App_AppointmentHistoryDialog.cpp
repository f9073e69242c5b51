/*
 * Builds a read-only list window when it opens and reports through result how it was closed. The
 * constructor only keeps the customer key; windowOpening lays out the pane, describes the grid and
 * then opens it with that key as its filter. Closing by the button runs through actionPerformed
 * into cancelPressed.
 */
#include "app/restaurant_salon/App_AppointmentHistoryDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Appointment.h"

App_AppointmentHistoryDialog::App_AppointmentHistoryDialog(const kelString& key) : customerKey(key) {}

void App_AppointmentHistoryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Customer Appointment History");
    setSize(1000, 620);
    setCentered(1);
    // Reset at each opening, so a 1 left by an earlier okPressed does not carry over.
    result = 0;
    closeButton.setText(u"Close");
    closeButton.setActionHandler(this);
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(120, -1);
    // The 15 high middle row stays empty as a gap: the grid spans both columns of row 0, the
    // button takes the 120 wide column of row 2.
    for (int32_t h : {kelTablePanel::stretch, 15, 30}) pane->addRow(h, -1);
    pane->add(&history, 0, 0, 2, 1);
    pane->add(&closeButton, 1, 2, 1, 1);

    constexpr int32_t left = kelAlignment::left, centred = kelAlignment::centre;
    history.setTitle(kelString(u"History of appointments for customer ") + customerKey);
    history.setShowRowNumbers(0);
    history.addColumn(u"Name", u"Appointment Name", 2, left, 0, kelGridColumn::typeText, kelString());
    history.addColumn(u"Description", u"Description", 3, left, 0, kelGridColumn::typeText, kelString());
    history.addColumn(u"AppointmentDate", u"Date", 1, centred, 0, kelGridColumn::typeDate, kelString());
    history.addColumn(u"AppointmentTime", u"Time", 1, centred, 0, kelGridColumn::typeTime, kelString());
    history.addColumn(u"AppointmentStatus", u"Status", 1, centred, 0, kelGridColumn::typeText, kelString());
    // Set before open, so the rows are limited to this customer from the start.
    history.addFilter(u"CustomerID", u"=", customerKey, 0, 0);
    history.open(Appointment::TableName(), u"AppointmentDate", 1);
}

void App_AppointmentHistoryDialog::okPressed() {
    result = 1;
    close();
}

void App_AppointmentHistoryDialog::cancelPressed() {
    result = 0;
    close();
}

void App_AppointmentHistoryDialog::actionPerformed(const ActionEvent& event) {
    // Events from other sources are ignored; the button leaves result at 0.
    if (event.getSourceId() == closeButton.getId()) cancelPressed();
}
