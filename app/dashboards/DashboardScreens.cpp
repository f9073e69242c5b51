/*
 * Routes the dashboards' calls to other screens through one table of functions, so that a panel
 * needs no knowledge of the dialogs behind them. An entry that is still empty gives the same
 * answer as a screen that ended without a result.
 */
#include "app/dashboards/DashboardScreens.h"

#include "gui/platform/kelComponent.h"
#include "records/Refund.h"

DashboardScreens& dashboardScreens() {
    // Built on the first call, so the table exists whichever caller comes first.
    static DashboardScreens table;
    return table;
}

int32_t RunNewOrder(kelComponent* parent, const kelString& orderType, kelString& orderKey,
                    const kelString& customerKey) {
    const auto& screen = dashboardScreens().newOrder;
    return screen ? screen(parent, orderType, orderKey, customerKey) : 0;
}

int32_t RunShowOrder(kelComponent* parent, const kelString& orderKey) {
    const auto& screen = dashboardScreens().showOrder;
    return screen ? screen(parent, orderKey) : 0;
}

RefundEntryValues RunRefundEntry(kelComponent* parent, const kelString& customerKey) {
    const auto& screen = dashboardScreens().refundEntry;
    return screen ? screen(parent, customerKey) : RefundEntryValues{};
}

void RunScreen(const std::function<void(kelComponent*)>& screen, kelComponent* parent) {
    if (screen) screen(parent);
}

int32_t IssueCustomerRefund(kelComponent* owner, const kelString& customerKey) {
    const RefundEntryValues entry = RunRefundEntry(owner, customerKey);
    // A cancelled entry and an empty refundEntry hook both arrive here with accepted at 0, and
    // nothing is saved.
    if (!entry.accepted) return 0;
    Refund refund;
    // Taken from the entry and not from customerKey, since the clerk can change the customer
    // there.
    refund.CustomerID = entry.customerId;
    refund.OrderID = kelString();
    refund.RefundDate = entry.refundDate;
    refund.PaymentType = entry.paymentType;
    refund.Note = entry.note;
    refund.RefundAmount = entry.refundAmount;
    kelString error;
    if (!refund.Save(error)) {
        owner->showError(kelString(u"Error saving this refund: ") + error, u"");
        return 0;
    }
    return 1;
}
