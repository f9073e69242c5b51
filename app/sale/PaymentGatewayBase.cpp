#include "app/sale/PaymentGatewayBase.h"

#include "app/sale/GatewayTransactionTypes.h"

int32_t PaymentGatewayBase::ReverseTransaction(const kelString& authorizationCode,
                                               const kelString& transactionId,
                                               const kelString& transactionType) {
    if (!IsReversibleTransactionType(transactionType)) return 1;
    return CancelTransaction(authorizationCode, transactionId, transactionType);
}

void PaymentGatewayBase::SetCredentials(const kelString& login, const kelString& key) {
    loginId = login;
    transactionKey = key;
}
