/*
 * Stores purchase order lines and keeps their received quantities up to date. A receipt against a
 * known line is added by one relative UPDATE, while a changed or deleted receipt, known only by
 * order and product, is spread over the matching lines after they are read with a locking clause.
 * Neither path opens or commits a transaction; that is left to the caller.
 */
#include "records/PurchaseOrderDetail.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "db/ReadOnlyCursor.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"

const RecordTable<PurchaseOrderDetail>& PurchaseOrderDetail::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<PurchaseOrderDetail> table{
        {
            {u"OrderID", &PurchaseOrderDetail::OrderID, Varchar, 40},
            {u"Sku", &PurchaseOrderDetail::Sku, Varchar, 40},
            {u"SupplierSku", &PurchaseOrderDetail::SupplierSku, Varchar, 30},
            {u"ProductID", &PurchaseOrderDetail::ProductID, Varchar, 40},
            {u"Name", &PurchaseOrderDetail::Name, Varchar, 60},
            {u"OrderQuantity", &PurchaseOrderDetail::OrderQuantity, Decimal, 0},
            {u"ReceivedQuantity", &PurchaseOrderDetail::ReceivedQuantity, Decimal, 0},
            {u"UnitCost", &PurchaseOrderDetail::UnitCost, Decimal, 0},
        },
        {u"OrderID", u"Name", u"Sku"}};
    return table;
}

int32_t PurchaseOrderDetail::Reset() { return ResetRecord(*this); }

int32_t PurchaseOrderDetail::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t PurchaseOrderDetail::CreateTable(IDatabase& database) {
    return CreateRecordTable<PurchaseOrderDetail>(database);
}

int32_t PurchaseOrderDetail::AddReceivedQuantity(const kelString& lineKey, double quantity) {
    kelString error;
    return AddReceivedQuantity(lineKey, quantity, error);
}

int32_t PurchaseOrderDetail::AddReceivedQuantity(const kelString& lineKey, double quantity, kelString& error) {
    // Cleared first, so that a 0 with empty text can mean that no active line matched.
    error = kelString();
    // Part deliveries of weighed or measured goods add up to fractions; the sum keeps them.
    SqlStatement statement(u"UPDATE PurchaseOrderDetail SET ReceivedQuantity = COALESCE(ReceivedQuantity, 0) + ");
    statement.appendNumber(kelString(quantity, 2))
        .append(u" WHERE keluid = ")
        .appendText(lineKey)
        .append(u" AND (isactive IS NULL OR isactive <> 'N')");
    // An UPDATE that matches no row still succeeds, so the row count decides the result too.
    int64_t changed = 0;
    return ExecuteRecordStatement(statement, error, changed) && changed != 0 ? 1 : 0;
}

int32_t PurchaseOrderDetail::DistributeReceivedQuantity(const kelString& orderKey, const kelString& productKey,
                                                        int32_t change, kelString& error) {
    // Nothing to spread counts as success, and error is left untouched.
    if (change == 0 || orderKey.isEmpty() || productKey.isEmpty()) return 1;
    struct OpenLine {
        kelString key;
        int64_t received = 0;
        int64_t ordered = 0;
    };
    // The rows are copied out first, so the cursor is gone before the updates below run.
    std::vector<OpenLine> lines;
    {
        SqlStatement query(u"SELECT keluid, ReceivedQuantity, OrderQuantity FROM PurchaseOrderDetail WHERE OrderID = ");
        query.appendText(orderKey)
            .append(u" AND ProductID = ")
            .appendText(productKey)
            .append(u" AND (isactive IS NULL OR isactive <> 'N') ORDER BY NativeID")
            .append(LockingReadClause());
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query)) {
            error = cursor.GetLastError();
            return 0;
        }
        while (cursor.FetchNext())
            lines.push_back({cursor.GetValueAt(0), cursor.GetValueAt(1).toLong(), cursor.GetValueAt(2).toLong()});
    }
    const bool takingBack = change < 0;
    // Widened before the sign is dropped, because the lowest int32_t, -2147483648, has no positive
    // counterpart in 32 bits.
    int64_t remainder = std::llabs(static_cast<long long>(change));
    // Giving 5 to lines at 1 of 4 and 5 of 6 fills them to 4 and 6, and the last unit is dropped.
    // Taking 5 back from lines holding 3 and 4 leaves 0 and 2.
    for (const OpenLine& line : lines) {
        if (remainder <= 0) break;
        int64_t received = line.received;
        if (takingBack) {
            if (received <= 0) continue;
            const int64_t taken = std::min(received, remainder);
            received -= taken;
            remainder -= taken;
        } else {
            const int64_t open = line.ordered - received;
            if (open <= 0) continue;
            const int64_t given = std::min(open, remainder);
            received += given;
            remainder -= given;
        }
        // Writes the computed total, not a difference, so it relies on the locking read above to
        // keep other receipts from changing the line in between.
        SqlStatement write(u"UPDATE PurchaseOrderDetail SET ReceivedQuantity = ");
        write.appendNumber(kelString(static_cast<double>(received), 2)).append(u" WHERE keluid = ").appendText(line.key);
        // Lines written earlier in the loop stay changed until the caller rolls back.
        if (!ExecuteRecordStatement(write, error)) return 0;
    }
    return 1;
}
