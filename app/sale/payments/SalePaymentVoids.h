// Taking a card payment back at the gateway, as the sale screen does when a payment is deleted, when an
// order's unsaved changes are dropped and when an order is voided; the stored payment then leaves the
// books through OrderPayment::RemoveWithBalance.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/PaymentInfo.h"

// 1 when the payment may go: it never reached the gateway (cash, check, one voided before) or the
// gateway approved its void. 0 when it stays: reason holds the gateway's answer to a declined void,
// and is empty when the facade or the transport has shown why already (no gateway, no answer).
int32_t VoidPaymentAtGateway(const PaymentInfo& payment, kelString& reason);

// The stored payment's type becomes "VOID", so that a payment voided at the gateway but still stored
// is never voided again and shows as voided.
int32_t MarkStoredPaymentVoided(const kelString& paymentKey);
