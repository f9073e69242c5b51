// The taxes, discount and total of one sale, quote, layaway or return line, and the totals of an order
// made of such lines. Every place that prices a line (the order document and its save, returns, the
// ticket on screen, receipts, the totals queries, the customer-balance bookkeeping) goes through these,
// so that a line is worth the same everywhere. Nothing here rounds: callers round what they store or
// show, to two decimals half away from zero. Rates are percentages (8.25 means 8.25 %).
#pragma once

#include <cstdint>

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

// One line as a document holds it.
struct kelLine {
    // As held: a fraction of a unit (weighed goods, half a service hour) is taxed and discounted too.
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
    // Units already given back against the line; their worth is priced by the same rule.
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

// The totals of an order: the sum of its priced lines, then its gratuity and surcharge.
struct kelOrderAmounts {
    double subtotal = 0;
    // Every tax of the lines, the VAT inside their prices included (shown, never added twice).
    double taxes = 0;
    double includedVat = 0;
    double discount = 0;
    double gratuity = 0;
    double surcharge = 0;
    // subtotal + taxes - includedVat - discount + gratuity + surcharge.
    double total = 0;
    int32_t pricedLines = 0;

    // Adds a line; a line that is not priced adds nothing at all.
    void addLine(const kelLineAmounts& line);
    // Sets gratuity and surcharge and works out the total.
    void finish(double gratuityAmount, double surchargeAmount);
};
