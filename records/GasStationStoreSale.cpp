/*
 * Maps the store sale record to its table and leaves resetting, loading and table creation to the
 * shared record templates. The class has no save or remove of its own.
 */
#include "records/GasStationStoreSale.h"

#include "records/RecordOperations.h"

const RecordTable<GasStationStoreSale>& GasStationStoreSale::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<GasStationStoreSale> table{
        {
            {u"ProductID", &GasStationStoreSale::ProductID, Varchar, 40},
            {u"EntryDate", &GasStationStoreSale::EntryDate, Varchar, 10},
            {u"Amount", &GasStationStoreSale::Amount, Decimal},
            {u"Quantity", &GasStationStoreSale::Quantity, Decimal},
        },
        {u"ProductID", u"EntryDate"}};
    return table;
}

GasStationStoreSale::GasStationStoreSale() {
    // Construction goes through Reset, so a new record and a reused one start from the same state.
    Reset();
}

int32_t GasStationStoreSale::Reset() {
    return ResetRecord(*this);
}

int32_t GasStationStoreSale::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t GasStationStoreSale::CreateTable(IDatabase& database) {
    return CreateRecordTable<GasStationStoreSale>(database);
}
