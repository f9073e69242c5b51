/*
 * Takes payments back, first at the gateway and then in the books. The order matters: a declined
 * void must leave the stored payment untouched, whereas a void that succeeded cannot be undone by
 * a failing removal. TakeBackPayment therefore falls back from removing the row to marking it
 * voided, and reports which stage was reached.
 */
#include "app/sale/payments/SalePaymentVoids.h"

#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/kelPaymentGatewayHelper.h"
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
    // The answer is fetched only if an exchange could have taken place: the type needs a void and
    // a gateway is set up. Otherwise reason stays empty.
    if (IsReversibleTransactionType(payment.GatewayAuthorizationType) && facade && facade->HasPaymentGateway())
        gateway.GetResponseReasonText(reason);
    return 0;
}

kelString StillCountedText(const kelString& reason) {
    return kelString(u"The payment was voided at the card gateway, but it could not be deleted or marked voided "
                     u"and still counts as paid: ") +
           reason;
}

PaymentTakeBack TakeBackPayment(const PaymentInfo& payment, const kelString& storedKey, kelString& reason) {
    reason = kelString();
    const bool charged = IsReversibleTransactionType(payment.GatewayAuthorizationType);
    // Returns before the books are touched, with the reason as VoidPaymentAtGateway left it.
    if (charged && !VoidPaymentAtGateway(payment, reason)) return PaymentTakeBack::declined;
    // An empty key short-circuits the removal, as there is no row to delete.
    if (storedKey.isEmpty() || OrderPayment::RemoveWithBalance(storedKey, reason)) return PaymentTakeBack::takenBack;
    // No money moved at a gateway, so the row can simply stay as it is.
    if (!charged) return PaymentTakeBack::notRemoved;
    // The money is back with the card: the stored payment leaves the books all the same, kept as voided.
    kelString marking;
    // Uses a text of its own, so that the reason why the removal failed survives a failed marking.
    if (OrderPayment::VoidWithBalance(storedKey, marking)) return PaymentTakeBack::voidedButStored;
    OrderPayment stored;
    if (!FindRecordByKeluid(stored, storedKey)) return PaymentTakeBack::takenBack;  // removed elsewhere meanwhile
    // Joins both failures without repeating one: "A" and "B" give "A; B", two equal texts stay
    // one, and an empty reason is replaced by the marking's.
    if (marking.compareTo(reason) != 0) reason = reason.isEmpty() ? marking : reason + u"; " + marking;
    return PaymentTakeBack::voidedStillCounted;
}
