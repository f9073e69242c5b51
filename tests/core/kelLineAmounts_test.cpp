#include <gtest/gtest.h>

#include "core/kelLineAmounts.h"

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
