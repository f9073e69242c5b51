#include "app/sale/SaleLayer.h"

#include <memory>

#include "app/sale/kelPaymentGatewayHelper.h"
#include "gui/platform/PlatformHooks.h"

void installSaleLayer() {
    setPaymentGatewayHelperMaker([] { return std::make_unique<kelPaymentGatewayHelper>(); });
}

void removeSaleLayer() { setPaymentGatewayHelperMaker(nullptr); }
