// The money that moved over a range of days, newest first: the payments taken (of orders and layaway
// items) and the paid-outs. Both choose and order their rows by the day of the payment (PaymentDate),
// as the totals queries count them, so that a re-saved order never moves its payments into another
// range; retired rows are left out. Lists without totals.
#pragma once

#include "core/kelString.h"

class kelComponent;

// Guarded: nothing in the gas-station edition. customerKey "" lists every customer. A card's number
// shows as "****" and its last four digits.
void ShowPaymentsReceivedReport(kelComponent* parent, const kelString& startDate, const kelString& endDate,
                                const kelString& customerKey);
// paidToKey "" lists every payee.
void ShowExpensesReport(kelComponent* parent, const kelString& startDate, const kelString& endDate,
                        const kelString& paidToKey);
