// How a payment's reference number is shown on every screen and printout: a card number only by its
// last four digits, every other reference (check number, gift certificate number, note) as stored.
#pragma once

#include "core/kelString.h"

// "****" and the last four digits of the number; "****" alone for four digits or fewer; empty for an
// empty number.
kelString MaskedCardNumber(const kelString& cardNumber);

// The reference as shown for a payment of the type (a "CreditCard" payment masked, compared ignoring
// case); the reference in plain text.
kelString ShownPaymentReference(const kelString& paymentType, const kelString& reference);
