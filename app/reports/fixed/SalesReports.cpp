#include "app/reports/fixed/SalesReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "app/sale/TotalsQueries.h"

namespace {

struct SalesTotals {
    double sales = 0, returns = 0, discount = 0, tax = 0, cost = 0, commissions = 0;
    // The VAT inside the prices of VAT-included lines, counted in tax as their tax 1.
    double vat = 0;
};

SalesTotals salesTotals(const kelString& startDate, const kelString& endDate) {
    SalesTotals s;
    QuerySalesTotals(startDate, endDate, s.sales, s.returns, s.discount, s.tax, s.cost, s.commissions, kelString(),
                     kelString(), kelString());
    double tax1 = 0, tax2 = 0, tax3 = 0;
    QueryTaxTotals(startDate, endDate, tax1, tax2, tax3, s.vat);
    return s;
}

} // namespace

void ShowDetailedSalesReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const SalesTotals s = salesTotals(startDate, endDate);
    FixedReport report = DatedReport(u"DETAILED SALES REPORT", startDate, endDate);
    QueryProductSalesByProduct(report.query, startDate, endDate, kelString(), kelString(), kelString());
    AddColumns(report, {{u"Product", u"Name", 3, 0, 1},
                        {u"Subtotal", u"SalesTotal", 1, 2, 18},
                        {u"Discount", u"DiscountTotal", 1, 2, 18},
                        {u"Taxes", u"TaxTotal", 1, 2, 18},
                        {u"Total", u"LineTotal", 1, 2, 18}});
    AddTotalsFooter(report, {TotalLabel(u"TOTAL:", 3), TotalAmount(s.sales), TotalAmount(s.discount),
                             TotalAmount(s.tax), TotalAmount(s.sales - s.discount + s.tax - s.vat)});
    ShowFixedReport(parent, report);
}

void ShowRevenueReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const SalesTotals s = salesTotals(startDate, endDate);
    FixedReport report = DatedReport(u"REVENUE SUMMARY REPORT", startDate, endDate);
    report.header.push_back(SeparatorLine());
    report.header.push_back(SummaryLine(u"Sales Total: ", s.sales));
    report.header.push_back(SummaryLine(u"Returns Total: ", s.returns));
    ReportLine discounts = SummaryLine(u"Discounts Total: ", s.discount);
    discounts.cells[1].text = kelString(u"-") + ReportAmountText(s.discount);
    report.header.push_back(discounts);
    report.header.push_back(SeparatorLine());
    report.header.push_back(SummaryLine(u"Net Revenue: ", s.sales - s.returns - s.discount));
    ShowFixedReport(parent, report);
}

void ShowProfitReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const SalesTotals s = salesTotals(startDate, endDate);
    FixedReport report = DatedReport(u"PROFIT SUMMARY REPORT", startDate, endDate, 4);
    report.header.push_back(SummaryTextLine(u"Sales Total with Taxes: ", s.sales - s.discount + s.tax - s.vat));
    report.header.push_back(SummaryTextLine(u"Sales Total without Taxes: ", s.sales - s.discount));
    report.header.push_back(SummaryTextLine(u"Profit Total: ", s.sales - s.discount - s.cost));
    ShowFixedReport(parent, report);
}
