// "Customer Returns without a Receipt": the return without a receipt (App_ReturnsNoReceipt) with "Save
// and Close" and "Cancel". The home panels open it with no customer and read nothing back. Every way
// out (the buttons, Escape, the close box) first offers to save what is entered; a save that fails
// keeps the dialog open.
#pragma once

#include <cstdint>

#include "app/returns/noreceipt/App_ReturnsNoReceipt.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_ReturnsNoReceiptDialog : public kelDialog {
public:
    App_ReturnsNoReceiptDialog() = default;
    ~App_ReturnsNoReceiptDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    // The screen opens with the focus in the SKU field.
    void windowOpened(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { SaveAndClose(); }
    void cancelPressed() override { Cancel(); }
    // Closes only when App_ReturnsNoReceipt::AskSaveChanges lets it.
    int32_t windowClosing(const WindowEvent& event) override;

    // Saves the batch; result 1 and closed when it saved or there was nothing to save.
    void SaveAndClose();
    void Cancel();

    App_ReturnsNoReceipt returnsPanel;
    kelButton saveAndCloseButton;
    kelButton cancelButton;
    int32_t result = 0;
};
