/*
 * Sets up the general product picker, which starts without a preset condition of its own and
 * leaves the narrowing to the filter fields.
 */
#include "app/shell/search/ProductSearchDialog.h"

ProductSearchDialog::ProductSearchDialog() {
    setTitle(u"Product Selection");
    SetSearchTable(u"product", u"Name", 1);
    SetResultFields(u"keluid", u"name");
    AddSearchColumn(u"Name", u"Product<br>Name", 200, 1);
    AddSearchColumn(u"weight", u"Weight", 100, 1);
    AddSearchColumn(u"size", u"Size", 100, 1);
    AddSearchColumn(u"price", u"Unit<br>Price", 100, 18);
    AddSearchColumn(u"CurrentInventory", u"Current<br>Inventory", 100, 1);
    AddFilterField(u"name", u"Product Name");
    AddFilterField(u"weight", u"Weight");
    AddFilterField(u"size", u"Size");
    AddFilterField(u"price", u"Unit Price");
    // Selected by value in the filter list, so it has to follow the AddFilterField call for the
    // same field.
    SetDefaultFilterField(u"name");
}
