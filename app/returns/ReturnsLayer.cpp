#include "app/returns/ReturnsLayer.h"

#include "app/returns/App_RefundEntryDialog.h"
#include "app/sale/SaleHooks.h"

namespace {

// The sale screen's refund: for the order's customer, dated today, without the two choosers.
int32_t saleRefundEntry(kelComponent* parent, const kelString& customerKey, SaleRefundEntry& refund) {
    App_RefundEntryDialog entry(customerKey, 0, 0);
    entry.doModal(parent);
    if (entry.isAccepted() != 1) return 0;
    refund.paymentType = entry.paymentType;
    refund.note = entry.note;
    refund.amount = entry.refundAmount;
    return 1;
}

} // namespace

void installReturnsLayer() { saleHooks().refundEntry = saleRefundEntry; }
