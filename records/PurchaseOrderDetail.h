// One line of a purchase order, one row of table PurchaseOrderDetail: what was ordered of which item,
// at what unit cost, and how much has been received so far. A purchase order (PurchaseOrderHeader)
// holds its lines by value as PurchaseOrderLine and saves, loads and removes them with itself; receiving
// adds to one line's received quantity here.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class PurchaseOrderDetail {
public:
    kelString keluid;
    kelString NativeID;
    // The order's key.
    kelString OrderID;
    kelString Sku;
    kelString SupplierSku;
    // The key of the product the line was added from; empty when unknown. Receiving looks the order's
    // lines up by it.
    kelString ProductID;
    kelString Name;
    double OrderQuantity = 0;
    double ReceivedQuantity = 0;
    double UnitCost = 0;

    PurchaseOrderDetail() = default;
    static kelString TableName() { return kelString(u"PurchaseOrderDetail"); }
    static const RecordTable<PurchaseOrderDetail>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // The order's own CreateTable builds this table too.
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // Adds the quantity, fractions kept, to the received quantity of the active line with the key, by
    // one relative statement (two stations receiving against the line at once both count). 1 when
    // written; 0 when no active line has the key or the statement failed (no error text). Runs in the
    // caller's transaction, which writes the receipt with it.
    static int32_t AddReceivedQuantity(const kelString& lineKey, double quantity);
    // The same, telling the two apart: 0 with the database's error when the statement failed, 0 with
    // an empty error text when no active line has the key.
    static int32_t AddReceivedQuantity(const kelString& lineKey, double quantity, kelString& error);

    // How a changed or deleted receipt reaches the purchase order it was received against: takes back
    // (a negative change) or gives (a positive one) whole units on the order's active lines of the
    // product, in the order the lines were written, never taking a line below nothing received nor,
    // when giving, above what it ordered; what no line can take is dropped. The lines are claimed
    // first and their received quantities written as whole numbers. Runs in the caller's
    // transaction: 1 when every line it changed was written (also when there was nothing to change),
    // 0 with the database's error, for the caller to roll back.
    static int32_t DistributeReceivedQuantity(const kelString& orderKey, const kelString& productKey, int32_t change,
                                              kelString& error);
};

// The line as a purchase order holds it.
using PurchaseOrderLine = PurchaseOrderDetail;
