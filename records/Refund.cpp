#include "records/Refund.h"

#include "core/kelDateTime.h"
#include "records/LiveAdjustments.h"
#include "records/PaymentInfo.h"
#include "records/RecordClaim.h"
#include "records/OrderHeader.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"

const RecordTable<Refund>& Refund::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Refund> table{{
                                               {u"CustomerID", &Refund::CustomerID, Varchar, 40},
                                               {u"EmployeeID", &Refund::EmployeeID, Varchar, 40},
                                               {u"OrderID", &Refund::OrderID, Varchar, 40},
                                               {u"ReturnsBatchID", &Refund::ReturnsBatchID, Varchar, 40},
                                               {u"Note", &Refund::Note, Varchar, 80},
                                               // Its default is today, which Reset fills in.
                                               {u"RefundDate", &Refund::RefundDate, Varchar, 10},
                                               {u"PaymentType", &Refund::PaymentType, Varchar, 40},
                                               {u"RefundAmount", &Refund::RefundAmount, Decimal, 0},
                                           },
                                           {u"CustomerID", u"OrderID", u"ReturnsBatchID", u"RefundDate"}};
    return table;
}

Refund::Refund() { Reset(); }

int32_t Refund::Reset() {
    ResetRecord(*this);
    RefundDate = textDateToday();
    return 1;
}

int32_t Refund::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t Refund::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t Refund::Save(kelString& error) {
    if (RefundDate.length() != 8) {
        error = u"Refund date is invalid";
        return 0;
    }
    if (!IsPayableAmount(RefundAmount)) {
        error = u"Refund amount cannot be zero";
        return 0;
    }
    // A refund saved again without its batch keeps the batch it pays back.
    ColumnValueList values = RecordValues(*this);
    if (ReturnsBatchID.isEmpty()) DropColumnValue(values, u"ReturnsBatchID");

    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return 0;
    kelString key = keluid, number;
    if (keluid.isEmpty()) {
        if (!InsertRecordRow(TableName(), values, key, number, error)) return 0;
        if (!AdjustCustomerBalance(CustomerID, RefundAmount, error)) return 0;
    } else {
        Refund stored;
        if (!ClaimRecord(stored, keluid, nullptr, error)) return 0;
        if (!UpdateRecordRow(TableName(), keluid, values, number, error)) return 0;
        if (!AdjustCustomerBalance(stored.CustomerID, -stored.RefundAmount, error) ||
            !AdjustCustomerBalance(CustomerID, RefundAmount, error)) {
            return 0;
        }
        if (!stored.OrderID.equalsIgnoreCase(OrderID) &&
            !MoveRecordRevision(OrderHeader::TableName(), stored.OrderID, error))
            return 0;
    }
    // A screen holding the refund's order would otherwise write its own list of refunds over it.
    if (!MoveRecordRevision(OrderHeader::TableName(), OrderID, error) || !transaction.Commit(error)) return 0;
    keluid = key;
    NativeID = number;
    return 1;
}

int32_t Refund::Remove(const kelString& key) { return RemoveRecord<Refund>(key); }

int32_t Refund::RemoveWithBalance(const kelString& key, kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    Refund refund;
    if (!ClaimRecord(refund, key, removedElsewhereText, error) || !DeleteClaimedRow(TableName(), key, error) ||
        !AdjustCustomerBalance(refund.CustomerID, -refund.RefundAmount, error) ||
        !MoveRecordRevision(OrderHeader::TableName(), refund.OrderID, error)) {
        return 0;
    }
    return transaction.Commit(error);
}

int32_t Refund::LoadForOrder(const kelString& orderKey, std::vector<Refund>& refunds) {
    LoadRecords(u"OrderID", orderKey, refunds);
    return 1;
}

int32_t Refund::CreateTable(IDatabase& database) { return CreateRecordTable<Refund>(database); }
