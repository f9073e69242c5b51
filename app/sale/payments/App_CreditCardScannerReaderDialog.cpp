#include "app/sale/payments/App_CreditCardScannerReaderDialog.h"

#include "core/kelUtilities.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

namespace {

const kelString invalidScanTitle(u"Invalid scan detected.");

} // namespace

App_CreditCardScannerReaderDialog::App_CreditCardScannerReaderDialog() {
    setOkOnEnter(1);
}

kelString App_CreditCardScannerReaderDialog::ExpiryAsMonthYear(const kelString& trackExpiry) {
    if (trackExpiry.length() != 4) return trackExpiry;
    return trackExpiry.substring(2, 2) + trackExpiry.substring(0, 2);
}

void App_CreditCardScannerReaderDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Credit Card Scanner");
    setSize(350, 330);
    setCentered(1);
    result = 0;
    scanRead = 0;
    acceptButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    acceptButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    numberField.setEnabled(0);
    nameField.setEnabled(0);
    expiryField.setEnabled(0);
    scanLabel.setText(u"Scan Credit Card:");
    numberLabel.setText(u"Credit Card#:");
    nameLabel.setText(u"Name:");
    expiryLabel.setText(u"Expiration Date:");
    for (kelLabel* label : {&scanLabel, &numberLabel, &nameLabel, &expiryLabel})
        label->setAlignment(kelAlignment::left);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t row = 0; row < 9; ++row)
        pane->addRow(25, -1);
    pane->add(&scanLabel, 0, 0, 3, 1);
    pane->add(&scanField, 0, 1, 3, 1);
    pane->add(&separator, 0, 2, 3, 1);
    pane->add(&numberLabel, 0, 3, 3, 1);
    pane->add(&numberField, 0, 4, 3, 1);
    pane->add(&nameLabel, 0, 5, 3, 1);
    pane->add(&nameField, 0, 6, 3, 1);
    pane->add(&expiryLabel, 0, 7, 3, 1);
    pane->add(&expiryField, 0, 8, 1, 1);
    pane->add(&acceptButton, 1, 8, 1, 1);
    pane->add(&cancelButton, 2, 8, 1, 1);
    kelComponent::setFocus(&scanField);
}

void App_CreditCardScannerReaderDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == acceptButton.getId())
        AcceptScan();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
    else
        return;
    // The reader types wherever the focus is: keep it in the scan field while the dialog is open.
    kelComponent::setFocus(&scanField);
}

void App_CreditCardScannerReaderDialog::AcceptScan() {
    if (scanRead != 0) {
        scanField.setText(kelString());
        if (numberField.getText().isEmpty() || nameField.getText().isEmpty() || expiryField.getText().isEmpty()) {
            showError(u"Scanned credit card information could not be parsed, please try again.", invalidScanTitle);
            return;
        }
        acceptedNumber = numberField.getText();
        acceptedName = nameField.getText();
        acceptedExpiry = expiryField.getText();
        result = 1;
        close();
        return;
    }
    const kelString track = scanField.getText();
    if (track.isEmpty()) {
        showError(u"Please run the credit card through the card reader.", u"Nothing has been scanned yet");
        return;
    }
    // The track leaves the field whether it was readable or not: a failed read must not linger on the
    // screen, and the next swipe must not be appended to it.
    scanField.setText(kelString());
    kelString number, expiry, name;
    if (!ParseCardTrack(track, number, expiry, name)) {
        showError(u"Scanned credit card information could not be parsed, please try again.", invalidScanTitle);
        return;
    }
    numberField.setText(number);
    nameField.setText(name);
    expiryField.setText(expiry);
    scanRead = 1;
    acceptButton.setText(u"Accept");
    repaint();
}

void App_CreditCardScannerReaderDialog::Cancel() {
    result = 0;
    close();
}
