// The card-gateway helper that the application object holds for the whole run. The sale screens
// grow it with the gateway accounts and the authorisation calls; here it only owns the gateway
// object it was given and the code that names the gateway.
#pragma once

#include <memory>

#include "core/kelString.h"

// Root of the gateway classes, so that the helper can own one without knowing its kind.
class kelPaymentGatewayObject {
public:
    virtual ~kelPaymentGatewayObject() = default;
};

class kelPaymentGatewayHelper {
public:
    kelPaymentGatewayHelper() = default;
    virtual ~kelPaymentGatewayHelper() = default;
    kelPaymentGatewayHelper(const kelPaymentGatewayHelper&) = delete;
    kelPaymentGatewayHelper& operator=(const kelPaymentGatewayHelper&) = delete;

    const kelString& getGatewayCode() const { return gatewayCode; }
    void setGatewayCode(const kelString& code) { gatewayCode = code; }
    kelPaymentGatewayObject* getGateway() const { return gateway.get(); }
    // The helper owns the gateway from now on; the one it held before is deleted.
    void setGateway(std::unique_ptr<kelPaymentGatewayObject> object) { gateway = std::move(object); }

protected:
    kelString gatewayCode;
    std::unique_ptr<kelPaymentGatewayObject> gateway;
};
