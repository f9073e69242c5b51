/*
 * Lists return receipts rather than single rows of Returns, using ReturnsBatchID as column, filter
 * and result alike.
 */
#include "app/shell/search/ReturnOrderSearchDialog.h"

ReturnOrderSearchDialog::ReturnOrderSearchDialog(const kelString& customerKey) {
    setTitle(u"Returns Order Selection");
    SetSearchTable(u"Returns", u"NativeID", 0);
    SetDistinctClause(u"ReturnsBatchID");
    SetResultFields(u"ReturnsBatchID", u"ReturnsBatchID");
    AddSearchColumn(u"ReturnsBatchID", u"Receipt<br>Number", 1, 1);
    AddFilterField(u"ReturnsBatchID", u"Receipt#");
    SetDefaultFilterField(u"ReturnsBatchID");
    // An empty key adds no condition, so the receipts are not limited to one customer.
    if (!customerKey.isEmpty()) AddPresetFilter(u"CustomerID", u"=", customerKey, 0);
}
