// The money of a range of days: sales per product, revenue and profit. Each takes the sales totals of
// the range (every product, customer and employee) before it shows anything, and counts what the
// totals queries count. Guarded: nothing in the gas-station edition.
#pragma once

#include "core/kelString.h"

class kelComponent;

// One row per product sold; its "TOTAL:" is the sum of the rows.
void ShowDetailedSalesReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
// Sales, returns, discounts and the net revenue (sales - returns - discount).
void ShowRevenueReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
// Sales with and without taxes, and the profit (sales - discount - cost). The VAT of a VAT-included
// line is inside its price and is its tax 1, so it is taken out once from "with taxes".
void ShowProfitReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
