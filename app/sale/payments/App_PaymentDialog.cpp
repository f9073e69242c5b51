/*
 * Takes one payment in a modal box and hands it to the caller as a PaymentInfo. RunPaymentDialog
 * puts the balance and the unsaved payments into the dialog, runs it, and copies the payment
 * fields out when result is 1. In between, picking a method adapts the caption and the card
 * controls, and both saving buttons lead to AcceptPayment, which validates the fields, calls
 * CheckGiftCertificate or ChargeCard where the type needs it, and closes. The card is charged
 * last, after the local checks have passed, so that input refused here does not cost the customer
 * a charge.
 */
#include "app/sale/payments/App_PaymentDialog.h"

#include "app/sale/payments/App_CreditCardScannerReaderDialog.h"
#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/GiftCertificateBalance.h"
#include "app/shell/SetupHints.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/PaymentMethod.h"

namespace {

// Compared without regard to case, both when a method is picked and when the payment is accepted,
// so that the two agree on what counts as a card.
const kelString creditCardType(u"CreditCard");

// A payment may exceed a certificate's balance by one cent at most; the margin absorbs the binary
// rounding of amounts such as 20.01.
constexpr double giftCertificateTolerance = 0.01 + 0.000001;

// Digits with at most one decimal point, spaces around allowed. Anything else ("1,250.00", "20abc",
// "1e3") would be read only up to the first stray character and taken as a different amount.
bool isPlainAmount(kelString text) {
    // The parameter is a copy, so trimming leaves the field's own text alone. " 20.50 " then
    // counts four digits and one point and passes.
    text.trim();
    int32_t digits = 0, points = 0;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'.')
            ++points;
        else if (kelString::isDigit(c))
            ++digits;
        else
            return false;
    }
    // An empty text and a lone "." have no digit, and "1.2.3" has two points, so all three fail
    // here. A minus sign has already been refused in the loop.
    return digits > 0 && points <= 1;
}

} // namespace

int32_t RunPaymentDialog(kelComponent* parent, double balance, PaymentInfo& payment,
                         const std::vector<PaymentInfo>& unsavedPayments) {
    App_PaymentDialog dialog;
    // Both values must be in place before doModal: the opening shows the balance, and an accept
    // counts the unsaved payments against a certificate.
    dialog.balance = balance;
    dialog.unsavedPayments = unsavedPayments;
    dialog.doModal(parent);
    if (dialog.result != 1) return 0;
    const PaymentInfo& taken = dialog.payment;
    // Copied field by field because assigning the whole struct would also overwrite what an accept
    // does not fill. A field that AcceptPayment or ChargeCard newly sets has to be added here too,
    // or the caller does not receive it.
    payment.PaymentAmount = taken.PaymentAmount;
    payment.PaymentType = taken.PaymentType;
    payment.PaymentReferenceNo = taken.PaymentReferenceNo;
    payment.CreditCardExpirationDate = taken.CreditCardExpirationDate;
    payment.NameOnCreditCard = taken.NameOnCreditCard;
    payment.GatewayAuthorizationCode = taken.GatewayAuthorizationCode;
    payment.GatewayTransactionID = taken.GatewayTransactionID;
    payment.GatewayID = taken.GatewayID;
    payment.GatewayStatusCode = taken.GatewayStatusCode;
    payment.GatewayErrorText = taken.GatewayErrorText;
    payment.GatewayAuthorizationType = taken.GatewayAuthorizationType;
    return 1;
}

App_PaymentDialog::App_PaymentDialog() {
    setOkOnEnter(1);
}

void App_PaymentDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Payment");
    setSize(450, 345);
    setCentered(1);
    authorizeButton.setText(u"Authorize and Save");
    authorizeButton.setImage(kelStandardDialog::imagePath(u"ok.gif"));
    saveButton.setText(u"Save");
    saveButton.setImage(kelStandardDialog::imagePath(u"ok.gif"));
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"));
    scanButton.setText(u"Scan Credit Card");
    scanButton.setImage(kelStandardDialog::imagePath(u"scan.gif"));
    for (kelButton* button : {&authorizeButton, &saveButton, &cancelButton, &scanButton})
        button->setActionHandler(this);

    balanceLabel.setForeground(kelColor(198, 0, 0));
    typeLabel.setText(u"Payment Type:");
    amountLabel.setText(u"Payment Amount:");
    referenceLabel.setText(u"Reference Number:");
    expirationLabel.setText(u"Expiration Date:");
    nameLabel.setText(u"Name on Credit Card:");
    for (kelLabel* label : {&balanceLabel, &typeLabel, &amountLabel, &referenceLabel, &expirationLabel, &nameLabel})
        label->setAlignment(kelAlignment::left);

    // An amount as every other: digits and two decimals up to the largest amount, a refused key told.
    amountField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // Three columns and nine rows, both counted from 0. An add names column, row, column span and
    // row span, so the scan button at 1, 3, 2, 1 sits in the fourth row across both 100-wide
    // columns.
    for (int32_t w : {kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 30, 25, 25, 25, 30, 30})
        pane->addRow(h, -1);
    pane->add(&balanceLabel, 1, 0, 2, 1);
    pane->add(&typeLabel, 0, 1, 1, 1);
    pane->add(&methodList, 1, 1, 2, 1);
    pane->add(&amountLabel, 0, 2, 1, 1);
    pane->add(&amountField, 1, 2, 1, 1);
    pane->add(&scanButton, 1, 3, 2, 1);
    pane->add(&referenceLabel, 0, 4, 1, 1);
    pane->add(&referenceField, 1, 4, 2, 1);
    pane->add(&expirationLabel, 0, 5, 1, 1);
    pane->add(&expirationField, 1, 5, 1, 1);
    pane->add(&nameLabel, 0, 6, 1, 1);
    pane->add(&nameField, 1, 6, 2, 1);
    pane->add(&authorizeButton, 1, 7, 2, 1);
    pane->add(&saveButton, 1, 8, 1, 1);
    pane->add(&cancelButton, 2, 8, 1, 1);

    LoadPaymentTypes();
    balanceLabel.setText(kelString(u"Balance = ") + kelString(balance, 2));
    // Below one cent there is nothing to suggest, so a zero or negative balance hides the label,
    // as does a remainder such as 0.004, which would read 0.00.
    balanceLabel.setVisible(balance >= 0.01 ? 1 : 0);
    // Nothing is chosen yet, so the card-only controls start hidden and disabled.
    scanButton.setVisible(0);
    authorizeButton.setVisible(0);
    expirationField.setEnabled(0);
    // Attached after the list is filled, so that loading the methods cannot run selectionChanged.
    methodList.setSelectionHandler(this);
    result = 0;
}

void App_PaymentDialog::windowOpened(const WindowEvent&) {
    // Told once the dialog is on the screen, so that the box stands over it.
    if (methodList.getItemCount() == 0)
        showWarning(WithWhereMade(u"No payment methods have been setup/loaded", paymentMethodsMadeText), kelString());
}

void App_PaymentDialog::LoadPaymentTypes() {
    methodList.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::LoadActiveList(methods);
    // The name is what the clerk sees; the payment type is the value that getSelectedValue returns
    // to selectionChanged and AcceptPayment.
    for (const PaymentMethod& method : methods)
        methodList.addItem(method.Name, method.PaymentType, 1);
}

void App_PaymentDialog::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() != methodList.getId()) return;
    const kelString type = methodList.getSelectedValue();
    const bool numbered = type.equalsIgnoreCase(u"Check") || type.equalsIgnoreCase(creditCardType) ||
                          type.equalsIgnoreCase(u"GiftCard");
    // The caption uses the shown name, not the type: a method named "Visa" of type CreditCard
    // gives "Visa Number:", while a type outside the three above gives "Note:".
    referenceLabel.setText(numbered ? methodList.getSelectedText() + u" Number:" : kelString(u"Note:"));
    const int32_t card = type.equalsIgnoreCase(creditCardType) ? 1 : 0;
    expirationField.setEnabled(card);
    scanButton.setVisible(card);
    // "Save" stays visible for a card as well; it records the card payment without asking the
    // gateway.
    authorizeButton.setVisible(card);
    repaint();
}

void App_PaymentDialog::actionPerformed(const ActionEvent& event) {
    const int32_t source = event.getSourceId();
    if (source == saveButton.getId())
        AcceptPayment(0);
    else if (source == authorizeButton.getId())
        AcceptPayment(1);
    else if (source == cancelButton.getId())
        Cancel();
    else if (source == scanButton.getId())
        ScanCreditCard();
}

void App_PaymentDialog::Cancel() {
    result = 0;
    close();
}

void App_PaymentDialog::ScanCreditCard() {
    App_CreditCardScannerReaderDialog scanner;
    scanner.doModal(this);
    // A swipe that was not accepted leaves whatever the clerk had typed.
    if (scanner.getResult() != 1) return;
    referenceField.setText(scanner.getCardNumber());
    nameField.setText(scanner.getCardholderName());
    // The track holds year then month; the gateway, like a typed expiry, reads month then year.
    expirationField.setText(App_CreditCardScannerReaderDialog::ExpiryAsMonthYear(scanner.getExpiry()));
    repaint();
}

int32_t App_PaymentDialog::CheckGiftCertificate(double amount) {
    kelString number = referenceField.getText();
    number.trim();
    if (number.isEmpty()) {
        showError(u"Please enter the gift certificate number", kelString());
        return 0;
    }
    double remaining = 0;
    // The unsaved payments are passed along so that a certificate used twice in one sale cannot
    // pay its full balance each time.
    if (!GetGiftCertificateBalance(number, remaining, unsavedPayments)) {
        showError(u"The gift certificate number you have entered is invalid", kelString());
        return 0;
    }
    if (IsGiftCertificateExpired(number)) {
        showError(u"This gift certificate has expired", kelString());
        return 0;
    }
    // With 20.00 remaining, 20.01 is accepted although the binary difference comes out slightly
    // above 0.01, and 20.02 is refused.
    if (amount - remaining > giftCertificateTolerance) {
        showError(kelString(u"The gift certificate you have entered has a remaining balance of ") +
                      kelString(remaining, 2) +
                      u", which is insufficient for the payment amount you have specified.",
                  kelString());
        return 0;
    }
    return 1;
}

int32_t App_PaymentDialog::ChargeCard(double amount) {
    IPaymentGatewayHelper& gateway = getApplication().getPaymentGatewayHelper();
    kelString authorizationCode, transactionId;
    // The gateway reads the amount with two decimals, as the payment is stored.
    if (gateway.Authorize(authorizationCode, transactionId, kelString(amount, 2), referenceField.getText(),
                          expirationField.getText(), kelString(), kelString(), kelString()) == 0) {
        // No exchange took place; the facade or the transport has said why.
        return 0;
    }
    // The exchange took place but did not end in an approval. The payment's gateway fields are
    // still unset at this point, and a box appears only if the gateway gave a reason.
    if (gateway.IsApproved() == 0) {
        kelString reason;
        gateway.GetResponseReasonText(reason);
        if (!reason.isEmpty()) showError(reason, u"Payment Processing Error");
        return 0;
    }
    // These come from the exchange just made, so they must be read before the gateway is used for
    // another request.
    payment.GatewayAuthorizationCode = authorizationCode;
    payment.GatewayTransactionID = transactionId;
    gateway.GetGatewayName(payment.GatewayID);
    gateway.GetResponseCode(payment.GatewayStatusCode);
    gateway.GetResponseReasonText(payment.GatewayErrorText);
    payment.GatewayAuthorizationType = TransactionTypeAuthCapture();
    return 1;
}

void App_PaymentDialog::AcceptPayment(int32_t authorize) {
    if (!kelNumberEntry::checkFields(*this)) return;
    const double typed = amountField.getText().toDouble();
    // The comparison is negated rather than written as less-than so that a NaN, which fails every
    // comparison, is refused too.
    if (!isPlainAmount(amountField.getText()) || !(typed >= MinimumPaymentAmount)) {
        showWarning(u"Please enter the payment amount", kelString());
        return;
    }
    // Charged, checked and handed back as it will be stored: with two decimals.
    const double amount = kelString(typed, 2).toDouble();
    const kelString type = methodList.getSelectedValue();
    if (type.isEmpty()) {
        showWarning(u"Please select the payment type", kelString());
        return;
    }
    PaymentMethod giftCard;
    // The certificate type comes from the stored gift card method, not from a fixed text. If no
    // such method is found, the payment skips the certificate checks and keeps its reference as
    // typed.
    const bool certificate = PaymentMethod::FindGiftCard(giftCard) && type.equalsIgnoreCase(giftCard.PaymentType);
    if (certificate && !CheckGiftCertificate(amount)) return;

    // Starts from a blank payment so that nothing from an earlier refused attempt in the same run
    // is left in it.
    payment = PaymentInfo();
    payment.PaymentAmount = amount;
    payment.PaymentType = type;
    // A certificate's payment carries its own number, so that its balance finds the payment later.
    payment.PaymentReferenceNo =
        certificate ? GiftCertificateNumber(referenceField.getText()) : referenceField.getText();
    payment.CreditCardExpirationDate = expirationField.getText();
    payment.NameOnCreditCard = nameField.getText();
    // The type is tested again besides the button, so only a card can reach the gateway. A failed
    // charge blanks the payment and leaves the dialog open for another try.
    if (authorize != 0 && type.equalsIgnoreCase(creditCardType) && !ChargeCard(amount)) {
        payment = PaymentInfo();
        return;
    }
    // Set only once nothing can refuse the payment any more, since RunPaymentDialog copies the
    // fields on the strength of this value alone.
    result = 1;
    close();
}
