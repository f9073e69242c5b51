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
