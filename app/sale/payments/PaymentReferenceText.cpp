/*
 * Builds the display form of payment references, masking card numbers and passing others through.
 */
#include "app/sale/payments/PaymentReferenceText.h"

kelString MaskedCardNumber(const kelString& cardNumber) {
    if (cardNumber.isEmpty()) return kelString();
    kelString digits;
    for (int32_t i = 0; i < cardNumber.length(); ++i)
        if (cardNumber.isDigitAt(i)) digits.append(cardNumber.charAt(i));
    kelString masked(u"****");
    // Separators were dropped above, so "4111-1111 1234" ends as "****1234". With four digits or
    // fewer, the tail would be the whole number.
    if (digits.length() > 4) masked.append(digits.right(4));
    return masked;
}

kelString ShownPaymentReference(const kelString& paymentType, const kelString& reference) {
    return paymentType.equalsIgnoreCase(u"CreditCard") ? MaskedCardNumber(reference) : reference;
}
