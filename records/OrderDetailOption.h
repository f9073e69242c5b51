// One option chosen on one order line (a size, an extra, a modifier), with its price per unit of the
// line: one row of table OrderDetailOption. The order (OrderHeader) holds the options inside its lines
// and rewrites them with every save; its CreateTable builds this table too.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class OrderDetailOption {
public:
    kelString keluid;
    kelString NativeID;
    // The keys of the order and of its line.
    kelString OrderID;
    kelString OrderDetailID;
    // The option's text as the line and the receipt show it.
    kelString Description;
    double Price = 0;

    OrderDetailOption() = default;
    static kelString TableName() { return kelString(u"OrderDetailOption"); }
    static const RecordTable<OrderDetailOption>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
