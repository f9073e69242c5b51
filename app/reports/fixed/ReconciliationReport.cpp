/*
 * Prints a short cash statement, each amount as a label and value pair built by printedPair(). The
 * money moved comes from ReconciliationFigures and the money at hand from one of two income
 * queries, chosen by edition. The last line is the difference between them.
 */
#include "app/reports/fixed/ReconciliationReport.h"

#include "app/reports/ReconciliationFigures.h"
#include "app/reports/viewer/ReportPrintout.h"
#include "app/reports/TotalsQueries.h"
#include "core/App_Software.h"

namespace {

// A label and "   " with the amount, in the printed-line style.
ReportLine printedPair(const kelString& label, double amount) {
    // The two weights, 60 and 40, share out the whole line, so the amounts of all pairs start at
    // the same place.
    ReportLine line;
    ReportCell name;
    name.text = label;
    name.weight = 60;
    name.alignment = 2;
    name.style = ReportStyle::Printed;
    ReportCell value;
    value.text = kelString(u"   ") + ReportAmountText(amount);
    value.weight = 40;
    value.alignment = 0;
    value.valueKind = 18;
    value.style = ReportStyle::Printed;
    line.cells = {name, value};
    return line;
}

} // namespace

void ShowReconciliationReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    ReportPrintout printout({TitleLine(u"RECONCILIATION REPORT"), EmptyLine(), RangeLine(startDate, endDate),
                             EmptyLine(), SeparatorLine(), EmptyLine()});
    // The result is kept and tested only after the figures are taken, so the dialog comes before
    // the queries.
    const int32_t printing = printout.open();
    const ReconciliationFigures figures = QueryReconciliationFigures(startDate, endDate);
    const bool gasStation = GetSoftware()->IsGasStation();
    const double income = gasStation ? QueryIncomeTotal(startDate, endDate)
                                     : QueryCashierIncomeTotal(startDate, endDate, kelString());
    if (!printing) return;
    printout.print(printedPair(u"Payments Received:", figures.payments));
    printout.print(printedPair(u"Refunds Issued to Customers:", figures.refunds));
    printout.print(printedPair(u"Expenses Paid:", figures.expenses));
    // Airtime below a cent has no line of its own, yet it counts in what the business should have.
    if (figures.airtime >= 0.01) printout.print(printedPair(u"Airtime Payments Received:", figures.airtime));
    printout.print(SeparatorLine());
    printout.print(printedPair(u"Should Have:", figures.shouldHave()));
    // The label follows the same edition test as the query that gave the income, so the two must
    // be changed together.
    printout.print(printedPair(gasStation ? u"Have (Income):" : u"Have (Cashier Reported Income):", income));
    printout.print(SeparatorLine());
    // With 500 expected, an income of 480 gives -20 (short) and one of 510 gives 10 (over).
    printout.print(printedPair(u"Short/Over:", income - figures.shouldHave()));
    printout.close();
}
