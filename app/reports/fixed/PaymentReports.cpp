/*
 * Lists payments taken and paid-outs through the viewer. Each report writes a SELECT that already
 * has a WHERE clause, lets chooseRows() narrow it by date and optional key, and then appends the
 * ORDER BY; that sequence must be kept for the SQL to be valid. Only the payments report asks the
 * guard, joins other tables and computes a column.
 */
#include "app/reports/fixed/PaymentReports.h"

#include "app/reports/viewer/FixedReport.h"
#include "app/sale/payments/PaymentReferenceText.h"
#include "core/kelCipher.h"
#include "db/ReadOnlyCursor.h"
#include "records/OrderPayment.h"

namespace {

// " AND <column> >= ? AND <column> <= ?", and the key when one is given.
void chooseRows(SqlStatement& query, const char16_t* dateColumn, const kelString& startDate,
                const kelString& endDate, const char16_t* keyColumn, const kelString& key) {
    // The column names become part of the SQL text, so they must be fixed names from the code,
    // while dates and key are added through appendText(). With an empty key the last term is left
    // out and every customer or payee matches.
    query.append(u" AND ").append(dateColumn).append(u" >= ").appendText(startDate);
    query.append(u" AND ").append(dateColumn).append(u" <= ").appendText(endDate);
    if (!key.isEmpty()) query.append(u" AND ").append(keyColumn).append(u" = ").appendText(key);
}

// The stored reference is enciphered; it leaves the row only as the screens show it.
kelString shownReference(ReadOnlyCursor& row) {
    // DecryptField() works on this local copy. The clear text goes only into
    // ShownPaymentReference(), which also gets the payment type, so the query must select both
    // PaymentType and PaymentReferenceNo.
    kelString reference = row.GetValue(u"PaymentReferenceNo");
    DecryptField(reference);
    return ShownPaymentReference(row.GetValue(u"PaymentType"), reference);
}

} // namespace

void ShowPaymentsReceivedReport(kelComponent* parent, const kelString& startDate, const kelString& endDate,
                                const kelString& customerKey) {
    if (ReportIsGuarded()) return;
    FixedReport report = DatedReport(u"RECEIVED PAYMENTS REPORT", startDate, endDate, 2, 0);
    // The condition from CountedTerm() decides which payments count; it is given the prefix "p."
    // to match the alias of OrderPayment here.
    report.query = SqlStatement(kelString(
        u"SELECT p.PaymentDate AS PaymentDate, p.LayawayItemID AS LayawayItemID, p.PaymentAmount AS PaymentAmount, "
        u"p.PaymentType AS PaymentType, p.PaymentReferenceNo AS PaymentReferenceNo, c.Name AS CustomerName, "
        u"h.NativeID AS OrderNumber FROM OrderPayment p LEFT OUTER JOIN OrderHeader h ON p.OrderID = h.keluid "
        u"LEFT OUTER JOIN Customer c ON p.CustomerID = c.keluid WHERE COALESCE(p.isactive, '') <> 'N' AND ") +
        OrderPayment::CountedTerm(u"p."));
    chooseRows(report.query, u"p.PaymentDate", startDate, endDate, u"p.CustomerID", customerKey);
    // Payments of the same day are ordered by their number, highest first.
    report.query.append(u" ORDER BY p.PaymentDate DESC, p.NativeID DESC");
    AddColumns(report, {{u"Date", u"PaymentDate", 1, 4, 7},
                        {u"Customer", u"CustomerName", 3, 0, 1},
                        {u"Order", u"OrderNumber", 3, 0, 1},
                        {u"LayawayItemID", u"LayawayItemID", 3, 0, 1},
                        {u"Reference", u"ShownReference", 2, 0, 1},
                        {u"Amount", u"PaymentAmount", 1, 2, 18}});
    // Covers payments for which the outer join finds no customer and so no name.
    report.defaultValues.emplace_back(u"CustomerName", u"Walk-in Customer");
    // The query has no ShownReference field; the column gets its text from this function, row by
    // row.
    report.computedValues.emplace_back(u"ShownReference", shownReference);
    ShowFixedReport(parent, report);
}

void ShowExpensesReport(kelComponent* parent, const kelString& startDate, const kelString& endDate,
                        const kelString& paidToKey) {
    FixedReport report = DatedReport(u"PAID-OUTS/EXPENSES REPORT", startDate, endDate);
    report.query = SqlStatement(kelString(
        u"SELECT PaymentDate, PaidToName, Description, PaymentAmount FROM Expense WHERE COALESCE(isactive, '') <> 'N'"));
    // The statement reads a single table, so the column names need no prefix. The payee's name is
    // stored on the expense itself, and no join is needed for it.
    chooseRows(report.query, u"PaymentDate", startDate, endDate, u"PaidToID", paidToKey);
    report.query.append(u" ORDER BY PaymentDate DESC, NativeID DESC");
    AddColumns(report, {{u"Date", u"PaymentDate", 1, 4, 7},
                        {u"Paid To", u"PaidToName", 3, 0, 1},
                        {u"Description", u"Description", 3, 0, 1},
                        {u"Amount", u"PaymentAmount", 1, 2, 18}});
    ShowFixedReport(parent, report);
}
