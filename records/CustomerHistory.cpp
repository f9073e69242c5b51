/*
 * Builds the SELECT statements behind a customer's history and runs none of them. Each public
 * function passes a fixed query head, the key column and further conditions to customerQuery,
 * which binds the customer key. List forms then go through ordered for their sorting, while sum
 * forms return at once, as they yield a single row. Conditions shared by both forms of a query
 * keep its totals in line with its rows.
 */
#include "records/CustomerHistory.h"

#include "records/OrderDetail.h"
#include "records/OrderPayment.h"

namespace {

// "SELECT ... WHERE <column> = ?" with the key bound, then the rest of the condition and the order.
SqlStatement customerQuery(const kelString& head, const char16_t* keyColumn, const kelString& customerKey,
                           const kelString& moreCondition = {}) {
    // Only the customer key is bound; the head, the column and the extra condition become part of
    // the SQL text, so pass nothing but fixed text there. The extra condition follows the key
    // directly and must bring its own leading " AND ".
    SqlStatement statement(head + u" WHERE " + keyColumn + u" = ");
    statement.appendText(customerKey).append(moreCondition);
    return statement;
}

// Extends the caller's statement in place and hands back a reference to it, so the callers keep
// the statement in a local variable and return it by value.
SqlStatement& ordered(SqlStatement& statement, const char16_t* column, bool newestFirst) {
    return statement.append(kelString(u" ORDER BY ") + column + (newestFirst ? u" DESC" : u" ASC"));
}

// Lines of orders that are not voided; a line without its header counts as not voided.
constexpr const char16_t* notVoided =
    u" AND (OrderHeader.OrderStatus IS NULL OR UPPER(OrderHeader.OrderStatus) <> 'VOIDED')";
// The outer join keeps lines whose order header is missing; their OrderStatus is then NULL. In
// SQL, NULL <> 'VOIDED' is not true, so without the IS NULL test in the condition above those
// lines would drop out again.
constexpr const char16_t* salesJoin =
    u" FROM OrderDetail LEFT OUTER JOIN OrderHeader ON OrderDetail.OrderID = OrderHeader.keluid";

} // namespace

SqlStatement CustomerSalesHistory(const kelString& customerKey, bool sumForm, bool newestFirst) {
    // Two units at 10.00 with options of 1.50 each count as 2 * (10.00 + 1.50) = 23.00. COALESCE
    // matters because a NULL options price would make the whole product NULL, and SUM would skip
    // that line. Columns carry their table's name since the join brings in OrderHeader as well.
    if (sumForm) {
        // Options are priced into the line and discounted with it, as the line-amount rules do.
        const kelString head =
            kelString(
                u"SELECT SUM(OrderDetail.OrderQuantity * (OrderDetail.UnitPrice + "
                u"COALESCE(OrderDetail.OptionsPricePerUnit, 0))) AS SalesAmount, SUM(") +
            OrderDetail::DiscountTerm(kelString(u"OrderDetail.")) +
            u") AS DiscountAmount, SUM(OrderDetail.Tax1Amount) AS Tax1Amount, SUM(OrderDetail.Tax2Amount) AS "
            u"Tax2Amount, SUM(OrderDetail.Tax3Amount) AS Tax3Amount" + salesJoin;
        return customerQuery(head, u"OrderDetail.CustomerID", customerKey, notVoided);
    }
    // The order's document number first, then every column of the line and of its header.
    SqlStatement statement =
        customerQuery(kelString(u"SELECT OrderHeader.NativeID AS OrderNumber, OrderDetail.*, OrderHeader.*") +
                          salesJoin,
                      u"OrderDetail.CustomerID", customerKey, notVoided);
    return ordered(statement, u"OrderDetail.updatedatetime", newestFirst);
}

SqlStatement CustomerReturnsHistory(const kelString& customerKey, bool sumForm, bool newestFirst) {
    if (sumForm) {
        // A customer without returns still gets one row, but its ReturnAmount is NULL and not 0;
        // the same goes for the other sums in this file.
        return customerQuery(u"SELECT SUM(Quantity * UnitPrice) AS ReturnAmount FROM Returns", u"CustomerID",
                             customerKey);
    }
    SqlStatement statement = customerQuery(u"SELECT * FROM Returns", u"CustomerID", customerKey);
    return ordered(statement, u"updatedatetime", newestFirst);
}

SqlStatement CustomerPaymentsHistory(const kelString& customerKey, bool sumForm, bool newestFirst) {
    // Both forms take their condition from OrderPayment::CountedTerm, so the total covers the
    // payments that the list shows. The list passes a prefix because it joins a second table. A
    // payment whose order has no header stays listed, with the two order columns NULL.
    if (sumForm) {
        return customerQuery(u"SELECT SUM(PaymentAmount) AS Payments FROM OrderPayment", u"CustomerID",
                             customerKey, kelString(u" AND ") + OrderPayment::CountedTerm());
    }
    SqlStatement statement = customerQuery(u"SELECT OrderHeader.keluid AS OrderNumber, OrderHeader.NativeID AS "
                                           u"OrderNativeID, OrderPayment.* FROM "
                                           u"OrderPayment LEFT OUTER JOIN OrderHeader ON "
                                           u"OrderPayment.OrderID = OrderHeader.keluid",
                                           u"OrderPayment.CustomerID", customerKey,
                                           kelString(u" AND ") + OrderPayment::CountedTerm(u"OrderPayment."));
    return ordered(statement, u"OrderPayment.PaymentDate", newestFirst);
}

SqlStatement CustomerRefundsHistory(const kelString& customerKey, bool sumForm, bool newestFirst) {
    if (sumForm)
        return customerQuery(u"SELECT SUM(RefundAmount) AS Refunds FROM Refund", u"CustomerID", customerKey);
    SqlStatement statement = customerQuery(u"SELECT * FROM Refund", u"CustomerID", customerKey);
    return ordered(statement, u"RefundDate", newestFirst);
}

SqlStatement CustomerFulfilmentHistory(const kelString& customerKey, bool newestFirst) {
    SqlStatement statement = customerQuery(u"SELECT * FROM OrderFullfilment", u"CustomerID", customerKey);
    return ordered(statement, u"lastupdatedate", newestFirst);
}

SqlStatement CustomerLayawayHistory(const kelString& customerKey, bool newestFirst) {
    SqlStatement statement = customerQuery(u"SELECT * FROM Layaway", u"CustomerID", customerKey);
    return ordered(statement, u"lastupdatedate", newestFirst);
}

SqlStatement CustomerRentalsOut(const kelString& customerKey, bool newestFirst) {
    // A unit is out while its last rental start is later than its last return. A unit rented but
    // never returned compares its start with '' and is listed; one with neither value compares ''
    // with '' and is not. The columns are compared as text, so their format must sort in order of
    // time.
    SqlStatement statement = customerQuery(
        u"SELECT * FROM ProductPart", u"RentedByCustomerID", customerKey,
        u" AND UPPER(COALESCE(RentalStartDateTime, '')) > UPPER(COALESCE(RentalLastReturnDateTime, ''))");
    return ordered(statement, u"RentalStartDateTime", newestFirst);
}

SqlStatement CustomerOpenRepairs(const kelString& customerKey, bool newestFirst) {
    // A repair with no mark at all counts as not returned, which needs the IS NULL test, as a
    // comparison with NULL is never true. UPPER lets 'y' count as 'Y'.
    SqlStatement statement =
        customerQuery(u"SELECT * FROM RepairOrder", u"CustomerID", customerKey,
                      u" AND (ReturnedToOwner IS NULL OR UPPER(ReturnedToOwner) <> 'Y')");
    return ordered(statement, u"EntryDate", newestFirst);
}
