#include "app/reports/summary/DailySummaryFigures.h"

#include "app/reports/ReconciliationFigures.h"
#include "app/sale/TotalsQueries.h"
#include "core/App_Software.h"
#include "core/kelFormat.h"

DailySummaryFigures QueryDailySummaryFigures(const kelString& day) {
    using L = DailySummaryLine;
    DailySummaryFigures f;
    double sales = 0, returns = 0, discount = 0, tax = 0, cost = 0, commissions = 0;
    QuerySalesTotals(day, day, sales, returns, discount, tax, cost, commissions, kelString(), kelString(),
                     kelString());
    // The VAT of a VAT-included line is inside its price and again its tax 1: it is taken out once, as
    // the sales view's Total column takes it out of every line.
    double tax1 = 0, tax2 = 0, tax3 = 0, vat = 0;
    QueryTaxTotals(day, day, tax1, tax2, tax3, vat);
    f[L::Sales] = sales - discount + tax - vat;
    f[L::Returns] = returns;
    f[L::PaymentsReceived] = QueryPaymentsTotal(day, day, kelString(), kelString());
    f[L::Expenses] = QueryExpensesTotal(day, day, kelString(), kelString());
    f[L::Income] = QueryIncomeTotal(day, day);
    f[L::ShouldHave] = QueryReconciliationFigures(day, day).shouldHave();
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
