#include "app/sale/payments/SalePaymentVoids.h"

#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/kelPaymentGatewayHelper.h"
#include "db/IDatabase.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelApplication.h"
#include "records/LiveAdjustments.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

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

int32_t RemoveStoredOrderPayment(const kelString& paymentKey, kelString& error) {
    error = kelString();
    OrderPayment payment;
    if (!FindRecordByKeluid(payment, paymentKey)) return 0;
    RecordTransaction transaction;
    IDatabase* database = GetDatabase();
    if (!transaction.IsBegun(error) || database == nullptr) return 0;
    if (!OrderPayment::Remove(payment.keluid)) {
        database->GetLastError(error);
        return 0;
    }
    // The payment had lowered what the customer owes (a layaway payment did not); it no longer does.
    if (!AdjustCustomerBalance(payment.CustomerID, OrderPayment::OnAccount(payment), error)) return 0;
    if (!payment.OrderID.isEmpty() && !OrderHeader::UpdatePaymentsTotal(payment.OrderID)) {
        database->GetLastError(error);
        return 0;
    }
    return transaction.Commit(error);
}

int32_t MarkStoredPaymentVoided(const kelString& paymentKey) {
    SqlStatement voided(u"UPDATE OrderPayment SET GatewayAuthorizationType = ");
    voided.appendText(TransactionTypeVoid()).append(u" WHERE keluid = ").appendText(paymentKey);
    return ExecuteRecordStatement(voided);
}
