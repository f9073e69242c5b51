// What employees earned over a range of days: the commissions of one employee, of every employee, and
// the cash tips reported. Guarded: nothing in the gas-station edition.
#pragma once

#include "core/kelString.h"

class kelComponent;

// Sales without taxes and the commission of one employee; nothing for a key without an employee.
void ShowCommissionsByEmployeeReport(kelComponent* parent, const kelString& startDate, const kelString& endDate,
                                     const kelString& employeeKey);
// One row per employee: the sales without taxes and the commission of the range.
void ShowCommissionsReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
// One row per employee who reported tips, with their sum.
void ShowCashTipsReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
