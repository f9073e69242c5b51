// The customer's printed receipts of a repair order and of an airtime payment: a company header and a
// blue title bar at the top of every page, a thank-you line between two rules at the bottom, and
// lines of label and value cells between them. The printer is the one the user picks in the print
// dialog; nothing is reported: an unknown number or a cancelled dialog prints nothing.
#pragma once

#include "core/kelString.h"

// The cell-phone repair order with that number: carrier, customer, IMEI and the mobile number.
void PrintRepairOrderReceipt(const kelString& nativeId);
// The airtime payment with that number: carrier, customer, the amount and the carrier's confirmation.
void PrintAirtimePaymentReceipt(const kelString& nativeId);
// The repair order of the editions without phones (the jewelry edition's repairs): no carrier, IMEI
// or customer line.
void PrintGeneralRepairReceipt(const kelString& nativeId);

// A stored "YYYYMMDD" date as a receipt prints it: blank when there is none (empty, or the
// "19000101" that stands for none), else its display form. A missing date never prints as today.
kelString ReceiptDateText(const kelString& stored);
