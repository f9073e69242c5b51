/*
 * Hosts the purchase-order panel in a window and turns its buttons into calls on that panel.
 * Saving, deleting and the question about unsaved changes are the panel's work; this class adds
 * the check of the user's right, the layout and the result. Both ways out go through close(), and
 * windowClosing then has the last word.
 */
#include "app/inventory/purchasing/App_PurchaseOrderDialog.h"

#include "app/shell/UserRights.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

void App_PurchaseOrderDialog::windowOpening(const WindowEvent&) {
    // Orders, their prices and their suppliers are for those who may make them, whoever opened this.
    if (!OpenWithRight(*this, &EmployeePermissions::CreatePurchaseOrders, u"work with purchase orders")) return;
    setTitle(u"Purchase Order");
    setSize(1200, 720);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&saveCloseButton, u"Save and Close", u"ok.gif"},
                   {&cancelButton, u"Cancel", u"cancel.gif"},
                   {&deleteOrderButton, u"Delete Order", u"delete.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, kelTablePanel::stretch, 180, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&purchaseOrder, 0, 0, 4, 1);
    pane->add(&deleteOrderButton, 0, 2, 1, 1);
    pane->add(&saveCloseButton, 2, 2, 1, 1);
    pane->add(&cancelButton, 3, 2, 1, 1);
}

// Passes on the panel's answer: 0 keeps the window open. After SaveAndClose no question appears,
// because the save has cleared the modified mark.
int32_t App_PurchaseOrderDialog::windowClosing(const WindowEvent&) { return purchaseOrder.AskSaveChanges(); }

void App_PurchaseOrderDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveCloseButton.getId())
        SaveAndClose();
    else if (source == cancelButton.getId())
        Cancel();
    else if (source == deleteOrderButton.getId())
        purchaseOrder.DeleteOrder();
}

void App_PurchaseOrderDialog::SaveAndClose() {
    // A save that fails has already shown its message, so the dialog just stays open.
    if (!purchaseOrder.SaveOrder()) return;
    result = 1;
    close();
}

// The result stays 0 even if the user then answers yes to the question about changes and the order
// is saved.
void App_PurchaseOrderDialog::Cancel() {
    result = 0;
    close();
}
