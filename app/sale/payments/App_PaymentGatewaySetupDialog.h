// The gateway setup dialog of the administration: the account panel over "Save" and "Cancel". Its
// result is 1 once the account was stored (then it closes), 0 when it was left without saving.
#pragma once

#include <cstdint>

#include "app/sale/payments/App_AuthorizeDotNetSetupPanel.h"
#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class App_PaymentGatewaySetupDialog : public kelDialog {
public:
    App_PaymentGatewaySetupDialog();
    ~App_PaymentGatewaySetupDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override;
    // Stores the account; closes with result 1 when it was stored, else stays open.
    void Accept();

    int32_t result = 0;
    App_AuthorizeDotNetSetupPanel accountPanel;
    kelButton saveButton;
    kelButton cancelButton;
};
