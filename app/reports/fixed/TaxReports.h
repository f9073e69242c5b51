// The sales taxes collected over a range of days: the totals alone, every counted sale line, and one
// line per day. All three count what the totals queries count (orders not voided, rows not retired,
// by the order's day, the order document's line money), so that each listing's "TOTAL:" is the sum of
// its rows. A VAT-included line's VAT is its tax 1, so the collected taxes are taxes 1 to 3 and the
// VAT is shown beside them, never added to them again. Guarded: nothing in the gas-station edition.
#pragma once

#include "core/kelString.h"

class kelComponent;

void ShowTaxTotalsReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
void ShowDetailedTaxReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
void ShowTaxSummaryByDayReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
