/*
 * Prices sold lines in unrounded doubles, then turns them into whole-cent figures that add up to
 * the order's sums. kelOrderAmounts takes the priced lines one after another, and a line's share
 * is the number of cents by which the rounded running sums move. The order of the lines therefore
 * matters, and finish has to follow the last one. kelStoredTotal sits on top: it remembers a
 * loaded order's lines and the few cents by which its stored total differs, and puts those cents
 * back while the lines stay the same.
 */
#include "core/kelLineAmounts.h"

#include <cmath>
#include <cstdlib>

#include "core/kelFormat.h"

double RoundToCents(double amount) { return roundDecimal(amount, 2); }

double RoundRate(double rate) { return roundDecimal(rate, 2); }

// Taxes are taken on the base before the discount: 2 units at 10 with tax1Rate 5 and discountRate
// 10 give tax1 1 and discount 2. Nothing is rounded here.
void ComputeLineAmounts(double quantity, double unitPrice, double optionsAmount, int32_t taxExempt,
                        int32_t vatIncluded, double vatPerUnit, double tax1Rate, double tax2Rate,
                        double tax3Rate, double discountRate, double& tax1, double& tax2, double& tax3,
                        double& discount) {
    tax1 = tax2 = tax3 = discount = 0;
    const double base = unitPrice * quantity + optionsAmount;
    if (base <= 0) return;
    // Each product is formed before the division, so results match the stored amounts bit for bit.
    discount = base * discountRate / 100;
    // The discount is already set, so an exempt line keeps it.
    if (taxExempt) return;
    if (!vatIncluded) {
        tax1 = base * tax1Rate / 100;
        tax2 = base * tax2Rate / 100;
        tax3 = base * tax3Rate / 100;
    } else {
        // The tax is an amount per unit here; the rates are not used, and tax2 and tax3 stay 0.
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

// Options scale with the quantity passed in, so the same line can be priced for its sold and for
// its returned units.
kelLineAmounts priced(const kelLine& line, double quantity) {
    kelLineAmounts amounts;
    const double base = line.optionsPerUnit * quantity + line.unitPrice * quantity;
    // Not a number compares false: such a line is not priced either.
    if (!(base > 0)) return amounts;
    amounts.base = base;
    ComputeLineAmounts(quantity, line.unitPrice, line.optionsPerUnit * quantity, line.taxExempt, line.vatIncluded,
                       line.vatPerUnit, RoundRate(line.tax1Rate), RoundRate(line.tax2Rate), RoundRate(line.tax3Rate),
                       RoundRate(line.discountRate), amounts.tax1, amounts.tax2, amounts.tax3, amounts.discount);
    // This tax is already inside the unit price, so the total takes it out again: 1 unit at 12
    // with vatPerUnit 2 has tax1 2 and includedVat 2, and its total stays 12.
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

// The product with 100 can land just beside a whole number, so llround picks the nearest one:
// 2.675 becomes 2.68, then 268.
int64_t ToCents(double amount) { return std::llround(RoundToCents(amount) * 100); }

namespace {

double fromCents(int64_t cents) { return static_cast<double>(cents) / 100; }

// Adds the amount to the running sum and gives its share: the new rounded sum less the old one.
int64_t share(double& sum, int64_t& roundedSum, double amount) {
    sum += amount;
    const int64_t before = roundedSum;
    // The whole sum is rounded anew, so rounding errors do not pile up: three amounts of 0.333
    // give rounded sums of 33, 67 and 100 cents, and shares of 33, 34 and 33.
    roundedSum = ToCents(sum);
    return roundedSum - before;
}

}  // namespace

kelLineAmounts kelOrderAmounts::addLine(const kelLineAmounts& line) {
    kelLineAmounts part;
    // A line without a positive base leaves the sums and pricedLines untouched.
    if (!(line.base > 0)) return part;
    const int64_t base = share(baseSum, baseCents, line.base);
    const int64_t vat = share(vatSum, vatCents, line.includedVat);
    // Tax1 is split because its included part already sits in the base. Both parts are rounded
    // separately, and the line and order totals add just the part on top.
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

// Uses the cent counters as they stand, so a line added later is missing from the total until this
// runs again. A second call replaces the gratuity and surcharge instead of adding to them.
void kelOrderAmounts::finish(double gratuityAmount, double surchargeAmount) {
    const int64_t tip = ToCents(gratuityAmount);
    const int64_t extra = ToCents(surchargeAmount);
    gratuity = fromCents(tip);
    surcharge = fromCents(extra);
    total = fromCents(baseCents + tax1OnTopCents + tax2Cents + tax3Cents - discountCents + tip + extra);
}

// Rounds the line as if it were the sole one of an order. Its share within a longer order can
// differ by a cent: a base of 0.333 gives 0.33 here, but 0.34 as the second of three such lines.
double LineTotalToCents(const kelLineAmounts& line) {
    kelOrderAmounts document;
    return document.addLine(line).total;
}

namespace {

// Figures of a line or a return, in whole cents.
struct Cents {
    int64_t base = 0, vat = 0, tax1OnTop = 0, tax2 = 0, tax3 = 0, discount = 0;
};

kelLineAmounts fromParts(const Cents& c, double returnedTotal = 0) {
    kelLineAmounts part;
    part.base = fromCents(c.base);
    part.includedVat = fromCents(c.vat);
    part.tax1 = fromCents(c.tax1OnTop + c.vat);
    part.tax2 = fromCents(c.tax2);
    part.tax3 = fromCents(c.tax3);
    part.discount = fromCents(c.discount);
    part.total = fromCents(c.base + c.tax1OnTop + c.tax2 + c.tax3 - c.discount);
    part.returnedTotal = returnedTotal;
    return part;
}

// The line's total is not carried over; fromParts forms it again from the parts.
Cents partsOf(const kelLineAmounts& line) {
    return {ToCents(line.base),   ToCents(line.includedVat), ToCents(line.tax1 - line.includedVat),
            ToCents(line.tax2),   ToCents(line.tax3),        ToCents(line.discount)};
}

bool sameAmount(double a, double b) { return std::fabs(a - b) < 5e-7; }

// The returned quantity is not compared, so a return alone does not make a line count as changed.
bool sameLine(const kelLine& a, const kelLine& b) {
    return sameAmount(a.quantity, b.quantity) && sameAmount(a.unitPrice, b.unitPrice) &&
           sameAmount(a.optionsPerUnit, b.optionsPerUnit) && (a.taxExempt != 0) == (b.taxExempt != 0) &&
           (a.vatIncluded != 0) == (b.vatIncluded != 0) && sameAmount(a.vatPerUnit, b.vatPerUnit) &&
           sameAmount(a.tax1Rate, b.tax1Rate) && sameAmount(a.tax2Rate, b.tax2Rate) &&
           sameAmount(a.tax3Rate, b.tax3Rate) && sameAmount(a.discountRate, b.discountRate);
}

// The most an earlier release's rounding explains between its stored total and rule 3's: a few cents
// of the figures rounded apart, and the four rates of each line priced with more than the two decimals
// they are stored with (half a hundredth of a percent each, of the subtotal). A total further off is
// not one of such an order, and is not kept.
int64_t keptDifferenceLimit(const kelOrderAmounts& order) {
    // A subtotal of 130.00 gives 2.6, rounded up to 3, so up to 6 cents are accepted.
    return 3 + static_cast<int64_t>(std::ceil(std::fabs(order.subtotal) * 100 * 4 * 0.00005));
}

}  // namespace

// The units given back earlier go in as before, so successive returns add up to the charge
// exactly: 10.00 over 3 units, returned singly, gives 3.33, 3.34 and 3.33.
kelLineAmounts ReturnedShare(const kelLineAmounts& charged, double quantity, double before, double units) {
    // The negated tests also turn away values that are not numbers; the 1e-9 absorbs binary noise
    // in fractional quantities.
    if (!(charged.base > 0) || !(quantity > 0) || !(before >= 0) || !(units > 0) ||
        before + units > quantity + 1e-9)
        return kelLineAmounts();
    const Cents line = partsOf(charged);
    // The rounded running share of a figure over the first n units.
    const auto upTo = [&](int64_t figure, double n) {
        return std::llround(static_cast<double>(figure) * n / quantity);
    };
    const auto of = [&](int64_t figure) { return upTo(figure, before + units) - upTo(figure, before); };
    return fromParts({of(line.base), of(line.vat), of(line.tax1OnTop), of(line.tax2), of(line.tax3),
                      of(line.discount)});
}

void kelStoredTotal::keep(const std::vector<kelLine>& loaded, double gratuityAmount, double surchargeAmount,
                          double storedTotal) {
    lines = loaded;
    differenceCents = 0;
    // A fresh object holds no lines, so this is the plain calculation without any earlier
    // difference.
    kelOrderAmounts order = kelStoredTotal().price(loaded);
    if (order.pricedLines == 0) return;
    order.finish(gratuityAmount, surchargeAmount);
    const int64_t difference = ToCents(storedTotal) - ToCents(order.total);
    if (std::llabs(difference) <= keptDifferenceLimit(order)) differenceCents = difference;
}

bool kelStoredTotal::holds(const std::vector<kelLine>& now) const {
    if (lines.empty() || now.size() != lines.size()) return false;
    for (size_t i = 0; i < now.size(); ++i)
        if (!sameLine(now[i], lines[i])) return false;
    return true;
}

kelOrderAmounts kelStoredTotal::price(const std::vector<kelLine>& now, std::vector<kelLineAmounts>* shares) const {
    kelOrderAmounts order;
    std::vector<kelLineAmounts> parts;
    parts.reserve(now.size());
    for (const kelLine& line : now)
        parts.push_back(order.addLine(ComputeLineAmounts(line)));
    // The difference is applied after the last addLine, because another call would recompute the
    // counters from the unrounded sums and lose it.
    if (differenceCents != 0 && holds(now)) {
        // The stored total is higher by d: that much less discount, or that much more tax; lower, the
        // other way round. The last line that can take it takes it, so that no share goes below 0.
        const int64_t d = differenceCents;
        bool kept = false;
        for (size_t i = parts.size(); i-- > 0 && !kept;) {
            Cents c = partsOf(parts[i]);
            // With d = 2 a discount of 50 cents becomes 48 and the total rises by 2; with d = -2
            // it becomes 52.
            if (c.discount <= 0 || c.discount - d < 0) continue;
            c.discount -= d;
            order.discountCents -= d;
            parts[i] = fromParts(c, parts[i].returnedTotal);
            kept = true;
        }
        for (size_t i = parts.size(); i-- > 0 && !kept;) {
            Cents c = partsOf(parts[i]);
            // Included tax is no candidate: it is part of the base, so changing it would not move
            // the total.
            int64_t Cents::*tax = c.tax1OnTop > 0 ? &Cents::tax1OnTop
                                  : c.tax2 > 0    ? &Cents::tax2
                                  : c.tax3 > 0    ? &Cents::tax3
                                                  : nullptr;
            if (tax == nullptr || c.*tax + d < 0) continue;
            c.*tax += d;
            if (tax == &Cents::tax1OnTop) order.tax1OnTopCents += d;
            else if (tax == &Cents::tax2) order.tax2Cents += d;
            else order.tax3Cents += d;
            parts[i] = fromParts(c, parts[i].returnedTotal);
            kept = true;
        }
        // addLine set these amounts before the counters moved, so they are derived again. The
        // order's total is still open until the caller runs finish.
        order.tax1 = fromCents(order.tax1OnTopCents + order.vatCents);
        order.tax2 = fromCents(order.tax2Cents);
        order.tax3 = fromCents(order.tax3Cents);
        order.taxes = fromCents(order.tax1OnTopCents + order.vatCents + order.tax2Cents + order.tax3Cents);
        order.discount = fromCents(order.discountCents);
    }
    if (shares) *shares = std::move(parts);
    return order;
}
