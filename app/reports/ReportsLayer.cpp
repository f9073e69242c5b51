/*
 * Fills one sale hook with a captureless lambda that opens a report.
 */
#include "app/reports/ReportsLayer.h"

#include "app/reports/fixed/FulfilmentReports.h"
#include "app/sale/SaleHooks.h"

void installReportsLayer() {
    saleHooks().unshippedOrdersReport = [](kelComponent* owner) { ShowUnshippedOrdersReport(owner, kelString()); };
}
