// The two rental operations of the rental edition: the check when a rental unit is put on an order,
// and the return of a rented unit with its history row and late fee. A unit is out on rent while its
// RentalStartDateTime is greater than its RentalLastReturnDateTime (14-digit "YYYYMMDDHHMMSS" texts,
// compared ignoring case; an empty return time is smaller than any start).
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComponent;
class ProductPart;

// Whether the unit is out on rent.
bool IsRentedOut(const ProductPart& unit);

// 1 when the unit may be added to the order, 0 when the clerk declined. The warning is emptied and,
// for the walk-in customer, says that the order cannot be saved so; a unit that was never brought back
// is added only when the clerk answers Yes to the question over the owner. A product that is not a
// rental product, or a unit that has no ProductPart row, is always added.
int32_t CheckRentalForOrder(kelComponent* owner, bool isRental, const kelString& productKey,
                            const kelString& serialNumber, const kelString& customerKey, kelString& warning);

// Brings a rented unit back at the return time (empty: now): asks whether to charge a late fee (the
// number question of RecordHooks.h), then stores the unit back in stock and its ProductRentalHistory
// row in one transaction. 1 when both were stored; 0 with an error box over the owner when the unit
// is unknown, not out on rent, or could not be stored (then neither row changed). The late fee is
// recorded in the history only; the customer's balance is not charged here.
int32_t ReturnRental(kelComponent* owner, const kelString& productKey, const kelString& serialNumber,
                     const kelString& returnDateTime);
