// The live adjustments: what a save that moves stock or money adds to a product's stock count or a
// customer's balance right after writing its own row (the rebuilds recompute both from history).
// Each is one statement on the application database, so it belongs to the caller's open transaction;
// a caller that holds one rolls it back when an adjustment gives 0.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// Results of both adjustments:
//   1  the figure moved, or there was nothing to move (an empty key, a zero change, the walk-in
//      customer, who has no row);
//   0  the database refused the statement, or the key names no row (gone, or never stored: the move
//      would go nowhere, Product::stockGoneText or balanceGoneText); nothing moved, and the error text
//      says which, so that the caller's transaction rolls back.

// Stock: a positive quantity puts units into stock (receipts, returns), a negative one takes them out
// (sales, fulfilment). With a serial number, that unit's in-stock flag moves instead of the count
// (Product::UpdateStock).
int32_t AdjustProductInventory(const kelString& productKey, const kelString& serialNumber, int32_t quantity,
                               kelString& error);
int32_t AdjustProductInventory(const kelString& productKey, const kelString& serialNumber, int32_t quantity);

// Balance: a positive amount means the customer owes more (a sale on account), a negative one less (a
// payment or a return). The amount is taken to the cent (an amount that rounds to 0.00 moves nothing)
// and the balance stays in whole cents on every engine; the row's update stamps are not written.
inline constexpr const char16_t* balanceGoneText =
    u"The customer of this record is no longer in the database, so the balance cannot be moved; nothing was saved";
int32_t AdjustCustomerBalance(const kelString& customerKey, double amount, kelString& error);
int32_t AdjustCustomerBalance(const kelString& customerKey, double amount);
