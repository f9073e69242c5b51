// The payment dialog: one tender for an open balance. The clerk picks a payment method, types the
// amount and, for checks, cards and gift certificates, the reference number; "Authorize and Save"
// charges a card at the card gateway before the dialog closes. The dialog stores nothing: the caller
// turns the accepted PaymentInfo into an OrderPayment row when it saves.
//
// Life of the dialog (RunPaymentDialog holds it on the stack for one modal run):
//   opening: methods loaded, nothing chosen, result 0 -> each accept either refuses with a box and
//   stays open with the fields as typed, or fills the payment, sets result 1 and closes. Cancel,
//   Escape and the close box leave result 0. A refused or declined card leaves no gateway field set.
//
// The security code is not asked for: the gateway request has no place for it.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"
#include "records/PaymentInfo.h"

class kelComponent;

// Runs the dialog modally over the parent with the balance as its suggestion. 1 when the clerk
// accepted a payment; then the caller's payment receives the amount, type, reference, card fields
// and the gateway fields (its order, customer, employee, method name, date and cancel code stay as
// they were). 0 leaves the payment untouched. unsavedPayments are the caller's payments that are not
// stored yet; they count against a gift certificate's balance.
int32_t RunPaymentDialog(kelComponent* parent, double balance, PaymentInfo& payment,
                         const std::vector<PaymentInfo>& unsavedPayments = {});

class App_PaymentDialog : public kelDialog, public kelSelectionHandler {
public:
    App_PaymentDialog();
    ~App_PaymentDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void windowOpened(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void selectionChanged(const SelectionEvent& event) override;
    // Enter does nothing here: a payment is taken only through its buttons.
    void okPressed() override {}
    void cancelPressed() override { Cancel(); }

    void Cancel();
    void LoadPaymentTypes();
    // authorize: charge a card payment at the gateway first ("Authorize and Save").
    void AcceptPayment(int32_t authorize);
    // The card swipe dialog; an accepted swipe fills the reference, name and expiration fields.
    void ScanCreditCard();

    double balance = 0;
    std::vector<PaymentInfo> unsavedPayments;
    int32_t result = 0;
    PaymentInfo payment;

    kelLabel balanceLabel;
    kelLabel typeLabel;
    kelLabel amountLabel;
    kelLabel referenceLabel;
    kelLabel expirationLabel;
    kelLabel nameLabel;
    kelComboBox methodList;
    kelTextField amountField;
    kelTextField referenceField;
    kelTextField expirationField;
    kelTextField nameField;
    kelButton authorizeButton;
    kelButton saveButton;
    kelButton cancelButton;
    kelButton scanButton;

private:
    // The gift-certificate checks of an accept: 1 when the certificate may pay the amount.
    int32_t CheckGiftCertificate(double amount);
    // Charges the card; 1 when the gateway approved, with the gateway fields of the payment set.
    int32_t ChargeCard(double amount);
};
