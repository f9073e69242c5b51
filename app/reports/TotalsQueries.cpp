/*
 * Builds the SQL behind the reports' totals and, for most of them, runs it. countedLines and
 * countedReturns decide which order lines and returns count, and the expression builders decide
 * what a line is worth; they rely on the aliases d, h and r. Functions that take a SqlStatement
 * only fill it for the caller to run, while the others run their query and hand back numbers. The
 * filters begin with AND, so they can be appended only where a WHERE condition already stands.
 */
#include "app/reports/TotalsQueries.h"

#include <initializer_list>

#include "db/ReadOnlyCursor.h"
#include "records/CashierShift.h"
#include "records/OrderDetail.h"
#include "records/OrderPayment.h"
#include "records/RecordOperations.h"
#include "records/Returns.h"

namespace {

// A day: the first eight characters of a stamp.
kelString day(const kelString& stamp) {
    // "20240315093000" becomes "20240315"; a text of eight characters or fewer passes unchanged.
    return stamp.length() > 8 ? stamp.left(8) : stamp;
}

kelString trimmed(const kelString& id) {
    kelString copy = id;
    return copy.trim();
}

// "" and "0" (the administrator) mean every employee; any other key filters, also one that is not a
// number, so that a key of another form never widens a shift's figures to everyone's.
bool filtersEmployee(const kelString& id) {
    // Blank, " 0 " and "000" give false; "17" gives true by its value, "A0" and "-1" by their
    // first character. The loop comes before the conversion so that toInt64 sees nothing but
    // digits.
    const kelString key = trimmed(id);
    if (key.isEmpty()) return false;
    for (int32_t i = 0; i < key.length(); ++i) {
        if (!key.isDigitAt(i)) return true;
    }
    return key.toInt64() != 0;
}

// " AND <column> >= ? AND <column> <= ?" with the range's two days.
void inRange(SqlStatement& query, const char16_t* column, const kelString& from, const kelString& to) {
    // The column is written into the statement as SQL, so it must be a fixed name from the code;
    // the days go in through appendText. Both ends belong to the range, and a range whose first
    // day lies after its last matches nothing.
    query.append(u" AND ").append(column).append(u" >= ").appendText(day(from));
    query.append(u" AND ").append(column).append(u" <= ").appendText(day(to));
}

// Compares without looking at the value: an empty one would ask for rows whose column is empty, so
// the two filters below decide first whether to call it.
void whereEquals(SqlStatement& query, const char16_t* column, const kelString& value) {
    query.append(u" AND ").append(column).append(u" = ").appendText(value);
}

// A blank key adds no condition. "0" is a key like any other here, unlike in filterByEmployee,
// where it stands for everyone.
void filterBy(SqlStatement& query, const char16_t* column, const kelString& id) {
    if (!trimmed(id).isEmpty()) whereEquals(query, column, trimmed(id));
}

void filterByEmployee(SqlStatement& query, const char16_t* column, const kelString& id) {
    if (filtersEmployee(id)) whereEquals(query, column, trimmed(id));
}

// Not retired: a row written without the layer's own columns (NULL) counts.
kelString active(const char16_t* alias) {
    // The alias brings its own dot: "d." gives d.isactive, and an empty alias gives the bare
    // column for a query over a single table.
    return kelString(u"COALESCE(") + alias + u"isactive, '') <> 'N'";
}

// ---- The money of an order line, as the order document prices it.

const char16_t lineBase[] = u"(COALESCE(d.OrderQuantity, 0) * (COALESCE(d.UnitPrice, 0) + COALESCE(d.OptionsPricePerUnit, 0)))";

// Counts an expression only on lines whose quantity times price, options included, is above zero.
// Two units at 10 with options of 1.50 have a base of 23 and count; with a quantity of 0 or -1, or
// a missing price and no options, the line gives 0. Sales, discount and taxes all pass through
// here, so such a line drops out of all three together.
kelString priced(const kelString& expression) {
    return kelString(u"(CASE WHEN ") + lineBase + u" > 0 THEN " + expression + u" ELSE 0 END)";
}

kelString salesExpression() {
    return priced(kelString(lineBase));
}

kelString discountExpression() {
    // The discount's SQL comes from OrderDetail, so a change to the rule there reaches these
    // reports too; the prefix has to match the alias given in countedLines.
    return priced(OrderDetail::DiscountTerm(kelString(u"d.")));
}

kelString taxExpression() {
    // The VAT of a VAT-included line is in this sum as well, since it is stored as tax 1. Whoever
    // adds the taxes to the sales must take vatExpression off again.
    return priced(kelString(u"(COALESCE(d.Tax1Amount, 0) + COALESCE(d.Tax2Amount, 0) + COALESCE(d.Tax3Amount, 0))"));
}

// A VAT-included line's VAT is its tax 1, as stored.
kelString vatExpression() {
    // Asks for the same positive base as priced, so the VAT taken off a line is never more than
    // the tax 1 that was added for it. A missing flag reads as empty: the line is then not
    // VAT-included, or not exempt.
    return kelString(u"(CASE WHEN ") + lineBase +
           u" > 0 AND UPPER(COALESCE(d.VATIncluded, '')) = 'Y' AND UPPER(COALESCE(d.IsTaxExempt, '')) <> 'Y' "
           u"THEN COALESCE(d.Tax1Amount, 0) ELSE 0 END)";
}

kelString costExpression() {
    // Not passed through priced: three units given away at price 0 that cost 2 each add 6 to the
    // cost and nothing to the sales.
    return kelString(u"(COALESCE(d.OrderQuantity, 0) * COALESCE(d.ProductCost, 0))");
}

kelString commissionExpression() {
    return kelString(u"COALESCE(d.CommissionAmount, 0)");
}

// " FROM ... WHERE ...": the counted lines of the range, with the filters.
void countedLines(SqlStatement& query, const kelString& from, const kelString& to, const kelString& productId,
                  const kelString& customerId, const kelString& employeeId) {
    // The inner join drops a line whose order row does not exist. The line and its order must both
    // be active, the day is the order's, and the product, customer and employee are those stored
    // on the line itself.
    query.append(u" FROM OrderDetail d INNER JOIN OrderHeader h ON d.OrderID = h.keluid WHERE UPPER(h.OrderStatus) <> 'VOIDED'");
    query.append(u" AND ").append(active(u"d.")).append(u" AND ").append(active(u"h."));
    inRange(query, u"h.OrderDate", from, to);
    filterBy(query, u"d.ProductID", productId);
    filterBy(query, u"d.CustomerID", customerId);
    filterByEmployee(query, u"d.EmployeeID", employeeId);
}

// " FROM Returns r WHERE ...": the returns of the range. A return counts on the day it was taken
// (COALESCE(NULLIF(r.CreatedDate, ''), r.lastupdatedate): a row written without its day, by the day
// it was written); it is not written again afterwards as an order is. Said as the two kinds of row,
// each in the words of its date's index, so that the engine reads the range's returns alone.
void countedReturns(SqlStatement& query, const kelString& from, const kelString& to) {
    // The two branches cannot both take a return: a missing or empty CreatedDate fails the first
    // and is what the second asks for. The outer parentheses keep the OR together, so that a
    // filter appended afterwards applies to both branches and not just to the last.
    query.append(u" FROM Returns r WHERE ").append(active(u"r.")).append(u" AND ((r.CreatedDate <> ''");
    inRange(query, u"r.CreatedDate", from, to);
    query.append(u") OR (COALESCE(r.CreatedDate, '') = ''");
    inRange(query, u"r.lastupdatedate", from, to);
    query.append(u"))");
}

// The per-line columns of the query viewer, each wrapped by the aggregate (empty for none).
void salesColumns(SqlStatement& query, const kelString& aggregate) {
    // The final column leaves out the comma, so a caller may go straight on with FROM or add a
    // column that brings its own comma.
    auto column = [&](const kelString& expression, const char16_t* alias, bool last = false) {
        const kelString wrapped = aggregate.isEmpty() ? expression : aggregate + u"(" + expression + u")";
        query.append(wrapped).append(u" AS ").append(alias).append(last ? u"" : u", ");
    };
    // What the customer pays for the line. With VAT included, a price of 121 holding 21 of VAT
    // gives 121 - 0 + 21 - 21 = 121; with tax on top, a price of 100 and a tax of 8 give 100 - 0 +
    // 8 - 0 = 108.
    const kelString lineTotal = salesExpression() + u" - " + discountExpression() + u" + " + taxExpression() + u" - " +
                                vatExpression();
    column(salesExpression(), u"SalesTotal");
    column(discountExpression(), u"DiscountTotal");
    column(taxExpression(), u"TaxTotal");
    column(lineTotal, u"LineTotal");
    column(costExpression(), u"CostTotal");
    column(commissionExpression(), u"CommissionsTotal", true);
}

// Tax1, Tax2, Tax3 and VAT of a line, each wrapped by the aggregate (empty for none).
void taxColumns(SqlStatement& query, const kelString& aggregate) {
    auto wrap = [&](const kelString& expression) {
        return aggregate.isEmpty() ? expression : aggregate + u"(" + expression + u")";
    };
    // Tax1 still contains the VAT of VAT-included lines, and the VAT column repeats that part by
    // itself. Adding all four columns would count it twice.
    query.append(wrap(priced(kelString(u"COALESCE(d.Tax1Amount, 0)")))).append(u" AS Tax1, ");
    query.append(wrap(priced(kelString(u"COALESCE(d.Tax2Amount, 0)")))).append(u" AS Tax2, ");
    query.append(wrap(priced(kelString(u"COALESCE(d.Tax3Amount, 0)")))).append(u" AS Tax3, ");
    query.append(wrap(vatExpression())).append(u" AS VAT");
}

// ", SUM(...) AS SalesWithoutTaxes": the lines' money without any tax (rule 3).
void withoutTaxesColumn(SqlStatement& query) {
    // VAT is the only tax taken off, because the others were never in the price: 121 with 21 of
    // VAT inside gives 100, and 100 with 8 on top stays 100. The leading comma means it has to
    // follow another column.
    query.append(kelString(u", SUM(") + salesExpression() + u" - " + discountExpression() + u" - " + vatExpression() +
                 u") AS SalesWithoutTaxes");
}

// Runs the query and reads the aliases of its first row as numbers; every out is 0 first. 1 when the
// query ran.
int32_t readFirstRow(const SqlStatement& query, std::initializer_list<std::pair<const char16_t*, double*>> outs) {
    // The pointers lead to the caller's own variables. They are cleared before the cursor opens,
    // so a query that fails leaves zeros and not the figures of an earlier call.
    for (const auto& out : outs)
        *out.second = 0;
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) return 0;
    // A query that runs but yields no row still returns 1, with every figure at 0.
    if (cursor.FetchNext()) {
        for (const auto& out : outs)
            *out.second = cursor.GetValue(kelString(out.first)).toDouble();
    }
    cursor.Close();
    return 1;
}

// Drops the flag, so a failed query and an empty range both give 0; a caller that must tell them
// apart uses readFirstRow. The query has to name its sum Total.
double sumOf(const SqlStatement& query) {
    double total = 0;
    readFirstRow(query, {{u"Total", &total}});
    return total;
}

// "SELECT SUM(<expression>) AS Total FROM <table> WHERE <active> AND <date column in range>".
SqlStatement sumQuery(const char16_t* expression, const char16_t* table, const char16_t* dateColumn,
                      const kelString& from, const kelString& to) {
    // The expression, table and date column are written as SQL and must be fixed texts. The
    // statement ends inside its WHERE clause, so callers can append further conditions directly.
    SqlStatement query(kelString(u"SELECT SUM(") + expression + u") AS Total FROM " + table + u" WHERE " +
                       active(u""));
    inRange(query, dateColumn, from, to);
    return query;
}

} // namespace

void QueryProductSalesLines(SqlStatement& query, const kelString& from, const kelString& to,
                            const kelString& productId, const kelString& customerId, const kelString& employeeId) {
    // Replaces whatever the statement held. The empty aggregate leaves the columns bare, which
    // gives one row per order line.
    query = SqlStatement(kelString(u"SELECT d.ProductID AS ProductID, d.Name AS Name, "));
    salesColumns(query, kelString());
    countedLines(query, from, to, productId, customerId, employeeId);
    query.append(u" ORDER BY h.OrderDate, d.NativeID");
}

void QueryProductSalesByProduct(SqlStatement& query, const kelString& from, const kelString& to,
                                const kelString& productId, const kelString& customerId,
                                const kelString& employeeId) {
    query = SqlStatement(kelString(u"SELECT d.ProductID AS ProductID, d.Name AS Name, "));
    salesColumns(query, kelString(u"SUM"));
    countedLines(query, from, to, productId, customerId, employeeId);
    // Grouped by the name on the line as well as by the product, so a product sold under two names
    // gives two rows with the same ProductID.
    query.append(u" GROUP BY d.ProductID, d.Name ORDER BY d.Name");
}

// Gives one row per employee key found on the lines; an employee without counted lines has no row.
// No order is asked for, so the caller cannot rely on one.
void QuerySalesByEmployee(SqlStatement& query, const kelString& from, const kelString& to) {
    query = SqlStatement(kelString(u"SELECT d.EmployeeID AS EmployeeID, "));
    salesColumns(query, kelString(u"SUM"));
    withoutTaxesColumn(query);
    countedLines(query, from, to, kelString(), kelString(), kelString());
    query.append(u" GROUP BY d.EmployeeID");
}

// Gives one row per order line, so a day appears as often as it has counted lines.
void QueryTaxLines(SqlStatement& query, const kelString& from, const kelString& to) {
    query = SqlStatement(kelString(u"SELECT h.OrderDate AS OrderDate, "));
    taxColumns(query, kelString());
    countedLines(query, from, to, kelString(), kelString(), kelString());
    query.append(u" ORDER BY h.OrderDate, d.NativeID");
}

void QueryTaxByDay(SqlStatement& query, const kelString& from, const kelString& to) {
    query = SqlStatement(kelString(u"SELECT h.OrderDate AS OrderDate, "));
    taxColumns(query, kelString(u"SUM"));
    countedLines(query, from, to, kelString(), kelString(), kelString());
    // A day without counted lines gives no row, so a caller that shows every day has to fill the
    // gaps itself.
    query.append(u" GROUP BY h.OrderDate ORDER BY h.OrderDate");
}

namespace {

// The sums of the counted lines' columns and the VAT inside their prices. 1 when it ran.
int32_t lineTotals(const kelString& from, const kelString& to, const kelString& productId,
                   const kelString& customerId, const kelString& employeeId, double& sales, double& discount,
                   double& tax, double& cost, double& commissions, double& vat) {
    SqlStatement lines(kelString(u"SELECT "));
    salesColumns(lines, kelString(u"SUM"));
    // salesColumns has ended without a comma, so this column brings its own. The VAT is read apart
    // because the tax total includes it.
    lines.append(kelString(u", SUM(") + vatExpression() + u") AS VATTotal");
    countedLines(lines, from, to, productId, customerId, employeeId);
    double lineTotal = 0;
    return readFirstRow(lines, {{u"SalesTotal", &sales},
                                {u"DiscountTotal", &discount},
                                {u"TaxTotal", &tax},
                                {u"LineTotal", &lineTotal},
                                {u"CostTotal", &cost},
                                {u"CommissionsTotal", &commissions},
                                {u"VATTotal", &vat}});
}

// The returns of the range (rule 4), by product and customer. 1 when it ran.
int32_t returnTotals(const kelString& from, const kelString& to, const kelString& productId,
                     const kelString& customerId, double& credited, double& beforeTaxes) {
    // Whole rows are selected, not a SUM, because Returns::SumRows works out the amounts from the
    // rows of the query it is given.
    SqlStatement returned(kelString(u"SELECT r.*"));
    countedReturns(returned, from, to);
    filterBy(returned, u"r.ProductID", productId);
    filterBy(returned, u"r.CustomerID", customerId);
    return Returns::SumRows(returned, credited, beforeTaxes);
}

} // namespace

int32_t QuerySalesTotals(const kelString& from, const kelString& to, double& sales, double& returns,
                         double& discount, double& tax, double& cost, double& commissions,
                         const kelString& productId, const kelString& customerId, const kelString& employeeId) {
    double vat = 0, beforeTaxes = 0;
    const int32_t ran =
        lineTotals(from, to, productId, customerId, employeeId, sales, discount, tax, cost, commissions, vat);
    // Runs even when the lines failed, and only then are the two flags joined: 1 means that both
    // ran. The employee narrows the lines alone; the returns remain those of everyone.
    const int32_t ranReturns = returnTotals(from, to, productId, customerId, returns, beforeTaxes);
    return ran && ranReturns ? 1 : 0;
}

SalesFigures QuerySalesFigures(const kelString& from, const kelString& to, const kelString& productId,
                               const kelString& customerId, const kelString& employeeId) {
    // Uses the same two queries as QuerySalesTotals and also keeps the VAT and the returns before
    // taxes. The flags are dropped, so a line query that failed looks like a range without sales.
    SalesFigures f;
    lineTotals(from, to, productId, customerId, employeeId, f.sales, f.discount, f.tax, f.cost, f.commissions,
               f.vat);
    returnTotals(from, to, productId, customerId, f.returns, f.returnsBeforeTaxes);
    return f;
}

void QueryReturnLines(SqlStatement& query, const kelString& from, const kelString& to) {
    query = SqlStatement(kelString(u"SELECT r.*"));
    // Picks rows by the same rule as the returns total, so the list and an unfiltered total cover
    // the same returns.
    countedReturns(query, from, to);
    query.append(u" ORDER BY r.NativeID");
}

int32_t QueryTaxTotals(const kelString& from, const kelString& to, double& tax1, double& tax2, double& tax3,
                       double& vat) {
    SqlStatement query(kelString(u"SELECT "));
    taxColumns(query, kelString(u"SUM"));
    countedLines(query, from, to, kelString(), kelString(), kelString());
    // The aliases must be those that taxColumns writes, since the values are read by name.
    return readFirstRow(query, {{u"Tax1", &tax1}, {u"Tax2", &tax2}, {u"Tax3", &tax3}, {u"VAT", &vat}});
}

double QueryPaymentsTotal(const kelString& from, const kelString& to, const kelString& customerId,
                          const kelString& employeeId) {
    SqlStatement query = sumQuery(u"PaymentAmount", u"OrderPayment", u"PaymentDate", from, to);
    // CountedTerm decides which payments count; QueryPaymentsByMethod uses it too, so under the
    // same filters its amounts cover the same payments as this total.
    query.append(u" AND ").append(OrderPayment::CountedTerm());
    filterBy(query, u"CustomerID", customerId);
    filterByEmployee(query, u"EmployeeID", employeeId);
    return sumOf(query);
}

// Counts a refund on its own RefundDate, whatever the day of the sale it belongs to.
double QueryRefundsTotal(const kelString& from, const kelString& to, const kelString& customerId,
                         const kelString& employeeId) {
    SqlStatement query = sumQuery(u"RefundAmount", u"Refund", u"RefundDate", from, to);
    filterBy(query, u"CustomerID", customerId);
    filterByEmployee(query, u"EmployeeID", employeeId);
    return sumOf(query);
}

double QueryExpensesTotal(const kelString& from, const kelString& to, const kelString& paidToId,
                          const kelString& paidById) {
    SqlStatement query = sumQuery(u"PaymentAmount", u"Expense", u"PaymentDate", from, to);
    // The payee is matched on any key that is not blank, even "0", while the payer follows the
    // employee rule, in which "0" means everyone.
    filterBy(query, u"PaidToID", paidToId);
    filterByEmployee(query, u"PaidByID", paidById);
    return sumOf(query);
}

double QueryIncomeTotal(const kelString& from, const kelString& to) {
    return sumOf(sumQuery(u"Amount", u"DailyIncome", u"EntryDate", from, to));
}

double QueryCashierIncomeTotal(const kelString& from, const kelString& to, const kelString& employeeId) {
    // Each shift counted by the shift screens' own rule (CashierShift::Income).
    SqlStatement shifts(kelString(u"SELECT * FROM CashierShift WHERE ") + active(u""));
    inRange(shifts, u"EntryDate", from, to);
    // A shift not yet checked out, or without the flag, adds nothing; it starts to count, on its
    // EntryDate, once it is checked out.
    shifts.append(u" AND UPPER(COALESCE(IsCheckedOut, '')) = 'Y'");
    filterByEmployee(shifts, u"EmployeeID", employeeId);
    double total = 0;
    CashierShift::SumIncome(shifts, total);
    return total;
}

// Returns whether the query ran and puts the sum in total, so a caller can tell a range without
// sales from a failure, which QueryIncomeTotal and the others returning a double do not show.
int32_t QueryGasStoreSalesTotal(const kelString& from, const kelString& to, double& total) {
    return readFirstRow(sumQuery(u"Amount", u"GasStationStoreSale", u"EntryDate", from, to), {{u"Total", &total}});
}

int32_t QueryGasStorePurchasesTotal(const kelString& from, const kelString& to, double& total) {
    return readFirstRow(sumQuery(u"Amount", u"GasStationStorePurchase", u"InvoiceDate", from, to),
                        {{u"Total", &total}});
}

int32_t QueryFuelSalesTotal(const kelString& from, const kelString& to, double& total) {
    return readFirstRow(sumQuery(u"Amount", u"FuelSale", u"EntryDate", from, to), {{u"Total", &total}});
}

int32_t QueryFuelPurchasesTotal(const kelString& from, const kelString& to, double& total) {
    // Multiplied row by row before the sum, as each purchase has its own price: 500 gallons at
    // 3.00 and 200 at 3.50 give 1500 + 700 = 2200. A purchase without a price or a volume adds 0.
    return readFirstRow(sumQuery(u"COALESCE(TotalCostPerGallon, 0) * COALESCE(Volume, 0)", u"FuelPurchase",
                                 u"InvoiceDate", from, to),
                        {{u"Total", &total}});
}

// The amounts are added with their signs, so a raise of 5 and a cut of 5 give 0.
int32_t QueryPriceAdjustmentsTotal(const kelString& from, const kelString& to, double& total) {
    return readFirstRow(sumQuery(u"AdjustmentAmount", u"PriceAdjustment", u"EntryDate", from, to),
                        {{u"Total", &total}});
}

int32_t QueryAirtimePaymentsTotal(const kelString& from, const kelString& to, double& total,
                                  const kelString& employeeId) {
    SqlStatement query = sumQuery(u"PaymentAmount", u"AirtimePayment", u"EntryDate", from, to);
    filterByEmployee(query, u"EmployeeID", employeeId);
    return readFirstRow(query, {{u"Total", &total}});
}

// The money is read from the repair order itself and counted on the order's EntryDate.
int32_t QueryRepairDepositsTotal(const kelString& from, const kelString& to, double& total,
                                 const kelString& employeeId) {
    SqlStatement query = sumQuery(u"PaymentAmount", u"RepairOrder", u"EntryDate", from, to);
    filterByEmployee(query, u"EmployeeID", employeeId);
    return readFirstRow(query, {{u"Total", &total}});
}

int32_t QueryPaymentsByMethod(std::vector<kelProperty>& out, const kelString& from, const kelString& to,
                              const kelString& customerId, const kelString& employeeId) {
    // Cleared before the query runs, so a failure leaves an empty list and not the methods of an
    // earlier call.
    out.clear();
    SqlStatement query(kelString(u"SELECT COALESCE(PaymentMethodName, '') AS MethodName, SUM(PaymentAmount) AS Total "
                                 u"FROM OrderPayment WHERE ") +
                       active(u"") + u" AND " + OrderPayment::CountedTerm());
    inRange(query, u"PaymentDate", from, to);
    filterBy(query, u"CustomerID", customerId);
    filterByEmployee(query, u"EmployeeID", employeeId);
    // Grouped by the same COALESCE as the selected name, so payments with a missing method and
    // those with an empty one share a single entry, whose name is empty.
    query.append(u" GROUP BY COALESCE(PaymentMethodName, '')");
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) return 0;
    while (cursor.FetchNext()) {
        kelProperty entry;
        entry.name = cursor.GetValue(kelString(u"MethodName"));
        // Name and value both carry the method's name; the amount is in number.
        entry.value = entry.name;
        entry.number = cursor.GetValue(kelString(u"Total")).toDouble();
        out.push_back(entry);
    }
    cursor.Close();
    return 1;
}
