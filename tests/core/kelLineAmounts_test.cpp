#include <gtest/gtest.h>

#include <vector>

#include "core/kelLineAmounts.h"
#include "core/kelString.h"

TEST(LineAmounts, TaxesDiscountAndTotal) {
    struct Case {
        const char* what;
        double quantity, price, options;
        int exempt, vat;
        double vatPerUnit, rate1, rate2, rate3, discountRate;
        double tax1, tax2, tax3, discount, total;
    };
    const Case cases[] = {
        {"plain line", 2, 10, 0, 0, 0, 0, 8.25, 0, 0, 10, 1.65, 0, 0, 2, 19.65},
        {"options count in taxes and total", 2, 10, 3, 0, 0, 0, 10, 0, 0, 0, 2.3, 0, 0, 0, 25.3},
        {"three taxes and a discount on options", 1, 100, 20, 0, 0, 0, 5, 2, 1, 10, 6, 2.4, 1.2, 12, 117.6},
        {"tax exempt keeps the discount", 4, 10, 0, 1, 0, 0, 8, 2, 1, 5, 0, 0, 0, 2, 38},
        {"exemption wins over VAT", 3, 10, 0, 1, 1, 0.8, 8, 2, 0, 0, 0, 0, 0, 0, 30},
        {"VAT per unit", 3, 10, 0, 0, 1, 0.8, 8, 2, 0, 0, 2.4, 0, 0, 0, 32.4},
        {"returned unit has no tax", -1, 10, 0, 0, 0, 0, 8, 0, 0, 10, 0, 0, 0, 0, -10},
        {"free line", 1, 0, 0, 0, 0, 0, 8, 0, 0, 10, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double t1 = -1, t2 = -1, t3 = -1, d = -1, total = -1;
        ComputeLineAmounts(c.quantity, c.price, c.options, c.exempt, c.vat, c.vatPerUnit, c.rate1, c.rate2, c.rate3,
                           c.discountRate, t1, t2, t3, d);
        EXPECT_DOUBLE_EQ(t1, c.tax1);
        EXPECT_DOUBLE_EQ(t2, c.tax2);
        EXPECT_DOUBLE_EQ(t3, c.tax3);
        EXPECT_DOUBLE_EQ(d, c.discount);
        ComputeLineTotal(c.quantity, c.price, c.options, c.exempt, c.vat, c.vatPerUnit, c.rate1, c.rate2, c.rate3,
                         c.discountRate, total);
        EXPECT_DOUBLE_EQ(total, c.total);
    }
}

// The document form, worked out by hand: base = q * (price + options per unit), taxes on the base,
// discount on the base, VAT of a VAT-included line inside the base, returned units by the same rule.
TEST(LineAmounts, DocumentLinesPricedByHand) {
    struct Case {
        const char* what;
        kelLine line;
        double base, tax1, tax2, tax3, discount, includedVat, total, returnedTotal;
    };
    auto line = [](double q, double price, double options, int exempt, int vat, double vatPerUnit, double r1,
                   double r2, double r3, double discount, double returned = 0) {
        return kelLine{q, price, options, exempt, vat, vatPerUnit, r1, r2, r3, discount, returned};
    };
    const Case cases[] = {
        // 22.00 + 8 % 1.76 - 10 % 2.20 = 21.56
        {"options, a tax and a discount", line(2, 10, 1, 0, 0, 0, 8, 0, 0, 10), 22, 1.76, 0, 0, 2.2, 0, 21.56, 0},
        // 3 x 10.00 holds 3 x 0.50 of VAT: the customer pays 30.00, of which 1.50 is VAT.
        {"VAT inside the price", line(3, 10, 0, 0, 1, 0.5, 0, 0, 0, 0), 30, 1.5, 0, 0, 0, 1.5, 30, 0},
        // 30.00 - 10 % 3.00 = 27.00, the VAT 1.50 still inside.
        {"VAT inside a discounted price", line(3, 10, 0, 0, 1, 0.5, 8, 0, 0, 10), 30, 1.5, 0, 0, 3, 1.5, 27, 0},
        // 1.5 units: base 15.00, tax 1.50, discount 0.75; 15.75.
        {"a fraction of a unit counts in full", line(1.5, 10, 0, 0, 0, 0, 10, 0, 0, 5), 15, 1.5, 0, 0, 0.75, 0,
         15.75, 0},
        // 100 + 20 = 120; taxes 6.00 + 2.40 + 1.20; discount 12.00: 117.60.
        {"three taxes", line(1, 100, 20, 0, 0, 0, 5, 2, 1, 10), 120, 6, 2.4, 1.2, 12, 0, 117.6, 0},
        {"tax exempt keeps its discount", line(2, 10, 1, 1, 0, 0, 8, 2, 0, 10), 22, 0, 0, 0, 2.2, 0, 19.8, 0},
        {"exemption wins over VAT", line(3, 10, 0, 1, 1, 0.5, 0, 0, 0, 0), 30, 0, 0, 0, 0, 0, 30, 0},
        // 4 units of 10.00 at 8 % less 10 %: 39.20; the 1 unit returned is worth 9.80.
        {"returned units", line(4, 10, 0, 0, 0, 0, 8, 0, 0, 10, 1), 40, 3.2, 0, 0, 4, 0, 39.2, 9.8},
        {"negative price is not priced", line(2, -10, 0, 0, 0, 0, 8, 0, 0, 10), 0, 0, 0, 0, 0, 0, 0, 0},
        {"zero quantity is not priced", line(0, 10, 1, 0, 0, 0, 8, 0, 0, 0), 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const kelLineAmounts a = ComputeLineAmounts(c.line);
        EXPECT_DOUBLE_EQ(a.base, c.base);
        EXPECT_DOUBLE_EQ(a.tax1, c.tax1);
        EXPECT_DOUBLE_EQ(a.tax2, c.tax2);
        EXPECT_DOUBLE_EQ(a.tax3, c.tax3);
        EXPECT_DOUBLE_EQ(a.discount, c.discount);
        EXPECT_DOUBLE_EQ(a.includedVat, c.includedVat);
        EXPECT_NEAR(a.total, c.total, 1e-9);
        EXPECT_NEAR(a.returnedTotal, c.returnedTotal, 1e-9);
    }
}

TEST(LineAmounts, OrderTotalsAddPricedLinesThenGratuityAndSurcharge) {
    kelOrderAmounts order;
    order.addLine(ComputeLineAmounts(kelLine{2, 10, 1, 0, 0, 0, 8, 0, 0, 10}));  // 21.56
    order.addLine(ComputeLineAmounts(kelLine{3, 10, 0, 0, 1, 0.5, 0, 0, 0, 0}));  // 30.00, VAT 1.50 inside
    order.addLine(ComputeLineAmounts(kelLine{1, -5, 0, 0, 0, 0, 8, 0, 0, 0}));   // left out
    order.finish(2, 1.5);
    EXPECT_EQ(order.pricedLines, 2);
    EXPECT_DOUBLE_EQ(order.subtotal, 52);
    EXPECT_DOUBLE_EQ(order.taxes, 3.26);
    EXPECT_DOUBLE_EQ(order.includedVat, 1.5);
    EXPECT_DOUBLE_EQ(order.discount, 2.2);
    // 52.00 + 3.26 - 1.50 - 2.20 + 2.00 + 1.50
    EXPECT_NEAR(order.total, 55.06, 1e-9);
}

// The rounding rule: each figure of an order rounded once from its lines' sum, the total the sum of the
// rounded figures, and every line's share whole cents that add up to the order's figures.
TEST(LineAmounts, AnOrderIsRoundedOncePerFigureAndItsLinesShareTheRoundedFigures) {
    struct Case {
        const char* what;
        std::vector<kelLine> lines;
        double gratuity, surcharge;
        double subtotal, taxesOnTop, includedVat, discount, total;
        std::vector<double> lineTaxes;
    };
    const kelLine cent99{1, 0.99, 0, 0, 0, 0, 8.25, 0, 0, 0};
    const Case cases[] = {
        // 0.081675 a line: 0.245025 in all is 0.25, where three lines of 0.08 would make 0.24.
        {"three lines of 0.99 at 8.25 %", {cent99, cent99, cent99}, 0, 0, 2.97, 0.25, 0, 0, 3.22, {0.08, 0.08, 0.09}},
        // Tax 0.824175 and discount 0.999: 9.99 + 0.82 - 1.00, not the 9.815175 of the unrounded parts.
        {"9.99 at 8.25 % less 10 %", {{1, 9.99, 0, 0, 0, 0, 8.25, 0, 0, 10}}, 0, 0, 9.99, 0.82, 0, 1, 9.81, {0.82}},
        // VAT of 3 x 1.597 inside 30.00 is 4.79, the 8.25 % on 2 x 0.99 beside it 0.16.
        {"VAT inside a price beside a taxed line",
         {{3, 10, 0, 0, 1, 1.597, 0, 0, 0, 0}, {2, 0.99, 0, 0, 0, 0, 8.25, 0, 0, 0}},
         0, 0, 31.98, 0.16, 4.79, 0, 32.14, {4.79, 0.16}},
        {"tip and surcharge each to the cent", {{1, 10, 0, 0, 0, 0, 0, 0, 0, 0}}, 1.125, 0.333, 10, 0, 0, 0, 11.46,
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kelOrderAmounts order;
        double taxShares = 0, discountShares = 0, lineTotals = 0;
        std::vector<double> lineTaxes;
        for (const kelLine& line : c.lines) {
            const kelLineAmounts share = order.addLine(ComputeLineAmounts(line));
            lineTaxes.push_back(share.taxes());
            taxShares += share.taxes();
            discountShares += share.discount;
            lineTotals += share.total;
        }
        order.finish(c.gratuity, c.surcharge);
        EXPECT_DOUBLE_EQ(order.subtotal, c.subtotal);
        EXPECT_NEAR(order.taxes - order.includedVat, c.taxesOnTop, 1e-9);
        EXPECT_DOUBLE_EQ(order.includedVat, c.includedVat);
        EXPECT_DOUBLE_EQ(order.discount, c.discount);
        EXPECT_DOUBLE_EQ(order.total, c.total);
        // The printed parts add up to the printed total, to the cent.
        EXPECT_EQ(kelString(order.subtotal + (order.taxes - order.includedVat) - order.discount + order.gratuity +
                                order.surcharge,
                            2)
                      .toUtf8(),
                  kelString(order.total, 2).toUtf8());
        ASSERT_EQ(lineTaxes.size(), c.lineTaxes.size());
        for (size_t i = 0; i < lineTaxes.size(); ++i)
            EXPECT_NEAR(lineTaxes[i], c.lineTaxes[i], 1e-9) << "line " << i;
        EXPECT_NEAR(taxShares, order.taxes, 1e-9);
        EXPECT_NEAR(discountShares, order.discount, 1e-9);
        EXPECT_NEAR(lineTotals + order.gratuity + order.surcharge, order.total, 1e-9);
    }
}

// A rate is priced as its column stores it, to two decimals: 8.875 % is 8.88 % on every document.
TEST(LineAmounts, ARateIsPricedAsItIsStored) {
    const kelLineAmounts typed = ComputeLineAmounts(kelLine{1, 1000, 0, 0, 0, 0, 8.875, 0, 0, 12.345});
    const kelLineAmounts stored = ComputeLineAmounts(kelLine{1, 1000, 0, 0, 0, 0, 8.88, 0, 0, 12.35});
    EXPECT_DOUBLE_EQ(typed.tax1, stored.tax1);
    EXPECT_DOUBLE_EQ(typed.discount, stored.discount);
    EXPECT_DOUBLE_EQ(LineTotalToCents(typed), 965.3);
}

// A return credits its units' running share of each figure the line charged: the units back in any
// returns add up to the line's charge, never a cent more or less.
TEST(LineAmounts, AReturnCreditsItsUnitsRunningShareOfWhatTheLineCharged) {
    struct Case {
        const char* what;
        kelLine line;
        std::vector<double> returns;
        std::vector<double> credits;
    };
    const Case cases[] = {
        // 29.97 + 2.47 - 3.00 = 29.44; a unit's share of the 2.47 tax is 0.82, 0.83, 0.82.
        {"3 x 9.99 at 8.25 % less 10 % one unit at a time", {3, 9.99, 0, 0, 0, 0, 8.25, 0, 0, 10}, {1, 1, 1},
         {9.81, 9.82, 9.81}},
        {"the same line back whole", {3, 9.99, 0, 0, 0, 0, 8.25, 0, 0, 10}, {3}, {29.44}},
        {"two units, then the last", {3, 9.99, 0, 0, 0, 0, 8.25, 0, 0, 10}, {2, 1}, {19.63, 9.81}},
        // 23.80 holds 3.80 of VAT: the VAT stays inside, nothing is added.
        {"VAT inside the price", {2, 11.90, 0, 0, 1, 1.90, 0, 0, 0, 0}, {1, 1}, {11.90, 11.90}},
        // 3 x 0.99 = 2.97, 2.5 % + 1.25 %: 0.07 and 0.04 of tax, 3.08 in all.
        {"two rates", {3, 0.99, 0, 0, 0, 0, 2.5, 1.25, 0, 0}, {1, 2}, {1.02, 2.06}},
        {"more back than was sold credits nothing", {1, 5, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1}, {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kelOrderAmounts order;
        const kelLineAmounts charged = order.addLine(ComputeLineAmounts(c.line));
        double before = 0;
        int64_t credited = 0;
        for (size_t i = 0; i < c.returns.size(); ++i) {
            const kelLineAmounts credit = ReturnedShare(charged, c.line.quantity, before, c.returns[i]);
            EXPECT_DOUBLE_EQ(credit.total, c.credits[i]) << "return " << i;
            // Its parts add up to it, the VAT inside the base.
            EXPECT_EQ(ToCents(credit.base) + ToCents(credit.tax1 - credit.includedVat) + ToCents(credit.tax2) +
                          ToCents(credit.tax3) - ToCents(credit.discount),
                      ToCents(credit.total));
            before += c.returns[i];
            credited += ToCents(credit.total);
        }
        if (before <= c.line.quantity) {
            EXPECT_EQ(credited, before == c.line.quantity ? ToCents(charged.total) : credited);
        }
    }
}

// An order stored by an earlier release, which rounded its whole total only, keeps it while its lines
// stay as loaded; the cent goes onto its discount, or without one onto its tax, and its figures add up.
TEST(LineAmounts, AStoredTotalIsKeptWhileTheLinesStayAsLoaded) {
    struct Case {
        const char* what;
        std::vector<kelLine> lines;
        double storedTotal;
        double total, discount, taxes;
    };
    const kelLine book{1, 9.99, 0, 0, 0, 0, 8.25, 0, 0, 10};
    const kelLine gum{1, 0.99, 0, 0, 0, 0, 8.25, 0, 0, 0};
    const Case cases[] = {
        // 9.99 + 0.824175 - 0.999 = 9.815175 was stored as 9.82: a discount of 0.99.
        {"9.99 at 8.25 % less 10 % stored as 9.82", {book}, 9.82, 9.82, 0.99, 0.82},
        {"stored by this release", {book}, 9.81, 9.81, 1.00, 0.82},
        // 1000.00 priced at 8.875 % and stored at 8.88 %.
        {"a tax stored lower, no discount", {{1, 1000, 0, 0, 0, 0, 8.875, 0, 0, 0}}, 1088.75, 1088.75, 0, 88.75},
        {"three lines of 0.99", {gum, gum, gum}, 3.22, 3.22, 0, 0.25},
        // Far from any rounding: not a total of an earlier release, priced as it stands.
        {"a total no rounding explains", {book}, 5.00, 9.81, 1.00, 0.82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kelStoredTotal stored;
        stored.keep(c.lines, 0, 0, c.storedTotal);
        std::vector<kelLineAmounts> shares;
        kelOrderAmounts order = stored.price(c.lines, &shares);
        order.finish(0, 0);
        EXPECT_DOUBLE_EQ(order.total, c.total);
        EXPECT_DOUBLE_EQ(order.discount, c.discount);
        EXPECT_DOUBLE_EQ(order.taxes, c.taxes);
        int64_t lines = 0;
        for (const kelLineAmounts& share : shares)
            lines += ToCents(share.total);
        EXPECT_EQ(lines, ToCents(order.total));
        // A changed line is priced by the rule of every order.
        std::vector<kelLine> changed = c.lines;
        changed.back().quantity += 1;
        kelOrderAmounts repriced = stored.price(changed);
        repriced.finish(0, 0);
        kelOrderAmounts plain = kelStoredTotal().price(changed);
        plain.finish(0, 0);
        EXPECT_DOUBLE_EQ(repriced.total, plain.total);
    }
}
