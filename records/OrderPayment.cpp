#include "records/OrderPayment.h"

#include "core/kelDateTime.h"
#include "records/LiveAdjustments.h"
#include "records/GiftCertificate.h"
#include "records/Layaway.h"
#include "records/OrderHeader.h"
#include "records/PaymentMethod.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"

bool IsPayableAmount(double amount) { return kelString(amount, 2).toDouble() >= MinimumPaymentAmount - 0.000001; }

const RecordTable<OrderPayment>& OrderPayment::ColumnTable() {
    using enum ColumnType;
    using enum ColumnForm;
    static const RecordTable<OrderPayment> table{
        {
            {u"OrderID", &OrderPayment::OrderID, Varchar, 40},
            {u"LayawayItemID", &OrderPayment::LayawayItemID, Varchar, 40},
            {u"CustomerID", &OrderPayment::CustomerID, Varchar, 40},
            {u"EmployeeID", &OrderPayment::EmployeeID, Varchar, 40},
            {u"PaymentType", &OrderPayment::PaymentType, Varchar, 40},
            {u"PaymentMethodName", &OrderPayment::PaymentMethodName, Varchar, 40},
            // Up to 64 UTF-8 bytes of plain text take 88 characters of cipher text.
            {u"PaymentReferenceNo", &OrderPayment::PaymentReferenceNo, Varchar, 100, u"", Enciphered},
            // Its default is today, which Reset fills in.
            {u"PaymentDate", &OrderPayment::PaymentDate, Varchar, 10},
            {u"GatewayTransactionID", &OrderPayment::GatewayTransactionID, Varchar, 100, u"", Enciphered},
            {u"GatewayAuthorizationCode", &OrderPayment::GatewayAuthorizationCode, Varchar, 100, u"",
             Enciphered},
            {u"GatewayCancelAuthorizationCode", &OrderPayment::GatewayCancelAuthorizationCode, Varchar, 100,
             u"", Enciphered},
            {u"GatewayStatusCode", &OrderPayment::GatewayStatusCode, Varchar, 50},
            {u"GatewayErrorText", &OrderPayment::GatewayErrorText, Varchar, 150},
            {u"GatewayAuthorizationType", &OrderPayment::GatewayAuthorizationType, Varchar, 50},
            {u"GatewayID", &OrderPayment::GatewayID, Varchar, 40},
            {u"PaymentAmount", &OrderPayment::PaymentAmount, Decimal, 0},
        },
        // The layaway item's and the gift certificate's payments are counted with their item or
        // certificate claimed: on a server a locking read takes only the rows its index finds.
        {u"OrderID", u"CustomerID", u"PaymentDate", u"LayawayItemID", u"PaymentReferenceNo"}};
    return table;
}

OrderPayment::OrderPayment() { Reset(); }

int32_t OrderPayment::Reset() {
    ResetRecord(*this);
    PaymentDate = textDateToday();
    return 1;
}

int32_t OrderPayment::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t OrderPayment::Save(kelString& error) { return SaveAs(CurrentEmployeeKey(), error); }

bool OrderPayment::CountsType(const kelString& gatewayAuthorizationType) {
    kelString type = gatewayAuthorizationType;
    return !type.trim().equalsIgnoreCase(voidedPaymentType);
}

kelString OrderPayment::CountedTerm(const char16_t* alias) {
    // The type is a gateway's word of A to Z, so every engine's UPPER folds it alike.
    return kelString(u"UPPER(COALESCE(") + alias + u"GatewayAuthorizationType, '')) <> '" + voidedPaymentType + u"'";
}

double OrderPayment::OnAccount(const PaymentInfo& payment) {
    // A layaway item was never charged to the customer's account, so paying it off leaves it alone.
    return payment.LayawayItemID.isEmpty() && Counts(payment) ? payment.PaymentAmount : 0;
}

int32_t OrderPayment::SaveAs(const kelString& employeeKey, kelString& error) {
    if (PaymentDate.length() != 8) {
        error = u"Payment date is invalid";
        return 0;
    }
    if (!IsPayableAmount(PaymentAmount)) {
        error = u"Payment amount cannot be zero";
        return 0;
    }
    if (PaymentType.isEmpty()) {
        error = u"Payment Type is not set";
        return 0;
    }
    PaymentMethodName = PaymentMethod::GetActiveMethodName(PaymentType);
    const kelString takenBy = EmployeeID;
    EmployeeID = employeeKey;
    const kelString oldKey = keluid, oldNumber = NativeID;
    auto refused = [&] {
        EmployeeID = takenBy;
        keluid = oldKey;
        NativeID = oldNumber;
        return 0;
    };

    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return refused();
    OrderPayment stored;
    const bool updating = !keluid.isEmpty();
    if (updating && !ClaimRecord(stored, keluid, removedElsewhereText, error)) return refused();
    PaymentMethod giftCard;
    if (Counts(*this) && PaymentMethod::FindGiftCard(giftCard) && PaymentType.equalsIgnoreCase(giftCard.PaymentType)) {
        kelString number = PaymentReferenceNo;
        number.trim();
        if (!GiftCertificate::ClaimForPayment(giftCard.PaymentType, number, PaymentAmount, keluid, error))
            return refused();
    }
    if (!updating) {
        if (!InsertRecord(*this, error) || !AdjustCustomerBalance(CustomerID, -OnAccount(*this), error))
            return refused();
    } else if (!UpdateRecord(*this, error) || !AdjustCustomerBalance(stored.CustomerID, OnAccount(stored), error) ||
               !AdjustCustomerBalance(CustomerID, -OnAccount(*this), error)) {
        return refused();
    }
    if (!transaction.Commit(error)) return refused();
    return 1;
}

int32_t OrderPayment::Remove(const kelString& key) { return RemoveRecord<OrderPayment>(key); }

namespace {

// A stored payment taken out of the books, removed or (voidInPlace) kept as voided at the gateway.
int32_t takeOutOfBooks(const kelString& key, bool voidInPlace, kelString& error) {
    using P = OrderPayment;
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // The payment's order or item is claimed before the payment, as the order's save claims them: two
    // removals of payments of one order take their turns instead of each holding what the other needs.
    OrderPayment payment;
    if (!FindRecordByKeluid(payment, key)) {
        error = removedElsewhereText;
        return 0;
    }
    auto trimmed = [](kelString text) { return text.trim(); };
    const kelString order = trimmed(payment.OrderID), item = trimmed(payment.LayawayItemID);
    int64_t found = 0, items = 0;
    if (!order.isEmpty() && !ClaimRecordRows(OrderHeader::TableName(), {{u"keluid", order}}, found, error)) return 0;
    if (!item.isEmpty() && !ClaimRecordRows(Layaway::TableName(), {{u"keluid", item}}, items, error)) return 0;
    if (!ClaimRecord(payment, key, removedElsewhereText, error)) return 0;
    if (!trimmed(payment.OrderID).equalsIgnoreCase(order) || !trimmed(payment.LayawayItemID).equalsIgnoreCase(item)) {
        error = changedElsewhereText;
        return 0;
    }
    // Voided at another station meanwhile: out of the books already.
    if (voidInPlace && !P::Counts(payment)) return transaction.Commit(error);
    bool out = false;
    if (voidInPlace) {
        SqlStatement voided(u"UPDATE OrderPayment SET GatewayAuthorizationType = ");
        voided.appendText(kelString(voidedPaymentType)).append(u" WHERE keluid = ").appendText(key);
        out = ExecuteMoveStatement(voided, removedElsewhereText, error);
    } else {
        out = DeleteClaimedRow(P::TableName(), key, error);
    }
    // What the payment took off the balance as it was claimed: nothing when it was voided before.
    if (!out || !AdjustCustomerBalance(payment.CustomerID, P::OnAccount(payment), error)) return 0;
    if (!order.isEmpty() && !OrderHeader::UpdatePaymentsTotal(order)) {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        if (error.isEmpty()) error = u"The order of this payment is no longer in the database";
        return 0;
    }
    // A screen holding the order would otherwise write the payment back with its own list.
    if (!MoveRecordRevision(OrderHeader::TableName(), order, error)) return 0;
    // An item deleted since keeps no total to count.
    if (items > 0 && !Layaway::UpdatePaymentsTotal(item, error)) return 0;
    return transaction.Commit(error);
}

} // namespace

int32_t OrderPayment::RemoveWithBalance(const kelString& key, kelString& error) {
    return takeOutOfBooks(key, false, error);
}

int32_t OrderPayment::VoidWithBalance(const kelString& key, kelString& error) {
    return takeOutOfBooks(key, true, error);
}

int32_t OrderPayment::LoadForOrder(const kelString& orderKey, std::vector<OrderPayment>& payments) {
    LoadRecords(u"OrderID", orderKey, payments);
    return 1;
}

int32_t OrderPayment::CreateTable(IDatabase& database) { return CreateRecordTable<OrderPayment>(database); }
