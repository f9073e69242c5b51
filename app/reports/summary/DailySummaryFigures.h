// The figures of one day that the daily summary shows, one per line of the summary: the takings, the
// reconciliation of what should be in hand (the reconciliation report's rule) against the income
// entered, and by edition the gas station's fuel and store figures or the cell-phone store's airtime
// and repair payments. The edition figures are only shown: the airtime payments reach Should Have
// through the reconciliation's own rule, nothing else of the right-hand column does.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// The summary's lines, in the order of the left column and then the right one.
enum class DailySummaryLine : int32_t {
    Sales,
    PaymentsReceived,
    Returns,
    Expenses,
    Income,
    ShouldHave,
    Have,
    ShortOver,
    PriceAdjustments,
    FuelSales,
    FuelPurchases,
    StoreSales,
    StorePurchases,
    AirtimePayments,
    RepairsPayments,
};
constexpr int32_t dailySummaryLineCount = 15;

struct DailySummaryFigures {
    double values[dailySummaryLineCount] = {};

    double& operator[](DailySummaryLine line) { return values[static_cast<int32_t>(line)]; }
    double operator[](DailySummaryLine line) const { return values[static_cast<int32_t>(line)]; }
};

// Every figure of the day (YYYYMMDD) from the totals queries; the edition lines only in their edition
// (0 elsewhere). A query that cannot run counts 0.
DailySummaryFigures QueryDailySummaryFigures(const kelString& day);

// A figure as its field shows it: rounded half away from zero to two decimals, a minus sign only for
// a figure that does not round to zero, no grouping, and one blank after it ("1234.50 ", "-25.00 ").
kelString DailySummaryFigureText(double value);
