// OrderHeader::Ship: the shipments of the order fulfilment, on the stored order.
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/RecordClaim.h"
#include "records/RecordTransaction.h"

// Returns 1 only once the transaction has committed. Each earlier return gives 0 and leaves the
// caller's order as it was.
int32_t OrderHeader::Ship(const kelString& orderKey, const std::vector<LineShipment>& shipments, OrderHeader& shipped,
                          kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    const char16_t* gone = u"This order is no longer in the database and cannot be shipped";
    OrderHeader order;
    // The row is claimed before the order is read, so that the quantities checked below are not
    // read ahead of the claim.
    if (!ClaimRecordRow(TableName(), orderKey, gone, error)) return 0;
    {
        const LockingReads claimed;
        if (!order.FindByKeluid(orderKey)) {
            error = gone;
            return 0;
        }
    }
    for (const LineShipment& shipment : shipments) {
        // Lines are matched by key, not position, as the stored order may differ from the one the
        // caller saw; -1 means no match.
        int32_t index = -1;
        for (int32_t i = 0; i < order.GetLineCount() && index < 0; ++i)
            if (order.lines[static_cast<size_t>(i)].keluid.equalsIgnoreCase(shipment.lineKey)) index = i;
        if (index < 0) {
            error = u"An item of this order was changed at another station meanwhile; nothing was shipped. Please "
                    u"select the order again";
            return 0;
        }
        const OrderDetail& line = order.lines[static_cast<size_t>(index)];
        // The total to date, not just this shipment: with 5 ordered and 3 shipped, 2 more gives 5
        // and passes, while 3 more gives 6 and is refused.
        const int32_t units = static_cast<int32_t>(line.ShippedQuantity) + shipment.quantity;
        if (units > line.OrderQuantity) {
            error = kelString(u"The shipped quantity of ") + line.Name +
                    u" would exceed the order quantity: it has been shipped at another station meanwhile; nothing "
                    u"was shipped";
            return 0;
        }
        if (!order.SetShippedQuantity(index, units, error)) return 0;
        OrderFullfilment record;
        record.OrderID = orderKey;
        // The product's key, so that the reports and the stock history name what left.
        record.ProductID = line.ProductID;
        record.CustomerID = order.CustomerID;
        record.SerialNumber = line.SerialNumber;
        // Only this shipment's units: in the example above the record holds 2, while the line goes
        // to 5.
        record.Quantity = shipment.quantity;
        // The units leave stock through the order's save below, once.
        if (!record.Save(error, 0)) return 0;
    }
    if (!order.SaveInOpenTransaction({}, {}, 0, 0, error) || !transaction.Commit(error)) return 0;
    // Copied out only after the commit, so a failed save or commit never reaches the caller's
    // order.
    shipped = order;
    return 1;
}
