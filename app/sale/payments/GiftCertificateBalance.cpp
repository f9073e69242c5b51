#include "app/sale/payments/GiftCertificateBalance.h"

#include "core/kelCipher.h"
#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "records/GiftCertificate.h"
#include "records/PaymentMethod.h"
#include "records/RecordOperations.h"

namespace {

// The sum of the stored payments of the type on the number; 0 when the query cannot run.
double StoredAmountUsed(const kelString& giftCardType, const kelString& number) {
    // The stored-text cipher gives the same text for the same number, so the enciphered number finds
    // the payments without deciphering every row.
    kelString stored = number;
    EncryptField(stored);
    SqlStatement query(u"SELECT SUM(PaymentAmount) AS amountUsed FROM OrderPayment WHERE UPPER(PaymentType) = UPPER(");
    query.appendText(giftCardType).append(u") AND PaymentReferenceNo = ").appendText(stored);
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return 0;
    return cursor.GetValue(kelString(u"amountUsed")).toDouble();
}

} // namespace

int32_t GetGiftCertificateBalance(const kelString& certificateNumber, double& balance,
                                  const std::vector<PaymentInfo>& unsavedPayments) {
    balance = 0;
    kelString number = certificateNumber;
    number.trim();
    PaymentMethod giftCard;
    if (number.isEmpty() || !PaymentMethod::FindGiftCard(giftCard)) return 0;
    GiftCertificate certificate;
    if (!certificate.FindByNativeID(number)) return 0;
    // Payments carry the certificate's own number, whichever way it was typed (" 7", "07").
    const kelString own = certificate.NativeID;
    double used = StoredAmountUsed(giftCard.PaymentType, own);
    for (const PaymentInfo& payment : unsavedPayments) {
        kelString reference = payment.PaymentReferenceNo;
        reference.trim();
        if (payment.PaymentType.equalsIgnoreCase(giftCard.PaymentType) &&
            (reference.compareTo(own) == 0 || reference.compareTo(number) == 0))
            used += payment.PaymentAmount;
    }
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
    return !expiry.isEmpty() && expiry.compareTo(textDateToday()) < 0 ? 1 : 0;
}
