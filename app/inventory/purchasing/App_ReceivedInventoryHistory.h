// The grid of receipts (ProductInventory rows) that the received-inventory history lists, with the
// change and the deletion of the selected receipt. Either one moves the product's stock by what it
// changes and gives to, or takes back from, the received quantities of the receipt's order lines
// (PurchaseOrderDetail::DistributeReceivedQuantity), all in one transaction, so that stock, receipt and order agree and
// a second change starts from what the first one stored. Both need the right to receive inventory.
#pragma once

#include <cstdint>

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelActionHandler.h"
#include "records/ProductInventory.h"

class App_ReceivedInventoryHistory : public kelTablePanel, public kelActionHandler {
public:
    App_ReceivedInventoryHistory();
    ~App_ReceivedInventoryHistory() override = default;

    // The receipts on the list engine (app/shell/setup/ListScreen.h), read again after every change;
    // the change's save and the deletion's question and removal (app/shell/setup/RecordScreen.h).
    static const ListScreenTable<App_ReceivedInventoryHistory, ProductInventory>& ListTable();
    static const RecordScreenTable<App_ReceivedInventoryHistory, ProductInventory>& ScreenTable();

    void actionPerformed(const ActionEvent&) override {}

    // The receipts saved from the start to the end date (each used when it has eight characters), of
    // the order when its key is given, else of the supplier when given, and of the product when given.
    void LoadReceipts(const kelString& startDate, const kelString& endDate, const kelString& orderKey,
                      const kelString& supplierKey, const kelString& productKey);
    void EditSelectedReceipt() { EditOnList(*this); }
    void DeleteSelectedReceipt() { DeleteOnList(*this); }

    kelGridDatabase receiptGrid;

private:
    void Reload();
    // Both changes need the right to receive inventory.
    int32_t MayChangeReceipts(ListAction action, const ListRow& row);
    // The new whole quantity, from 1 to 9999; the same quantity changes nothing.
    ListEntry EnterQuantity(ProductInventory& receipt, const ListRow& row);
    // The receipt and what it booked, changed by the difference in one transaction.
    int32_t StoreQuantity(ProductInventory& receipt, kelString& error);
    // The receipt and what it booked, gone in one transaction; 1 when removed.
    int32_t RemoveReceipt(const kelString& key);

    // The filter of the last load, so that a change shows in the same list.
    kelString loadedStart, loadedEnd, loadedOrder, loadedSupplier, loadedProduct;
};
