#include "records/Refund.h"

#include <vector>

#include "core/kelDateTime.h"
#include "core/kelLineAmounts.h"
#include "db/ReadOnlyCursor.h"
#include "records/LiveAdjustments.h"
#include "records/OrderDetail.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentInfo.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"
#include "records/Returns.h"

namespace {

const char16_t activeRows[] = u" AND (isactive IS NULL OR isactive <> 'N')";

// The sum of a money column over the active rows of the table whose column has the value, the refund
// being saved left out. A locking read: it runs after the claim of the batch or the order, and must
// count what the station that held the claim before stored, whatever the session's isolation.
int32_t sumOf(const char16_t* expression, const char16_t* table, const char16_t* column, const kelString& value,
              const kelString& exceptRefund, double& total, kelString& error, const kelString& alsoTrue = {}) {
    SqlStatement query(kelString(u"SELECT SUM(") + expression + u") FROM " + table + u" WHERE " + column + u" = ");
    query.appendText(value).append(activeRows);
    if (!alsoTrue.isEmpty()) query.append(u" AND ").append(alsoTrue);
    if (!exceptRefund.isEmpty()) query.append(u" AND keluid <> ").appendText(exceptRefund);
    query.append(LockingReadClause());
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) {
        error = cursor.GetLastError();
        return 0;
    }
    total = cursor.FetchNext() ? cursor.GetValueAt(0).toDouble() : 0;
    return 1;
}

// What can still be refunded against a return batch: what its returns credited the customer, less the
// refunds made against it already. The order lines of the batch's returns are claimed first, then the
// returns themselves, as every operation on returns claims them (a removal moves the credits of the
// returns after it on their line), so that two stations refunding against it take their turns.
int32_t batchRoom(const kelString& batch, const kelString& exceptRefund, double& room, kelString& error) {
    std::vector<kelString> lines;
    {
        SqlStatement returned(u"SELECT DISTINCT InvoiceItemID FROM Returns WHERE ReturnsBatchID = ");
        returned.appendText(batch).append(activeRows).append(u" ORDER BY InvoiceItemID");
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, returned)) {
            error = cursor.GetLastError();
            return 0;
        }
        while (cursor.FetchNext())
            if (!cursor.GetValueAt(0).isEmpty()) lines.push_back(cursor.GetValueAt(0));
    }
    int64_t found = 0;
    for (const kelString& line : lines)
        if (!ClaimRecordRows(OrderDetail::TableName(), {{u"keluid", line}}, found, error)) return 0;
    if (!ClaimRecordRows(Returns::TableName(), {{u"ReturnsBatchID", batch}}, found, error)) return 0;
    const LockingReads claimed;
    SqlStatement returns(u"SELECT * FROM Returns WHERE ReturnsBatchID = ");
    returns.appendText(batch).append(activeRows).append(LockingReadClause());
    double credited = 0, beforeTaxes = 0, refunded = 0;
    if (!Returns::SumRows(returns, credited, beforeTaxes)) {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    if (!sumOf(u"RefundAmount", u"Refund", u"ReturnsBatchID", batch, exceptRefund, refunded, error)) return 0;
    room = credited - refunded;
    return 1;
}

// What can still be refunded against an order: its payments less its refunds, with the order claimed.
int32_t orderRoom(const kelString& order, const kelString& exceptRefund, double& room, kelString& error) {
    double paid = 0, refunded = 0;
    if (!sumOf(u"PaymentAmount", u"OrderPayment", u"OrderID", order, kelString(), paid, error,
               OrderPayment::CountedTerm()) ||
        !sumOf(u"RefundAmount", u"Refund", u"OrderID", order, exceptRefund, refunded, error))
        return 0;
    room = paid - refunded;
    return 1;
}

// A refund tied to a return batch, an order or both may come to no more than either leaves; one tied
// to neither (a refund to a customer from the dashboards) is free. 1 when the amount fits; 0 with the
// text that gives the most that can be refunded, or with the database's error.
int32_t checkRoom(const kelString& batchKey, const kelString& orderKey, const kelString& exceptRefund, double amount,
                  kelString& error) {
    kelString batch = batchKey, order = orderKey;
    batch.trim();
    order.trim();
    auto refuse = [&](const char16_t* what, double room) {
        error = kelString(what) + u" the most that can be refunded is " + kelString(room > 0 ? room : 0.0, 2);
        return 0;
    };
    double room = 0;
    // The order before the lines of its returns, as its save claims them.
    int64_t found = 0;
    if (!order.isEmpty() && !ClaimRecordRows(OrderHeader::TableName(), {{u"keluid", order}}, found, error)) return 0;
    if (!batch.isEmpty()) {
        if (!batchRoom(batch, exceptRefund, room, error)) return 0;
        if (ToCents(amount) > ToCents(room))
            return refuse(u"The refund exceeds what its return credited less the refunds already made against it:",
                          room);
    }
    if (!order.isEmpty()) {
        if (!orderRoom(order, exceptRefund, room, error)) return 0;
        if (ToCents(amount) > ToCents(room))
            return refuse(u"The refund exceeds what its order's payments less its refunds allow:", room);
    }
    return 1;
}

}  // namespace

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
        if (!checkRoom(ReturnsBatchID, OrderID, kelString(), RefundAmount, error)) return 0;
        if (!InsertRecordRow(TableName(), values, key, number, error)) return 0;
        if (!AdjustCustomerBalance(CustomerID, RefundAmount, error)) return 0;
    } else {
        Refund stored;
        if (!ClaimRecord(stored, keluid, removedElsewhereText, error)) return 0;
        const kelString batch = ReturnsBatchID.isEmpty() ? stored.ReturnsBatchID : ReturnsBatchID;
        if (!checkRoom(batch, OrderID, keluid, RefundAmount, error)) return 0;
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
