/*
 * Lists a customer's order lines that still have goods to ship, in a grid whose last column is
 * worked out here instead of being read from the table. The constructor builds the grid and hands
 * it to the base panel, LoadList filters and opens it for one customer, and the grid calls back
 * into computeColumnValue for its Remaining cells. EditionAction handles the Quote task button.
 */
#include "app/dashboards/App_Dashboard_Wholesale.h"

#include "app/returns/App_QuoteDialog.h"
#include "db/RecordsetFilter.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"

App_Dashboard_Wholesale::App_Dashboard_Wholesale()
    : App_CustomerHomePanel({u"Wholesale Distribution Software", u"Show Detail", 40, 30, 30, 30, false},
                            {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                             {u"Order", u"ViewCreateOrder", u"order.gif"},
                             {u"Customer Payment", u"CustomerPayment", u"payment.gif"},
                             {u"Customer Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                             {u"Customer Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                             {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                             {u"Quote", u"Quote", u"quote.gif"},
                             {u"Layaway", u"Layaway", u"layaway.gif"}}) {
    constexpr int32_t right = kelAlignment::right;
    // The base constructor has run before unshippedGrid exists, so the grid is set up here and
    // handed over by PlaceList last, with its columns in place.
    unshippedGrid.setTitle(u"UNSHIPPED ORDERS");
    unshippedGrid.setShowRowNumbers(0);
    unshippedGrid.setComputedColumnListener(this);
    unshippedGrid.addColumn(u"Name", u"Product Name", 40, kelAlignment::left, 0, kelGridColumn::typeText, kelString());
    unshippedGrid.addColumn(u"OrderQuantity", u"Ordered<br>Quantity", 20, right, 0, kelGridColumn::typeText, kelString());
    unshippedGrid.addColumn(u"ShippedQuantity", u"Shipped<br>Quantity", 20, right, 0, kelGridColumn::typeText,
                            kelString());
    unshippedGrid.addColumn(u"Remaining", u"Unshipped<br>Quantity", 20, right, 0, kelGridColumn::typeComputed,
                            kelString());
    PlaceList(unshippedGrid);
}

void App_Dashboard_Wholesale::LoadList(const kelString& customerKey) {
    // Filters set for an earlier customer would otherwise stay in force beside the new ones.
    unshippedGrid.clearFilters();
    unshippedGrid.addFilter(u"CustomerID", u"=", customerKey, 0, 0);
    // The right side is the row's own ShippedQuantity column, compared as a number: 10 ordered and
    // 9 shipped is listed, though as text "10" sorts before "9".
    unshippedGrid.addFilter(u"OrderQuantity", u">", u"ShippedQuantity", RecordsetFilter::numericMatch, 1);
    unshippedGrid.open(u"OrderDetail", u"updatedatetime", 0);
}

kelString App_Dashboard_Wholesale::computeColumnValue(int, int64_t row, const kelString& columnName) {
    if (!columnName.equalsIgnoreCase(u"Remaining")) return kelString(u"0");
    kelString ordered, shipped;
    unshippedGrid.getCellValue(row, u"OrderQuantity", ordered);
    unshippedGrid.getCellValue(row, u"ShippedQuantity", shipped);
    // Each quantity becomes a whole number before the subtraction, so 10 ordered and 4 shipped
    // gives "6".
    return kelString(int(ordered.toLong() - shipped.toLong()));
}

void App_Dashboard_Wholesale::EditionAction(const ActionEvent& event) {
    if (event.getSourceId() != taskButtons.getId()) return;
    if (event.commandText.equalsIgnoreCase(u"Quote")) {
        App_QuoteDialog quote;
        quote.doModal(this);
    }
    // "CustomerPayment": no customer payment screen is offered yet; the task does nothing.
}
