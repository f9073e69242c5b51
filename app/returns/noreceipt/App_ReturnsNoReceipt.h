// The return without a receipt: the clerk chooses the customer (or the walk-in customer), enters each
// returned product by SKU or name with its price and quantity, records the refunds paid out, and
// saves everything at once as one return batch under its own receipt number. A stored batch is
// looked up again by that number, typed or picked among the customer's, shown read-only and printed.
// Nothing is written before the save, which writes the whole batch in one transaction.
// App_ReturnsNoReceiptDialog hosts it.
//
// The screen:
//
//   state     entered by                                     left by
//   new       construction; New Return; a save               an item or refund added (editing);
//                                                            a lookup (posted)
//   editing   an item or refund added or deleted             a save; No to "SAVE CHANGES?"
//   posted    a lookup of a receipt number (read-only,       New Return; another lookup
//             printable)
//
// Invariants:
//   1. Every replacement of what is entered (New Return, a lookup, closing the dialog) first offers
//      to save it, and a chosen save that fails keeps it.
//   2. An item's quantity is whole units: the row shows, totals, prints and saves the same whole
//      number ("2.5" is 2), and its worth is Returns::Amounts of the row it saves.
//   3. A serial-numbered or rental product comes back as one of its sold pieces only, one piece per
//      item row, never twice in a batch.
//   4. A save writes every item and refund or nothing; a batch whose refunds do not match its
//      returns as the refund rule asks is refused whole, and refunds without items are never saved.
//   5. Adding an item needs the right to issue credits, adding a refund the right to issue refunds.
#pragma once

#include <cstdint>

#include "app/returns/ReturnCustomerPanel.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "records/Product.h"

class App_ReturnsNoReceipt : public kelTablePanel, public kelActionHandler {
public:
    // The keys of the command menu.
    enum Command : int32_t {
        selectCustomerCommand = 1,
        newReturnCommand = 3,
        lookupNumberCommand = 4,
        lookupPickedCommand = 5,
        deleteItemCommand = 6,
        printCommand = 7,
    };

    App_ReturnsNoReceipt();
    ~App_ReturnsNoReceipt() override = default;

    void actionPerformed(const ActionEvent& event) override;

    // ---- App_ReturnsNoReceipt.cpp: entering items and refunds.
    void UpdateControlStates();
    // Empties the customer, entry fields, grids and totals; customerId and returnsBatchId stay.
    void ClearScreen();
    void SelectCustomer();
    void ShowCustomer(const kelString& customerKey);
    // The product by the SKU (sku set) or the name typed in the entry fields, with its return price.
    void FindProduct(bool bySku);
    // The product's ReturnPrice, or its Price when that is below 0.01; 0 (after a box) for an empty
    // SKU or one no product has.
    int32_t LookupReturnPrice(const kelString& sku, double& price);
    void AddReturnItem();
    void DeleteItem();
    void AddRefund();
    void DeleteRefund();
    void UpdateTotals();

    // ---- App_ReturnsNoReceiptBatch.cpp: saving and looking up a batch.
    // 1 to go on (saved, nothing to save, or the changes dropped), 0 to stay.
    int32_t AskSaveChanges();
    // 1 when saved or when there was nothing to save, 0 otherwise (the screen keeps what was entered).
    int32_t SaveReturns();
    void NewReturn();
    void LookupReceiptNumber();
    void LookupCustomerReceipt();
    // The stored batch of that receipt number, read-only.
    void LoadReturnBatch(const kelString& receiptNumber);

    // ---- App_ReturnsNoReceiptPrint.cpp
    void PrintReceipt();

    // The rows of the items that count: a quantity of at least one whole unit.
    int32_t ItemUnits(int64_t row);

    kelString returnsBatchId;
    int32_t isPosted = 0;
    int32_t isModified = 0;
    kelString customerId;
    Product product;
    kelButtonMenu commandMenu;
    kelGridMemory returnItemsGrid;
    kelGridMemory refundsGrid;
    kelTablePanel entryPanel;
    kelLabel skuLabel;
    kelLabel nameLabel;
    kelLabel priceLabel;
    kelLabel quantityLabel;
    kelTextField skuField;
    kelTextField nameField;
    kelTextField priceField;
    kelTextField quantityField;
    kelLabel hintLabel;
    kelButton returnItemButton;
    ReturnCustomerPanel customerPanel;
    kelButton addRefundButton;
    kelButton deleteRefundButton;
    double returnsTotal = 0;
    double refundsTotal = 0;
    // Returns Total, Refunds Total, Balance.
    kelLabel captionLabels[3];
    kelLabel valueLabels[3];
    kelLabel receiptNumberCaption;
    kelLabel receiptNumberLabel;

private:
    void BuildControls();
    void LayOut();
    void ShowReceiptNumber();
    void FocusSku() { setFocus(&skuField); }
    // 1 when the serial number is on an item row already.
    int32_t HoldsSerialNumber(const kelString& serialNumber);
    // The refund rule of a save; 1 when the batch may be saved.
    int32_t CheckRefundRule(double refunds, int32_t units);
    // The batch in one transaction; 0 with the error, and the refund's own refusal when a refund was
    // refused.
    int32_t WriteBatch(kelString& error, kelString& refundRefused);
};
