/*
 * Lists rented items through the viewer, either those out now or past rentals. Both reports get
 * their title lines from rentalReport() and then add a query and columns. The history report
 * builds its title and its WHERE terms side by side, so the heading names exactly the filters that
 * were applied.
 */
#include "app/reports/fixed/RentalReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "core/kelDateTime.h"

namespace {

FixedReport rentalReport(const kelString& title) {
    FixedReport report;
    report.title = title;
    ReportLine line = TitleLine(title);
    line.cells[0].fontSize = 14;
    report.header = {line, EmptyLine()};
    return report;
}

} // namespace

void ShowProductsRentedOutReport(kelComponent* parent) {
    // An item counts as out when its last start is later than its last return. Started on 5 March
    // and last returned on 1 March, it is listed; once returned on 6 March, it is not. An item
    // without a start time is left out, since a comparison with NULL is not true.
    FixedReport report = rentalReport(u"RENTED OUT PRODUCTS REPORT");
    // An item that never came back has no return time, which is earlier than any start.
    report.query = SqlStatement(kelString(
        u"SELECT pp.*, p.Sku AS Sku, p.Name AS ProductName, c.Name AS CustomerName FROM ProductPart pp "
        u"LEFT OUTER JOIN Product p ON p.keluid = pp.ProductID "
        u"LEFT OUTER JOIN Customer c ON c.keluid = pp.RentedByCustomerID "
        u"WHERE COALESCE(pp.isactive, '') <> 'N' AND pp.RentalStartDateTime > COALESCE(pp.RentalLastReturnDateTime, '') "
        u"ORDER BY pp.RentalStartDateTime"));
    AddColumns(report,
               {{u"PRODUCT", u"ProductName", 2, 0, 1},
                {u"SERIAL#", u"SerialNumber", 2, 0, 1},
                {u"RENTED ON", u"RentalStartDateTime", 1, 0, 8},
                {u"CUSTOMER", u"CustomerName", 2, 0, 1}},
               10);
    ShowFixedReport(parent, report);
}

void ShowRentalHistoryReport(kelComponent* parent, const kelString& customerKey, const kelString& fromDate,
                             const kelString& toDate) {
    // The SKU comes from a subquery with MIN rather than from a join, so a serial number found on
    // several items does not repeat the history row.
    kelString title(u"RENTAL HISTORY REPORT");
    // The history holds the rented item's serial number; its product gives the SKU.
    SqlStatement query(
        u"SELECT h.*, c.Name AS CustomerName, (SELECT MIN(p.Sku) FROM ProductPart pp INNER JOIN Product p "
        u"ON p.keluid = pp.ProductID WHERE pp.SerialNumber = h.SerialNumber) AS Sku FROM ProductRentalHistory h "
        u"LEFT OUTER JOIN Customer c ON c.keluid = h.RentedByCustomerID WHERE COALESCE(h.isactive, '') <> 'N'");
    // The three filters are independent: each appends its own AND term to the WHERE clause already
    // begun, so any combination gives a valid statement.
    const bool byCustomer = !customerKey.isEmpty(), byFrom = fromDate.length() >= 8, byTo = toDate.length() >= 8;
    if (byCustomer || byFrom || byTo) {
        title.append(u" (");
        if (byCustomer) {
            query.append(u" AND h.RentedByCustomerID = ").appendText(customerKey);
            title.append(kelString(u" Customer: ") + customerKey);
        }
        if (byFrom) {
            // A bare date sorts before every timestamp of that day ("20240301" before
            // "20240301083000"), so the first day is included whole.
            query.append(u" AND h.RentalDateTime >= ").appendText(fromDate);
            title.append(kelString(u" From Date: ") + formatTextTimestamp(fromDate));
        }
        if (byTo) {
            // The last day needs its final second: "20240305" becomes "20240305235959". Compared
            // with the bare date, a rental at 14:30 on that day would fall outside.
            query.append(u" AND h.RentalDateTime <= ").appendText(toDate.left(8) + u"235959");
            title.append(kelString(u" To Date: ") + formatTextTimestamp(toDate));
        }
        title.append(u" )");
    }
    query.append(u" ORDER BY h.RentalDateTime");
    // The title must be complete by now, because rentalReport() puts it into the header line as
    // well.
    FixedReport report = rentalReport(title);
    report.query = query;
    AddColumns(report,
               {{u"PRODUCT SKU", u"Sku", 2, 0, 1},
                {u"RENTED ON", u"RentalDateTime", 1, 0, 8},
                {u"RETURNED ON", u"RentalReturnDateTime", 1, 0, 8},
                {u"CUSTOMER", u"CustomerName", 2, 0, 1}},
               10);
    ShowFixedReport(parent, report);
}
