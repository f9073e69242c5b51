// "Purchase Order": the purchase-order panel (App_PurchaseOrder) with "Delete Order", "Save and Close"
// and "Cancel". The administration panel opens it without arguments and reads nothing back. It opens
// only for a user with the right to create purchase orders.
//
// Life: constructed (an empty order) -> doModal: windowOpening (without the right: the refusal box,
// closed, result 0), result 0 -> "Delete Order" deletes
// the order and stays | "Save and Close" (okPressed): saved: result 1, close; not saved: stays |
// "Cancel", Escape (cancelPressed): result 0, close. Every close, the close box's too, first asks
// to save a modified order (windowClosing); a chosen save that fails keeps the dialog open.
#pragma once

#include <cstdint>

#include "app/inventory/purchasing/App_PurchaseOrder.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_PurchaseOrderDialog : public kelDialog {
public:
    App_PurchaseOrderDialog() = default;
    ~App_PurchaseOrderDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override;
    void okPressed() override { SaveAndClose(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void SaveAndClose();
    void Cancel();

    App_PurchaseOrder purchaseOrder;
    kelButton saveCloseButton;
    kelButton cancelButton;
    kelButton deleteOrderButton;
    int32_t result = 0;
};
