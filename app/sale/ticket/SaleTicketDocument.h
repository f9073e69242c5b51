// The two ways between the sale screen's ticket and the order document: an order (stored or new) put
// on a ticket, and the ticket's lines, tip and surcharge put back into an order for its totals and its
// save. Everything the document keeps about a line travels both ways: its stored key, its quantities
// (returned, shipped, fulfilled, sent to the kitchen), its VAT per unit, its options, seat, employee
// and rental start, so that a save of a loaded order changes only what the clerk changed.
#pragma once

#include "app/sale/ticket/kelRestaurantSalesReceipt.h"
#include "records/OrderHeader.h"

// The property of a ticket line that holds the line's rental start (a time stamp).
inline constexpr char16_t rentalStartProperty[] = u"RentalStartDateTime";

// The one mapping between an order line and a product line of the ticket, both ways: every value the
// document keeps about the line itself (its options travel as option lines; the ticket's own id, its
// hit rectangles and properties other than the rental start are not part of it). Whole units on the
// ticket; an order line's line goes to the kitchen (kitchen flag 0) and its employee shows by key.
// The order line's computed figures (tax amounts, options price) are worked out again by the
// document, and what only the save sets (order, customer, cost, commission) is left empty.
ReceiptLine ReceiptLineFromOrderDetail(const OrderDetail& detail);
OrderDetail OrderDetailFromReceiptLine(const ReceiptLine& line);

// Appends the order's lines, each with its options, to the ticket, and sets the ticket's tip (with
// the employee it is paid to as its text) and surcharge from the order (a percentage from 0.01 up wins
// over the amount), and the total the order was loaded with (OrderHeader::storedTotal). The head texts
// (number, customer, employee) and the money taken and given back (payments, refunds, returns) are
// left to the caller. Quantities are whole units on the ticket: the caller shows no order whose
// CheckWholeQuantities fails.
void LoadTicketFromOrder(const OrderHeader& order, kelRestaurantSalesReceipt& ticket);

// Replaces the order's lines by the ticket's product lines with their options, each holding its share
// of the order's taxes and discount, and sets its gratuity (amount, percent and the employee it is
// paid to) and surcharge (amount and percent) from the ticket. OrderHeader::ComputeTotals of the
// result equals the ticket's totals.
void BuildOrderFromTicket(kelRestaurantSalesReceipt& ticket, OrderHeader& order);
