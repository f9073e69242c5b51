/*
 * Lists the four stored columns of a quote line's option and hands reset, load and table creation
 * to the shared record templates.
 */
#include "records/QuoteDetailOption.h"

#include "records/RecordOperations.h"

const RecordTable<QuoteDetailOption>& QuoteDetailOption::ColumnTable() {
    using enum ColumnType;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const RecordTable<QuoteDetailOption> table{
        {
            {u"OrderID", &QuoteDetailOption::OrderID, Varchar, 40},
            {u"OrderDetailID", &QuoteDetailOption::OrderDetailID, Varchar, 40},
            {u"Description", &QuoteDetailOption::Description, Varchar, 60},
            {u"Price", &QuoteDetailOption::Price, Decimal, 0},
        },
        {}};
    return table;
}

int32_t QuoteDetailOption::Reset() { return ResetRecord(*this); }

int32_t QuoteDetailOption::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t QuoteDetailOption::CreateTable(IDatabase& database) { return CreateRecordTable<QuoteDetailOption>(database); }
