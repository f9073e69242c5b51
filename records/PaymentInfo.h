// One payment as the payment dialog collects it and the sale screen keeps it until the order is saved.
// The payment record (OrderPayment) begins with exactly these fields; the three card fields stay in
// memory and never reach the database.
#pragma once

#include "core/kelString.h"

// The smallest amount that can be paid or refunded, one cent: the payment and refund dialogs refuse
// less, and the payment and refund records refuse to store less, so that what the dialog takes the
// record stores.
inline constexpr double MinimumPaymentAmount = 0.01;

// Whether the amount, as stored with two decimals, is at least the minimum.
bool IsPayableAmount(double amount);

// The card gateway's type of a payment it voided ("VOID"), stored in GatewayAuthorizationType: its
// money went back to the card (OrderPayment::Counts).
inline constexpr const char16_t* voidedPaymentType = u"VOID";

struct PaymentInfo {
    kelString OrderID;
    kelString LayawayItemID;
    kelString CustomerID;
    kelString EmployeeID;
    // "Cash", "CreditCard", "Check", "GiftCard", "Transfer" or "Other".
    kelString PaymentType;
    kelString PaymentMethodName;
    // The card number of a card payment, the certificate number of a gift-certificate payment, the
    // check number; stored enciphered.
    kelString PaymentReferenceNo;
    // "YYYYMMDD".
    kelString PaymentDate;
    kelString CreditCardExpirationDate;
    kelString CreditCardSecurityCode;
    kelString NameOnCreditCard;
    kelString GatewayTransactionID;
    kelString GatewayAuthorizationCode;
    kelString GatewayCancelAuthorizationCode;
    kelString GatewayStatusCode;
    kelString GatewayErrorText;
    // The request made to the card gateway ("AUTH_ONLY" when the dialog authorised the card).
    kelString GatewayAuthorizationType;
    kelString GatewayID;
    double PaymentAmount = 0;
};
