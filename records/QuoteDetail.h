// One line of a quote: a quantity of one product at a unit price, with its options and a discount. One
// row of table QuoteDetail; the quote (QuoteHeader) holds its lines by value, rewrites them with every
// save and builds this table. Quotes carry no taxes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/QuoteDetailOption.h"
#include "records/RecordTable.h"

class IDatabase;

class QuoteDetail {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    kelString EmployeeID;
    kelString QuoteID;
    kelString ProductID;
    kelString Sku;
    kelString CategoryID;
    kelString Name;
    double QuoteQuantity = 0;
    double UnitPrice = 0;
    double OptionsPricePerUnit = 0;
    // Percent, 0 to 100.
    double DiscountRate = 0;
    std::vector<QuoteDetailOption> options;

    QuoteDetail() = default;
    static kelString TableName() { return kelString(u"QuoteDetail"); }
    static const RecordTable<QuoteDetail>& ColumnTable();

    // Reads the current row over what the line holds (callers hand it a fresh line); a discount rate
    // outside 0 to 100 reads as 0. Options are not read.
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // The line's discount in money at the given rate (not the line's own): 0 below 0.01 %, else the rate
    // of quantity x (unit price + options per unit).
    double ComputeDiscountAmount(double discountRate) const;
    double ComputeDiscount(double discountRate) const { return ComputeDiscountAmount(discountRate); }
};
