/*
 * Opens the product picker narrowed by a Sku fragment, yet orders the rows by Name and returns
 * Name as display text.
 */
#include "app/shell/search/ProductPartialSkuSearchDialog.h"

ProductPartialSkuSearchDialog::ProductPartialSkuSearchDialog(const kelString& sku) {
    setTitle(u"SKU Selection");
    SetSearchTable(u"Product", u"Name", 1);
    SetResultFields(u"keluid", u"Name");
    AddSearchColumn(u"Sku", u"Sku", 200, 1);
    AddSearchColumn(u"Name", u"Product Name", 500, 1);
    AddPresetFilter(u"Sku", u"CONTAINS", sku, 0);
}
