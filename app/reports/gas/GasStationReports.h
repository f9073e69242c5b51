// The gas station's four fixed reports: the fuel sold per day and grade, the fuel bought per invoice
// date and grade (of every vendor or of one), the price adjustments per product and unit price, all on
// the report viewer with their range in the title; and the monthly tank reconciliation, printed at once.
// Stored rows that were retired are left out; each query joins what names its rows (a sale of a grade
// that has no FuelType row is not listed).
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComponent;

void ShowFuelSalesReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate);
// supplierKey "" lists every vendor; the title names none.
void ShowFuelPurchasesReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate,
                             const kelString& supplierKey);
void ShowPriceAdjustmentsReport(kelComponent* parent, const kelString& fromDate, const kelString& toDate);

// The book of one tank over one calendar month (month 1 to 12), one line per day that has a sale or a
// delivery, in date order: the content at the start (the previous day's stick reading; for the first,
// the last reading before the month, else the tank's initial inventory), the volume sold and delivered,
// the expected ending (start - sold + delivered), the stick reading and the difference (stick - ending).
// A day with a delivery and no sale has its own line: no reading, no difference, and the next day
// starts from its ending. Every figure keeps its fraction. Each page ends with the month's total
// variance. Printed through the print dialog (cancelled: nothing printed); outside the gas-station
// edition nothing happens. The parent is not used.
void ShowTankReconciliationReport(kelComponent* parent, int32_t year, int32_t month, const kelString& tankKey);
