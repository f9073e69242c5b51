/*
 * Opens the product picker already narrowed to a typed name, handing back the keluid by which
 * FindProductBySkuOrName loads the product.
 */
#include "app/shell/search/ProductPartialNameSearchDialog.h"

ProductPartialNameSearchDialog::ProductPartialNameSearchDialog(const kelString& name) {
    setTitle(u"Product Selection");
    SetSearchTable(u"Product", u"Name", 1);
    SetResultFields(u"keluid", u"Name");
    AddSearchColumn(u"Sku", u"Sku", 200, 1);
    AddSearchColumn(u"Name", u"Product Name", 500, 1);
    AddPresetFilter(u"Name", u"CONTAINS", name, 0);
}
