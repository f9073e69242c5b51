/*
 * Shows the taxes of a date range as plain totals, per transaction or per day. Each report first
 * takes the four totals into a TaxTotals; the two listings then add a query and use the same
 * totals for the footer. withTaxColumns() and totalsRow() supply the matching right-hand parts of
 * columns and footer, so their order of taxes must stay the same.
 */
#include "app/reports/fixed/TaxReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "app/reports/TotalsQueries.h"

namespace {

// Every amount starts at zero, so the struct holds defined values before QueryTaxTotals() is given
// its fields to fill.
struct TaxTotals {
    double tax1 = 0, tax2 = 0, tax3 = 0, vat = 0;
};

TaxTotals taxTotals(const kelString& startDate, const kelString& endDate) {
    TaxTotals t;
    QueryTaxTotals(startDate, endDate, t.tax1, t.tax2, t.tax3, t.vat);
    return t;
}

// The four tax columns after the listing's own.
std::vector<ReportColumn> withTaxColumns(std::vector<ReportColumn> columns) {
    // The caller's columns stay in front, and each tax column has weight 1.
    for (const ReportColumn& tax : {ReportColumn{u"Tax-1", u"Tax1", 1, 2, 18}, ReportColumn{u"Tax-2", u"Tax2", 1, 2, 18},
                                    ReportColumn{u"Tax-3", u"Tax3", 1, 2, 18}, ReportColumn{u"VAT", u"VAT", 1, 2, 18}})
        columns.push_back(tax);
    return columns;
}

// "TOTAL:", the fillers, and the four totals under their columns.
std::vector<ReportCell> totalsRow(const TaxTotals& t, std::vector<ReportCell> leading) {
    // The leading cells must take up the same weights as the listing's own columns, or the amounts
    // shift away from their headings.
    for (double amount : {t.tax1, t.tax2, t.tax3, t.vat})
        leading.push_back(TotalAmount(amount));
    return leading;
}

} // namespace

void ShowTaxTotalsReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const TaxTotals t = taxTotals(startDate, endDate);
    FixedReport report = DatedReport(u"TAX REPORT TOTALS", startDate, endDate);
    report.header.push_back(SeparatorLine());
    report.header.push_back(SummaryLine(u"Tax-1 Total: ", t.tax1));
    report.header.push_back(SummaryLine(u"Tax-2 Total: ", t.tax2));
    report.header.push_back(SummaryLine(u"Tax-3 Total: ", t.tax3));
    report.header.push_back(SummaryLine(u"VAT Total: ", t.vat));
    report.header.push_back(SeparatorLine());
    // VAT is left out of the sum because it is already part of tax 1. With tax 1 at 10, of which 4
    // is VAT, and tax 2 at 5, the total is 15; adding VAT would count the 4 twice.
    report.header.push_back(SummaryLine(u"Total Collected Taxes: ", t.tax1 + t.tax2 + t.tax3));
    ShowFixedReport(parent, report);
}

void ShowDetailedTaxReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const TaxTotals t = taxTotals(startDate, endDate);
    FixedReport report = DatedReport(u"DETAILED TAX REPORT", startDate, endDate);
    QueryTaxLines(report.query, startDate, endDate);
    AddColumns(report, withTaxColumns({{u"Date", u"OrderDate", 2, 0, 7}, {u"Transaction Type", u"transactiontype", 2, 0, 1}}));
    // A row without a transaction type is shown as a sale.
    report.defaultValues.emplace_back(u"transactiontype", u"SALE");
    // The empty second label fills the Transaction Type column; without it the Tax-1 total would
    // stand there.
    AddTotalsFooter(report, totalsRow(t, {TotalLabel(u"TOTAL:", 2), TotalLabel(u"", 2)}));
    ShowFixedReport(parent, report);
}

void ShowTaxSummaryByDayReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    const TaxTotals t = taxTotals(startDate, endDate);
    FixedReport report = DatedReport(u"TAX REPORT SUMMARY BY DAY", startDate, endDate);
    QueryTaxByDay(report.query, startDate, endDate);
    AddColumns(report, withTaxColumns({{u"Date", u"OrderDate", 2, 0, 7}}));
    // The date is the only leading column here, so the label alone is enough.
    AddTotalsFooter(report, totalsRow(t, {TotalLabel(u"TOTAL:", 2)}));
    ShowFixedReport(parent, report);
}
