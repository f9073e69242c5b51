// OrderHeader::Void: an order voided leaves the books as if it had never been sold, so that the live
// figures agree with the rebuilds (records/Rebuilds.h), which count no voided order.
#include <cmath>

#include "records/LiveAdjustments.h"
#include "records/OrderDetail.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

namespace {

// The unit of a voided line back in stock; a rental unit only while it is still out on this line's
// rental, whose start and renter are then cleared, as when a line leaves an order.
int32_t unitBack(const OrderDetail& line, bool rental) {
    ProductPart unit;
    if (!unit.FindByProductIDAndSerialNumber(line.ProductID, line.SerialNumber)) return 1;
    if (rental) {
        if (!unit.RentalStartDateTime.equalsIgnoreCase(line.RentalStartDateTime) ||
            !unit.RentedByCustomerID.equalsIgnoreCase(line.CustomerID)) {
            return 1;
        }
        unit.RentalStartDateTime = kelString();
        unit.RentedByCustomerID = kelString();
    }
    unit.IsInStock = true;
    kelString error;
    return UpdateRecord(unit, error, {u"IsInStock", u"RentalStartDateTime", u"RentedByCustomerID"});
}

int32_t databaseError(kelString& error) {
    if (IDatabase* database = GetDatabase()) database->GetLastError(error);
    return 0;
}

} // namespace

int32_t OrderHeader::Void(const kelString& orderKey) {
    kelString error;
    return Void(orderKey, error);
}

int32_t OrderHeader::Void(const kelString& orderKey, kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // The claim: of two stations voiding the order at once, only the one whose update changes the
    // status takes the sale back; the other finds it voided.
    SqlStatement claim(u"UPDATE OrderHeader SET OrderStatus = ");
    claim.appendText(kelString(u"Voided"))
        .append(u" WHERE keluid = ")
        .appendText(orderKey)
        .append(u" AND (OrderStatus IS NULL OR UPPER(OrderStatus) <> 'VOIDED')");
    int64_t claimed = 0;
    if (!ExecuteRecordStatement(claim, error, claimed)) return 0;
    kelString customer, total;
    std::vector<OrderDetail> lines;
    {
        // The order's row and lines as last committed: what the void takes back.
        const LockingReads voided;
        RecordRecordset header;
        if (!header.AddFilter(kelString(u"keluid"), kelString(u"="), orderKey) || !header.Open(TableName()))
            return 0;
        if (!header.MoveFirst()) {
            error = u"This order is no longer in the database and cannot be voided";
            return 0;
        }
        if (claimed == 0) {
            error = u"This order has already been voided, at this or another station; nothing was changed";
            return 0;
        }
        header.GetValue(kelString(u"CustomerID"), customer);
        header.GetValue(kelString(u"OrderTotal"), total);
        if (!LoadRecords(u"OrderID", orderKey, lines)) return databaseError(error);
    }
    // The save booked the total to the cent on the order's customer.
    if (!AdjustCustomerBalance(customer, -kelString(total.toDouble(), 2).toDouble(), error)) return 0;
    for (const OrderDetail& line : lines) {
        Product product;
        const bool counted = product.FindByKeluid(line.ProductID) && !product.IsSerialized && !product.IsRentalProduct;
        const int32_t shipped = static_cast<int32_t>(std::trunc(line.ShippedQuantity));
        if (counted && !AdjustProductInventory(line.ProductID, kelString(), shipped, error)) return 0;
        if (!line.SerialNumber.isEmpty() && !unitBack(line, product.IsRentalProduct)) return databaseError(error);
    }
    return transaction.Commit(error);
}
