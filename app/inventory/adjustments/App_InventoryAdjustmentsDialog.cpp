#include "app/inventory/adjustments/App_InventoryAdjustmentsDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

void App_InventoryAdjustmentsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Inventory Adjustment History");
    setSize(1200, 720);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    closeButton.setText(u"Close");
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    closeButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(170, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&adjustments, 0, 0, 2, 1);
    pane->add(&closeButton, 1, 2, 1, 1);
}

void App_InventoryAdjustmentsDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == closeButton.getId()) Accept();
}

void App_InventoryAdjustmentsDialog::Accept() {
    result = 1;
    close();
}

void App_InventoryAdjustmentsDialog::Cancel() {
    result = 0;
    close();
}
