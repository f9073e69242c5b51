// "RECEIVE INVENTORY": goods that came in from a supplier, recorded one received item at a time. The
// user first names the shipment (a purchase order by its number, or a supplier by name, with the
// supplier's invoice number and the shipment date), then receives items: an order line of the grid
// ("Receive PO Item") or any product by SKU ("Receive Non-PO Item"). Each receipt is a
// ProductInventory row saved at once, which raises the product's stock; one against an order line
// also raises the line's received quantity. The administration panel opens it without arguments.
//
// The shipment:
//
//   state                    receive buttons   grid                               entered by
//   none                     disabled          empty                              opening
//   against an order         enabled           the order's lines, and the items   "Purchase Order"
//                                              received outside them
//   without an order         enabled           the items received                 "No Purchase Order"
//
// Invariants:
//   1. A receipt, the new product it may need and the order-line change it causes are one
//      transaction: either all are stored or none (a line that a save of the order replaced
//      meanwhile refuses, and the receipt goes with it).
//   2. Quantities are whole numbers: what is typed is read as one ("2.5" receives 2), and the receipt,
//      the stock and the order line all take that number.
//   3. Receiving needs the right to receive inventory; closing asks nothing, since every receipt is
//      stored when it is made.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"

class Product;

class App_ReceivedInventoryDialog : public kelDialog {
public:
    App_ReceivedInventoryDialog();
    ~App_ReceivedInventoryDialog() override = default;

    void CreateControls();
    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void ChoosePurchaseOrder();
    void ChooseNoPurchaseOrder();
    void ReceivePoItem();
    void ReceiveNonPoItem();
    void Accept();
    void Cancel();

    kelString supplierId;
    kelString supplierInvoiceNo;
    kelString purchaseOrderId;
    kelString shipmentDate;

    kelTablePanel shipmentPanel;
    kelLabel supplierLabel;
    kelLabel invoiceLabel;
    kelLabel shipmentDateLabel;
    kelTextField supplierField;
    kelTextField invoiceField;
    kelTextField shipmentDateField;
    kelGridMemory lineGrid;
    kelButton purchaseOrderButton;
    kelButton noPurchaseOrderButton;
    kelButton receivePoItemButton;
    kelButton receiveNonPoItemButton;
    kelButton doneButton;
    int32_t result = 0;

private:
    // The shipment named: its fields shown, the grid emptied, the receive buttons enabled.
    void ShowShipment(const kelString& supplierName);
    // 1 when the cost is at least 0.01 or the user confirmed a receipt without one.
    int32_t CostAccepted(double cost);
    // Stores the receipt (with the new product, when one is given, and the order line's change, when a
    // line key is given) in one transaction; 1 when stored, else a box and 0.
    int32_t StoreReceipt(const kelString& productKey, int32_t quantity, double cost, const kelString& lineKey,
                         Product* newProduct);
};
