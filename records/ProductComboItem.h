// The items of a combo product, one row per contained product with its quantity. The combo screen
// reads and writes the rows through a data grid; the class only names and builds the table.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class ProductComboItem {
public:
    static kelString TableName() { return kelString(u"ProductComboItem"); }
    static const RecordTable<ProductComboItem>& ColumnTable();
    static int32_t CreateTable(IDatabase& database);
};
