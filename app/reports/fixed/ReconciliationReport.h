// The cash reconciliation of a range of days, printed straight to a printer in every edition: what the
// business should have (ReconciliationFigures) against what it has, the income of the gas station's
// daily sheets in that edition and the cash counted out of the cashier shifts in the others, and the
// difference, short (negative) or over. The print dialog opens before the figures are taken; a
// cancelled dialog prints nothing.
#pragma once

#include "core/kelString.h"

class kelComponent;

void ShowReconciliationReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
