#include "app/reports/summary/DailySummaryFigures.h"

#include "app/reports/ReconciliationFigures.h"
#include "app/reports/TotalsQueries.h"
#include "core/App_Software.h"
#include "core/kelFormat.h"

DailySummaryFigures QueryDailySummaryFigures(const kelString& day) {
    using L = DailySummaryLine;
    DailySummaryFigures f;
    const SalesFigures sales = QuerySalesFigures(day, day, kelString(), kelString(), kelString());
    // What the customers paid, and what the returns' customers were credited: both with their taxes.
    f[L::Sales] = sales.withTaxes();
    f[L::Returns] = sales.returns;
    // The payments and the paid-outs shown are those the reconciliation counts, read once.
    const ReconciliationFigures reconciliation = QueryReconciliationFigures(day, day);
    f[L::PaymentsReceived] = reconciliation.payments;
    f[L::Expenses] = reconciliation.expenses;
    f[L::Income] = QueryIncomeTotal(day, day);
    f[L::ShouldHave] = reconciliation.shouldHave();
    f[L::Have] = f[L::Income];
    f[L::ShortOver] = f[L::Have] - f[L::ShouldHave];
    if (GetSoftware()->IsGasStation()) {
        QueryPriceAdjustmentsTotal(day, day, f[L::PriceAdjustments]);
        QueryFuelSalesTotal(day, day, f[L::FuelSales]);
        QueryFuelPurchasesTotal(day, day, f[L::FuelPurchases]);
        QueryGasStoreSalesTotal(day, day, f[L::StoreSales]);
        QueryGasStorePurchasesTotal(day, day, f[L::StorePurchases]);
    } else if (GetSoftware()->IsCellular()) {
        QueryAirtimePaymentsTotal(day, day, f[L::AirtimePayments], kelString());
        QueryRepairDepositsTotal(day, day, f[L::RepairsPayments], kelString());
    }
    return f;
}

kelString DailySummaryFigureText(double value) {
    double rounded = roundDecimal(value, 2);
    // -0.004 rounds to a zero that would print with its sign.
    if (rounded == 0) rounded = 0;
    kelString text(rounded, 2);
    text.append(u' ');
    return text;
}
