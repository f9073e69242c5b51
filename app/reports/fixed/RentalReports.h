// The two reports of the title-rental edition: the serial-numbered items out on rental now, oldest
// rental first, and the rental history of one customer or of a date range ("YYYYMMDD", both days
// whole), oldest first, with the SKU of each rented item's product.
#pragma once

#include "core/kelString.h"

class kelComponent;

void ShowProductsRentedOutReport(kelComponent* parent);
// An empty key and dates shorter than eight characters leave the history unfiltered.
void ShowRentalHistoryReport(kelComponent* parent, const kelString& customerKey, const kelString& fromDate,
                             const kelString& toDate);
