/*
 * Holds the gateway transaction types as text, together with the two decisions taken from them:
 * the status word to show and whether a void is needed. The void paths in the payment code and in
 * the gateway class both ask IsReversibleTransactionType, so a type added there changes them
 * together.
 */
#include "app/sale/payments/GatewayTransactionTypes.h"

#include "records/PaymentInfo.h"

// The request builders of kelAuthorizeNet write their x_type values as literals of their own; a
// change here does not reach them.
kelString TransactionTypeAuthOnly() {
    return kelString(u"AUTH_ONLY");
}
kelString TransactionTypeAuthCapture() {
    return kelString(u"AUTH_CAPTURE");
}
kelString TransactionTypeCaptureOnly() {
    return kelString(u"CAPTURE_ONLY");
}
// Shares the constant of the payment record, so the type compared here cannot drift from the one
// defined there.
kelString TransactionTypeVoid() {
    return kelString(voidedPaymentType);
}
kelString TransactionTypeCredit() {
    return kelString(u"CREDIT");
}

kelString TransactionStatusText(const kelString& transactionType) {
    if (transactionType.equalsIgnoreCase(TransactionTypeAuthOnly())) return kelString(u"Authorized");
    if (transactionType.equalsIgnoreCase(TransactionTypeAuthCapture()) ||
        transactionType.equalsIgnoreCase(TransactionTypeCaptureOnly()))
        return kelString(u"Captured");
    if (transactionType.equalsIgnoreCase(TransactionTypeVoid())) return kelString(u"Voided");
    if (transactionType.equalsIgnoreCase(TransactionTypeCredit())) return kelString(u"Refunded");
    return kelString();
}

// An empty type, as well as VOID and CREDIT, gives false, and the callers then skip the gateway.
bool IsReversibleTransactionType(const kelString& transactionType) {
    return transactionType.equalsIgnoreCase(TransactionTypeAuthOnly()) ||
           transactionType.equalsIgnoreCase(TransactionTypeAuthCapture()) ||
           transactionType.equalsIgnoreCase(TransactionTypeCaptureOnly());
}
