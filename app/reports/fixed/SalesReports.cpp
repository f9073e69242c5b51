/*
 * Shows the sales totals of a date range in three forms, all based on one SalesFigures value taken
 * through salesFigures(). The detailed report also runs a query per product and uses the figures
 * for its footer. Revenue and profit have no rows: their amounts are all lines of the header.
 */
#include "app/reports/fixed/SalesReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "app/reports/TotalsQueries.h"

namespace {

SalesFigures salesFigures(const kelString& startDate, const kelString& endDate) {
    // The three empty keys leave product, customer and employee open, so the totals cover all
    // sales of the range.
    return QuerySalesFigures(startDate, endDate, kelString(), kelString(), kelString());
}

} // namespace

void ShowDetailedSalesReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const SalesFigures s = salesFigures(startDate, endDate);
    FixedReport report = DatedReport(u"DETAILED SALES REPORT", startDate, endDate);
    // Writes the statement straight into the report. The empty keys match those in salesFigures(),
    // so that rows and footer cover the same sales.
    QueryProductSalesByProduct(report.query, startDate, endDate, kelString(), kelString(), kelString());
    AddColumns(report, {{u"Product", u"Name", 3, 0, 1},
                        {u"Subtotal", u"SalesTotal", 1, 2, 18},
                        {u"Discount", u"DiscountTotal", 1, 2, 18},
                        {u"Taxes", u"TaxTotal", 1, 2, 18},
                        {u"Total", u"LineTotal", 1, 2, 18}});
    // The label has weight 3 like the Product column, and the amounts follow in column order, so
    // each total stands under its column.
    AddTotalsFooter(report, {TotalLabel(u"TOTAL:", 3), TotalAmount(s.sales), TotalAmount(s.discount),
                             TotalAmount(s.tax), TotalAmount(s.withTaxes())});
    ShowFixedReport(parent, report);
}

void ShowRevenueReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const SalesFigures s = salesFigures(startDate, endDate);
    FixedReport report = DatedReport(u"REVENUE SUMMARY REPORT", startDate, endDate);
    report.header.push_back(SeparatorLine());
    report.header.push_back(SummaryLine(u"Sales Total: ", s.sales));
    // Before taxes, as the sales and the discount are.
    report.header.push_back(SummaryLine(u"Returns Total: ", s.returnsBeforeTaxes));
    ReportLine discounts = SummaryLine(u"Discounts Total: ", s.discount);
    // The discount is held as a positive amount that reduces revenue, so the sign is added to the
    // text only: 25 is shown with "-" in front while the figure stays as it is.
    discounts.cells[1].text = kelString(u"-") + ReportAmountText(s.discount);
    report.header.push_back(discounts);
    report.header.push_back(SeparatorLine());
    // Sales of 1000, returns of 50 and a discount of 25 leave 925.
    report.header.push_back(SummaryLine(u"Net Revenue: ", s.netRevenue()));
    ShowFixedReport(parent, report);
}

void ShowProfitReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const SalesFigures s = salesFigures(startDate, endDate);
    FixedReport report = DatedReport(u"PROFIT SUMMARY REPORT", startDate, endDate, 4);
    report.header.push_back(SummaryTextLine(u"Sales Total with Taxes: ", s.withTaxes()));
    report.header.push_back(SummaryTextLine(u"Sales Total without Taxes: ", s.withoutTaxes()));
    // Taxes play no part here: sales of 1000 with a discount of 25 and a cost of 600 give 375.
    report.header.push_back(SummaryTextLine(u"Profit Total: ", s.profit()));
    ShowFixedReport(parent, report);
}
