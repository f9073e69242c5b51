/*
 * Converts between the stored order and the ticket on the screen, in both directions.
 * LoadTicketFromOrder adds the order's lines with their options, then the tip, surcharge and
 * stored total; BuildOrderFromTicket rebuilds the order's lines, tip and surcharge from the
 * ticket. Both use the line converters, so a new field that must survive a load and a save has to
 * be added to each of them. Options are rows of their own on the ticket, tied to their product
 * line by its id, but sit inside their line in the order.
 */
#include "app/sale/ticket/SaleTicketDocument.h"

#include <algorithm>

ReceiptLine ReceiptLineFromOrderDetail(const OrderDetail& detail) {
    ReceiptLine line;
    // A new ReceiptLine starts with 1; 0 marks the line as one for the kitchen.
    line.kitchenFlag = 0;
    line.orderLineKey = detail.keluid;
    line.productId = detail.ProductID;
    line.sku = detail.Sku;
    line.serialNumber = detail.SerialNumber;
    line.description = detail.Name;
    line.employeeId = detail.EmployeeID;
    line.employeeName = detail.EmployeeID;
    line.categoryId = detail.CategoryID;
    // The casts drop any fraction, so 2.5 would become 2. Callers that must not lose one check the
    // order first, as PrintOrderReceipt does.
    line.quantity = static_cast<int32_t>(detail.OrderQuantity);
    line.returnedQuantity = static_cast<int32_t>(detail.ReturnedQuantity);
    line.kitchenPrintedQuantity = static_cast<int32_t>(detail.OrderQuantityPrintedToKitchen);
    line.shippedQuantity = detail.ShippedQuantity;
    line.fulfilledQuantity = detail.FullfilledQuantity;
    line.unitPrice = detail.UnitPrice;
    line.taxExempt = detail.IsTaxExempt ? 1 : 0;
    line.vatIncluded = detail.VATIncluded ? 1 : 0;
    line.vatPerUnit = detail.VATAmountPerUnit;
    line.tax1Rate = detail.Tax1Rate;
    line.tax2Rate = detail.Tax2Rate;
    line.tax3Rate = detail.Tax3Rate;
    line.discountRate = detail.DiscountRate;
    // An empty seat leaves the default "1" of ReceiptLine.
    if (!detail.SeatOrCheckNo.isEmpty()) line.seat = detail.SeatOrCheckNo;
    // ReceiptLine has no field for the rental start, so it travels as a named property.
    // OrderDetailFromReceiptLine looks for the same name on the way back.
    if (!detail.RentalStartDateTime.isEmpty()) {
        kelProperty rentalStart;
        rentalStart.name = rentalStartProperty;
        rentalStart.value = detail.RentalStartDateTime;
        line.properties.push_back(rentalStart);
    }
    return line;
}

// Options are not included; BuildOrderFromTicket adds them. The kitchen flag, the employee's name
// and the money worked out by the ticket are not carried over.
OrderDetail OrderDetailFromReceiptLine(const ReceiptLine& line) {
    OrderDetail detail;
    detail.keluid = line.orderLineKey;
    detail.ProductID = line.productId;
    detail.Sku = line.sku;
    detail.SerialNumber = line.serialNumber;
    detail.Name = line.description;
    detail.EmployeeID = line.employeeId;
    detail.CategoryID = line.categoryId;
    detail.OrderQuantity = line.quantity;
    detail.ReturnedQuantity = line.returnedQuantity;
    detail.ShippedQuantity = line.shippedQuantity;
    detail.FullfilledQuantity = line.fulfilledQuantity;
    // Never more sent to the kitchen than ordered.
    detail.OrderQuantityPrintedToKitchen = std::min<double>(line.kitchenPrintedQuantity, line.quantity);
    detail.UnitPrice = line.unitPrice;
    detail.IsTaxExempt = line.taxExempt != 0;
    detail.VATIncluded = line.vatIncluded != 0;
    detail.VATAmountPerUnit = line.vatPerUnit;
    detail.Tax1Rate = line.tax1Rate;
    detail.Tax2Rate = line.tax2Rate;
    detail.Tax3Rate = line.tax3Rate;
    detail.DiscountRate = line.discountRate;
    detail.SeatOrCheckNo = line.seat;
    // Other properties are not stored with the line. If the name occurs twice, the later value
    // stands.
    for (const kelProperty& property : line.properties) {
        if (property.name.equalsIgnoreCase(rentalStartProperty)) detail.RentalStartDateTime = property.value;
    }
    return detail;
}

void LoadTicketFromOrder(const OrderHeader& order, kelRestaurantSalesReceipt& ticket) {
    for (const OrderDetail& line : order.lines) {
        const int32_t at = ticket.addLine(ReceiptLineFromOrderDetail(line));
        // Options refer to their line by id and not by row index, as ids are unique within the
        // ticket.
        const int32_t id = ticket.getLineId(at);
        for (const OrderDetailOption& option : line.options) {
            // The price is passed as text, and six decimals keep small fractions: 0.125 goes over
            // as "0.125000", where two decimals would round it. A negative result skips the
            // kitchen mark. With 2 ordered and 2 printed the option counts as sent; with 1 of 2
            // printed it does not.
            const int32_t optionAt = ticket.addOptionLine(option.Description, kelString(option.Price, 6), id, 0);
            // An option goes to the kitchen with its line: it was sent when the line was.
            if (optionAt >= 0 && line.OrderQuantityPrintedToKitchen >= line.OrderQuantity)
                ticket.setKitchenPrintedQuantity(optionAt, ticket.getQuantity(optionAt));
        }
    }
    // The tip's text is the employee it is paid to.
    if (order.GratuityPercent >= 0.01) ticket.setTip(order.GratuityPercent, 1, order.GratuityPaidToEmployeeNo);
    else ticket.setTip(order.GratuityAmount, 0, order.GratuityPaidToEmployeeNo);
    // A stored percentage of 0.01 or more makes it a percentage surcharge, and the stored amount
    // is then not passed. With 0 percent and an amount of 5, the ticket gets a fixed 5. The tip
    // above is chosen the same way.
    if (order.SurchargePercent >= 0.01) ticket.setSurcharge(order.SurchargePercent, 1);
    else ticket.setSurcharge(order.SurchargeAmount, 0);
    ticket.setStoredTotal(order.storedTotal);
}

void BuildOrderFromTicket(kelRestaurantSalesReceipt& ticket, OrderHeader& order) {
    // The old lines go first, so building twice into the same order does not double them.
    order.ClearLines();
    for (int32_t i = 0; i < ticket.getLineCount(); ++i) {
        ReceiptLine line;
        ticket.getLine(i, line);
        // Option rows are picked up by the inner loop under their product line.
        if (line.isOption) continue;
        // The count before the push is the index of the new line, 0 for the first one, and
        // AddLineOption needs it.
        const int32_t at = order.GetLineCount();
        order.lines.push_back(OrderDetailFromReceiptLine(line));
        // Searches all rows by parent id, so options need not stand directly below their line.
        for (int32_t k = 0; k < ticket.getLineCount(); ++k) {
            if (ticket.isOptionLine(k) && ticket.getParentLineId(k) == line.id)
                order.AddLineOption(at, ticket.getDescription(k), ticket.getUnitPrice(k));
        }
    }
    // The taxes on the lines' options too, and each line's share of the order's figures.
    order.ShareLineAmounts();
    double tipValue = 0, tipAmount = 0, surchargeValue = 0, surchargeAmount = 0;
    int32_t tipIsPercent = 0, surchargeIsPercent = 0;
    kelString tipText;
    ticket.getTip(tipValue, tipIsPercent, tipText, tipAmount);
    ticket.getSurcharge(surchargeValue, surchargeIsPercent, surchargeAmount);
    order.GratuityAmount = tipAmount;
    // The amount is stored in both cases, the percentage just for a percentage tip. If a 10
    // percent tip works out at 5.00, the order gets 5 and 10; a fixed tip of 5 gets 5 and 0, and
    // that 0 makes LoadTicketFromOrder read it back as fixed.
    order.GratuityPercent = tipIsPercent ? tipValue : 0;
    order.GratuityPaidToEmployeeNo = tipText;
    order.SurchargeAmount = surchargeAmount;
    order.SurchargePercent = surchargeIsPercent ? surchargeValue : 0;
}
