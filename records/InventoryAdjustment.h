// One manual correction of a product's stock, with the reason and who entered it. Saving it moves no
// stock: adjustments count when the product's stock is rebuilt from history.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class InventoryAdjustment {
public:
    kelString keluid;
    kelString NativeID;
    kelString ProductID;
    // The adjustment screen stores the logged-in employee's key.
    kelString EnteredBy;
    kelString AdjustmentReason;
    // Units added (positive) or taken away (negative), at least 1 either way.
    double AdjustmentQuantity = 0;

    InventoryAdjustment();
    static kelString TableName() { return kelString(u"InventoryAdjustment"); }
    static const RecordTable<InventoryAdjustment>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
