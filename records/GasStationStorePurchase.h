// One product's line of a store purchase invoice; the cost per unit is Amount divided by Quantity.
// The store purchase screen rewrites an invoice's rows itself; the record only reads them.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class GasStationStorePurchase {
public:
    kelString keluid;
    kelString NativeID;
    kelString SupplierID;
    kelString InvoiceNo;
    kelString InvoiceDate;
    kelString ProductID;
    double Amount = 0.0;
    // Its column comes before Amount's.
    double Quantity = 0.0;

    GasStationStorePurchase();
    static kelString TableName() { return kelString(u"GasStationStorePurchase"); }
    static const RecordTable<GasStationStorePurchase>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
