/*
 * Builds three listings of employee money as a FixedReport and gives each to ShowFixedReport.
 * Control runs the same way in all of them: the guard is asked before a query is run, then the
 * title, query and columns are filled in, and the viewer call comes last. The report for one
 * employee has its two amounts in the header and sets no query, while the other two list rows.
 * Their columns name aliases of the SELECT, except EmployeeName, which employeeName() joins from
 * each row.
 */
#include "app/reports/fixed/EmployeeReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "app/reports/TotalsQueries.h"
#include "db/ReadOnlyCursor.h"
#include "records/Employee.h"

namespace {

// The first name, a blank and the last name of the row's employee.
kelString employeeName(ReadOnlyCursor& row) {
    // Both listings must select FirstName and LastName under exactly these aliases, although no
    // column shows them, because the name is read from the row here.
    return JoinedName(row.GetValue(u"FirstName"), row.GetValue(u"LastName"));
}

} // namespace

void ShowCommissionsByEmployeeReport(kelComponent* parent, const kelString& startDate, const kelString& endDate,
                                     const kelString& employeeKey) {
    if (ReportIsGuarded()) return;
    Employee employee;
    // The empty key is tested first, so it never reaches the lookup. A key that finds no employee
    // also ends here, before any figures are taken.
    if (employeeKey.isEmpty() || !employee.FindByKeluid(employeeKey)) return;
    const SalesFigures sales = QuerySalesFigures(startDate, endDate, kelString(), kelString(), employee.keluid);
    FixedReport report = DatedReport(kelString(u"COMMISSIONS EARNED BY EMPLOYEE: ") + employee.FirstName + u" " +
                                         employee.LastName,
                                     startDate, endDate);
    report.header.push_back(SummaryTextLine(u"Total Sales (Excluding Taxes): ", sales.withoutTaxes()));
    report.header.push_back(SummaryTextLine(u"Total Commission: ", sales.commissions));
    ShowFixedReport(parent, report);
}

void ShowCommissionsReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    FixedReport report = DatedReport(u"COMMISSIONS REPORT", startDate, endDate);
    SqlStatement sales;
    QuerySalesByEmployee(sales, startDate, endDate);
    // Starting from Employee with an outer join keeps the employees who sold nothing in the range;
    // COALESCE turns their missing sums into 0.
    report.query = SqlStatement(kelString(
        u"SELECT e.FirstName AS FirstName, e.LastName AS LastName, "
        u"COALESCE(s.SalesWithoutTaxes, 0) AS SalesWithoutTaxes, "
        u"COALESCE(s.CommissionsTotal, 0) AS CommissionsTotal FROM Employee e LEFT OUTER JOIN ("));
    // The inner query's text and parameters go in together, so that its placeholders keep their
    // values in the same order within the larger statement.
    report.query.append(sales.text).appendParameters(sales.parameters);
    report.query.append(u") s ON s.EmployeeID = e.keluid WHERE COALESCE(e.keluid, '') <> '' "
                        u"ORDER BY e.LastName, e.FirstName");
    AddColumns(report, {{u"Employee Name", u"EmployeeName", 3, 0, 1},
                        {u"Total Sales (Excluding Taxes)", u"SalesWithoutTaxes", 1, 2, 18},
                        {u"Total Commission", u"CommissionsTotal", 1, 2, 18}});
    report.computedValues.emplace_back(u"EmployeeName", employeeName);
    ShowFixedReport(parent, report);
}

void ShowCashTipsReport(kelComponent* parent, const kelString& startDate, const kelString& endDate) {
    if (ReportIsGuarded()) return;
    FixedReport report = UndatedReport(u"CASH TIPS REPORT");
    report.query = SqlStatement(kelString(
        u"SELECT e.FirstName AS FirstName, e.LastName AS LastName, SUM(t.Amount) AS Amount "
        u"FROM CashTip t LEFT OUTER JOIN Employee e ON e.keluid = t.ReportedByID "
        u"WHERE COALESCE(t.isactive, '') <> 'N' AND t.ReportedDate >= "));
    // A tip dated on either end day counts, since both comparisons include equality.
    report.query.appendText(startDate).append(u" AND t.ReportedDate <= ").appendText(endDate);
    report.query.append(u" GROUP BY e.FirstName, e.LastName ORDER BY e.LastName, e.FirstName");
    AddColumns(report, {{u"Employee Name", u"EmployeeName", 4, 0, 1}, {u"Reported Amount", u"Amount", 1, 2, 18}});
    report.computedValues.emplace_back(u"EmployeeName", employeeName);
    ShowFixedReport(parent, report);
}
