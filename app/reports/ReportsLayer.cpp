#include "app/reports/ReportsLayer.h"

#include "app/inventory/InventoryHooks.h"
#include "app/reports/PurchaseOrderPage.h"
#include "app/reports/fixed/FulfilmentReports.h"
#include "app/sale/SaleHooks.h"

void installReportsLayer() {
    inventoryHooks().purchaseOrderPage = BuildPurchaseOrderHtml;
    saleHooks().unshippedOrdersReport = [](kelComponent* owner) { ShowUnshippedOrdersReport(owner, kelString()); };
}
