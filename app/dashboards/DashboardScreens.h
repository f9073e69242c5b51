// The screens of other areas that the home dashboards open, in one table: the sale screen, the
// refund entry, the returns, layaways, cashier shifts and the kitchen monitor. installDashboardsLayer
// fills each entry with its area's dialog once that area has it; an entry still empty leaves its
// command doing nothing, as each entry says. Tests fill the table under a HookGuard.
#pragma once

#include <cstdint>
#include <functional>

#include "core/kelString.h"

class kelComponent;

// What the refund entry hands back when it closes.
struct RefundEntryValues {
    int32_t accepted = 0;
    kelString customerId;
    kelString refundDate;
    kelString paymentType;
    kelString note;
    double refundAmount = 0;
};

struct DashboardScreens {
    // The sale screen on a new order of the type ("Pickup", "DineIn", "Delivery") for the customer
    // ("" for none), run modally over the parent; 1 and the new order's key when it ended with an
    // order. Empty: nothing opens, 0.
    std::function<int32_t(kelComponent* parent, const kelString& orderType, kelString& orderKey,
                          const kelString& customerKey)>
        newOrder;
    // The sale screen on a stored order by its key; 0 when it cannot be loaded. Empty: nothing opens, 0.
    std::function<int32_t(kelComponent* parent, const kelString& orderKey)> showOrder;
    // "Refund Entry" for the customer ("" for none), customer and date changeable, run modally; its
    // values when it closed. Empty: nothing opens, not accepted.
    std::function<RefundEntryValues(kelComponent* parent, const kelString& customerKey)> refundEntry;
    // Each run modally over the parent. Empty: nothing opens.
    std::function<void(kelComponent* parent)> returnsWithReceipt;
    std::function<void(kelComponent* parent)> returnsNoReceipt;
    std::function<void(kelComponent* parent)> layaway;
    std::function<void(kelComponent* parent)> startCashierShift;
    std::function<void(kelComponent* parent)> closeCashierShift;
    std::function<void(kelComponent* parent)> kitchenMonitor;
};

// The table of the process.
DashboardScreens& dashboardScreens();

// The calls the dashboards make, each doing what the entry says when it is empty.
int32_t RunNewOrder(kelComponent* parent, const kelString& orderType, kelString& orderKey,
                    const kelString& customerKey);
int32_t RunShowOrder(kelComponent* parent, const kelString& orderKey);
RefundEntryValues RunRefundEntry(kelComponent* parent, const kelString& customerKey);
void RunScreen(const std::function<void(kelComponent*)>& screen, kelComponent* parent);

// "CustomerRefund" of the home panels: the refund entry for the customer, and a confirmed refund
// saved as a new Refund row without order ("Error saving this refund: " and the record's message
// over the owner when it is refused). 1 when a refund was saved.
int32_t IssueCustomerRefund(kelComponent* owner, const kelString& customerKey);
