// What every card gateway offers the program: authorisations, captures, voids and credits, each one
// exchange with the gateway, and the status and reply fields of the last exchange. The pure operations
// answer 1 when the exchange took place and its reply was read, 0 when it did not; whether the card was
// approved is the status, read afterwards with IsApproved.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class PaymentGatewayBase {
public:
    // Status of the last transaction.
    static constexpr int32_t statusError = 0;
    static constexpr int32_t statusApproved = 1;
    static constexpr int32_t statusDeclined = 2;
    static constexpr int32_t statusHeld = 4; // held for review

    PaymentGatewayBase() = default;
    PaymentGatewayBase(const PaymentGatewayBase&) = delete;
    PaymentGatewayBase& operator=(const PaymentGatewayBase&) = delete;

    virtual int32_t CancelTransaction(const kelString& authorizationCode, const kelString& transactionId,
                                      const kelString& transactionType) = 0;
    virtual ~PaymentGatewayBase() = default;
    virtual void GetGatewayName(kelString& out) = 0;
    // The two out texts get the reply's authorization code and transaction id when the exchange took
    // place and stay as they were when it did not.
    virtual int32_t AuthorizeOnly(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                  const kelString& amount, const kelString& cardNumber,
                                  const kelString& expirationDate, const kelString& zipCode,
                                  const kelString& firstName, const kelString& lastName) = 0;
    virtual int32_t AuthorizeAndCapture(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                        const kelString& amount, const kelString& cardNumber,
                                        const kelString& expirationDate, const kelString& zipCode,
                                        const kelString& firstName, const kelString& lastName) = 0;
    virtual int32_t PriorAuthCapture(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                     const kelString& amount, const kelString& transactionId) = 0;
    virtual int32_t VoidTransaction(const kelString& transactionId) = 0;
    virtual int32_t Credit(const kelString& amount, const kelString& transactionId,
                           const kelString& cardNumber) = 0;
    // A payment of a reversible type (AUTH_ONLY, AUTH_CAPTURE, CAPTURE_ONLY) is cancelled at the gateway
    // with CancelTransaction; any other passes with 1 without an exchange.
    virtual int32_t ReverseTransaction(const kelString& authorizationCode, const kelString& transactionId,
                                       const kelString& transactionType);

    void SetTestMode(int32_t flag) { testFlag = flag; }
    void SetCredentials(const kelString& login, const kelString& key);
    void SetApproved() { status = statusApproved; }
    void SetDeclined() { status = statusDeclined; }
    void SetError() { status = statusError; }
    void SetHeld() { status = statusHeld; }
    int32_t IsApproved() const { return status == statusApproved ? 1 : 0; }
    int32_t GetStatus() const { return status; }
    kelString GetResponseCode() const { return responseCode; }
    kelString GetResponseReasonText() const { return responseReasonText; }

protected:
    int32_t status = statusError;
    int32_t testFlag = 0; // non-zero: requests go to the gateway's test endpoint
    kelString loginId;
    kelString transactionKey;
    // Of the last reply that carried them.
    kelString responseCode;
    kelString responseReasonText;
    kelString responseAuthorizationCode;
    kelString responseTransactionId;
};
