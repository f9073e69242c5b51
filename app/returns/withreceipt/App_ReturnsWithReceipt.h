// The return with a receipt: the clerk picks an earlier order, sees its lines with what was ordered
// and what has come back, returns a quantity of one line at a time and records the refunds paid out.
// Every line returned and every refund is stored the moment it is made (the panel has nothing to save
// on closing); all of them made while one order is on the screen share one receipt number, the
// return batch, which the printed receipt shows. App_ReturnsWithReceiptDialog hosts it.
//
// The screen:
//
//   state          entered by                           left by
//   no order       construction; a load that failed     a load
//   order shown    LoadOrder (a new batch number)        the next load
//
// Invariants:
//   1. Each load starts a new receipt number, also for the same order again.
//   2. A return is credited its units' share of what its order line charged (Returns::Credit); the
//      screen's returns total (what the order's returns credited, OrderHeader::GetReturnsTotal), the
//      printed one and the customer's balance all come from that one rule, and the order total is the
//      order's own (OrderHeader).
//   3. Returning needs the right to issue credits; adding and deleting a refund the right to issue
//      refunds. A deleted refund takes its amount back off the customer's balance with it.
#pragma once

#include <cstdint>

#include "app/returns/ReturnCustomerPanel.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "records/OrderHeader.h"

class App_ReturnsWithReceipt : public kelTablePanel, public kelActionHandler {
public:
    App_ReturnsWithReceipt();
    ~App_ReturnsWithReceipt() override = default;

    void actionPerformed(const ActionEvent& event) override;

    // ---- App_ReturnsWithReceipt.cpp
    void SelectOrder();
    // Nothing for an empty key; "Error loading selected order" when no order has it.
    void LoadOrder(const kelString& orderKey);
    // The grid's "Return Item" on the selected line: the quantity asked for, checked and returned.
    void ReturnSelectedItem();
    void AddRefund();
    void DeleteRefund();
    void UpdateTotals();

    // ---- App_ReturnsWithReceiptPrint.cpp
    // The receipt of the order and its returns and refunds, on the printer the user picks.
    void PrintReceipt();

    // The receipt number of the returns and refunds made now.
    kelString returnsBatchId;
    OrderHeader order;
    kelGridMemory orderLinesGrid;
    kelGridMemory refundsGrid;
    kelButton selectOrderButton;
    ReturnCustomerPanel customerPanel{u"Customer Information"};
    kelButton addRefundButton;
    kelButton deleteRefundButton;

    double orderSubtotal = 0;
    double orderTax = 0;
    double orderDiscount = 0;
    double orderTotal = 0;
    double returnsTotal = 0;
    double paymentsTotal = 0;
    double refundsTotal = 0;

    // Order Total, Returns Total, Payments, Refunds, Balance.
    kelLabel captionLabels[5];
    kelLabel valueLabels[5];

private:
    void BuildControls();
    void LayOut();
    void AddLineRow(const OrderDetail& line);
};
