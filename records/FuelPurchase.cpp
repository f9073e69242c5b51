/*
 * Reads the lines of fuel delivery invoices into records and creates their table; there is no save
 * here. The column list links each database column to its member, and the constructor, Reset, Load
 * and CreateTable all go through the shared templates.
 */
#include "records/FuelPurchase.h"

#include "records/RecordOperations.h"

const RecordTable<FuelPurchase>& FuelPurchase::ColumnTable() {
    using enum ColumnType;
    // TotalCostPerGallon is a stored column like the others, not worked out here from the price
    // and taxes beside it. The names in the second list must match columns of the first.
    static const RecordTable<FuelPurchase> table{
        {
            {u"SupplierID", &FuelPurchase::SupplierID, Varchar, 40},
            {u"InvoiceNo", &FuelPurchase::InvoiceNo, Varchar, 20},
            {u"InvoiceDate", &FuelPurchase::InvoiceDate, Varchar, 10},
            {u"TankID", &FuelPurchase::TankID, Varchar, 40},
            {u"FuelTypeID", &FuelPurchase::FuelTypeID, Varchar, 40},
            {u"GrossVolume", &FuelPurchase::GrossVolume, Decimal},
            {u"Volume", &FuelPurchase::Volume, Decimal},
            {u"CostPerGallon", &FuelPurchase::CostPerGallon, Decimal},
            {u"FederalExciseTax", &FuelPurchase::FederalExciseTax, Decimal},
            {u"StateExciseTax", &FuelPurchase::StateExciseTax, Decimal},
            {u"OtherStateTax", &FuelPurchase::OtherStateTax, Decimal},
            {u"SalesTax", &FuelPurchase::SalesTax, Decimal},
            {u"TaxAmount", &FuelPurchase::TaxAmount, Decimal},
            {u"TotalCostPerGallon", &FuelPurchase::TotalCostPerGallon, Decimal},
        },
        {u"SupplierID", u"InvoiceNo", u"InvoiceDate", u"FuelTypeID"}};
    return table;
}

FuelPurchase::FuelPurchase() {
    Reset();
}

int32_t FuelPurchase::Reset() {
    return ResetRecord(*this);
}

// Expects a recordset that already stands on the wanted row, since only its id is passed.
int32_t FuelPurchase::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t FuelPurchase::CreateTable(IDatabase& database) {
    return CreateRecordTable<FuelPurchase>(database);
}
