/*
 * Lays out the fulfilment panel with OK and Cancel below it when the window opens, and turns the
 * buttons into a save or a cancel. okPressed and cancelPressed reach the same two methods as the
 * buttons, so both routes end alike. Each method sets resultFlag before close(), so getResult
 * already holds the outcome when the window goes.
 */
#include "app/sale/App_OrderFullfilmentDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/ActionEvent.h"

App_OrderFullfilmentDialog::App_OrderFullfilmentDialog() { setTitle(u"Order Fullfilment"); }

void App_OrderFullfilmentDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Order Fullfilment");
    setSize(1200, 720);
    setCentered(1);
    resultFlag = 0;
    okButton.setText(u"OK");
    okButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The stretching first column pushes the 120-wide buttons to the right edge; row 1 is only the
    // 15-high gap.
    for (int32_t w : {kelTablePanel::stretch, 120, 120}) pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30}) pane->addRow(h, -1);
    pane->add(&panel, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);
}

void App_OrderFullfilmentDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId())
        SaveAndClose();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
}

void App_OrderFullfilmentDialog::SaveAndClose() {
    if (!panel.SaveShipment()) return;
    resultFlag = 1;
    close();
}

void App_OrderFullfilmentDialog::Cancel() {
    resultFlag = 0;
    close();
}
