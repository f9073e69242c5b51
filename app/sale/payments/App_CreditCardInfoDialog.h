// The small card form of the gateway setup's connection test: amount, card number, expiry, and an
// optional zip code and CCV. The caller presets the fields, runs it modally and reads them after a
// result of 1; the dialog itself checks nothing.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class App_CreditCardInfoDialog : public kelDialog {
public:
    App_CreditCardInfoDialog();
    ~App_CreditCardInfoDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override;
    // Result 1 and close.
    void Accept();

    int32_t result = 0;
    kelLabel amountLabel;
    kelLabel cardNumberLabel;
    kelLabel expirationLabel;
    kelLabel zipCodeLabel;
    kelLabel ccvLabel;
    kelTextField amountField;
    kelTextField cardNumberField;
    kelTextField expirationField;
    kelTextField zipCodeField;
    kelTextField ccvField;
    kelButton okButton;
    kelButton cancelButton;
};
