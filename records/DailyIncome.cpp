/*
 * Describes the DailyIncome columns and hands resetting, loading and table creation to the shared
 * record functions. Only the currency type check builds its own SQL.
 */
#include "records/DailyIncome.h"

#include "records/RecordOperations.h"

const RecordTable<DailyIncome>& DailyIncome::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<DailyIncome> table{
        {
            {u"CurrencyTypeID", &DailyIncome::CurrencyTypeID, Varchar, 40},
            {u"EntryDate", &DailyIncome::EntryDate, Varchar, 10},
            {u"Amount", &DailyIncome::Amount, Decimal},
        },
        {u"CurrencyTypeID", u"EntryDate"}};
    return table;
}

DailyIncome::DailyIncome() {
    Reset();
}

int32_t DailyIncome::Reset() {
    return ResetRecord(*this);
}

int32_t DailyIncome::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t DailyIncome::NamesCurrencyType(const kelString& currencyTypeKey) {
    SqlStatement query(u"SELECT COUNT(*) FROM DailyIncome WHERE CurrencyTypeID = ");
    query.appendText(currencyTypeKey);
    ReadOnlyCursor cursor;
    // A COUNT(*) without GROUP BY yields one row even when nothing matches, so a missing row means
    // the query failed, not that the count is 0.
    if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return 1;
    return cursor.GetValueAt(0).toInt64() > 0 ? 1 : 0;
}

int32_t DailyIncome::CreateTable(IDatabase& database) {
    return CreateRecordTable<DailyIncome>(database);
}
