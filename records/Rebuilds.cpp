#include "records/Rebuilds.h"

#include <vector>

#include "db/IDatabase.h"
#include "records/Customer.h"
#include "records/OrderPayment.h"
#include "records/RecordHooks.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"
#include "records/Returns.h"

namespace {

// The first value of the first row of the query as a whole number; 0 when the query fails or gives no row (an
// empty sum).
int32_t wholeNumber(const SqlStatement& query) {
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return 0;
    return cursor.GetValueAt(0).toLong();
}

// Sum of the whole units of one quantity column over the product's rows of a table, each row's quantity cut
// toward zero.
int32_t unitsOf(const char16_t* table, const char16_t* column, const kelString& productKey,
                const char16_t* moreCondition = u"") {
    SqlStatement query(kelString(u"SELECT SUM(CAST(") + column + u" AS INTEGER)) FROM " + table +
                       u" WHERE ProductID = ");
    query.appendText(productKey).append(moreCondition);
    return wholeNumber(query);
}

// Money as the live adjustments book it: two decimals, half away from zero.
double cents(double amount) {
    return kelString(amount, 2).toDouble();
}

// The sum of one amount column over the rows of a query, each amount booked to the cent.
double bookedSum(const SqlStatement& query) {
    ReadOnlyCursor cursor;
    double sum = 0;
    if (!OpenRecordCursor(cursor, query)) return 0;
    while (cursor.FetchNext())
        sum += cents(cursor.GetValueAt(0).toDouble());
    return sum;
}

SqlStatement customerRows(const char16_t* select, const kelString& customerKey,
                          const kelString& moreCondition = {}) {
    SqlStatement query(kelString(select) + u" WHERE CustomerID = ");
    query.appendText(customerKey).append(moreCondition);
    return query;
}

// The customer's returns as Returns::Save books them.
double returnsOf(const kelString& customerKey) {
    double credited = 0, beforeTaxes = 0;
    Returns::SumRows(customerRows(u"SELECT * FROM Returns", customerKey), credited, beforeTaxes);
    return credited;
}

// The keys of every row of a table, deactivated ones too; 0 when the query failed.
int32_t allKeys(const char16_t* table, std::vector<kelString>& keys) {
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, SqlStatement(kelString(u"SELECT keluid FROM ") + table))) return 0;
    while (cursor.FetchNext())
        keys.push_back(cursor.GetValueAt(0));
    return 1;
}

// The run of a rebuild over every row of a table, in one transaction, with its boxes.
void rebuildAll(const char16_t* table, const char16_t* queryFailed, const char16_t* done,
                void (*rebuildOne)(const kelString&)) {
    std::vector<kelString> keys;
    if (!allKeys(table, keys)) {
        showRecordMessage(nullptr, RecordMessage::error, kelString(queryFailed), kelString(u"Database Error"));
        return;
    }
    if (!keys.empty()) {
        RecordTransaction transaction;
        if (!transaction.IsBegun()) {
            // Without a transaction of its own the run would write into someone else's, or row by row.
            showRecordMessage(nullptr, RecordMessage::error, kelString(queryFailed), kelString(u"Database Error"));
            return;
        }
        for (const kelString& key : keys)
            rebuildOne(key);
        if (!transaction.Commit()) {
            showRecordMessage(nullptr, RecordMessage::error, kelString(u"Error saving the changes"),
                              kelString(u"Save Error"));
            return;
        }
    }
    showRecordMessage(nullptr, RecordMessage::information, kelString(done), kelString(u"Done..."));
}

} // namespace

void RebuildProductInventory(const kelString& productKey) {
    SqlStatement facts(u"SELECT IsSerialized, IsRentalProduct, InitialInventory FROM Product WHERE keluid = ");
    facts.appendText(productKey);
    ReadOnlyCursor product;
    if (!OpenRecordCursor(product, facts) || !product.FetchNext()) return;
    const bool unitsOnly =
        product.GetValueAt(0).equalsIgnoreCase(u"Y") || product.GetValueAt(1).equalsIgnoreCase(u"Y");
    // A product starts with its initial inventory in stock (an imported product's quantity).
    const int32_t initial = product.GetValueAt(2).toLong();
    product.Close();

    const int32_t received = unitsOf(u"ProductInventory", u"Quantity", productKey);
    const int32_t adjusted = unitsOf(u"InventoryAdjustment", u"AdjustmentQuantity", productKey);
    const char16_t* noUnit = u" AND (SerialNumber IS NULL OR SerialNumber = '')";
    const int32_t returned = unitsOf(u"Returns", u"Quantity", productKey, noUnit);
    const int32_t shipped = unitsOf(u"OrderFullfilment", u"Quantity", productKey, noUnit);
    int32_t sold = 0;
    if (!unitsOnly) {
        SqlStatement lines(u"SELECT SUM(CAST(OrderDetail.ShippedQuantity AS "
                           u"INTEGER)) FROM OrderDetail LEFT OUTER JOIN "
                           u"OrderHeader ON OrderDetail.OrderID = "
                           u"OrderHeader.keluid WHERE OrderDetail.ProductID = ");
        lines.appendText(productKey)
            .append(u" AND (OrderHeader.OrderStatus IS NULL OR "
                    u"UPPER(OrderHeader.OrderStatus) <> 'VOIDED')");
        sold = wholeNumber(lines);
    }
    const int64_t count = static_cast<int64_t>(initial) + adjusted + received + returned - sold - shipped;
    SqlStatement update(u"UPDATE Product SET CurrentInventory = ");
    update.appendNumber(kelString(static_cast<long long>(count)))
        .append(u" WHERE keluid = ")
        .appendText(productKey);
    ExecuteRecordStatement(update);
}

void RebuildAllInventory() {
    rebuildAll(u"Product", u"Error rebuilding the inventory", u"Rebuilding the inventory has completed",
               &RebuildProductInventory);
}

int32_t ComputeCustomerBalance(const kelString& customerKey, double& sales, double& returns, double& refunds,
                               double& payments) {
    sales = returns = refunds = payments = 0;
    Customer customer;
    if (!customer.FindByKeluid(customerKey)) return 0;
    sales = bookedSum(customerRows(u"SELECT OrderTotal FROM OrderHeader", customerKey,
                                   u" AND (OrderStatus IS NULL OR UPPER(OrderStatus) <> 'VOIDED')"));
    returns = returnsOf(customerKey);
    // Layaway payments pay off their items, never the account (OrderPayment::Save).
    payments = bookedSum(customerRows(u"SELECT PaymentAmount FROM OrderPayment", customerKey,
                                      kelString(u" AND (LayawayItemID IS NULL OR LayawayItemID = '') AND ") +
                                          OrderPayment::CountedTerm()));
    refunds = bookedSum(customerRows(u"SELECT RefundAmount FROM Refund", customerKey));
    return 1;
}

int32_t UpdateCustomerBalance(const kelString& customerKey) {
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    if (!ComputeCustomerBalance(customerKey, sales, returns, refunds, payments)) return 0;
    SqlStatement update(u"UPDATE Customer SET Balance = ");
    update.appendNumber(kelString(sales - returns - payments + refunds, 2))
        .append(u" WHERE keluid = ")
        .appendText(customerKey);
    return ExecuteRecordStatement(update);
}

void RebuildAllCustomerBalances() {
    rebuildAll(u"Customer", u"Error rebuilding the customer balance",
               u"Rebuilding the customers balance has completed",
               [](const kelString& key) { UpdateCustomerBalance(key); });
}
