#include "app/reports/ReportsLayer.h"

#include "app/inventory/InventoryHooks.h"
#include "app/reports/PurchaseOrderPage.h"

void installReportsLayer() { inventoryHooks().purchaseOrderPage = BuildPurchaseOrderHtml; }
