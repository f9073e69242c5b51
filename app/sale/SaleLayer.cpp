#include "app/sale/SaleLayer.h"

#include <memory>

#include "app/sale/kelPaymentGatewayHelper.h"
#include "gui/platform/PlatformHooks.h"

void installSaleLayer() {
    platformHooks().paymentGatewayHelper = [] { return std::make_unique<kelPaymentGatewayHelper>(); };
}
