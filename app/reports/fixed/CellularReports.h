// The cell-phone store's reports over a range of days, newest entry first: the airtime payments taken
// and the repair orders with their status and whether the phone went back to its owner. Lists
// without totals; telephones are shown as stored. A repair's "Returned Date" shows only for a phone
// handed back, so a phone still in the shop never shows a date it went back.
#pragma once

#include "core/kelString.h"

class kelComponent;

// customerKey "" lists every customer.
void ShowAirtimePaymentsReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                               const kelString& customerKey);
void ShowRepairsReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                       const kelString& customerKey);
