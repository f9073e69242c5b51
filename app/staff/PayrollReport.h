// The payroll printout of one pay date: every payment of that date (PayrollRecord rows), as a summary
// of one line per payment or in detail with each payment's deductions, and the totals of gross and net
// pay, straight to the printer chosen in the print dialog (no preview). The administration panel's
// "Payroll Reports" ("Summary", "Detailed") ask for the date and call it.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// The date as "YYYYMMDD"; summary 1 prints one line per payment, 0 the detail. Nothing is printed,
// and no printer asked for, when the date has no payment; a cancelled print dialog prints nothing.
// Only an administrator gets it: anyone else gets the "Not Authorized" box and nothing is read.
void PrintPayrollReport(const kelString& date, int32_t summary);
