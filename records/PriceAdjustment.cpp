#include "records/PriceAdjustment.h"

#include <cmath>

#include "records/RecordOperations.h"

const RecordTable<PriceAdjustment>& PriceAdjustment::ColumnTable() {
    using enum ColumnType;
    using P = PriceAdjustment;
    static const RecordTable<PriceAdjustment> table{
        {
            {u"ProductID", &P::ProductID, Varchar, 40},
            {u"EntryDate", &P::EntryDate, Varchar, 10},
            {u"Quantity", &P::Quantity, Decimal},
            {u"PricePerUnit", &P::PricePerUnit, Decimal},
            {u"CalculatedAmount", &P::CalculatedAmount, Decimal},
            {u"QuantityPerPackage", &P::QuantityPerPackage, Decimal},
            {u"PackagePrice", &P::PackagePrice, Decimal},
            {u"SaleAmount", &P::SaleAmount, Decimal},
            {u"AdjustmentAmount", &P::AdjustmentAmount, Decimal},
        },
        {u"ProductID", u"EntryDate"}};
    return table;
}

PriceAdjustment::PriceAdjustment() {
    Reset();
}

int32_t PriceAdjustment::Reset() {
    return ResetRecord(*this);
}

int32_t PriceAdjustment::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t PriceAdjustment::CreateTable(IDatabase& database) {
    return CreateRecordTable<PriceAdjustment>(database);
}

double PriceAdjustment::ComputeAdjustment(double quantity, double pricePerUnit, double quantityPerPackage,
                                          double packagePrice, double& calculatedAmount, double& saleAmount) {
    calculatedAmount = quantity * pricePerUnit;
    saleAmount = calculatedAmount;
    // Below one whole unit there is no package to divide by.
    if (!(quantityPerPackage >= 1.0) || !std::isfinite(quantityPerPackage)) return 0.0;
    // Whole parts in double precision: the same as 32-bit truncation for every count a shop types,
    // and no undefined conversion for the others.
    const double unitsPerPackage = std::trunc(quantityPerPackage);
    const double packages = std::trunc(std::trunc(quantity) / unitsPerPackage);
    // The rest has the sign of the quantity and keeps its fraction, so that no unit goes uncharged.
    const double rest = quantity - packages * unitsPerPackage;
    saleAmount = pricePerUnit * rest + packages * packagePrice;
    return saleAmount - calculatedAmount;
}
