/*
 * Ties a chosen option to its row through one column map, which the shared record templates use to
 * clear it, read it and create its table; saving is left to the order that holds it.
 */
#include "records/OrderDetailOption.h"

#include "records/RecordOperations.h"

const RecordTable<OrderDetailOption>& OrderDetailOption::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<OrderDetailOption> table{
        {
            {u"OrderID", &OrderDetailOption::OrderID, Varchar, 40},
            {u"OrderDetailID", &OrderDetailOption::OrderDetailID, Varchar, 40},
            {u"Description", &OrderDetailOption::Description, Varchar, 60},
            {u"Price", &OrderDetailOption::Price, Decimal, 0},
        },
        {u"OrderDetailID", u"OrderID"}};
    // The map is built on the first call and shared by later ones.
    return table;
}

int32_t OrderDetailOption::Reset() { return ResetRecord(*this); }

int32_t OrderDetailOption::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t OrderDetailOption::CreateTable(IDatabase& database) { return CreateRecordTable<OrderDetailOption>(database); }
