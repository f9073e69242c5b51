#include "core/kelLineAmounts.h"

void ComputeLineAmounts(double quantity, double unitPrice, double optionsAmount, int32_t taxExempt,
                        int32_t vatIncluded, double vatPerUnit, double tax1Rate, double tax2Rate,
                        double tax3Rate, double discountRate, double& tax1, double& tax2, double& tax3,
                        double& discount) {
    tax1 = tax2 = tax3 = discount = 0;
    const double base = unitPrice * quantity + optionsAmount;
    if (base <= 0) return;
    // Each product is formed before the division, so results match the stored amounts bit for bit.
    discount = base * discountRate / 100;
    if (taxExempt) return;
    if (!vatIncluded) {
        tax1 = base * tax1Rate / 100;
        tax2 = base * tax2Rate / 100;
        tax3 = base * tax3Rate / 100;
    } else {
        tax1 = quantity * vatPerUnit;
    }
}

void ComputeLineTotal(double quantity, double unitPrice, double optionsAmount, int32_t taxExempt,
                      int32_t vatIncluded, double vatPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                      double discountRate, double& total) {
    double tax1, tax2, tax3, discount;
    ComputeLineAmounts(quantity, unitPrice, optionsAmount, taxExempt, vatIncluded, vatPerUnit, tax1Rate, tax2Rate,
                       tax3Rate, discountRate, tax1, tax2, tax3, discount);
    total = quantity * unitPrice + optionsAmount + tax1 + tax2 + tax3 - discount;
}

namespace {

kelLineAmounts priced(const kelLine& line, double quantity) {
    kelLineAmounts amounts;
    const double base = line.optionsPerUnit * quantity + line.unitPrice * quantity;
    // Not a number compares false: such a line is not priced either.
    if (!(base > 0)) return amounts;
    amounts.base = base;
    ComputeLineAmounts(quantity, line.unitPrice, line.optionsPerUnit * quantity, line.taxExempt, line.vatIncluded,
                       line.vatPerUnit, line.tax1Rate, line.tax2Rate, line.tax3Rate, line.discountRate, amounts.tax1,
                       amounts.tax2, amounts.tax3, amounts.discount);
    if (line.vatIncluded && !line.taxExempt) amounts.includedVat = amounts.tax1;
    amounts.total = base + (amounts.taxes() - amounts.includedVat) - amounts.discount;
    return amounts;
}

}  // namespace

kelLineAmounts ComputeLineAmounts(const kelLine& line) {
    kelLineAmounts amounts = priced(line, line.quantity);
    if (line.returnedQuantity != 0) amounts.returnedTotal = priced(line, line.returnedQuantity).total;
    return amounts;
}

void kelOrderAmounts::addLine(const kelLineAmounts& line) {
    if (!(line.base > 0)) return;
    subtotal += line.base;
    taxes += line.taxes();
    includedVat += line.includedVat;
    discount += line.discount;
    ++pricedLines;
}

void kelOrderAmounts::finish(double gratuityAmount, double surchargeAmount) {
    gratuity = gratuityAmount;
    surcharge = surchargeAmount;
    total = subtotal + taxes - includedVat - discount + gratuity + surcharge;
}
