// How a changed or deleted receipt reaches the purchase order it was received against: the change of
// received units is spread over the order's lines of that product, in the order the lines were
// written, never taking a line below nothing received nor, when giving, above what it ordered.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// Takes back (a negative change) or gives (a positive one) whole units on the PurchaseOrderDetail rows
// of the order and the product; what no line can take is dropped. Received quantities are written as
// whole numbers. Runs in the caller's transaction: 1 when every line it changed was written (also
// when there was nothing to change), 0 when a write failed, for the caller to roll back.
int32_t DistributeReceivedQuantity(const kelString& orderKey, const kelString& productKey, int32_t change);
