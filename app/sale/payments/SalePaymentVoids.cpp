#include "app/sale/payments/SalePaymentVoids.h"

#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/kelPaymentGatewayHelper.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelApplication.h"
#include "records/OrderPayment.h"
#include "records/RecordOperations.h"

int32_t VoidPaymentAtGateway(const PaymentInfo& payment, kelString& reason) {
    reason = kelString();
    IPaymentGatewayHelper& gateway = getApplication().getPaymentGatewayHelper();
    if (gateway.CancelTransaction(payment.GatewayAuthorizationCode, payment.GatewayTransactionID,
                                  payment.GatewayAuthorizationType))
        return 1;
    auto* facade = dynamic_cast<kelPaymentGatewayHelper*>(&gateway);
    if (IsReversibleTransactionType(payment.GatewayAuthorizationType) && facade && facade->HasPaymentGateway())
        gateway.GetResponseReasonText(reason);
    return 0;
}

int32_t MarkStoredPaymentVoided(const kelString& paymentKey) {
    SqlStatement voided(u"UPDATE OrderPayment SET GatewayAuthorizationType = ");
    voided.appendText(TransactionTypeVoid()).append(u" WHERE keluid = ").appendText(paymentKey);
    return ExecuteRecordStatement(voided);
}

PaymentTakeBack TakeBackPayment(const PaymentInfo& payment, const kelString& storedKey, kelString& reason) {
    reason = kelString();
    const bool charged = IsReversibleTransactionType(payment.GatewayAuthorizationType);
    if (charged && !VoidPaymentAtGateway(payment, reason)) return PaymentTakeBack::declined;
    if (storedKey.isEmpty() || OrderPayment::RemoveWithBalance(storedKey, reason)) return PaymentTakeBack::takenBack;
    if (!charged) return PaymentTakeBack::notRemoved;
    // The money is back with the card: the stored payment says so, so that it is never voided again.
    MarkStoredPaymentVoided(storedKey);
    return PaymentTakeBack::voidedButStored;
}
