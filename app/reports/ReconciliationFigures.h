// The cash reconciliation's rule, stated once for the reconciliation report and the daily summary: what
// the business should have in hand over a range of days is the payments taken, less the refunds given
// and the paid-outs, plus (in the cell-phone edition) the airtime payments taken. What it has is each
// report's own income figure; the difference is short (negative) or over. A return moves money only
// through its refund: what its customer was credited (the daily summary's Returns) is not in it.
#pragma once

#include "core/kelString.h"

struct ReconciliationFigures {
    double payments = 0;
    double refunds = 0;
    double expenses = 0;
    // 0 outside the cell-phone edition.
    double airtime = 0;

    double shouldHave() const { return payments - refunds - expenses + airtime; }
};

// The figures of the range (both days included) from the totals queries, for every customer, employee
// and payee; a query that cannot run counts 0.
ReconciliationFigures QueryReconciliationFigures(const kelString& startDate, const kelString& endDate);
