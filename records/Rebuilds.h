// The rebuilds of the two figures that the live adjustments (records/LiveAdjustments.h) keep up to
// date as things happen: a product's stock count and a customer's balance, recomputed from history.
// A rebuild gives exactly the figure that the live adjustments give for the same history, so each
// sum below follows the save that moves the figure:
//
// Stock count (CurrentInventory), in whole units, each row's quantity cut toward zero as the live
// move cuts it:
//   + receipts (ProductInventory.Quantity) and adjustments (InventoryAdjustment.AdjustmentQuantity);
//   + returned units (Returns.Quantity), counted once, from the return rows alone, when the row names
//     no serial number (a returned unit moves its in-stock flag, not the count);
//   - shipped units (OrderDetail.ShippedQuantity) of the orders that are not voided, unless the product
//     is serial-numbered or a rental product (those move their units, never the count);
//   - shipments (OrderFullfilment.Quantity) booked on the product without a serial number.
// Balance, what the customer owes, in money to the cent:
//   + the totals (OrderTotal) of the customer's orders that are not voided, as the order save books
//     them (lines with options, taxes and discounts, gratuity, surcharge);
//   - the customer's returns, each what it credited (ReturnCredit), as their saves book them;
//   - the customer's payments (payments of voided orders too), but not layaway payments, which pay off
//     their items and leave the balance alone;
//   + the customer's refunds.
// Every row counts, deactivated ones too, as the live moves stay when a row is retired.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// Writes the product's recomputed count; a key that no product has changes nothing.
void RebuildProductInventory(const kelString& productKey);
// Every product, in one transaction; says in a message box when it is done or what failed.
void RebuildAllInventory();

// The four figures of the customer's balance; 0 (and all four 0) when no active customer has the key.
int32_t ComputeCustomerBalance(const kelString& customerKey, double& sales, double& returns, double& refunds,
                               double& payments);
// Writes sales - returns - payments + refunds as the customer's balance. 1 when written.
int32_t UpdateCustomerBalance(const kelString& customerKey);
// Every customer, in one transaction; says in a message box when it is done or what failed.
void RebuildAllCustomerBalances();
