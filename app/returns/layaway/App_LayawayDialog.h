// "Layway Order Entry": the layaway screen (App_Layaway) with its "Close" button. The jewelry,
// general-retail, title-rental and wholesale home panels open it with no customer chosen and read
// nothing back; everything it does is stored at once.
#pragma once

#include <cstdint>

#include "app/returns/layaway/App_Layaway.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_LayawayDialog : public kelDialog {
public:
    App_LayawayDialog() = default;
    ~App_LayawayDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    // The screen opens with the focus in the SKU search box.
    void windowOpened(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Cancel(); }
    void cancelPressed() override { Cancel(); }
    void Cancel();

    App_Layaway layawayPanel;
    kelButton closeButton;
    // Always 0.
    int32_t result = 0;
};
