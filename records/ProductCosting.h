// One ingredient or other cost item of a product, with how much of it goes in and what it costs; the
// product costing report adds the costs per product. A description is unique per product.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class ProductCosting {
public:
    kelString keluid;
    kelString NativeID;
    kelString ProductID;
    kelString Description;
    // Above 0.01.
    double Quantity = 0;
    double Cost = 0;

    ProductCosting();
    static kelString TableName() { return kelString(u"ProductCosting"); }
    static const RecordTable<ProductCosting>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByProductIDAndDescription(const kelString& productKey, const kelString& description);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
