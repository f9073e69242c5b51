#include "app/sale/ticket/SaleTicketDocument.h"

void LoadTicketFromOrder(const OrderHeader& order, kelRestaurantSalesReceipt& ticket) {
    for (const OrderDetail& line : order.lines) {
        const int32_t at = ticket.addLine(static_cast<int32_t>(line.OrderQuantity), line.Name, line.UnitPrice, 0);
        ticket.setOrderLineKey(at, line.keluid);
        ticket.setProductId(at, line.ProductID);
        ticket.setSku(at, line.Sku);
        ticket.setSerialNumber(at, line.SerialNumber);
        ticket.setCategory(at, line.CategoryID);
        ticket.setLineEmployee(at, line.EmployeeID, kelString());
        ticket.setReturnedQuantity(at, static_cast<int32_t>(line.ReturnedQuantity));
        ticket.setKitchenPrintedQuantity(at, static_cast<int32_t>(line.OrderQuantityPrintedToKitchen));
        ticket.setShippedQuantity(at, line.ShippedQuantity);
        ticket.setFulfilledQuantity(at, line.FullfilledQuantity);
        ticket.setTaxes(at, line.IsTaxExempt ? 1 : 0, line.VATIncluded ? 1 : 0, line.VATAmountPerUnit, line.Tax1Rate,
                        line.Tax2Rate, line.Tax3Rate);
        ticket.setDiscountRate(at, line.DiscountRate);
        if (!line.SeatOrCheckNo.isEmpty()) ticket.setSeat(at, line.SeatOrCheckNo);
        if (!line.RentalStartDateTime.isEmpty())
            ticket.setProperty(at, kelString(rentalStartProperty), line.RentalStartDateTime);
        const int32_t id = ticket.getLineId(at);
        for (const OrderDetailOption& option : line.options) {
            const int32_t optionAt = ticket.addOptionLine(option.Description, kelString(option.Price, 6), id, 0);
            // An option goes to the kitchen with its line: it was sent when the line was.
            if (optionAt >= 0 && line.OrderQuantityPrintedToKitchen >= line.OrderQuantity)
                ticket.setKitchenPrintedQuantity(optionAt, ticket.getQuantity(optionAt));
        }
    }
    if (order.GratuityPercent >= 0.01) ticket.setTip(order.GratuityPercent, 1, kelString());
    else ticket.setTip(order.GratuityAmount, 0, kelString());
    if (order.SurchargePercent >= 0.01) ticket.setSurcharge(order.SurchargePercent, 1);
    else ticket.setSurcharge(order.SurchargeAmount, 0);
}

void BuildOrderFromTicket(kelRestaurantSalesReceipt& ticket, OrderHeader& order) {
    order.ClearLines();
    for (int32_t i = 0; i < ticket.getLineCount(); ++i) {
        ReceiptLine line;
        ticket.getLine(i, line);
        if (line.isOption) continue;
        kelString rentalStart;
        ticket.getProperty(i, kelString(rentalStartProperty), rentalStart);
        const int32_t at = order.AddLine(line.productId, line.sku, line.serialNumber, line.categoryId, line.description,
                                         line.quantity, line.unitPrice, line.employeeId, line.tax1Rate, line.tax2Rate,
                                         line.tax3Rate, line.discountRate, line.seat, line.taxExempt, line.vatIncluded,
                                         rentalStart, line.vatPerUnit);
        order.SetLineKey(at, line.orderLineKey);
        OrderDetail& stored = order.lines[static_cast<size_t>(at)];
        stored.ReturnedQuantity = line.returnedQuantity;
        stored.ShippedQuantity = line.shippedQuantity;
        stored.FullfilledQuantity = line.fulfilledQuantity;
        order.SetPrintedToKitchenQuantity(at, line.kitchenPrintedQuantity);
        for (int32_t k = 0; k < ticket.getLineCount(); ++k) {
            if (ticket.isOptionLine(k) && ticket.getParentLineId(k) == line.id)
                order.AddLineOption(at, ticket.getDescription(k), ticket.getUnitPrice(k));
        }
        // The taxes on the line's options too, as ComputeTotals prices it.
        double discount = 0;
        stored.ComputeAmounts(stored.DiscountRate, stored.Tax1Amount, stored.Tax2Amount, stored.Tax3Amount, discount);
    }
    double tipValue = 0, tipAmount = 0, surchargeValue = 0, surchargeAmount = 0;
    int32_t tipIsPercent = 0, surchargeIsPercent = 0;
    kelString tipText;
    ticket.getTip(tipValue, tipIsPercent, tipText, tipAmount);
    ticket.getSurcharge(surchargeValue, surchargeIsPercent, surchargeAmount);
    order.GratuityAmount = tipAmount;
    order.GratuityPercent = tipIsPercent ? tipValue : 0;
    order.SurchargeAmount = surchargeAmount;
    order.SurchargePercent = surchargeIsPercent ? surchargeValue : 0;
}
