// For goods sold both singly and by the package: per product and day, the difference between charging
// the units sold at the unit price and charging them by whole packages at the package price. The price
// adjustments screen computes the amounts with ComputeAdjustment and rewrites a day's rows itself; the
// record only reads them.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class PriceAdjustment {
public:
    kelString keluid;
    kelString NativeID;
    // What the units come to by packages; its column is the eighth of the table.
    double SaleAmount = 0.0;
    kelString ProductID;
    kelString EntryDate;
    double Quantity = 0.0;
    double PricePerUnit = 0.0;
    double CalculatedAmount = 0.0;
    double QuantityPerPackage = 0.0;
    double PackagePrice = 0.0;
    // SaleAmount - CalculatedAmount; negative when packages are cheaper.
    double AdjustmentAmount = 0.0;

    PriceAdjustment();
    static kelString TableName() { return kelString(u"PriceAdjustment"); }
    static const RecordTable<PriceAdjustment>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // The amounts of one line, unrounded: calculated = quantity x price per unit; sale = the whole
    // packages (whole units / whole units per package, toward zero) at the package price plus the rest
    // of the quantity, its fraction included, at the unit price. Returns sale - calculated. Fewer than
    // one whole unit per package (or no number) sells no package: sale = calculated, result 0.
    static double ComputeAdjustment(double quantity, double pricePerUnit, double quantityPerPackage,
                                    double packagePrice, double& calculatedAmount, double& saleAmount);
};
