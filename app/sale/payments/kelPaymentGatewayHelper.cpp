/*
 * Passes each gateway call on to the one gateway object it owns, after checking that there is one.
 * requireGateway is that check for all of them: it shows the error box and gives null, and the
 * caller then answers with 0 or an empty text. SetPaymentGateway has to come first, then the test
 * flag and credentials, then the payments. The reply texts belong to the gateway object, so they
 * are lost when it is replaced.
 */
#include "app/sale/payments/kelPaymentGatewayHelper.h"

#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/kelAuthorizeNet.h"
#include "gui/platform/kelMessageBox.h"

// The facade keeps ownership. The pointer is good until the next valid SetPaymentGateway, so
// callers fetch it anew for each call and do not store it.
PaymentGatewayBase* kelPaymentGatewayHelper::requireGateway() {
    if (!gateway)
        showErrorMessage(nullptr, kelString(u"Please call SetPaymentGateway in order to do that."),
                         kelString(u"Payment Gateway not currently set"));
    return gateway.get();
}

void kelPaymentGatewayHelper::SetPaymentGateway(const kelString& code) {
    if (!code.equalsIgnoreCase(AuthorizeNetGatewayCode())) {
        showErrorMessage(nullptr, kelString(u"Gateway Code: ") + code,
                         kelString(u"Invalid Payment Gateway Code"));
        return;
    }
    // Reached with a known code, so a wrong one leaves the current gateway working. The code is
    // kept in the letter case it was given in.
    gateway.reset();
    gatewayCode = code;
    gateway = std::make_unique<kelAuthorizeNet>();
}

void kelPaymentGatewayHelper::SetTestMode(int32_t testFlag) {
    if (PaymentGatewayBase* current = requireGateway()) current->SetTestMode(testFlag);
}

void kelPaymentGatewayHelper::SetCredentials(const kelString& loginId, const kelString& transactionKey) {
    if (PaymentGatewayBase* current = requireGateway()) current->SetCredentials(loginId, transactionKey);
}

void kelPaymentGatewayHelper::GetGatewayName(kelString& out) {
    // Emptied first, so that without a gateway the caller does not read a text left from an
    // earlier call.
    out = kelString();
    if (PaymentGatewayBase* current = requireGateway()) current->GetGatewayName(out);
}

int32_t kelPaymentGatewayHelper::Authorize(kelString& authorizationCode, kelString& transactionId,
                                           const kelString& amount, const kelString& cardNumber,
                                           const kelString& expirationDate, const kelString& zipCode,
                                           const kelString& firstName, const kelString& lastName) {
    // Without a gateway both output texts keep what the caller had in them, so the result must be
    // tested before they are used.
    PaymentGatewayBase* current = requireGateway();
    if (!current) return 0;
    return current->AuthorizeAndCapture(authorizationCode, transactionId, amount, cardNumber, expirationDate,
                                        zipCode, firstName, lastName);
}

int32_t kelPaymentGatewayHelper::IsApproved() {
    PaymentGatewayBase* current = requireGateway();
    return current ? current->IsApproved() : 0;
}

void kelPaymentGatewayHelper::GetResponseCode(kelString& out) {
    out = kelString();
    if (PaymentGatewayBase* current = requireGateway()) out = current->GetResponseCode();
}

void kelPaymentGatewayHelper::GetResponseReasonText(kelString& out) {
    out = kelString();
    if (PaymentGatewayBase* current = requireGateway()) out = current->GetResponseReasonText();
}

int32_t kelPaymentGatewayHelper::CancelTransaction(const kelString& authorizationCode,
                                                   const kelString& transactionId,
                                                   const kelString& transactionType) {
    // Cash, checks and payments already voided or refunded can be deleted on an installation without
    // a card account.
    if (!IsReversibleTransactionType(transactionType)) return 1;
    // Here the type is reversible, so a missing gateway must answer 0: the payment was not
    // cancelled.
    PaymentGatewayBase* current = requireGateway();
    return current ? current->ReverseTransaction(authorizationCode, transactionId, transactionType) : 0;
}
