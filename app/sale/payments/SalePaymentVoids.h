// Taking a payment back: at the card gateway, as the sale screen does when a payment is deleted, when an
// order's unsaved changes are dropped and when an order is voided, and out of the books with it
// (TakeBackPayment), the one way the sale screen, the order's void, the payment history and the
// layaway payments take back a stored payment.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/PaymentInfo.h"

// 1 when the payment may go: it never reached the gateway (cash, check, one voided before) or the
// gateway approved its void. 0 when it stays: reason holds the gateway's answer to a declined void,
// and is empty when the facade or the transport has shown why already (no gateway, no answer).
int32_t VoidPaymentAtGateway(const PaymentInfo& payment, kelString& reason);

// What became of a payment taken back.
enum class PaymentTakeBack {
    // Voided at the gateway (when it had been charged there) and, when stored, out of the books.
    takenBack,
    // The gateway did not void it: nothing changed. The reason is the gateway's answer, empty when the
    // facade or the transport has shown why already.
    declined,
    // Voided at the gateway, but the stored payment could not be removed: it stays, voided, and has
    // left the books as a removal would (OrderPayment::VoidWithBalance: never voided again, shown as
    // voided, in no paid total, its amount back on the balance; the order's revision moved). The
    // reason is why it stays.
    voidedButStored,
    // Voided at the gateway, but the stored payment could be neither removed nor marked voided: it
    // still counts as paid (StillCountedText). The reason says why.
    voidedStillCounted,
    // Never charged at a gateway, and the stored payment could not be removed: nothing changed. The
    // reason is why it stays.
    notRemoved,
};

// The box of a payment voidedStillCounted, with the reason.
kelString StillCountedText(const kelString& reason);

// Takes a payment back: a payment charged at a card gateway is voided there first; then the stored
// payment of the key (none when the key is empty: a payment only on a screen) leaves the books with
// what it did to the balance and the paid totals (OrderPayment::RemoveWithBalance). The caller words
// its own box from the answer and the reason.
PaymentTakeBack TakeBackPayment(const PaymentInfo& payment, const kelString& storedKey, kelString& reason);
