#include "records/ProductComboItem.h"

#include "records/RecordOperations.h"

const RecordTable<ProductComboItem>& ProductComboItem::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<ProductComboItem> table{
        {
            {u"ProductID", std::monostate{}, Varchar, 40},
            {u"SubProductID", std::monostate{}, Varchar, 40},
            {u"Quantity", std::monostate{}, Decimal, 0},
        },
        {}};
    return table;
}

int32_t ProductComboItem::CreateTable(IDatabase& database) { return CreateRecordTable<ProductComboItem>(database); }
