// Order fulfilment: the clerk picks a stored order, types for each line how many units leave now and
// saves; every shipped line becomes one OrderFullfilment row and raises the line's ShippedQuantity,
// and the order is saved again so that its stock bookkeeping follows (with the fulfilment setting on,
// the order save keeps the shipped quantities set here). App_OrderFullfilmentDialog hosts it.
//
// States: no order (the order reset, the lines grid empty and titled "ORDER FULLFILMENT", the customer
// block empty) --LoadOrder--> an order loaded (replaced by the next LoadOrder). A load that fails shows
// why and empties the grids, so no earlier order's rows stay under a failed search.
//
// Invariants of SaveShipment:
//   1. Every row is checked before anything changes; a refused row changes neither the held order nor
//      the database.
//   2. The shipment rows and the order's save are one transaction: a shipment row never stays without
//      the raised shipped quantity of its line, nor the other way round.
//   3. The held order changes only when the save succeeded.
#pragma once

#include <cstdint>

#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/grids/kelTextGrid.h"
#include "gui/platform/kelActionHandler.h"
#include "records/OrderHeader.h"

class App_OrderFullfilment : public kelTablePanel, public kelActionHandler {
public:
    // The command menu's commands.
    enum Command : int32_t { unshippedCommand = 1, selectCommand = 2, saveCommand = 13, printCommand = 26 };

    App_OrderFullfilment();
    ~App_OrderFullfilment() override = default;

    // The order by key or number; 1 when loaded.
    int32_t LoadOrder(const kelString& keyOrNumber);
    // The order search; 0 when nothing was chosen.
    int32_t SelectOrder();
    void ShowCustomer(const kelString& customerKey);
    // 1 when the entries are stored or there was nothing to store; 0 after a box that says why.
    int32_t SaveShipment();
    // 1 when the window may close (after a chosen save succeeded), 0 when it stays.
    int32_t ConfirmClose();
    void actionPerformed(const ActionEvent& event) override;

    const OrderHeader& GetOrder() const { return order; }

    // The controls, for the screen's tests.
    kelButtonMenu commandMenu;
    kelGridMemory linesGrid;
    kelTextGrid customerBlock;

private:
    void BuildLayout();
    void CreateControls();
    void ClearOrder();
    void CustomerRow(const kelString& label, const kelString& value, int32_t boldLabel);

    OrderHeader order;
};
