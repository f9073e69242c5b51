// The purchase-order panel: one order to one supplier at a time, its lines in an in-memory grid where
// quantities and costs are typed, and the command menu that finds, saves, deletes, prints and
// e-mails orders. The lines on the screen become the held order's lines only when it is saved; the
// page that is printed and mailed is the held (saved) order's (BuildPurchaseOrderHtml of the reports area).
// App_PurchaseOrderDialog hosts it.
//
// The order on the screen:
//
//   state     grid caption                        purchaseOrder               entered by
//   empty     "PURCHASE ORDER"                    reset, no supplier          opening; a lookup that
//                                                                             finds nothing
//   new       "O R D E R # (New Order)"           reset, supplier, no key     "New Order"
//   saved     "O R D E R # " and the number       with key and number         a lookup that finds the
//                                                                             order; a successful save
//   deleted   "No order is currently selected"    a new order for the same    a successful "Delete
//                                                 supplier, no key, no lines  Order"
//
// Invariants:
//   1. A save writes every grid row as a line with the ReceivedQuantity its row shows, so what
//      receiving added to the order's lines survives the rewrite (the lines get new keys).
//   2. The held order never names a header that is gone: after a deletion it is a new order, so a
//      save writes a new header with its lines, never lines without one.
//   3. A lookup that finds nothing leaves the screen empty, as the held order is: the lines of the
//      order shown before are never saved under another order.
//   4. Printing and e-mailing need a saved order whose grid holds no unsaved change; the grid's
//      modified mark is cleared after an order is set up, shown, saved or deleted.
//   5. Saving and deleting need the right to create purchase orders.
//   6. A saved order is saved again, or deleted, only over the version the screen holds; one that
//      another station saved meanwhile is not written over nor deleted, and the clerk may look the
//      stored one up again; one removed meanwhile says so.
//   7. An order that goods were received against is never deleted; the box says why.
#pragma once

#include <cstdint>

#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "records/PurchaseOrderHeader.h"

class App_PurchaseOrder : public kelTablePanel, public kelActionHandler {
public:
    // The command ids of the menu's items.
    enum Command : int32_t {
        newOrderCommand = 1,
        findOrderCommand = 2,
        findByNumberCommand = 3,
        addItemCommand = 6,
        deleteItemCommand = 7,
        saveCommand = 13,
        printCommand = 26,
        emailCommand = 27,
    };

    App_PurchaseOrder();
    ~App_PurchaseOrder() override = default;

    void CreateControls();
    void BuildLayout();
    void actionPerformed(const ActionEvent& event) override;

    // The supplier's name in the supplier field; empty for an empty key or one that finds none.
    void ShowSupplier(const kelString& supplierKey);
    // 1 when a supplier was chosen and the new order set up.
    int32_t NewOrder();
    // 1 when an order was chosen and loaded.
    int32_t FindOrder();
    void FindOrderByNumber();
    // 1 when found; else the screen is emptied.
    int32_t LoadOrderByKeluid(const kelString& key);
    int32_t LoadOrderByNumber(const kelString& orderNumber);
    void ShowOrder();
    void AddItem();
    void DeleteItem();
    int32_t SaveOrder();
    int32_t DeleteOrder();
    void PrintOrder();
    void EmailOrder();
    // 1 when the dialog may close: no changes, changes dropped, or saved.
    int32_t AskSaveChanges();

    PurchaseOrderHeader purchaseOrder;
    kelLabel supplierLabel;
    kelTextField supplierField;
    kelButtonMenu commandMenu;
    kelGridMemory lineGrid;

private:
    // The empty state: no rows, the plain caption, no supplier.
    void ShowEmptyOrder();
    // The held order as the page file, written; its path, or empty when there is no page or it
    // could not be written. The messages of the two checks name the action ("printed", "emailed").
    kelString WrittenOrderPage(const char16_t* refusedUnsaved, const char16_t* refusedModified);
};
