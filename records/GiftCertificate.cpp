/*
 * Keeps gift certificates and guards their balance while they are spent or deleted. No balance is
 * stored: it is worked out as Value less the sum of the matching OrderPayment rows, which the
 * file-local amountSpent adds up for the public methods. ClaimForPayment and RemoveUnspent both
 * claim the certificate's row before they sum, so the order claim, sum, decide must stay.
 * AmountSpent takes the same sum without a claim, so its result may be out of date by the time it
 * is used.
 */
#include "records/GiftCertificate.h"

#include "core/kelCipher.h"
#include "db/ReadOnlyCursor.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

const RecordTable<GiftCertificate>& GiftCertificate::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<GiftCertificate> table{
        {
            {u"CustomerID", &GiftCertificate::CustomerID, Varchar, 40},
            {u"IssuedToName", &GiftCertificate::IssuedToName, Varchar, 50},
            {u"ExpirationDate", &GiftCertificate::ExpirationDate, Varchar, 10},
            {u"IssuedDate", &GiftCertificate::IssuedDate, Varchar, 10},
            {u"IssuedByEmployeeID", &GiftCertificate::IssuedByEmployeeID, Varchar, 40},
            {u"PurchaseValue", &GiftCertificate::PurchaseValue, Decimal, 0},
            {u"Value", &GiftCertificate::Value, Decimal, 0},
        },
        {u"CustomerID"}};
    return table;
}

GiftCertificate::GiftCertificate() { Reset(); }

int32_t GiftCertificate::Reset() { return ResetRecord(*this); }

int32_t GiftCertificate::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t GiftCertificate::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

// Looks up by the certificate number rather than by the row key; ClaimForPayment starts from the
// number because that is what a payment carries.
int32_t GiftCertificate::FindByNativeID(const kelString& certificateNumber) {
    return FindRecord(*this, {{u"NativeID", certificateNumber}});
}

int32_t GiftCertificate::Save(kelString& error) {
    if (CustomerID.isEmpty()) {
        error = u"Customer ID is not set";
        return 0;
    }
    if (IssuedToName.isEmpty()) {
        error = u"Issued-To Name is not set";
        return 0;
    }
    // Written as a negated comparison so that a value that is not a number is refused along with
    // zero and negatives.
    if (!(PurchaseValue > 0)) {
        error = u"Purchase Value is not set";
        return 0;
    }
    // A certificate bought for 50 with Value 0 is stored as worth 50; one bought for 50 with Value
    // 60 keeps its 60.
    if (!(Value > 0)) Value = PurchaseValue;
    return SaveRecord(*this, error);
}

int32_t GiftCertificate::Remove(const kelString& key) { return RemoveRecord<GiftCertificate>(key); }

namespace {

// AmountSpent, its query ended by the clause given (a locking read's, once the certificate is claimed).
double amountSpent(const kelString& giftCardType, const kelString& number, const kelString& exceptPayment,
                   const kelString& ending) {
    // The stored-text cipher gives the same text for the same number, so the enciphered number finds
    // the payments without deciphering every row, through the index on the reference numbers.
    kelString stored = number;
    // Works on a copy, since EncryptField changes the text in place and the caller's number must
    // stay readable.
    EncryptField(stored);
    SqlStatement query(u"SELECT SUM(PaymentAmount) AS amountUsed FROM OrderPayment WHERE UPPER(PaymentType) = UPPER(");
    query.appendText(giftCardType).append(u") AND PaymentReferenceNo = ").appendText(stored);
    // OrderPayment decides which payments count, and the layaway queries use the same term, so a
    // change there shifts both balances.
    query.append(u" AND ").append(OrderPayment::CountedTerm());
    // Leaves out one payment, so that a stored payment being changed is not held against its own
    // new amount.
    if (!exceptPayment.isEmpty()) query.append(u" AND keluid <> ").appendText(exceptPayment);
    // The ending has to come last, after the final condition, because a locking clause closes the
    // statement.
    query.append(ending);
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return 0;
    return cursor.GetValue(kelString(u"amountUsed")).toDouble();
}

}  // namespace

double GiftCertificate::AmountSpent(const kelString& giftCardType, const kelString& number,
                                    const kelString& exceptPayment) {
    // The empty ending makes this a plain read, fit for display but not for deciding whether a
    // payment may be stored.
    return amountSpent(giftCardType, number, exceptPayment, kelString());
}

// Must run inside the caller's transaction and before the payment is saved, since the claim
// protects the balance only until that transaction ends.
int32_t GiftCertificate::ClaimForPayment(const kelString& giftCardType, const kelString& number, double amount,
                                         const kelString& exceptPayment, kelString& error) {
    if (number.isEmpty()) return 1;
    int64_t found = 0;
    if (!ClaimRecordRows(TableName(), {{u"NativeID", number}}, found, error)) return 0;
    GiftCertificate certificate;
    {
        // The inner block confines the LockingReads object to this lookup; the sum below asks for
        // its locking clause itself.
        const LockingReads claimed;
        if (found == 0 || !certificate.FindByNativeID(number)) return 1;
    }
    const double left =
        certificate.Value - amountSpent(giftCardType, certificate.NativeID, exceptPayment, LockingReadClause());
    // As the payment dialog allows: up to a cent over what is left.
    if (amount - left <= 0.01 + 0.000001) return 1;
    error = kelString(u"The gift certificate you have entered has a remaining balance of ") + kelString(left, 2) +
            u", which is insufficient for the payment amount you have specified.";
    return 0;
}

int32_t GiftCertificate::RemoveUnspent(const kelString& key, kelString& error) {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    GiftCertificate certificate;
    if (!ClaimRecord(certificate, key, removedElsewhereText, error)) return 0;
    PaymentMethod giftCard;
    // The sum needs the payment type's stored name, so it is taken only when a gift card method is
    // found. The small threshold keeps rounding residue from counting as spending.
    if (PaymentMethod::FindGiftCard(giftCard) &&
        amountSpent(giftCard.PaymentType, certificate.NativeID, kelString(), LockingReadClause()) > 0.000001) {
        error = u"This gift certificate has been spent (at this or another station) and cannot be deleted";
        return 0;
    }
    if (!DeleteClaimedRow(TableName(), key, error)) return 0;
    return transaction.Commit(error);
}

int32_t GiftCertificate::CreateTable(IDatabase& database) { return CreateRecordTable<GiftCertificate>(database); }
