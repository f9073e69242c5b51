// The services of higher layers that the GUI platform hands out before they exist in the build order:
// the card-gateway facade of the sale layer, which the application object owns for the whole run. The
// sale layer's install function fills the hook at start-up; tests fill their own.
#pragma once

#include <functional>
#include <memory>

class IPaymentGatewayHelper;

// Makes the application's card-gateway facade when the application object is first asked for it; a
// facade made before the maker was set stays. Without a maker the facade has no gateway: every
// operation does nothing, shows nothing and answers 0 or the empty text.
using PaymentGatewayHelperMaker = std::function<std::unique_ptr<IPaymentGatewayHelper>()>;
void setPaymentGatewayHelperMaker(PaymentGatewayHelperMaker maker);
std::unique_ptr<IPaymentGatewayHelper> makePaymentGatewayHelper();
