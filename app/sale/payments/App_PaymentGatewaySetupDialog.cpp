/*
 * Wraps the account panel in a modal dialog and reports through result whether the account was
 * stored. The panel does the storing; Accept only asks it to and closes on success, while the
 * Cancel button and the dialog's own cancel share cancelPressed.
 */
#include "app/sale/payments/App_PaymentGatewaySetupDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

App_PaymentGatewaySetupDialog::App_PaymentGatewaySetupDialog() {
    setOkOnEnter(1);
}

void App_PaymentGatewaySetupDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Payment Gateway Account Setup");
    setSize(400, 470);
    setCentered(1);
    // Reset at opening, so that failed attempts to save still leave 0 for the opener.
    result = 0;
    saveButton.setText(u"Save");
    saveButton.setImage(kelStandardDialog::imagePath(u"save.gif"));
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"));
    saveButton.setActionHandler(this);
    cancelButton.setActionHandler(this);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The equal stretch columns on both sides keep the two 100-wide buttons centred under the
    // panel.
    for (int32_t w : {kelTablePanel::stretch, 100, 100, kelTablePanel::stretch})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&accountPanel, 0, 0, 4, 1);
    pane->add(&saveButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);
}

void App_PaymentGatewaySetupDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == saveButton.getId())
        Accept();
    else if (event.getSourceId() == cancelButton.getId())
        cancelPressed();
}

void App_PaymentGatewaySetupDialog::Accept() {
    if (accountPanel.SaveAccount() != 1) return;
    result = 1;
    close();
}

void App_PaymentGatewaySetupDialog::cancelPressed() {
    result = 0;
    close();
}
