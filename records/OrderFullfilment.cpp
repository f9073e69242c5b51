/*
 * Stores a handing-over of units and takes them out of stock in the same transaction, so the row
 * and the stock count change together or not at all. A new row takes its units out; a changed row
 * first gives back what it had taken, then takes the new quantity. The object gets its key and
 * number only after the commit.
 */
#include "records/OrderFullfilment.h"

#include <cmath>

#include "records/LiveAdjustments.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

const RecordTable<OrderFullfilment>& OrderFullfilment::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<OrderFullfilment> table{
        {
            {u"CustomerID", &OrderFullfilment::CustomerID, Varchar, 40},
            {u"EmployeeID", &OrderFullfilment::EmployeeID, Varchar, 40},
            {u"OrderID", &OrderFullfilment::OrderID, Varchar, 40},
            {u"ProductID", &OrderFullfilment::ProductID, Varchar, 40},
            {u"SerialNumber", &OrderFullfilment::SerialNumber, Varchar, 40},
            {u"Quantity", &OrderFullfilment::Quantity, Decimal, 0},
        },
        {u"CustomerID", u"OrderID", u"ProductID", u"SerialNumber"}};
    return table;
}

OrderFullfilment::OrderFullfilment() { Reset(); }

int32_t OrderFullfilment::Reset() { return ResetRecord(*this); }

int32_t OrderFullfilment::CreateTable(IDatabase& database) { return CreateRecordTable<OrderFullfilment>(database); }

int32_t OrderFullfilment::Save(kelString& error, int32_t movesStock) {
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    // Set before RecordValues reads the members, so the row names the current employee. Each later
    // failure leaves through refused, which puts the earlier employee back.
    const kelString recordedBy = EmployeeID;
    EmployeeID = CurrentEmployeeKey();
    auto refused = [&] {
        EmployeeID = recordedBy;
        return 0;
    };
    // Stock moves in whole units: a quantity of 2.50 takes out 2, while the row keeps 2.50.
    const int32_t shipped = static_cast<int32_t>(std::trunc(Quantity));
    kelString key = keluid, number;
    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return refused();
    if (keluid.isEmpty()) {
        if (!InsertRecordRow(TableName(), RecordValues(*this), key, number, error)) return refused();
        if (movesStock && !AdjustProductInventory(ProductID, SerialNumber, -shipped, error)) return refused();
    } else {
        // What is taken back is the row as stored once it is claimed.
        if (!ClaimRecordRow(TableName(), keluid, removedElsewhereText, error)) return refused();
        const LockingReads claimed;
        RecordRecordset stored;
        if (!stored.AddFilter(kelString(u"keluid"), kelString(u"="), keluid) || !stored.Open(TableName())) {
            error = DatabaseErrorText();
            return refused();
        }
        // Claimed, but retired: it stays so.
        if (!stored.MoveFirst()) {
            error = removedElsewhereText;
            return refused();
        }
        // Read before SetValue writes over them, because the product or serial may change too: a
        // row going from 3 of one product to 2 of another gives 3 back to the first and takes 2
        // from the second.
        kelString storedProduct, storedSerial, storedQuantity;
        stored.GetValue(kelString(u"ProductID"), storedProduct);
        stored.GetValue(kelString(u"SerialNumber"), storedSerial);
        stored.GetValue(kelString(u"Quantity"), storedQuantity);
        for (const ColumnValue& value : RecordValues(*this))
            stored.SetValue(value.column, value.value);
        kelString writtenKey;
        if (!stored.Update(writtenKey, number)) {
            error = DatabaseErrorText();
            return refused();
        }
        // The stored quantity's whole units go back where they were taken from (2.50 puts back 2).
        if (movesStock && (!AdjustProductInventory(storedProduct, storedSerial, storedQuantity.toLong(), error) ||
                           !AdjustProductInventory(ProductID, SerialNumber, -shipped, error))) {
            return refused();
        }
    }
    if (!transaction.Commit(error)) return refused();
    // Set last: after a refused insert keluid is still empty, so another Save inserts again rather
    // than looking for a row that was never stored.
    keluid = key;
    NativeID = number;
    return 1;
}
