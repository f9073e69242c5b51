// "Order Fullfilment": the order fulfilment panel in its modal window with OK and Cancel. The
// administration panel opens it from "Ship Order" (with the fulfilment setting on) and reads nothing
// back.
//
// Life: constructed -> doModal: windowOpening, result 0 -> OK: a save that succeeds closes with
// result 1, one that fails keeps the dialog open | Cancel, Escape, the close box: result 0 and close,
// each first asking to save a modified order (a chosen save that fails keeps it open).
#pragma once

#include <cstdint>

#include "app/sale/App_OrderFullfilment.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_OrderFullfilmentDialog : public kelDialog {
public:
    App_OrderFullfilmentDialog();
    ~App_OrderFullfilmentDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override { return panel.ConfirmClose(); }
    void okPressed() override { SaveAndClose(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void SaveAndClose();
    void Cancel();
    int32_t getResult() const { return resultFlag; }

    App_OrderFullfilment panel;
    kelButton okButton;
    kelButton cancelButton;

private:
    int32_t resultFlag = 0;
};
