// The priced form of a stored sale line, for the rows that carry a sale line's price columns under the
// same names (an order line, a returned line): unit price, options per unit, the tax and VAT flags,
// the VAT per unit, the three tax rates and the discount rate. Only the quantity column differs.
#pragma once

#include "core/kelLineAmounts.h"

template <class Row> kelLine PricedLine(const Row& row, double quantity) {
    kelLine line;
    line.quantity = quantity;
    line.unitPrice = row.UnitPrice;
    line.optionsPerUnit = row.OptionsPricePerUnit;
    line.taxExempt = row.IsTaxExempt ? 1 : 0;
    line.vatIncluded = row.VATIncluded ? 1 : 0;
    line.vatPerUnit = row.VATAmountPerUnit;
    line.tax1Rate = row.Tax1Rate;
    line.tax2Rate = row.Tax2Rate;
    line.tax3Rate = row.Tax3Rate;
    line.discountRate = row.DiscountRate;
    return line;
}
