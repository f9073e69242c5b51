// One option chosen on one quote line, with its price per unit of the line: one row of table
// QuoteDetailOption. It has the members and columns of an order line's option (OrderDetailOption); its
// OrderID holds the quote's key and its OrderDetailID the quote line's. The quote (QuoteHeader) holds
// the options inside its lines, rewrites them with every save, and builds this table.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class QuoteDetailOption {
public:
    kelString keluid;
    kelString NativeID;
    kelString OrderID;
    kelString OrderDetailID;
    kelString Description;
    double Price = 0;

    QuoteDetailOption() = default;
    static kelString TableName() { return kelString(u"QuoteDetailOption"); }
    static const RecordTable<QuoteDetailOption>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
