// The card gateway's transaction types as a payment stores them in GatewayAuthorizationType, with the
// status word the sale screens show for each. Types are always compared ignoring case.
#pragma once

#include "core/kelString.h"

kelString TransactionTypeAuthOnly();    // "AUTH_ONLY"
kelString TransactionTypeAuthCapture(); // "AUTH_CAPTURE"
kelString TransactionTypeCaptureOnly(); // "CAPTURE_ONLY"
kelString TransactionTypeVoid();        // "VOID"
kelString TransactionTypeCredit();      // "CREDIT"

// "Authorized", "Captured", "Captured", "Voided", "Refunded"; any other text, the empty one included,
// gives the empty text.
kelString TransactionStatusText(const kelString& transactionType);

// AUTH_ONLY, AUTH_CAPTURE and CAPTURE_ONLY leave money held or taken at the gateway: a payment of one
// of them is voided there before it is deleted. Every other type never reached the gateway or is
// already reversed.
bool IsReversibleTransactionType(const kelString& transactionType);
