// The taxes, discount and total of one sale, quote, layaway or return line, and the totals of an order
// made of such lines. Every place that prices a line (the order document and its save, returns, the
// ticket on screen, receipts, the totals queries, the customer-balance bookkeeping) goes through these,
// so that a line is worth the same everywhere. Rates are percentages (8.25 means 8.25 %).
//
// The rounding rule, stated once for every stored, shown, printed and reported money figure:
//   1. Money is whole cents, rounded half away from zero (RoundToCents, core/kelFormat's roundDecimal).
//   2. The line functions never round a line's amounts: they are its prices and rates multiplied out.
//      A rate (taxes 1 to 3, the discount) is priced as it is stored, to the two decimals every rate
//      column keeps (RoundRate), so that the save, the reload, the receipt and a return of a line at
//      8.875 % all price it at 8.88 %.
//   3. An order is rounded per order, not per line: each of its figures (the subtotal, the VAT inside
//      the prices, taxes 1, 2 and 3 on top of them, the discount, the gratuity, the surcharge) is the
//      unrounded sum over its priced lines rounded once, and its total is the sum of those rounded
//      figures. What is printed therefore adds up: Subtotal + Tax - Discount (+ tip and surcharge) is
//      the Total as printed, and the VAT shown is inside the subtotal.
//   4. A line holds its share of each rounded figure: the rounded running sum of the lines up to and
//      including it, less the rounded running sum of those before it. The shares are whole cents and
//      add up to the order's figures exactly, so the reports, which add up stored lines, equal the till.
//   5. A document of one line (a layaway item, a return without a receipt) is an order of that line.
//   6. A return against an order line credits its units' share of what the line charged: each of the
//      line's figures as its order charged them (rule 4: its base, the VAT inside it, each tax on top,
//      its discount; whole cents) is shared over the line's Q units as a running sum, so that units
//      b+1 to b+k (b returned by the line's earlier returns) credit round(F x (b+k) / Q) - round(F x b
//      / Q) of each figure F (ReturnedShare). All Q units back credit exactly what the line charged,
//      in whichever returns they came.
//   7. An order stored by an earlier release, which rounded only its whole total, keeps the total it
//      was stored with while its lines stay as they were loaded (kelStoredTotal): the cents between
//      that total and rule 3's go onto its discount (the last discounted line's share) or, without
//      one, onto its taxes on top (the last taxed line's), so that its figures still add up and a
//      reprint or an unchanged save moves nothing. Once a line changes, rule 3 prices the order.
#pragma once

#include <cstdint>
#include <vector>

// base = unitPrice * quantity + optionsAmount. A base of zero or less has no taxes and no discount.
// Tax exemption wins over VAT; with VAT the first tax is quantity * vatPerUnit and the others stay 0.
void ComputeLineAmounts(double quantity, double unitPrice, double optionsAmount, int32_t taxExempt,
                        int32_t vatIncluded, double vatPerUnit, double tax1Rate, double tax2Rate,
                        double tax3Rate, double discountRate, double& tax1, double& tax2, double& tax3,
                        double& discount);

// The line's total: its base (options included, as the taxes and the discount were computed on it)
// plus the three taxes, less the discount. It adds a VAT-included line's VAT on top of its price; the
// pricing of documents uses the line form below, which keeps that VAT inside the price.
void ComputeLineTotal(double quantity, double unitPrice, double optionsAmount, int32_t taxExempt,
                      int32_t vatIncluded, double vatPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                      double discountRate, double& total);

// Rule 1: the amount to the cent, half away from zero.
double RoundToCents(double amount);
// Rule 2: a rate as its column keeps it, to two decimals, half away from zero.
double RoundRate(double rate);
// The same amount as a count of cents, for comparing and adding money exactly.
int64_t ToCents(double amount);

// One line as a document holds it.
struct kelLine {
    // As held: a fraction of a unit is taxed and discounted too (orders and quotes take whole units
    // only, records/LinePricing.h; a line an older program stored may hold one).
    double quantity = 0;
    double unitPrice = 0;
    // The price of the line's chosen options, for one unit.
    double optionsPerUnit = 0;
    int32_t taxExempt = 0;
    // The unit price holds vatPerUnit of VAT: the VAT is shown as the line's first tax and is not added
    // to its total.
    int32_t vatIncluded = 0;
    double vatPerUnit = 0;
    double tax1Rate = 0;
    double tax2Rate = 0;
    double tax3Rate = 0;
    double discountRate = 0;
    // Units already given back against the line; returnedTotal prices them as a document of their own
    // (rule 5). A return against a stored line credits by rule 6 instead.
    double returnedQuantity = 0;
};

struct kelLineAmounts {
    // quantity * unitPrice + quantity * optionsPerUnit. A line whose base is 0 or less is not priced:
    // every other amount is 0 and an order leaves it out.
    double base = 0;
    double tax1 = 0;
    double tax2 = 0;
    double tax3 = 0;
    double discount = 0;
    // The part of tax 1 that lies inside the base (a VAT-included line's VAT); 0 on other lines.
    double includedVat = 0;
    // base + the taxes added on top of it - discount.
    double total = 0;
    // What the returned units are worth: the total of a line of returnedQuantity units.
    double returnedTotal = 0;

    double taxes() const { return tax1 + tax2 + tax3; }
};

kelLineAmounts ComputeLineAmounts(const kelLine& line);

// The totals of an order by rule 3, and each line's share of them by rule 4. Every figure is whole
// cents once its line is added.
struct kelOrderAmounts {
    double subtotal = 0;
    // Tax 1 holds the VAT inside the prices of VAT-included lines (shown, never added twice).
    double tax1 = 0;
    double tax2 = 0;
    double tax3 = 0;
    // tax1 + tax2 + tax3.
    double taxes = 0;
    double includedVat = 0;
    double discount = 0;
    double gratuity = 0;
    double surcharge = 0;
    // subtotal + taxes - includedVat - discount + gratuity + surcharge.
    double total = 0;
    int32_t pricedLines = 0;

    // Adds a line and gives its share of the order's figures (whole cents; its total is its base
    // plus the taxes on top less its discount). A line that is not priced adds nothing at all and its
    // share is all 0.
    kelLineAmounts addLine(const kelLineAmounts& line);
    // Sets gratuity and surcharge, each to the cent, and works out the total.
    void finish(double gratuityAmount, double surchargeAmount);

private:
    friend struct kelStoredTotal;
    // The running sums of the lines as they are, and the same rounded, in cents.
    int64_t baseCents = 0, vatCents = 0, tax1OnTopCents = 0, tax2Cents = 0, tax3Cents = 0, discountCents = 0;
    double baseSum = 0, vatSum = 0, tax1OnTopSum = 0, tax2Sum = 0, tax3Sum = 0, discountSum = 0;
};

// The total of a document of one line (rule 5): what a layaway item or a return is worth to the cent.
double LineTotalToCents(const kelLineAmounts& line);

// Rule 6: what units before+1 to before+units of a line of quantity units are worth, whose figures as
// its order charged them are charged (whole cents: addLine's share, or the line's stored shares). All
// 0 for a line that was not priced, or for units beyond the line's (before + units above quantity).
kelLineAmounts ReturnedShare(const kelLineAmounts& charged, double quantity, double before, double units);

// Rule 7: the total an order was loaded with, kept while its lines are priced as they were loaded.
struct kelStoredTotal {
    // The lines as loaded (returned units aside), empty for an order that was not loaded.
    std::vector<kelLine> lines;
    // The stored total less rule 3's for those lines, gratuity and surcharge: 0 for an order stored by
    // this release.
    int64_t differenceCents = 0;

    // Remembers the loaded lines and how far their stored total lies from rule 3's, when the earlier
    // rounding can explain it (a few cents, and the rates' places); a total further off is not kept.
    void keep(const std::vector<kelLine>& loaded, double gratuityAmount, double surchargeAmount, double storedTotal);
    // Whether lines are the loaded ones: the same count, each with the same quantity, prices, options,
    // rates and flags.
    bool holds(const std::vector<kelLine>& now) const;
    // Prices the lines as one order, by rules 3 and 4 and, when the stored total holds for them, rule 7;
    // gratuity and surcharge are left for finish. Each line's share goes into shares when given.
    kelOrderAmounts price(const std::vector<kelLine>& now, std::vector<kelLineAmounts>* shares = nullptr) const;
};
