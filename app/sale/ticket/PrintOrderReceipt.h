// The receipt of a stored order, as the sale screen's print command prints it: a fresh ticket filled
// from the order, its payments, customer, employee and the company profile, printed on the receipt
// printer.
#pragma once

#include "core/kelString.h"

class kelComponent;

// Error boxes over the owner when the order cannot be loaded or has no lines. 1 when the receipt went
// to the printer; 0 otherwise (not found, empty, cancelled, refused).
int32_t PrintOrderReceipt(kelComponent* owner, const kelString& orderKey);
