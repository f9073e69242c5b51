// "Inventory Adjustment History": the adjustments panel (App_InventoryAdjustments) with "Close". The
// administration panel opens it without arguments and reads nothing back.
//
// Life: constructed (no product chosen) -> doModal: windowOpening, result 0 -> "Close" (okPressed):
// result 1, close | Escape (cancelPressed): result 0, close.
#pragma once

#include <cstdint>

#include "app/inventory/adjustments/App_InventoryAdjustments.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_InventoryAdjustmentsDialog : public kelDialog {
public:
    App_InventoryAdjustmentsDialog() = default;
    ~App_InventoryAdjustmentsDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void Accept();
    void Cancel();

    App_InventoryAdjustments adjustments;
    kelButton closeButton;
    int32_t result = 0;
};
