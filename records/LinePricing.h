// The priced form of a stored sale line, for the rows that carry a sale line's price columns under the
// same names (an order line, a returned line): unit price, options per unit, the tax and VAT flags,
// the VAT per unit, the three tax rates and the discount rate. Only the quantity column differs.
#pragma once

#include <cmath>

#include "core/kelLineAmounts.h"
#include "core/kelString.h"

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

// Orders count whole units: the ticket, the receipt and the returns show and take them so, and a
// quote's lines become an order's. A line holding a fraction of a unit is refused where it would be
// stored or turned into an order, never cut to fit.
inline bool IsWholeQuantity(double quantity) { return std::isfinite(quantity) && std::trunc(quantity) == quantity; }
// "The quantity of Gum is 1.50: an order takes whole units only", with the document's own word.
inline kelString FractionRefusal(const kelString& name, double quantity, const char16_t* document) {
    return kelString(u"The quantity of ") + name + u" is " + kelString(quantity, 2) + u": " + document +
           u" takes whole units only";
}
