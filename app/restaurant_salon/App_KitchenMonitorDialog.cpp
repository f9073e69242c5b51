/*
 * Fills a maximised window with the kitchen monitor, puts Refresh and Close under it, and hands a
 * Refresh press straight to the monitor. The monitor does its own loading and storing, so this
 * dialog only lays it out and stops its timer at the end.
 */
#include "app/restaurant_salon/App_KitchenMonitorDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

App_KitchenMonitorDialog::App_KitchenMonitorDialog() {
    refreshButton.setText(u"Refresh");
    closeButton.setText(u"Close");
}

void App_KitchenMonitorDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Active Orders");
    setMaximized();
    setCentered(1);
    result = 0;
    closeButton.setActionHandler(this);
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    refreshButton.setActionHandler(this);
    refreshButton.setImage(kelStandardDialog::imagePath(u"rebuilddatabase.gif"), 0);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The monitor spans all three columns of the stretch row and grows with the window; the 15
    // high row is a gap above the buttons.
    for (int32_t w : {120, kelTablePanel::stretch, 120}) pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30}) pane->addRow(h, -1);
    pane->add(&monitor, 0, 0, 3, 1);
    pane->add(&refreshButton, 0, 2, 1, 1);
    pane->add(&closeButton, 2, 2, 1, 1);
}

int32_t App_KitchenMonitorDialog::windowClosing(const WindowEvent&) {
    // The monitor is a member and lives as long as the dialog object, so without this its timer
    // would keep rebuilding cards after the window has closed.
    monitor.StopRefreshTimer();
    return 1;
}

void App_KitchenMonitorDialog::okPressed() {
    result = 1;
    close();
}

void App_KitchenMonitorDialog::cancelPressed() {
    result = 0;
    close();
}

void App_KitchenMonitorDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == refreshButton.getId())
        monitor.Refresh();
    else if (event.getSourceId() == closeButton.getId())
        cancelPressed();
}
