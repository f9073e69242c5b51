/*
 * Ties the purchase record to its database table. ColumnTable describes the columns once, and
 * Reset, Load and CreateTable hand the record type to the shared templates of RecordOperations. No
 * method here writes a row.
 */
#include "records/GasStationStorePurchase.h"

#include "records/RecordOperations.h"

const RecordTable<GasStationStorePurchase>& GasStationStorePurchase::ColumnTable() {
    using enum ColumnType;
    // Built on the first call and shared afterwards. An entry finds its member by pointer, so
    // Quantity may stand before Amount although the class declares them the other way round.
    static const RecordTable<GasStationStorePurchase> table{
        {
            {u"SupplierID", &GasStationStorePurchase::SupplierID, Varchar, 40},
            {u"InvoiceNo", &GasStationStorePurchase::InvoiceNo, Varchar, 20},
            {u"InvoiceDate", &GasStationStorePurchase::InvoiceDate, Varchar, 10},
            {u"ProductID", &GasStationStorePurchase::ProductID, Varchar, 40},
            {u"Quantity", &GasStationStorePurchase::Quantity, Decimal},
            {u"Amount", &GasStationStorePurchase::Amount, Decimal},
        },
        {u"SupplierID", u"InvoiceNo", u"ProductID"}};
    return table;
}

GasStationStorePurchase::GasStationStorePurchase() {
    Reset();
}

int32_t GasStationStorePurchase::Reset() {
    return ResetRecord(*this);
}

int32_t GasStationStorePurchase::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t GasStationStorePurchase::CreateTable(IDatabase& database) {
    return CreateRecordTable<GasStationStorePurchase>(database);
}
