/*
 * Three of the reports are grouped queries handed to the shared report viewer; the fourth, the
 * tank book, is worked out in memory and sent straight to the printer. The viewer reports share
 * one path: title and columns first, then the query's fixed part, the day range, any further
 * filter and last the grouping, because the SQL text is only ever appended to. The tank book takes
 * an opening content, merges sales and deliveries into one list in date order and carries the
 * content from line to line, so its rows must be walked in that order. Nothing is kept between
 * calls.
 */
#include "app/reports/gas/GasStationReports.h"

#include <algorithm>
#include <vector>

#include "app/reports/viewer/FixedReport.h"
#include "app/reports/viewer/ReportPrintout.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "core/kelFormat.h"
#include "db/ReadOnlyCursor.h"
#include "gui/platform/kelAlignment.h"
#include "records/FuelTank.h"
#include "records/RecordOperations.h"

namespace {

kelString rangeTitle(const char16_t* name, const kelString& fromDate, const kelString& toDate) {
    return kelString(name) + u" ( " + ReportRangeText(fromDate, toDate) + u" )";
}

// The title (14 points) over an empty line, the headings (10 points) and their separator.
FixedReport titledReport(const kelString& title, const std::vector<ReportColumn>& columns) {
    FixedReport report = UndatedReport(title);
    // This needs UndatedReport to return a header whose first line has a cell; front() on an empty
    // one is undefined.
    report.header.front().cells.front().fontSize = 14;
    AddColumns(report, columns);
    // The headings are found by position, second from the end, because AddColumns leaves their
    // separator as the last header line. A line added to the header before this loop would move
    // the size to the wrong cells.
    for (ReportCell& heading : report.header[report.header.size() - 2].cells) heading.fontSize = 10;
    return report;
}

// Both ends are included, so a range of one day passes the same date twice. Each condition starts
// with AND, so the query must already hold a WHERE and must not yet have its GROUP BY. The column
// name goes into the SQL as it stands and must be a literal of the code; the dates go through
// appendText.
void chooseDays(SqlStatement& query, const char16_t* column, const kelString& fromDate, const kelString& toDate) {
    query.append(u" AND ").append(column).append(u" >= ").appendText(fromDate);
    query.append(u" AND ").append(column).append(u" <= ").appendText(toDate);
}

// ---- The tank book.

struct TankReconciliationRow {
    // The day as text. Sales and deliveries are matched and sorted by it, so both queries must
    // deliver it in the same form.
    kelString date;
    double sold = 0.0;
    double purchased = 0.0;
    double stickReading = 0.0;
    // A day with a sale row has a reading; a delivery alone has none.
    bool measured = true;
};

// Year first and padded with zeros, so that comparing the texts compares the dates: 2024, 3, 1
// gives "20240301". Without the padding, January 11 and November 1 would both read "2024111".
kelString monthDate(int32_t year, int32_t month, int32_t day) {
    kelString y(year), m(month), d(day);
    return y.padLeft(4, u'0') + m.padLeft(2, u'0') + d.padLeft(2, u'0');
}

// The tank's rows of a query of its own, the tank key first among the bound values.
int32_t openTankCursor(ReadOnlyCursor& cursor, const char16_t* select, const kelString& tankKey,
                       const kelString& from, const kelString& to, const char16_t* dateColumn,
                       const char16_t* tail) {
    SqlStatement query{kelString(select)};
    query.append(u" WHERE COALESCE(isactive, '') <> 'N' AND TankID = ").appendText(tankKey);
    // An empty start changes the meaning of the end. With both dates the range is closed, 20240301
    // to 20240331 for March 2024; with no start it is everything strictly before the end, which is
    // how openingContent keeps the month's own first day out.
    if (!from.isEmpty()) query.append(u" AND ").append(dateColumn).append(u" >= ").appendText(from);
    query.append(u" AND ").append(dateColumn).append(from.isEmpty() ? u" < " : u" <= ").appendText(to);
    // The tail holds ORDER BY or GROUP BY and so has to follow the last condition.
    query.append(tail);
    return OpenRecordCursor(cursor, query);
}

std::vector<TankReconciliationRow> tankBook(const kelString& tankKey, const kelString& firstDate,
                                            const kelString& lastDate) {
    // Sales go in first, already sorted by the query, and the deliveries are then fitted into that
    // order. A query that does not open adds no rows, and the other one still fills the book.
    std::vector<TankReconciliationRow> rows;
    ReadOnlyCursor sales;
    if (openTankCursor(sales, u"SELECT EntryDate, Gallons, StickReading FROM FuelSale", tankKey, firstDate, lastDate,
                       u"EntryDate", u" ORDER BY EntryDate"))
        while (sales.FetchNext())
            rows.push_back({sales.GetValue(u"EntryDate"), sales.GetValue(u"Gallons").toDouble(), 0.0,
                            sales.GetValue(u"StickReading").toDouble()});
    ReadOnlyCursor deliveries;
    // Summed per invoice date, so each date arrives once and its volume can be assigned below
    // rather than added: deliveries of 300 and 200 on one day come as 500.
    if (openTankCursor(deliveries, u"SELECT InvoiceDate, SUM(Volume) AS Volume FROM FuelPurchase", tankKey, firstDate,
                       lastDate, u"InvoiceDate", u" GROUP BY InvoiceDate ORDER BY InvoiceDate"))
        while (deliveries.FetchNext()) {
            const kelString date = deliveries.GetValue(u"InvoiceDate");
            const double volume = deliveries.GetValue(u"Volume").toDouble();
            auto day = std::find_if(rows.begin(), rows.end(), [&](const TankReconciliationRow& r) { return r.date.equalsIgnoreCase(date); });
            // The day already has a sale line, so the delivery joins it and the line keeps its
            // reading.
            if (day != rows.end()) {
                day->purchased = volume;
                continue;
            }
            // The last value marks the day as not measured. Its 0.0 reading is only a filler and
            // must not be taken for an empty tank.
            TankReconciliationRow delivered{date, 0.0, volume, 0.0, false};
            // upper_bound needs the rows sorted by date, which the sales query's ORDER BY provides
            // and each insertion here preserves. With sales on the 3rd and the 5th, a delivery on
            // the 4th lands between them.
            rows.insert(std::upper_bound(rows.begin(), rows.end(), delivered,
                                         [](const TankReconciliationRow& a, const TankReconciliationRow& b) {
                                             return a.date.compareToIgnoreCase(b.date) < 0;
                                         }),
                        delivered);
        }
    return rows;
}

// The content before the month: the last reading before it, else the tank's initial inventory.
double openingContent(const FuelTank& tank, const kelString& tankKey, const kelString& firstDate) {
    // With the order descending, the first row fetched is the latest reading before the month, and
    // no more is read. A tank without earlier sales falls through to its initial inventory.
    ReadOnlyCursor previous;
    if (openTankCursor(previous, u"SELECT StickReading FROM FuelSale", tankKey, kelString(), firstDate, u"EntryDate",
                       u" ORDER BY EntryDate DESC") &&
        previous.FetchNext())
        return previous.GetValue(u"StickReading").toDouble();
    return tank.InitialInventory;
}

ReportCell printedCell(const kelString& text, int32_t alignment, int32_t valueKind) {
    ReportCell cell;
    cell.text = text;
    cell.alignment = alignment;
    cell.valueKind = valueKind;
    cell.style = ReportStyle::Printed;
    cell.fontSize = 10;
    return cell;
}

ReportCell sizedCell(const kelString& text, int32_t weight, int32_t alignment, ReportStyle style, int32_t size) {
    ReportCell cell;
    cell.text = text;
    cell.weight = weight;
    cell.alignment = alignment;
    cell.style = style;
    cell.fontSize = size;
    return cell;
}

} // namespace

void ShowFuelSalesReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate) {
    // The second entry of each column is the name under which the query returns its value, so an
    // alias changed in the SELECT has to be changed here too.
    FixedReport report = titledReport(rangeTitle(u"FUEL SALES REPORT", fromDate, toDate),
                                      {{u"DATE", u"EntryDate", 1, kelAlignment::centre, 7},
                                       {u"FUEL GRADE", u"Grade", 3, kelAlignment::left, 1},
                                       {u"VOLUME", u"Volume", 1, kelAlignment::right, 6},
                                       {u"AMOUNT", u"Amount", 1, kelAlignment::right, 18}});
    // One row per day and grade name: sales of 100 and 50 gallons of one grade on one day show as
    // 150. Since the grouping is by name, two fuel types with the same name share a row.
    report.query = SqlStatement(kelString(
        u"SELECT s.EntryDate AS EntryDate, t.Name AS Grade, SUM(s.Gallons) AS Volume, SUM(s.Amount) AS Amount "
        u"FROM FuelSale s INNER JOIN FuelType t ON t.keluid = s.FuelTypeID WHERE COALESCE(s.isactive, '') <> 'N'"));
    chooseDays(report.query, u"s.EntryDate", fromDate, toDate);
    report.query.append(u" GROUP BY s.EntryDate, t.Name ORDER BY s.EntryDate");
    ShowFixedReport(parent, report);
}

void ShowFuelPurchasesReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                             const kelString& supplierKey) {
    FixedReport report = titledReport(rangeTitle(u"FUEL PURCHASES REPORT", fromDate, toDate),
                                      {{u"DATE", u"InvoiceDate", 1, kelAlignment::centre, 7},
                                       {u"FUEL GRADE", u"Grade", 3, kelAlignment::left, 1},
                                       {u"VOLUME", u"Volume", 1, kelAlignment::right, 6},
                                       {u"AMOUNT", u"Amount", 1, kelAlignment::right, 18}});
    // The amount is multiplied out per invoice before it is summed, since the cost per gallon may
    // differ between them: 1000 at 3.10 and 500 at 3.20 give 4700 for 1500 gallons, which the
    // summed columns alone could not yield.
    report.query = SqlStatement(kelString(
        u"SELECT p.InvoiceDate AS InvoiceDate, t.Name AS Grade, SUM(p.Volume) AS Volume, "
        u"SUM(p.Volume * p.TotalCostPerGallon) AS Amount FROM FuelPurchase p INNER JOIN FuelType t "
        u"ON t.keluid = p.FuelTypeID WHERE COALESCE(p.isactive, '') <> 'N'"));
    chooseDays(report.query, u"p.InvoiceDate", fromDate, toDate);
    // The supplier condition belongs to the WHERE, so it has to be added before the grouping
    // below.
    if (!supplierKey.isEmpty()) report.query.append(u" AND p.SupplierID = ").appendText(supplierKey);
    report.query.append(u" GROUP BY p.InvoiceDate, t.Name ORDER BY p.InvoiceDate");
    ShowFixedReport(parent, report);
}

void ShowPriceAdjustmentsReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate) {
    FixedReport report = titledReport(rangeTitle(u"PRICE ADJUSTMENTS REPORT", fromDate, toDate),
                                      {{u"PRODUCT", u"ProductName", 1, kelAlignment::left, 1},
                                       {u"QTY", u"Quantity", 1, kelAlignment::right, 6},
                                       {u"PRICE/UNIT", u"PricePerUnit", 1, kelAlignment::right, 18},
                                       {u"AMOUNT", u"CalculatedAmount", 1, kelAlignment::right, 18},
                                       {u"SALE AMOUNT", u"DiscountedAmount", 1, kelAlignment::right, 18},
                                       {u"ADJUSTMENT", u"AdjustmentAmount", 1, kelAlignment::right, 18}});
    // A product sold at two unit prices gets two rows. Quantities 10 and 4 at 5.00 show as 14 with
    // an amount of 70.00, and a sale at 4.50 stands apart. The sale amount and the adjustment are
    // sums of stored figures, not worked out from the other columns.
    report.query = SqlStatement(kelString(
        u"SELECT pr.Name AS ProductName, a.PricePerUnit AS PricePerUnit, SUM(a.Quantity) AS Quantity, "
        u"SUM(a.PricePerUnit * a.Quantity) AS CalculatedAmount, SUM(a.SaleAmount) AS DiscountedAmount, "
        u"SUM(a.AdjustmentAmount) AS AdjustmentAmount FROM PriceAdjustment a INNER JOIN Product pr "
        u"ON pr.keluid = a.ProductID WHERE COALESCE(a.isactive, '') <> 'N'"));
    chooseDays(report.query, u"a.EntryDate", fromDate, toDate);
    report.query.append(u" GROUP BY pr.Name, a.PricePerUnit ORDER BY pr.Name");
    ShowFixedReport(parent, report);
}

// The lines and the total variance are worked out completely before the printout is built, because
// the total is part of the page footer given to its constructor.
void ShowTankReconciliationReport(kelComponent*, int32_t year, int32_t month, const kelString& tankKey) {
    if (!GetSoftware()->IsGasStation()) return;
    FuelTank tank;
    const bool found = tank.FindByKeluid(tankKey) != 0;
    const kelString firstDate = monthDate(year, month, 1);
    // The month's real last day, leap years included: February 2024 runs from 20240201 to
    // 20240229.
    const kelString lastDate = monthDate(year, month, daysInMonth(year, month));
    // For a key that finds no tank a fresh FuelTank stands in, so the opening does not depend on
    // what the failed lookup left in the record. The report is still printed, with no tank number
    // in its title.
    double content = openingContent(found ? tank : FuelTank(), tankKey, firstDate);
    const std::vector<TankReconciliationRow> rows = tankBook(tankKey, firstDate, lastDate);

    std::vector<ReportLine> lines;
    double totalVariance = 0.0;
    for (const TankReconciliationRow& row : rows) {
        // Starting at 1000 with 300 sold and 500 delivered, the expected ending is 1200; a stick
        // reading of 1190 then gives a difference of -10. An unmeasured day adds nothing to the
        // variance.
        const double ending = content - row.sold + row.purchased;
        const double diff = row.measured ? row.stickReading - ending : 0.0;
        // Signed differences are added, so a day at +10 and a day at -10 cancel out.
        totalVariance += diff;
        // The cells follow the order of the headings set further down; a column moved in one place
        // has to move in the other.
        lines.push_back(ReportLine{{printedCell(row.date, kelAlignment::centre, 7),
                                    printedCell(formatQuantity(content), kelAlignment::right, 6),
                                    printedCell(formatQuantity(row.sold), kelAlignment::right, 6),
                                    printedCell(formatQuantity(row.purchased), kelAlignment::right, 6),
                                    printedCell(formatQuantity(ending), kelAlignment::right, 6),
                                    printedCell(row.measured ? formatQuantity(row.stickReading) : kelString(),
                                                kelAlignment::right, 6),
                                    printedCell(formatQuantity(diff), kelAlignment::right, 6)}});
        // The next line starts from what was measured, not from what was expected, so a day's
        // difference is counted once and not carried on: after the 1190 above, a delivery of 400
        // without a sale ends at 1590, and the next day starts there. This must stay after the
        // line is built, which still shows the old content.
        content = row.measured ? row.stickReading : ending;
    }

    const kelString title = kelString(u"TANK ") + (found ? tank.TankNo : kelString()) + u" RECONCILIATION REPORT ( " +
                            formatTextDate(firstDate) + u" - " + formatTextDate(lastDate) + u" )";
    ReportLine headings;
    headings.cells.push_back(sizedCell(u"DATE", 1, kelAlignment::centre, ReportStyle::Heading, 10));
    for (const char16_t* heading : {u"START", u"SOLD", u"PURCHASED", u"ENDING", u"STICKREADING", u"DIFF"})
        headings.cells.push_back(sizedCell(heading, 1, kelAlignment::right, ReportStyle::Heading, 10));
    ReportPrintout printout(
        {ReportLine{{sizedCell(title, 100, kelAlignment::centre, ReportStyle::Title, 12)}}, EmptyLine(),
         headings, SeparatorLine()},
        {SeparatorLine(),
         ReportLine{{sizedCell(kelString(u"TOTAL VARIANCE: ") + formatQuantity(totalVariance), 1,
                               kelAlignment::right, ReportStyle::Total, 10)}},
         SeparatorLine()});
    // Only an opened printout is printed to and closed. A month without rows still prints its
    // headings and a zero variance.
    if (!printout.open()) return;
    for (const ReportLine& line : lines) printout.print(line);
    printout.close();
}
