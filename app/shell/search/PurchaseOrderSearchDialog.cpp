/*
 * Sets up the purchase order picker in its constructor, for the inherited dialog to run with
 * supplier keys looked up as names.
 */
#include "app/shell/search/PurchaseOrderSearchDialog.h"

PurchaseOrderSearchDialog::PurchaseOrderSearchDialog() {
    setTitle(u"Purchase Order Selection");
    SetSearchTable(u"PurchaseOrderHeader", u"NativeID", 0);
    // The key doubles as the display text, so an opener that wants the order number must load the
    // record.
    SetResultFields(u"keluid", u"keluid");
    AddSearchColumn(u"NativeID", u"Order<br>Number", 1, 1);
    AddSearchColumn(u"OrderDate", u"Order<br>Date", 1, 7);
    AddSearchColumn(u"SupplierID", u"Supplier", 2, 2);
    AddFilterField(u"NativeID", u"Order#");
    AddFilterField(u"keluid", u"Order ID");
    AddFilterField(u"SupplierID", u"Supplier ID");
    AddFilterField(u"OrderDate", u"Order Date - YYYYMMDD");
    SetDefaultFilterField(u"NativeID");
    SetLookupColumn(u"SupplierID", u"Supplier", u"keluid", u"Name");
}
