#include "core/kelLineAmounts.h"

#include <cmath>

#include "core/kelFormat.h"

double RoundToCents(double amount) { return roundDecimal(amount, 2); }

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

int64_t ToCents(double amount) { return std::llround(RoundToCents(amount) * 100); }

namespace {

double fromCents(int64_t cents) { return static_cast<double>(cents) / 100; }

// Adds the amount to the running sum and gives its share: the new rounded sum less the old one.
int64_t share(double& sum, int64_t& roundedSum, double amount) {
    sum += amount;
    const int64_t before = roundedSum;
    roundedSum = ToCents(sum);
    return roundedSum - before;
}

}  // namespace

kelLineAmounts kelOrderAmounts::addLine(const kelLineAmounts& line) {
    kelLineAmounts part;
    if (!(line.base > 0)) return part;
    const int64_t base = share(baseSum, baseCents, line.base);
    const int64_t vat = share(vatSum, vatCents, line.includedVat);
    const int64_t tax1OnTop = share(tax1OnTopSum, tax1OnTopCents, line.tax1 - line.includedVat);
    const int64_t tax2Part = share(tax2Sum, tax2Cents, line.tax2);
    const int64_t tax3Part = share(tax3Sum, tax3Cents, line.tax3);
    const int64_t discountPart = share(discountSum, discountCents, line.discount);
    part.base = fromCents(base);
    part.includedVat = fromCents(vat);
    part.tax1 = fromCents(tax1OnTop + vat);
    part.tax2 = fromCents(tax2Part);
    part.tax3 = fromCents(tax3Part);
    part.discount = fromCents(discountPart);
    part.total = fromCents(base + tax1OnTop + tax2Part + tax3Part - discountPart);
    part.returnedTotal = line.returnedTotal;
    ++pricedLines;
    subtotal = fromCents(baseCents);
    includedVat = fromCents(vatCents);
    tax1 = fromCents(tax1OnTopCents + vatCents);
    tax2 = fromCents(tax2Cents);
    tax3 = fromCents(tax3Cents);
    taxes = fromCents(tax1OnTopCents + vatCents + tax2Cents + tax3Cents);
    discount = fromCents(discountCents);
    return part;
}

void kelOrderAmounts::finish(double gratuityAmount, double surchargeAmount) {
    const int64_t tip = ToCents(gratuityAmount);
    const int64_t extra = ToCents(surchargeAmount);
    gratuity = fromCents(tip);
    surcharge = fromCents(extra);
    total = fromCents(baseCents + tax1OnTopCents + tax2Cents + tax3Cents - discountCents + tip + extra);
}

double LineTotalToCents(const kelLineAmounts& line) {
    kelOrderAmounts document;
    return document.addLine(line).total;
}
