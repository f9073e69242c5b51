// One row of the order ticket (kelRestaurantSalesReceipt): a product line, or an option (modifier) of
// a product line, with everything the sale screen hands back to the order document when it stores the
// order, and the hit rectangles of the last paint. Copied by value.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "gui/platform/kelProperty.h"
#include "gui/platform/kelRect.h"

struct ReceiptLine {
    // Unique within the ticket, never reused; -1 until the line is added.
    int32_t id = -1;
    // -1 for a product line; an option line's product line.
    int32_t parentId = -1;
    int32_t isOption = 0;
    // 0: the product line (and its options) goes to the kitchen.
    int32_t kitchenFlag = 1;

    // The stored order line (OrderDetail keluid) the line came from; empty for a new line.
    kelString orderLineKey;
    kelString productId;
    kelString sku;
    kelString serialNumber;
    kelString description;
    // The employee the line's sale is credited to.
    kelString employeeId;
    kelString employeeName;
    kelString categoryId;

    // Whole units. An option line has quantity 1: it counts once per unit of its product line.
    int32_t quantity = 0;
    int32_t returnedQuantity = 0;
    int32_t kitchenPrintedQuantity = 0;
    // Kept for the document only (order fulfilment and the kitchen monitor record them).
    double shippedQuantity = 0;
    double fulfilledQuantity = 0;

    // For an option line: its price for one unit of its product line.
    double unitPrice = 0;
    int32_t taxExempt = 0;
    int32_t vatIncluded = 0;
    double vatPerUnit = 0;
    double tax1Rate = 0;
    double tax2Rate = 0;
    double tax3Rate = 0;
    // Percent of the line amount.
    double discountRate = 0;

    // Worked out by the ticket from the line and its options, as the document prices them: the taxes
    // (the VAT inside the price included), the line's base (options included) and its discount. 0 on
    // option lines, whose money is in their product line.
    double taxAmount = 0;
    double lineBase = 0;
    double lineDiscount = 0;

    // The seat or check number of a restaurant line.
    kelString seat = u"1";
    // Named values the sale screen keeps on a line ("RentalStartDateTime", "IsRentalProduct").
    std::vector<kelProperty> properties;

    // Where the last paint put the row and its cells; the mouse tests these.
    kelRect rowRect;
    kelRect returnedCell;
    kelRect seatButton;
    kelRect minusButton;
    kelRect plusButton;
    kelRect quantityCell;
    kelRect deleteButton;
};

// A text line of the ticket's head or foot, printed (and shown on the head of the view) with its
// alignment: 0 left, 2 right, 4 centred.
struct ReceiptTextLine {
    kelString text;
    int32_t alignment = 0;
    kelRect bounds;
};

// One tender as the receipt lists it. A card payment keeps only the last four digits of its number.
struct ReceiptPaymentLine {
    kelString method;
    kelString cardLastFour;
    double amount = 0;
};
