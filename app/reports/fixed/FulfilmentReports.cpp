/*
 * Reports ordered and shipped goods in two ways: through the viewer, by filling a FixedReport, and
 * straight to a printer, by reading a cursor row by row into a ReportPrintout. Both shipment
 * reports start from shipmentsQuery() and share the shipmentColumns table, so a change to either
 * shows up in both. The report of unshipped orders has its own query on the order lines and does
 * not ask the guard.
 */
#include "app/reports/fixed/FulfilmentReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "app/reports/viewer/ReportPrintout.h"
#include "db/ReadOnlyCursor.h"
#include "gui/platform/kelAlignment.h"
#include "records/RecordOperations.h"

namespace {

// The shipment records changed from the first day to the last, both included.
SqlStatement shipmentsQuery(const kelString& fromDate, const kelString& toDate) {
    // The statement ends inside its WHERE clause, so a caller can append further AND terms and
    // then an ORDER BY, in that order. With "YYYYMMDD" dates, text order is date order: "20240131"
    // comes before "20240201". A NULL isactive counts as active.
    SqlStatement query(u"SELECT * FROM OrderFullfilment WHERE COALESCE(isactive, '') <> 'N' AND lastupdatedate >= ");
    query.appendText(fromDate).append(u" AND lastupdatedate <= ").appendText(toDate);
    return query;
}

// The defaults suit headings, which are plain text. Data cells pass the value kind of their column
// instead, so the same table drives both.
ReportCell printed(const kelString& text, int32_t weight, int32_t alignment, int32_t valueKind = 1,
                   bool bold = false) {
    ReportCell c;
    c.text = text;
    c.weight = weight;
    c.alignment = alignment;
    c.valueKind = valueKind;
    c.style = ReportStyle::Printed;
    c.bold = bold;
    return c;
}

// The weights add up to 100 (20 + 30 + 30 + 20), the same total as the single customer heading
// cell printed above these columns.
const ReportColumn shipmentColumns[] = {{u"DATE", u"lastupdatedate", 20, kelAlignment::centre, 7},
                                        {u"ORDER ID", u"OrderID", 30, kelAlignment::left, 1},
                                        {u"PRODUCT ID", u"ProductID", 30, kelAlignment::left, 1},
                                        {u"QUANTITY", u"Quantity", 20, kelAlignment::right, 1}};

} // namespace

// Remaining is worked out in the query: a line with 10 ordered and 4 shipped is listed with 6, and
// one with 10 shipped fails the "less than" test and is left out. A NULL quantity on either side
// also drops the line, because the comparison is then not true. The returned quantity is shown
// beside these but does not enter Remaining.
void ShowUnshippedOrdersReport(kelComponent* parent, const kelString&) {
    FixedReport report;
    report.title = u"Orders that have NOT been shipped";
    ReportLine title = TitleLine(report.title);
    title.cells[0].fontSize = 14;
    report.header = {title, EmptyLine()};
    // A line removed from its order is no longer to be shipped.
    report.query = SqlStatement(kelString(
        u"SELECT h.NativeID AS OrderNo, d.updatedatetime AS OrderDate, d.OrderID AS OrderID, c.Name AS CustomerName, "
        u"d.ProductID AS ProductID, p.Name AS ProductName, d.OrderQuantity AS OrderQuantity, "
        u"d.ReturnedQuantity AS ReturnedQuantity, d.ShippedQuantity AS ShippedQuantity, "
        u"(d.OrderQuantity - d.ShippedQuantity) AS Remaining FROM OrderDetail d "
        u"LEFT OUTER JOIN OrderHeader h ON h.keluid = d.OrderID LEFT OUTER JOIN Product p ON p.keluid = d.ProductID "
        u"LEFT OUTER JOIN Customer c ON c.keluid = d.CustomerID "
        u"WHERE COALESCE(d.isactive, '') <> 'N' AND d.ShippedQuantity < d.OrderQuantity ORDER BY h.NativeID"));
    // ORDER# is the number of the order header and ORDER ID the key kept on the line. When the
    // outer join finds no header, the line is still listed, with its ID but without a number.
    AddColumns(report,
               {{u"ORDER DATE", u"OrderDate", 1, kelAlignment::left, 8},
                {u"ORDER#", u"OrderNo", 1, kelAlignment::left, 1},
                {u"ORDER ID", u"OrderID", 2, kelAlignment::left, 1},
                {u"CUSTOMER", u"CustomerName", 2, kelAlignment::left, 1},
                {u"PRODUCT", u"ProductName", 2, kelAlignment::left, 1},
                {u"ORDERED QUANTITY", u"OrderQuantity", 1, kelAlignment::centre, 1, kelAlignment::left},
                {u"RETURNED QUANTITY", u"ReturnedQuantity", 1, kelAlignment::centre, 1, kelAlignment::left},
                {u"SHIPPED QTY", u"ShippedQuantity", 1, kelAlignment::centre, 1, kelAlignment::left},
                {u"UN-SHIPPED QTY", u"Remaining", 1, kelAlignment::centre, 1, kelAlignment::left}},
               10);
    ShowFixedReport(parent, report);
}

void ShowOrderFulfilmentReport(kelComponent*, const kelString& fromDate, const kelString& toDate) {
    if (ReportIsGuarded()) return;
    SqlStatement query = shipmentsQuery(fromDate, toDate);
    // Brings the records of one customer together. The loop below only compares each row with the
    // one before, so without this order a customer could get several headings.
    query.append(u" ORDER BY CustomerID");
    ReadOnlyCursor cursor;
    // This fetch already reads the first record, which is why the loop below is a do-while that
    // fetches at its end; a plain while loop would lose that record. Leaving here, before the
    // printout is opened, is what keeps the print dialog away when there is nothing to print.
    if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return;
    ReportPrintout printout({TitleLine(u"ORDER FULLFILMENT REPORT"), EmptyLine(), RangeLine(fromDate, toDate),
                             EmptyLine(), SeparatorLine(), EmptyLine()});
    // A printer left closed ignores the lines.
    printout.open();
    kelString previousCustomer;
    do {
        const kelString customer = cursor.GetValue(u"CustomerID");
        // The comparison ignores case, so keys that differ only in case, such as "ab1" and "AB1",
        // stay under one heading.
        if (!customer.equalsIgnoreCase(previousCustomer)) {
            previousCustomer = customer;
            ReportCell heading =
                printed(kelString(u"Customer ID: ") + customer, 100, kelAlignment::left, 1, true);
            heading.fontSize = 14;
            printout.print(ReportLine{{heading}});
            ReportLine headings;
            // The headings take weight and alignment from the same table as the rows, so they
            // stand exactly above their values.
            for (const ReportColumn& column : shipmentColumns)
                headings.cells.push_back(printed(column.heading, column.weight, column.alignment, 1, true));
            printout.print(headings);
        }
        ReportLine row;
        for (const ReportColumn& column : shipmentColumns)
            row.cells.push_back(printed(cursor.GetValue(column.field), column.weight, column.alignment, column.valueKind));
        printout.print(row);
    } while (cursor.FetchNext());
    printout.close();
    cursor.Close();
}

void ShowOrderFulfilmentByCustomerReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                                         const kelString& customerKey) {
    if (ReportIsGuarded()) return;
    FixedReport report;
    report.title = u"ORDER FULLFILMENT REPORT BY CUSTOMER";
    // A second range line is built only for its cell layout; the text of its first cell is then
    // replaced, so the customer line matches the range line above it.
    ReportLine customer = RangeLine(fromDate, toDate);
    customer.cells[0].text = kelString(u"Customer ID: ") + customerKey;
    report.header = {TitleLine(report.title), EmptyLine(), RangeLine(fromDate, toDate), customer, EmptyLine(),
                     SeparatorLine()};
    report.query = shipmentsQuery(fromDate, toDate);
    // The customer term must come before the ORDER BY. The time is the second sort key, since
    // several records can change on the same day.
    report.query.append(u" AND CustomerID = ").appendText(customerKey).append(u" ORDER BY lastupdatedate, lastupdatetime");
    AddColumns(report, std::vector<ReportColumn>(std::begin(shipmentColumns), std::end(shipmentColumns)));
    report.detailFontSize = 12;
    report.greyDetail = true;
    ShowFixedReport(parent, report);
}
