// What is left to spend on a gift certificate, as the payment dialog checks it before it takes a
// gift-card payment and the gift certificate dialog shows it: the certificate's value less every
// gift-card payment that carries its number, stored or still held by the caller, and whether the
// certificate may still be spent today.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/PaymentInfo.h"

// 1 with the balance when the certificate exists and a gift-card payment method is active, else 0
// with the balance 0. Stored payments count in every state. unsavedPayments are payments of the
// caller's open order that are not stored yet (their reference numbers in plain text); those of the
// gift-card type with this number count too, so that two payments of one order cannot spend the
// same money twice. The balance is negative when payments exceeded the value.
int32_t GetGiftCertificateBalance(const kelString& certificateNumber, double& balance,
                                  const std::vector<PaymentInfo>& unsavedPayments = {});

// The stored certificate's own number for a number as typed, or empty when no certificate has it.
// The lookup is numeric, so " 7" and "07" find certificate 7; a payment must carry the certificate's
// own number, or its balance would not find it and the same money could be spent again.
kelString GiftCertificateNumber(const kelString& typedNumber);

// 1 when the stored certificate's expiration date (YYYYMMDD) lies before today; a certificate
// without a date, and one that does not exist, has not expired.
int32_t IsGiftCertificateExpired(const kelString& certificateNumber);
