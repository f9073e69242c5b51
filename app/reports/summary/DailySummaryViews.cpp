/*
 * Turns one line of the daily summary into a list of the rows behind it. DailySummaryViewOf finds
 * the line in the table of viewLines, copies its title and columns, and lets queryOf build the
 * statement for the day; ShowDailySummaryView then puts that view into a query viewer. The table
 * and the switch in queryOf work as a pair: a line needs an entry in both, because without a table
 * entry it has no view, and without a case its statement stays empty. The column names in the
 * table have to match columns of that statement's result.
 */
#include "app/reports/summary/DailySummaryViews.h"

#include "app/reports/TotalsQueries.h"
#include "app/shell/search/QueryViewerDialog.h"
#include "core/kelDateTime.h"
#include "gui/grids/kelGridColumn.h"
#include "records/OrderPayment.h"

namespace {

using Column = DailySummaryView::Column;
// Short names for the grid's column kinds, so that the column table below stays readable.
// ShowDailySummaryView compares against lookup as well.
constexpr int32_t text = kelGridColumn::typeText;
constexpr int32_t lookup = kelGridColumn::typeLookup;
constexpr int32_t decimal = kelGridColumn::typeDecimal;
constexpr int32_t amount = kelGridColumn::typeAmount;

// "SELECT x.* FROM <table> x WHERE <x active> AND x.<day column> = ?" (the day bound), as the day
// totals choose their rows; more adds to the select list and the joins.
SqlStatement rowsOfDay(const char16_t* table, const char16_t* dayColumn, const kelString& day,
                       const char16_t* moreColumns = u"", const char16_t* joins = u"") {
    // moreColumns and joins are pasted in as they are, so the first has to begin with a comma and
    // the second with a blank. The COALESCE keeps rows whose isactive is null; only 'N' leaves a
    // row out.
    SqlStatement query(kelString(u"SELECT x.*") + moreColumns + u" FROM " + table + u" x" + joins +
                       u" WHERE COALESCE(x.isactive, '') <> 'N' AND x." + dayColumn + u" >= ");
    // The same day is both the lower and the upper bound, so it goes into the statement twice. The
    // text ends inside the WHERE clause, which lets a caller append a further AND term or an ORDER
    // BY.
    query.appendText(day).append(u" AND x.").append(dayColumn).append(u" <= ").appendText(day);
    return query;
}

// One entry of the table: the line it serves, the title up to the day, and the grid columns in the
// order in which they are added to the viewer.
struct ViewLine {
    DailySummaryLine line;
    const char16_t* titleHead;
    std::vector<Column> columns;
};

// Built once, on the first call, and shared by reference afterwards; DailySummaryViewOf copies out
// of it. Each column reads: result column, heading, relative width, kind and, for a lookup, the
// table that holds the name. InvoiceNumber under PaymentsReceived is the alias that queryOf
// selects from the joined order.
const std::vector<ViewLine>& viewLines() {
    using L = DailySummaryLine;
    static const std::vector<ViewLine> lines{
        {L::Sales,
         u"Sales - ",
         {{u"Name", u"Product", 2, text},
          {u"SalesTotal", u"Subtotal", 1, amount},
          {u"DiscountTotal", u"Discount", 1, decimal},
          {u"TaxTotal", u"Tax", 1, decimal},
          {u"LineTotal", u"Total", 1, decimal}}},
        {L::Returns,
         u"Customer Returns - ",
         {{u"ProductID", u"Product", 2, lookup, u"Product"},
          {u"UnitPrice", u"Unit Price", 1, amount},
          {u"Quantity", u"Quantity", 1, decimal}}},
        {L::Expenses,
         u"Expenses (Paid-outs) - ",
         {{u"PaidToName", u"Paid To", 2, text},
          {u"Description", u"Description", 2, text},
          {u"PaymentAmount", u"Amount", 1, amount}}},
        {L::PaymentsReceived,
         u"Payments Received - ",
         {{u"CustomerID", u"Customer", 2, lookup, u"Customer"},
          {u"InvoiceNumber", u"Invoice Number", 2, text},
          {u"PaymentMethodName", u"Payment Method", 2, text},
          {u"PaymentAmount", u"Amount", 1, amount}}},
        {L::Income,
         u"Income - ",
         {{u"CurrencyTypeID", u"Income Type", 2, lookup, u"CurrencyType"}, {u"Amount", u"Amount", 1, amount}}},
        {L::FuelPurchases,
         u"Fuel Purchases - ",
         {{u"SupplierID", u"Vendor", 2, lookup, u"Supplier"},
          {u"InvoiceNo", u"Invoice#", 1, text},
          {u"Volume", u"Volume", 1, text},
          {u"TotalCostPerGallon", u"Price Per Gallon/Litre", 1, amount}}},
        {L::StoreSales,
         u"Store Sales - ",
         {{u"ProductID", u"Product", 2, lookup, u"Product"},
          {u"Amount", u"Amount", 1, amount},
          {u"Quantity", u"Quantity", 1, decimal}}},
        {L::PriceAdjustments,
         u"Price Adjustments - ",
         {{u"ProductID", u"Product", 2, lookup, u"Product"},
          {u"Quantity", u"Quantity", 1, decimal},
          {u"PricePerUnit", u"Price Per Unit", 1, amount},
          {u"SaleAmount", u"Sale Amount", 1, amount},
          {u"AdjustmentAmount", u"Adjustment", 1, amount}}},
        {L::FuelSales,
         u"Fuel Sales - ",
         {{u"FuelTypeID", u"Fuel Type", 2, lookup, u"FuelType"},
          {u"Gallons", u"Volume", 1, decimal},
          {u"Amount", u"Amount", 1, amount}}},
        {L::StorePurchases,
         u"Store Purchases - ",
         {{u"SupplierID", u"Vendor", 2, lookup, u"Supplier"},
          {u"InvoiceNo", u"Invoice#", 1, text},
          {u"ProductID", u"Product", 2, lookup, u"Product"},
          {u"Quantity", u"Quantity", 1, decimal},
          {u"Amount", u"Amount", 1, amount}}},
        {L::AirtimePayments,
         u"Airtime Payments - ",
         {{u"CustomerID", u"Customer", 2, lookup, u"Customer"},
          {u"Telephone", u"Telephone", 1, text},
          {u"Description", u"Description", 2, text},
          {u"PaymentAmount", u"Amount", 1, amount}}},
        {L::RepairsPayments,
         u"Repairs Payments - ",
         {{u"CustomerID", u"Customer", 2, lookup, u"Customer"},
          {u"Description", u"Description", 2, text},
          {u"RepairStatus", u"Repair Status", 1, text},
          {u"PaymentAmount", u"Amount", 1, amount}}},
    };
    return lines;
}

SqlStatement queryOf(DailySummaryLine line, const kelString& day) {
    using L = DailySummaryLine;
    SqlStatement query;
    switch (line) {
    case L::Sales:
        // The day is passed as both ends of the range. This statement and the one for Returns are
        // filled in by reference and do not come from rowsOfDay.
        QueryProductSalesLines(query, day, day, kelString(), kelString(), kelString());
        return query;
    case L::Returns:
        QueryReturnLines(query, day, day);
        return query;
    case L::Expenses:
        return rowsOfDay(u"Expense", u"PaymentDate", day);
    // The outer join keeps a payment whose OrderID matches no order; its InvoiceNumber is then
    // null. The counted term gets the prefix x. because two tables are in play, and it has to
    // follow while the WHERE clause is still open.
    case L::PaymentsReceived:
        // The order's document number, as every screen shows an order.
        return rowsOfDay(u"OrderPayment", u"PaymentDate", day, u", h.NativeID AS InvoiceNumber",
                         u" LEFT OUTER JOIN OrderHeader h ON x.OrderID = h.keluid")
            .append(u" AND ")
            .append(OrderPayment::CountedTerm(u"x."));
    case L::Income:
        return rowsOfDay(u"DailyIncome", u"EntryDate", day);
    case L::FuelPurchases:
        // Sorted by supplier and then by invoice number, so that the purchases of one invoice
        // stand together.
        return rowsOfDay(u"FuelPurchase", u"InvoiceDate", day).append(u" ORDER BY x.SupplierID, x.InvoiceNo");
    case L::StoreSales:
        return rowsOfDay(u"GasStationStoreSale", u"EntryDate", day);
    case L::PriceAdjustments:
        return rowsOfDay(u"PriceAdjustment", u"EntryDate", day);
    case L::FuelSales:
        return rowsOfDay(u"FuelSale", u"EntryDate", day);
    case L::StorePurchases:
        return rowsOfDay(u"GasStationStorePurchase", u"InvoiceDate", day).append(u" ORDER BY x.SupplierID, x.InvoiceNo");
    case L::AirtimePayments:
        return rowsOfDay(u"AirtimePayment", u"EntryDate", day);
    case L::RepairsPayments:
        return rowsOfDay(u"RepairOrder", u"EntryDate", day);
    // A line without a case gets an empty statement. DailySummaryViewOf does not end up here,
    // since it asks only for lines that its table holds, and each of those has a case above.
    default:
        return query;
    }
}

} // namespace

kelString DailySummaryView::TitleFor(const kelString& day) const {
    return titleHead + formatTextDate(day);
}

int32_t DailySummaryViewOf(DailySummaryLine line, const kelString& day, DailySummaryView& view) {
    for (const ViewLine& entry : viewLines()) {
        // view is written only once the line is found, so on a result of 0 the caller's view is as
        // it was before.
        if (entry.line != line) continue;
        view.titleHead = entry.titleHead;
        view.columns = entry.columns;
        view.query = queryOf(line, day);
        return 1;
    }
    return 0;
}

void ShowDailySummaryView(kelComponent* parent, const DailySummaryView& view, const kelString& day) {
    // The statement already carries its day, so the day given here reaches only the title. It has
    // to be the one that DailySummaryViewOf was called with, or title and rows disagree.
    QueryViewerDialog viewer(view.query);
    viewer.setTitle(view.TitleFor(day));
    for (const Column& column : view.columns) {
        viewer.AddColumn(column.name, column.title, column.relativeWidth, column.kind);
        // The column holds a record id; the viewer matches it against keluid in lookupTable and
        // shows that row's Name. The lookup refers to its column by name, so it is set after the
        // column has been added.
        if (column.kind == lookup) viewer.SetLookupColumn(column.name, column.lookupTable, u"keluid", u"Name");
    }
    // The call returns when the window is closed, which is why the viewer can be a local.
    viewer.doModal(parent);
}
