/*
 * Sets up the sales order picker entirely in its constructor; the inherited windowOpening later
 * runs the search with these settings.
 */
#include "app/shell/search/OrderSearchDialog.h"

OrderSearchDialog::OrderSearchDialog() {
    setTitle(u"Sales Order Selection");
    SetSearchTable(u"OrderHeader", u"NativeID", 0);
    SetResultFields(u"keluid", u"keluid");
    AddSearchColumn(u"NativeID", u"Order<br>Number", 1, 1);
    AddSearchColumn(u"OrderDate", u"Order<br>Date", 1, 7);
    AddSearchColumn(u"CustomerID", u"Customer", 2, 2);
    AddSearchColumn(u"OrderStatus", u"Status", 1, 1);
    AddFilterField(u"NativeID", u"Order#");
    AddFilterField(u"CustomerID", u"Customer ID");
    AddFilterField(u"OrderDate", u"Order Date - YYYYMMDD");
    SetDefaultFilterField(u"NativeID");
    // The filter on CustomerID above still takes the customer's key, not the Name displayed here.
    SetLookupColumn(u"CustomerID", u"Customer", u"keluid", u"Name");
}
