/*
 * Narrows the inherited picker to one product's units through preset conditions instead of filter
 * fields.
 */
#include "app/shell/search/ProductPartSearchDialog.h"

ProductPartSearchDialog::ProductPartSearchDialog(const kelString& productKey, int32_t inStockOnly) {
    setTitle(u"Part Selection");
    SetSearchTable(u"productpart", u"SerialNumber", 1);
    SetResultFields(u"SerialNumber", u"SerialNumber");
    AddSearchColumn(u"serialnumber", u"Serial Number", 300, 1);
    AddPresetFilter(u"ProductID", u"=", productKey, 0);
    // Zero leaves this out, so findPart can preset the opposite condition for returns.
    if (inStockOnly) AddPresetFilter(u"IsInStock", u"<>", u"N", 0);
}
