/*
 * Runs one totals query per figure, the empty keys leaving out the customer, employee and payee
 * filters.
 */
#include "app/reports/ReconciliationFigures.h"

#include "app/reports/TotalsQueries.h"
#include "core/App_Software.h"

ReconciliationFigures QueryReconciliationFigures(const kelString& startDate, const kelString& endDate) {
    ReconciliationFigures figures;
    figures.payments = QueryPaymentsTotal(startDate, endDate, kelString(), kelString());
    figures.refunds = QueryRefundsTotal(startDate, endDate, kelString(), kelString());
    figures.expenses = QueryExpensesTotal(startDate, endDate, kelString(), kelString());
    // The result can be ignored: the query sets the figure to 0 before it runs.
    if (GetSoftware()->IsCellular()) QueryAirtimePaymentsTotal(startDate, endDate, figures.airtime, kelString());
    return figures;
}
