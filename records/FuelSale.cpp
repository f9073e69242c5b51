/*
 * Reads the daily sales rows of the tanks into records and creates their table, with no save of
 * its own. Resetting, loading and table creation are left to the shared templates, which work on
 * the record type and its column list.
 */
#include "records/FuelSale.h"

#include "records/RecordOperations.h"

const RecordTable<FuelSale>& FuelSale::ColumnTable() {
    using enum ColumnType;
    // The second list repeats column names from the first, so renaming one of those three columns
    // means changing it in both places.
    static const RecordTable<FuelSale> table{{
                                                 {u"TankID", &FuelSale::TankID, Varchar, 40},
                                                 {u"FuelTypeID", &FuelSale::FuelTypeID, Varchar, 40},
                                                 {u"EntryDate", &FuelSale::EntryDate, Varchar, 10},
                                                 {u"Amount", &FuelSale::Amount, Decimal},
                                                 {u"Gallons", &FuelSale::Gallons, Decimal},
                                                 {u"StickReading", &FuelSale::StickReading, Decimal},
                                             },
                                             {u"TankID", u"FuelTypeID", u"EntryDate"}};
    return table;
}

FuelSale::FuelSale() {
    Reset();
}

int32_t FuelSale::Reset() {
    return ResetRecord(*this);
}

int32_t FuelSale::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t FuelSale::CreateTable(IDatabase& database) {
    return CreateRecordTable<FuelSale>(database);
}
