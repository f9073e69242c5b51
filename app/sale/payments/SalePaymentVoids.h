// Taking a card payment back at the gateway, and a stored payment out of the books, as the sale
// screen does when a payment is deleted, when an order's unsaved changes are dropped and when an order
// is voided.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/PaymentInfo.h"

// 1 when the payment may go: it never reached the gateway (cash, check, one voided before) or the
// gateway approved its void. 0 when it stays: reason holds the gateway's answer to a declined void,
// and is empty when the facade or the transport has shown why already (no gateway, no answer).
int32_t VoidPaymentAtGateway(const PaymentInfo& payment, kelString& reason);

// Deletes the stored payment with its effect on the books, as one transaction: the customer's balance
// gets back what the payment took off it (OrderPayment::OnAccount) and the order's payments total is
// written again. 1 when committed; else 0 with
// the database's error and nothing changed.
int32_t RemoveStoredOrderPayment(const kelString& paymentKey, kelString& error);

// The stored payment's type becomes "VOID", so that a payment voided at the gateway but still stored
// is never voided again and shows as voided.
int32_t MarkStoredPaymentVoided(const kelString& paymentKey);
