// The reports of ordered and shipped goods: the order lines not shipped in full (also run by the order
// fulfilment screen), and the shipment records of a date range, of all customers printed at once or of
// one customer on the viewer. Dates "YYYYMMDD", both included; a shipment counts on the day of its
// record's last change. The two shipment reports show and print nothing in the gas-station edition.
#pragma once

#include "core/kelString.h"

class kelComponent;

// The text is not read (the callers pass "").
void ShowUnshippedOrdersReport(kelComponent* parent, const kelString& text);
// Printed without a preview, grouped by customer key; nothing (no print dialog) without a record.
void ShowOrderFulfilmentReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate);
// The customer's records, oldest change first.
void ShowOrderFulfilmentByCustomerReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                                         const kelString& customerKey);
