// The card gateway that the program speaks to: Authorize.Net's AIM interface. Every operation is one
// HTTPS POST of name/value pairs to the live host, or the test host for a test account (both are
// settings, CardGatewaySettings.h), and the reply is one line of fields separated by "|".
//
// The pairs travel as the form body, never in the URL, and every value byte other than a letter, a digit
// or "." goes as "%XX", so a "&" or "=" typed into a value cannot add or change a field. The URL, the
// body and the reply are never logged or shown: a failed exchange shows the HTTP client's error text
// only.
#pragma once

#include <vector>

#include "app/sale/payments/PaymentGatewayBase.h"

// The code that names this gateway in a stored account and its display name: "Authorize.Net".
kelString AuthorizeNetGatewayCode();

class kelAuthorizeNet : public PaymentGatewayBase {
public:
    // Voids the transaction when the type is reversible; 1 only when the gateway approved the void.
    // Any other type passes with 1 without a request.
    int32_t CancelTransaction(const kelString& authorizationCode, const kelString& transactionId,
                              const kelString& transactionType) override;
    void GetGatewayName(kelString& out) override;
    // The zip code is accepted and not sent.
    int32_t AuthorizeOnly(kelString& authorizationCodeOut, kelString& transactionIdOut,
                          const kelString& amount, const kelString& cardNumber,
                          const kelString& expirationDate, const kelString& zipCode,
                          const kelString& firstName, const kelString& lastName) override;
    int32_t AuthorizeAndCapture(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                const kelString& amount, const kelString& cardNumber,
                                const kelString& expirationDate, const kelString& zipCode,
                                const kelString& firstName, const kelString& lastName) override;
    int32_t PriorAuthCapture(kelString& authorizationCodeOut, kelString& transactionIdOut,
                             const kelString& amount, const kelString& transactionId) override;
    int32_t VoidTransaction(const kelString& transactionId) override;
    int32_t Credit(const kelString& amount, const kelString& transactionId,
                   const kelString& cardNumber) override;

    // The form body of each request: the head, then the fields of its type in the gateway's order.
    kelString BuildBaseQuery() const;
    kelString BuildAuthOnlyQuery(const kelString& amount, const kelString& cardNumber,
                                 const kelString& expirationDate, const kelString& firstName,
                                 const kelString& lastName) const;
    kelString BuildAuthCaptureQuery(const kelString& amount, const kelString& cardNumber,
                                    const kelString& expirationDate, const kelString& firstName,
                                    const kelString& lastName) const;
    kelString BuildPriorAuthCaptureQuery(const kelString& amount, const kelString& transactionId) const;
    kelString BuildCreditQuery(const kelString& amount, const kelString& transactionId,
                               const kelString& cardNumber) const;
    kelString BuildVoidQuery(const kelString& transactionId) const;

    // One exchange. The status and reply fields of the previous one are cleared first. 1 when a reply
    // was read (its fields 0, 3, 4 and 6 are taken, and field 0 decides the status); 0 when none came,
    // after an error box with the client's error text when it has one.
    int32_t SendGatewayRequest(const kelString& query);

private:
    int32_t sendAuthorization(kelString& authorizationCodeOut, kelString& transactionIdOut,
                              const kelString& query);
};

// Cuts the text at every "|": each "|" ends a field and the text after the last one is one more field,
// also when it is empty. An empty text gives no field. The list is emptied first.
void SplitDelimited(const kelString& text, std::vector<kelString>& out);
