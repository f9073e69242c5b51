// Every call that the catalogue area makes into the areas built on it, in one table: the page of a
// purchase order, which the reports area builds (app/reports). The reports area's install function
// fills it; main calls the install functions in layer order, nothing else fills the table, and tests
// fill it under a HookGuard (tests/support/HookGuard.h). Every hook says what happens while it is
// empty.
#pragma once

#include <functional>

#include "core/kelString.h"

class PurchaseOrderHeader;

struct InventoryHooks {
    // The order with its lines as one HTML page, "" for an order without lines. Empty: "", so that
    // printing and e-mailing stop as they do for an order without lines.
    std::function<kelString(const PurchaseOrderHeader& order)> purchaseOrderPage;
};

// The table of the process.
InventoryHooks& inventoryHooks();
