// Deleting a refund for good, with its effect on the customer's balance taken back in the same
// transaction: a stored refund raised what its customer is owed back to, so the balance comes down by
// its amount as the row goes. Either both happen or neither.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// 1 when the refund row is gone and its customer's balance was lowered by its amount (the walk-in
// customer has no balance); 0 with the database's error when nothing changed. A key that no active
// refund has gives 0 with an empty error.
int32_t RemoveRefundWithBalance(const kelString& refundKey, kelString& error);
