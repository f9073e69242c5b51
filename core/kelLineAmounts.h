// The taxes, discount and total of one sale, quote, layaway or return line. Nothing here rounds:
// callers round what they store. Rates are percentages (8.25 means 8.25 %).
#pragma once

#include <cstdint>

// base = unitPrice * quantity + optionsAmount. A base of zero or less has no taxes and no discount.
// Tax exemption wins over VAT; with VAT the first tax is quantity * vatPerUnit and the others stay 0.
void ComputeLineAmounts(double quantity, double unitPrice, double optionsAmount, int32_t taxExempt,
                        int32_t vatIncluded, double vatPerUnit, double tax1Rate, double tax2Rate,
                        double tax3Rate, double discountRate, double& tax1, double& tax2, double& tax3,
                        double& discount);

// The line's total: its base (options included, as the taxes and the discount were computed on it)
// plus the three taxes, less the discount.
void ComputeLineTotal(double quantity, double unitPrice, double optionsAmount, int32_t taxExempt,
                      int32_t vatIncluded, double vatPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                      double discountRate, double& total);
