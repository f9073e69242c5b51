// The one card-gateway facade of the program: the application object owns it for the whole run and
// hands it out (IPaymentGatewayHelper); the login gives it the stored account and the screens authorise
// and reverse card payments through it. It holds no gateway until SetPaymentGateway names a known one.
//
// States: without gateway (from construction until the first valid SetPaymentGateway) and with gateway.
// Every valid SetPaymentGateway replaces the gateway by a fresh one, whose test flag and credentials
// must be set again; the facade never returns to the state without gateway.
#pragma once

#include <memory>

#include "app/sale/payments/PaymentGatewayBase.h"
#include "gui/platform/IPaymentGatewayHelper.h"

class kelPaymentGatewayHelper : public IPaymentGatewayHelper {
public:
    kelPaymentGatewayHelper() = default;
    ~kelPaymentGatewayHelper() override = default;
    kelPaymentGatewayHelper(const kelPaymentGatewayHelper&) = delete;
    kelPaymentGatewayHelper& operator=(const kelPaymentGatewayHelper&) = delete;

    // "Authorize.Net" in any letter case; any other code shows "Invalid Payment Gateway Code" and
    // changes nothing.
    void SetPaymentGateway(const kelString& code) override;

    // Without a gateway each of these shows "Payment Gateway not currently set" and answers 0 or the
    // empty text.
    void SetTestMode(int32_t testFlag) override;
    void SetCredentials(const kelString& loginId, const kelString& transactionKey) override;
    void GetGatewayName(kelString& out) override;
    // Charges the card (authorise and capture), so that a card payment the program records is money
    // collected.
    int32_t Authorize(kelString& authorizationCode, kelString& transactionId, const kelString& amount,
                      const kelString& cardNumber, const kelString& expirationDate, const kelString& zipCode,
                      const kelString& firstName, const kelString& lastName) override;
    int32_t IsApproved() override;
    void GetResponseCode(kelString& out) override;
    void GetResponseReasonText(kelString& out) override;
    // A payment whose type never went to the gateway passes with 1, with or without a gateway; a
    // reversible one is voided at the gateway and passes only when the void is approved.
    int32_t CancelTransaction(const kelString& authorizationCode, const kelString& transactionId,
                              const kelString& transactionType) override;
    // 1 once a gateway is set; asks nothing of it and shows nothing, so that a screen can read the
    // reply of an exchange only when one could have taken place.
    int32_t HasPaymentGateway() const { return gateway ? 1 : 0; }

private:
    // The current gateway; null (after the box) while there is none.
    PaymentGatewayBase* requireGateway();

    kelString gatewayCode;
    std::unique_ptr<PaymentGatewayBase> gateway;
};
