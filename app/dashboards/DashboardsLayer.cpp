#include "app/dashboards/DashboardsLayer.h"

#include <memory>

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/ShellHooks.h"

namespace {

int32_t newOrder(kelComponent* parent, const kelString& orderType, kelString& orderKey, const kelString& customerKey) {
    App_SaleDialog sale;
    return sale.NewOrder(parent, orderType, orderKey, customerKey);
}

int32_t showOrder(kelComponent* parent, const kelString& orderKey) {
    App_SaleDialog sale;
    return sale.ShowOrderByNumber(parent, orderKey);
}

// "Refund Entry" for the customer, with the customer and the date changeable.
RefundEntryValues customerRefundEntry(kelComponent* parent, const kelString& customerKey) {
    App_RefundEntryDialog entry(customerKey, 1, 1);
    entry.doModal(parent);
    RefundEntryValues values;
    values.accepted = entry.isAccepted() == 1 ? 1 : 0;
    if (!values.accepted) return values;
    values.customerId = entry.customerId;
    values.refundDate = entry.refundDate;
    values.paymentType = entry.paymentType;
    values.note = entry.note;
    values.refundAmount = entry.refundAmount;
    return values;
}

} // namespace

void installDashboardsLayer() {
    shellHooks().customerDashboard = [] { return std::make_unique<App_CustomerDashboard>(); };
    DashboardScreens& screens = dashboardScreens();
    screens.newOrder = newOrder;
    screens.showOrder = showOrder;
    screens.refundEntry = customerRefundEntry;
    // The returns, layaways, cashier shifts and the kitchen monitor connect here when
    // their areas have their screens; until then their commands do nothing.
}
