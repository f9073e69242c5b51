// The card-gateway facade as the application object hands it out: the operations through which the
// login hands over the stored gateway account (code, test flag, credentials, all plain values) and
// the screens authorise and reverse card payments. The sale layer implements it; until its maker is
// installed (gui/platform/PlatformHooks.h) the application hands out one without any gateway.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class IPaymentGatewayHelper {
public:
    virtual ~IPaymentGatewayHelper() = default;

    // Chooses the gateway by its code; a fresh gateway forgets the test flag and credentials.
    virtual void SetPaymentGateway(const kelString& code) = 0;
    virtual void SetTestMode(int32_t testFlag) = 0;
    virtual void SetCredentials(const kelString& loginId, const kelString& transactionKey) = 0;
    virtual void GetGatewayName(kelString& out) = 0;
    // 1 when the gateway answered (read IsApproved for its verdict), 0 when no exchange took place.
    virtual int32_t Authorize(kelString& authorizationCode, kelString& transactionId, const kelString& amount,
                              const kelString& cardNumber, const kelString& expirationDate,
                              const kelString& zipCode, const kelString& firstName,
                              const kelString& lastName) = 0;
    virtual int32_t IsApproved() = 0;
    virtual void GetResponseCode(kelString& out) = 0;
    virtual void GetResponseReasonText(kelString& out) = 0;
    // 1 when the payment may be deleted: it never went to the gateway, or the gateway approved its void.
    virtual int32_t CancelTransaction(const kelString& authorizationCode, const kelString& transactionId,
                                      const kelString& transactionType) = 0;
};
