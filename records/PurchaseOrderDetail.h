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

    // Adds the quantity, fractions kept, to the received quantity of the active line with the key and
    // writes it with two decimals. 1 when written; 0 when no active line has the key or no recordset
    // can be had (no error text). Runs outside any transaction of its own; the receipt is written
    // separately by the caller.
    static int32_t AddReceivedQuantity(const kelString& lineKey, double quantity);
};

// The line as a purchase order holds it.
using PurchaseOrderLine = PurchaseOrderDetail;
