/*
 * Works out what a gift certificate still has to spend, its own number and whether it has expired.
 * Each function trims the typed number and looks the certificate up afresh, with an empty number
 * treated as not found. The balance joins two sources: the stored sum from AmountSpent and the
 * caller's unsaved payments.
 */
#include "app/sale/payments/GiftCertificateBalance.h"

#include "core/kelDateTime.h"
#include "records/GiftCertificate.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"

int32_t GetGiftCertificateBalance(const kelString& certificateNumber, double& balance,
                                  const std::vector<PaymentInfo>& unsavedPayments) {
    // Set before the early returns, so a failed lookup never leaves the caller's old amount
    // standing.
    balance = 0;
    kelString number = certificateNumber;
    number.trim();
    PaymentMethod giftCard;
    if (number.isEmpty() || !PaymentMethod::FindGiftCard(giftCard)) return 0;
    GiftCertificate certificate;
    if (!certificate.FindByNativeID(number)) return 0;
    // Payments carry the certificate's own number, whichever way it was typed (" 7", "07").
    const kelString own = certificate.NativeID;
    double used = GiftCertificate::AmountSpent(giftCard.PaymentType, own);
    for (const PaymentInfo& payment : unsavedPayments) {
        kelString reference = payment.PaymentReferenceNo;
        reference.trim();
        // An unsaved payment may carry either the certificate's own number or the text as typed:
        // with certificate 7 looked up as "07", both "7" and "07" match.
        if (OrderPayment::Counts(payment) && payment.PaymentType.equalsIgnoreCase(giftCard.PaymentType) &&
            (reference.compareTo(own) == 0 || reference.compareTo(number) == 0))
            used += payment.PaymentAmount;
    }
    // Not cut off at zero: a value of 50 with 30 stored and 25 unsaved gives -5.
    balance = certificate.Value - used;
    return 1;
}

kelString GiftCertificateNumber(const kelString& typedNumber) {
    kelString number = typedNumber;
    number.trim();
    GiftCertificate certificate;
    if (number.isEmpty() || !certificate.FindByNativeID(number)) return kelString();
    return certificate.NativeID;
}

int32_t IsGiftCertificateExpired(const kelString& certificateNumber) {
    kelString number = certificateNumber;
    number.trim();
    GiftCertificate certificate;
    if (number.isEmpty() || !certificate.FindByNativeID(number)) return 0;
    kelString expiry = certificate.ExpirationDate;
    expiry.trim();
    // Dates of the form YYYYMMDD sort as text in calendar order. The comparison is strict, so a
    // certificate is still good on its expiration day.
    return !expiry.isEmpty() && expiry.compareTo(textDateToday()) < 0 ? 1 : 0;
}
