/*
 * Shows stored receipts in a database grid and lets the selected one have its quantity changed or
 * be deleted. The public edit and delete calls go to the shared list engine, which reaches this
 * panel through two static tables of member pointers: one for the right check, the quantity entry
 * and the reload, one for the save and the removal. Stock and order lines are not touched here;
 * ProductInventory's own functions move them with the receipt. The last filter is kept in members,
 * so that a reload lists the same selection again.
 */
#include "app/inventory/purchasing/App_ReceivedInventoryHistory.h"

#include <cmath>

#include "app/shell/UserRights.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/EmployeePermissions.h"
#include "records/RecordClaim.h"

namespace {

// Stock moves by whole units, as the receipt booked them.
int32_t wholeUnits(double quantity) { return std::isfinite(quantity) ? static_cast<int32_t>(std::trunc(quantity)) : 0; }

} // namespace

// The table is built once and shared by every panel; it holds pointers to members and no panel's
// state, so the engine must be given the panel to work on.
const ListScreenTable<App_ReceivedInventoryHistory, ProductInventory>& App_ReceivedInventoryHistory::ListTable() {
    using H = App_ReceivedInventoryHistory;
    static const ListScreenTable<H, ProductInventory> table{
        .grid = &H::receiptGrid,
        .keyColumn = u"keluid",
        .editNothingSelected = {u"No item is selected", u"", true},
        .deleteNothingSelected = {u"No item is selected", u"", true},
        .recordMissing = {u"Error retrieving the selected received item from the database"},
        .mayChange = &H::MayChangeReceipts,
        .enterRecord = &H::EnterQuantity,
        .reloadList = &H::Reload,
    };
    return table;
}

// No fields are listed because the quantity comes from EnterQuantity's question. Save and removal
// are both replaced by this class's functions; a plain row update or delete here would leave the
// product's stock as it was.
const RecordScreenTable<App_ReceivedInventoryHistory, ProductInventory>& App_ReceivedInventoryHistory::ScreenTable() {
    using H = App_ReceivedInventoryHistory;
    static const RecordScreenTable<H, ProductInventory> table{
        .fields = {},
        .deleteQuestion = u"Are you sure you want to delete the selected received item?",
        .removeFailedMessage = u"Error deleting the selected received item",
        .removeRecord = &H::RemoveReceipt,
        .saveRecord = &H::StoreQuantity,
    };
    return table;
}

App_ReceivedInventoryHistory::App_ReceivedInventoryHistory() {
    using Column = kelGridColumn;
    receiptGrid.setShowRowNumbers(0);
    receiptGrid.setTitle(u"RECEIVED INVENTORY HISTORY");
    receiptGrid.addColumn(u"CreatedDate", u"Date", 10, kelAlignment::centre, 0, Column::typeDate, kelString());
    receiptGrid.addColumn(u"ProductID", u"Product", 30, kelAlignment::left, 0, Column::typeLookup, kelString());
    receiptGrid.addColumn(u"SupplierID", u"Supplier", 30, kelAlignment::left, 0, Column::typeLookup, kelString());
    receiptGrid.addColumn(u"Quantity", u"Quantity", 20, kelAlignment::right, 0, Column::typeText, kelString());
    receiptGrid.addColumn(u"Cost", u"Cost", 20, kelAlignment::right, 0, Column::typeAmount, kelString());
    receiptGrid.setLookupColumn(u"ProductID", u"Product", u"keluid", u"Name");
    receiptGrid.setLookupColumn(u"SupplierID", u"Supplier", u"keluid", u"Name");
    // No filter is set yet, so this first opening is not narrowed by date, order, supplier or
    // product; LoadReceipts does that later.
    receiptGrid.open(ProductInventory::TableName(), kelString(), 1);
    addColumn(stretch, -1);
    addColumn(10, -1);
    addRow(stretch, -1);
    add(&receiptGrid, 0, 0, 1, 1);
}

void App_ReceivedInventoryHistory::LoadReceipts(const kelString& startDate, const kelString& endDate,
                                                const kelString& orderKey, const kelString& supplierKey,
                                                const kelString& productKey) {
    // Reload passes these very members back in by reference, so nothing may clear them before they
    // are copied and used.
    loadedStart = startDate;
    loadedEnd = endDate;
    loadedOrder = orderKey;
    loadedSupplier = supplierKey;
    loadedProduct = productKey;
    // Each load builds its filter from nothing; conditions left from the previous load would go on
    // narrowing the list.
    receiptGrid.clearFilters();
    // A date of any other length, such as an empty one, leaves that end of the range open.
    if (startDate.length() == 8) receiptGrid.addFilter(u"CreatedDate", u">=", startDate, 0, 0);
    if (endDate.length() == 8) receiptGrid.addFilter(u"CreatedDate", u"<=", endDate, 0, 0);
    // An order names its supplier: the supplier filter counts only without one.
    if (!orderKey.isEmpty())
        receiptGrid.addFilter(u"PurchaseOrderID", u"=", orderKey, 0, 0);
    else if (!supplierKey.isEmpty())
        receiptGrid.addFilter(u"SupplierID", u"=", supplierKey, 0, 0);
    // The product condition is independent of the choice above and narrows an order's or a
    // supplier's receipts further.
    if (!productKey.isEmpty()) receiptGrid.addFilter(u"ProductID", u"=", productKey, 0, 0);
    receiptGrid.open(ProductInventory::TableName(), kelString(), 1);
}

void App_ReceivedInventoryHistory::Reload() {
    LoadReceipts(loadedStart, loadedEnd, loadedOrder, loadedSupplier, loadedProduct);
}

int32_t App_ReceivedInventoryHistory::MayChangeReceipts(ListAction action, const ListRow&) {
    return CheckRight(this, &EmployeePermissions::ReceiveInventory,
                      action == ListAction::Edit ? u"change received inventory" : u"delete received inventory");
}

ListEntry App_ReceivedInventoryHistory::EnterQuantity(ProductInventory& receipt, const ListRow&) {
    // The question starts from whole units: a stored 2.5 is offered as 2, and answering 2 counts
    // as no change, so the row keeps its 2.5. Zero cannot be entered; taking a receipt away
    // entirely is the deletion's work.
    const int32_t stored = wholeUnits(receipt.Quantity);
    kelString entered(static_cast<long long>(stored));
    if (!askNumber(this, 1, 9999, 0, u"New Quantity", entered, u"Enter the new quantity")) return ListEntry::Dropped;
    const int32_t quantity = entered.toLong();
    if (quantity == stored) return ListEntry::Dropped;
    // Only the record in memory changes here; StoreQuantity writes it and moves the stock.
    receipt.Quantity = quantity;
    return ListEntry::Entered;
}

int32_t App_ReceivedInventoryHistory::StoreQuantity(ProductInventory& receipt, kelString& error) {
    // The receipt moves the stock by the difference from what is stored; the order's lines follow by
    // the same units.
    if (!ProductInventory::ChangeQuantity(receipt.keluid, wholeUnits(receipt.Quantity), error)) {
        showError(kelString(u"Error updating the received item: ") + error, kelString());
        // The message has been shown, so the caller gets the 0 with no text left to show a second
        // time.
        error = kelString();
        return 0;
    }
    return 1;
}

int32_t App_ReceivedInventoryHistory::RemoveReceipt(const kelString& key) {
    kelString error;
    if (ProductInventory::RemoveWithStock(key, error, true)) return 1;
    // Only the text for a receipt removed elsewhere is treated as done; any other failure returns
    // 0 with no box from here.
    if (error.compareTo(removedElsewhereText) != 0) return 0;
    // Gone already: said so, and the list lets go of it as of a removal.
    showWarning(error, kelString());
    return 1;
}
