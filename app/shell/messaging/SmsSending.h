// Text messages to customers: an e-mail to the customer's mobile carrier's e-mail-to-SMS gateway (the
// carrier's prefix, the customer's SMS number, "@" and the carrier's domain), sent through the
// business's e-mail profile. The customer dialog lists the carriers with FillSmsCarrierList.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComboBox;

// Every active carrier, text CarrierName and value its key, in alphabetical order; the list stays
// empty when no recordset can be had.
void FillSmsCarrierList(kelComboBox& list);
// The gateway address of the customer, or the empty text with the reason in the error text.
kelString BuildSmsAddress(const kelString& customerKey, kelString& error);
// Sends the message (no subject) to the customer's gateway address. 1 when it was sent; 0 when it
// was not, with the reason in the error text: no address, no SMS number, no profile, or the sender's
// own error. With showMessages the outcome of a send attempt is also shown in a box over the main
// window ("Message Delivered" or "Error sending the sms message"); a campaign passes 0 and reports
// the error text itself, once.
int32_t SendSmsToCustomer(const kelString& customerKey, const kelString& message, kelString& error,
                          int32_t showMessages = 1);
