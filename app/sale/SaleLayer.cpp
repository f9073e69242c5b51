#include "app/sale/SaleLayer.h"

#include <memory>

#include "app/sale/kelPaymentGatewayHelper.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/PlatformHooks.h"
#include "records/RecordHooks.h"

void installSaleLayer() {
    platformHooks().paymentGatewayHelper = [] { return std::make_unique<kelPaymentGatewayHelper>(); };
    // The rental return asks for its late fee with the standard number question.
    recordHooks().askNumber = askNumber;
}
