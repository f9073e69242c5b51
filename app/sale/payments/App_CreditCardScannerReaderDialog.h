// Reads a payment card with a keyboard-wedge card reader: the reader types track 1 into the scan
// field and ends it with Enter, the dialog cuts it into card number, cardholder name and expiry and
// shows them, and a second accept hands them to the caller (the payment dialog's "Scan Credit Card").
//
// Life of the dialog (the payment dialog holds it on the stack):
//   reading (button "OK") -> accept: an empty or unreadable scan shows its box and stays reading; a
//   readable one fills the three shown fields, empties the scan field and moves to accepting
//   (button "Accept") -> accept: the shown values become the accepted ones, result 1, close.
//   Cancel or Escape at any time: result 0, close. A swipe while accepting only refills the scan
//   field; the next accept takes the values shown.
// The track is card data: it is never logged, and it leaves the scan field as soon as it was read.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSeparator.h"

class App_CreditCardScannerReaderDialog : public kelDialog {
public:
    App_CreditCardScannerReaderDialog();
    ~App_CreditCardScannerReaderDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    // Enter: a reader that ends its track with Enter reads it by itself.
    void okPressed() override { AcceptScan(); }
    void cancelPressed() override { Cancel(); }

    void AcceptScan();
    void Cancel();

    int32_t getResult() const { return result; }
    // Set only on a result of 1; the expiry as the track holds it, year then month (YYMM).
    kelString getCardNumber() const { return acceptedNumber; }
    kelString getCardholderName() const { return acceptedName; }
    kelString getExpiry() const { return acceptedExpiry; }

    // The gateway and a typed expiry read month then year: "2512" (December 2025) gives "1225". A text
    // of another length than four comes back unchanged.
    static kelString ExpiryAsMonthYear(const kelString& trackExpiry);

    kelLabel scanLabel;
    kelLabel numberLabel;
    kelLabel nameLabel;
    kelLabel expiryLabel;
    kelTextField scanField;
    kelTextField numberField;
    kelTextField nameField;
    kelTextField expiryField;
    kelSeparator separator;
    kelButton acceptButton;
    kelButton cancelButton;

private:
    // A scan has been read and is shown: the accept button says "Accept".
    int32_t scanRead = 0;
    int32_t result = 0;
    kelString acceptedNumber;
    kelString acceptedName;
    kelString acceptedExpiry;
};
