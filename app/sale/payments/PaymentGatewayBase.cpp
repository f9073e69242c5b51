/*
 * Supplies the behaviour shared by the gateways: reversing a payment by its type, and keeping the
 * credentials.
 */
#include "app/sale/payments/PaymentGatewayBase.h"

#include "app/sale/payments/GatewayTransactionTypes.h"

// CancelTransaction is virtual, so the concrete gateway decides what counts as cancelled.
int32_t PaymentGatewayBase::ReverseTransaction(const kelString& authorizationCode,
                                               const kelString& transactionId,
                                               const kelString& transactionType) {
    if (!IsReversibleTransactionType(transactionType)) return 1;
    return CancelTransaction(authorizationCode, transactionId, transactionType);
}

// Must run before the first operation, since kelAuthorizeNet reads both values whenever it builds
// a request.
void PaymentGatewayBase::SetCredentials(const kelString& login, const kelString& key) {
    loginId = login;
    transactionKey = key;
}
