/*
 * Builds an order in memory line by line, prices it, loads it, and reads or changes a few figures
 * of orders already stored. Line methods address a line by its index and answer 0 for an index out
 * of range. Pricing goes through pricedLines and storedTotal, so that the totals on a screen and
 * the shares a save stores come from the same calculation. The finds end by recording the loaded
 * lines and total in storedTotal, which later pricing consults. The status methods each hold a
 * transaction, and tell a voided order apart from other failures before they commit.
 */
#include "records/OrderHeader.h"

#include "core/kelDateTime.h"
#include "core/kelLineAmounts.h"
#include "records/LinePricing.h"
#include "records/OrderPayment.h"
#include "records/RecordClaim.h"
#include "records/RecordDocument.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"
#include "records/Returns.h"

const RecordTable<OrderHeader>& OrderHeader::ColumnTable() {
    using enum ColumnType;
    // Built on the first call and shared by all orders afterwards. It holds member pointers, not
    // values, so one table serves each document.
    static const RecordTable<OrderHeader> table{
        {
            // Its default is today, which Reset fills in.
            {u"OrderDate", &OrderHeader::OrderDate, Varchar, 10},
            {u"CustomerID", &OrderHeader::CustomerID, Varchar, 40},
            {u"EmployeeID", &OrderHeader::EmployeeID, Varchar, 40},
            {u"ShipToName", &OrderHeader::ShipToName, Varchar, 50},
            {u"ShipToAddressLine1", &OrderHeader::ShipToAddressLine1, Varchar, 60},
            {u"ShipToAddressLine2", &OrderHeader::ShipToAddressLine2, Varchar, 60},
            {u"ShipToTelephone", &OrderHeader::ShipToTelephone, Varchar, 20},
            {u"ShippingMethod", &OrderHeader::ShippingMethod, Varchar, 40},
            {u"OrderStatus", &OrderHeader::OrderStatus, Varchar, 12, u"New"},
            {u"OrderType", &OrderHeader::OrderType, Varchar, 15, u"DineIn"},
            {u"OrderNote", &OrderHeader::OrderNote, Varchar, 255},
            {u"GratuityAmount", &OrderHeader::GratuityAmount, Decimal, 0},
            {u"SurchargeAmount", &OrderHeader::SurchargeAmount, Decimal, 0},
            {u"GratuityPercent", &OrderHeader::GratuityPercent, Decimal, 0},
            {u"SurchargePercent", &OrderHeader::SurchargePercent, Decimal, 0},
            {u"GratuityPaidToEmployeeNo", &OrderHeader::GratuityPaidToEmployeeNo, Varchar, 40},
            {u"OrderTotal", &OrderHeader::OrderTotal, Decimal, 0},
            {u"PaymentsTotal", &OrderHeader::PaymentsTotal, Decimal, 0},
            RevisionColumn(&OrderHeader::Revision),
        },
        {u"CustomerID", u"EmployeeID", u"ShipToName", u"ShipToTelephone", u"OrderDate", u"OrderStatus,updatedatetime"}};
    return table;
}

OrderHeader::OrderHeader() { Reset(); }

// ResetRecord works from the column table, so what has no column there (the lines, RefundsTotal,
// storedTotal) is cleared by hand. The date is set after it, because the table gives OrderDate no
// default. A storedTotal left from an earlier order could otherwise take part in pricing the next
// one.
int32_t OrderHeader::Reset() {
    ResetRecord(*this);
    OrderDate = textDateToday();
    RefundsTotal = 0;
    lines.clear();
    storedTotal = kelStoredTotal();
    return 1;
}

// storedTotal stays as it is, so a screen that clears the lines and adds the same ones again can
// still get the total the order was stored with.
int32_t OrderHeader::ClearLines() {
    lines.clear();
    return 1;
}

int32_t OrderHeader::AddLine(const kelString& productKey, const kelString& sku, const kelString& serialNumber,
                             const kelString& categoryKey, const kelString& name, double quantity,
                             double unitPrice, const kelString& employeeKey, double tax1Rate, double tax2Rate,
                             double tax3Rate, double discountRate, const kelString& seatOrCheckNo,
                             int32_t taxExempt, int32_t vatIncluded, const kelString& rentalStartDateTime,
                             double vatAmountPerUnit) {
    OrderDetail line;
    line.ProductID = productKey;
    line.Sku = sku;
    line.SerialNumber = serialNumber;
    line.CategoryID = categoryKey;
    line.Name = name;
    line.OrderQuantity = quantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeKey;
    line.Tax1Rate = tax1Rate;
    line.Tax2Rate = tax2Rate;
    line.Tax3Rate = tax3Rate;
    line.DiscountRate = discountRate;
    line.SeatOrCheckNo = seatOrCheckNo;
    line.IsTaxExempt = taxExempt != 0;
    line.VATIncluded = vatIncluded != 0;
    line.RentalStartDateTime = rentalStartDateTime;
    line.VATAmountPerUnit = vatAmountPerUnit;
    // Receives the discount that ComputeAmounts also gives; the line's own DiscountAmount is
    // filled later, by ShareLineAmounts.
    double discount = 0;
    line.ComputeAmounts(line.DiscountRate, line.Tax1Amount, line.Tax2Amount, line.Tax3Amount, discount);
    lines.push_back(line);
    // The new line is the last one: the third line added gets index 2.
    return GetLineCount() - 1;
}

// The save matches lines to stored rows by this key. A line without a matching key is inserted as
// a new row, and a stored row that no line names is deleted with its options.
int32_t OrderHeader::SetLineKey(int32_t index, const kelString& lineKey) {
    if (index < 0 || index >= GetLineCount()) return 0;
    lines[static_cast<size_t>(index)].keluid = lineKey;
    return 1;
}

int32_t OrderHeader::AddLineOption(int32_t index, const kelString& description, double price) {
    if (index < 0 || index >= GetLineCount()) return 0;
    OrderDetail& line = lines[static_cast<size_t>(index)];
    OrderDetailOption option;
    // Both keys are copied as they stand now, so they are empty while the order or the line has
    // not been stored.
    option.OrderID = keluid;
    option.OrderDetailID = line.keluid;
    option.Description = description;
    option.Price = price;
    line.options.push_back(option);
    // Options add up per unit: options at 1.50 and 0.75 raise this by 2.25, whatever the line's
    // quantity. The tax amounts on the line are not recomputed here; ShareLineAmounts renews them
    // at the save.
    line.OptionsPricePerUnit += price;
    return 1;
}

// Gives a copy, so changing it does not change the order. With a bad index the caller's line is
// left untouched.
int32_t OrderHeader::GetLine(int32_t index, OrderDetail& out) const {
    if (index < 0 || index >= GetLineCount()) return 0;
    out = lines[static_cast<size_t>(index)];
    return 1;
}

// A bad index gives 0 without an error text. The save has the last word on the value: without
// order fulfilment it sets the ordered quantity, and with it a stored quantity that is higher
// wins.
int32_t OrderHeader::SetShippedQuantity(int32_t index, int32_t quantity, kelString& error) {
    if (index < 0 || index >= GetLineCount()) return 0;
    OrderDetail& line = lines[static_cast<size_t>(index)];
    if (quantity > line.OrderQuantity) {
        error = u"Shipped quantity cannot exceed ordered quantity";
        return 0;
    }
    line.ShippedQuantity = quantity;
    return 1;
}

int32_t OrderHeader::SetPrintedToKitchenQuantity(int32_t index, int32_t quantity, const kelString&) {
    if (index < 0 || index >= GetLineCount()) return 0;
    OrderDetail& line = lines[static_cast<size_t>(index)];
    // More than was ordered is cut down rather than refused: 5 on a line of 3 stores 3.
    line.OrderQuantityPrintedToKitchen = quantity > line.OrderQuantity ? line.OrderQuantity : quantity;
    return 1;
}

int32_t OrderHeader::MarkAllPrintedToKitchen() {
    for (OrderDetail& line : lines)
        line.OrderQuantityPrintedToKitchen = line.OrderQuantity;
    return 1;
}

// One entry for each line, in the same order; ShareLineAmounts relies on this to match shares to
// lines by index.
std::vector<kelLine> OrderHeader::pricedLines() const {
    std::vector<kelLine> priced;
    priced.reserve(lines.size());
    for (const OrderDetail& line : lines)
        priced.push_back(line.AsLine());
    return priced;
}

// Must run once the lines and OrderTotal are in place, and before anything edits them, since it
// records them as the loaded state.
void OrderHeader::KeepStoredTotal() { storedTotal.keep(pricedLines(), GratuityAmount, SurchargeAmount, OrderTotal); }

int32_t OrderHeader::ComputeTotals(double& subtotal, double& taxes, double& discount, double& gratuity,
                                   double& surcharge, double& total) const {
    // Written before the check for lines, so an order without lines still reports these two. The
    // other outputs then keep what the caller put in them, and the save keeps its OrderTotal.
    gratuity = RoundToCents(GratuityAmount);
    surcharge = RoundToCents(SurchargeAmount);
    if (lines.empty()) return 0;
    // Goes through storedTotal rather than pricing the lines directly, so that an order whose
    // lines are unchanged can keep its stored total. For example, a subtotal of 20.00 with 1.60
    // tax on top, 2.00 discount and 3.00 gratuity comes to 22.60.
    kelOrderAmounts order = storedTotal.price(pricedLines());
    order.finish(GratuityAmount, SurchargeAmount);
    subtotal = order.subtotal;
    taxes = order.taxes;
    discount = order.discount;
    gratuity = order.gratuity;
    surcharge = order.surcharge;
    total = order.total;
    return 1;
}

// Replaces the amounts AddLine computed for each line alone. The save calls it after the stored
// lines are merged and before any row is written, because the merge can still fill in a line's VAT
// per unit.
void OrderHeader::ShareLineAmounts() {
    std::vector<kelLineAmounts> shares;
    storedTotal.price(pricedLines(), &shares);
    for (size_t i = 0; i < lines.size(); ++i) {
        OrderDetail& line = lines[i];
        line.Tax1Amount = shares[i].tax1;
        line.Tax2Amount = shares[i].tax2;
        line.Tax3Amount = shares[i].tax3;
        line.DiscountAmount = shares[i].discount;
    }
}

// Prices the line by itself, not as its share of the order, so these figures need not add up to
// those of ComputeTotals.
int32_t OrderHeader::ComputeLineAmounts(int32_t index, double& tax1, double& tax2, double& tax3,
                                        double& discount) const {
    if (index < 0 || index >= GetLineCount()) return 0;
    const OrderDetail& line = lines[static_cast<size_t>(index)];
    return line.ComputeAmounts(line.DiscountRate, tax1, tax2, tax3, discount);
}

// Stops at the first fraction: a line of 2.5 is refused by name and later lines are not looked at.
// An order without lines passes.
int32_t OrderHeader::CheckWholeQuantities(kelString& error) const {
    for (const OrderDetail& line : lines) {
        if (!IsWholeQuantity(line.OrderQuantity)) {
            error = FractionRefusal(line.Name, line.OrderQuantity, u"an order");
            return 0;
        }
    }
    return 1;
}

int32_t OrderHeader::FindByKeluid(const kelString& key) {
    // The lines come back in the order they were first written, which is the order the ticket had.
    if (!FindDocumentByKeluid(*this, key, u"OrderID")) return 0;
    // Only after a successful load; a failed find leaves no loaded total to keep.
    KeepStoredTotal();
    return 1;
}

int32_t OrderHeader::FindByNativeID(const kelString& orderNumber) {
    return FindDocumentByNativeID(*this, orderNumber);
}

int32_t OrderHeader::LoadOptions() {
    // The stored lines carry their options' price per unit; the options are only attached.
    return AttachLineOptions(*this);
}

int32_t OrderHeader::CreateTable(IDatabase& database) {
    CreateRecordTable<OrderHeader>(database);
    OrderDetail::CreateTable(database);
    return OrderDetailOption::CreateTable(database);
}

namespace {

// The column's sum over the order's rows, of the rows that `counts` takes (every row without it).
double sumOfColumn(const kelString& table, const kelString& orderKey, const kelString& column,
                   bool (*counts)(RecordRecordset&) = nullptr) {
    double total = 0;
    RecordRecordset rows;
    if (!rows.AddFilter(kelString(u"OrderID"), kelString(u"="), orderKey) || !rows.Open(table)) return 0;
    for (int32_t row = rows.MoveFirst(); row; row = rows.MoveNext()) {
        if (counts != nullptr && !counts(rows)) continue;
        kelString amount;
        rows.GetValue(column, amount);
        total += amount.toDouble();
    }
    return total;
}

// Passed to sumOfColumn so that OrderPayment alone decides which authorization types count towards
// the total.
bool countedPayment(RecordRecordset& rows) {
    kelString type;
    rows.GetValue(kelString(u"GatewayAuthorizationType"), type);
    return OrderPayment::CountsType(type);
}

}  // namespace

int32_t OrderHeader::GetPaymentsTotal(const kelString& orderKey, double& total) {
    total = sumOfColumn(OrderPayment::TableName(), orderKey, kelString(u"PaymentAmount"), &countedPayment);
    return 1;
}

int32_t OrderHeader::GetRefundsTotal(const kelString& orderKey, double& total) {
    total = sumOfColumn(kelString(u"Refund"), orderKey, kelString(u"RefundAmount"));
    return 1;
}

int32_t OrderHeader::GetReturnsTotal(const kelString& orderKey, double& total) {
    // A return names the order line, not the order, hence the join through OrderDetail. COALESCE
    // keeps rows whose isactive is null, which a plain comparison with 'N' would drop.
    SqlStatement returns(u"SELECT r.* FROM Returns r INNER JOIN OrderDetail d ON r.InvoiceItemID = d.keluid "
                         u"WHERE COALESCE(r.isactive, '') <> 'N' AND d.OrderID = ");
    returns.appendText(orderKey);
    double beforeTaxes = 0;
    return Returns::SumRows(returns, total, beforeTaxes);
}

namespace {

const char16_t* const voidedStatusText =
    u"This order has been voided (at this or another station); its status cannot be changed";

}  // namespace

int32_t OrderHeader::SetOrderStatus(const kelString& orderKey, const kelString& status) {
    kelString error;
    return SetOrderStatus(orderKey, status, error);
}

// The test for a voided order sits inside the UPDATE itself, so no other station can void the
// order between a check and the write. The status may be null, and null compared with 'VOIDED' is
// not true in SQL, so that case is named separately.
int32_t OrderHeader::SetOrderStatus(const kelString& orderKey, const kelString& status, kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // A voided order stays voided: a settle that meets one voided at another station a moment ago
    // changes nothing and fails. The revision moves with the status, so that a screen holding the
    // order as it was saves no more over it.
    SqlStatement statement(u"UPDATE OrderHeader SET Revision = COALESCE(Revision, 0) + 1, OrderStatus = ");
    statement.appendText(status)
        .append(u" WHERE keluid = ")
        .appendText(orderKey)
        .append(u" AND (OrderStatus IS NULL OR UPPER(OrderStatus) <> 'VOIDED')");
    int64_t changed = 0;
    if (!ExecuteRecordStatement(statement, error, changed)) return 0;
    // No row changed means either a voided order or a key that no order has. The second query
    // tells them apart: the first fails with its reason, the second goes on to commit nothing and
    // gives 1.
    if (changed == 0) {
        int64_t voided = 0;
        if (!ClaimRecordRows(TableName(), {{u"keluid", orderKey}, {u"OrderStatus", kelString(u"Voided")}}, voided,
                             error))
            return 0;
        if (voided > 0) {
            error = voidedStatusText;
            return 0;
        }
    }
    return transaction.Commit(error);
}

int32_t OrderHeader::StoreStatus(const kelString& status, kelString& error) {
    error = kelString();
    if (keluid.isEmpty()) {
        error = u"The order must be saved first";
        return 0;
    }
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    const char16_t* gone = u"This order is no longer in the database (it was deleted or deactivated)";
    int64_t voided = 0;
    if (!ClaimRecordRow(TableName(), keluid, gone, error) ||
        !ClaimRecordRows(TableName(), {{u"keluid", keluid}, {u"OrderStatus", kelString(u"Voided")}}, voided, error))
        return 0;
    // Checked ahead of the revision, so that a voided order is reported as voided even when its
    // revision has moved as well.
    if (voided > 0) {
        error = voidedStatusText;
        return 0;
    }
    // This claim also moves the stored revision by one, which is why the UPDATE below sets only
    // the status. A document held at revision 4 leaves the row at 5, and the increment after the
    // commit brings the document to 5 too.
    if (!ClaimLoadedRevision(TableName(), keluid, Revision, gone, error)) return 0;
    SqlStatement statement(u"UPDATE OrderHeader SET OrderStatus = ");
    statement.appendText(status).append(u" WHERE keluid = ").appendText(keluid);
    if (!ExecuteRecordStatement(statement, error) || !transaction.Commit(error)) return 0;
    // The document changes only after the commit, so a failure leaves it with the status and
    // revision it had.
    OrderStatus = status;
    ++Revision;
    return 1;
}

int32_t OrderHeader::UpdatePaymentsTotal(const kelString& orderKey) {
    // Counted as last committed, the order and its payments held until the caller's transaction ends.
    const LockingReads counted;
    // Summed afresh from the payment rows instead of adjusting the stored figure, so repeated
    // calls give the same result.
    double total = 0;
    GetPaymentsTotal(orderKey, total);
    RecordRecordset header;
    if (!header.AddFilter(kelString(u"keluid"), kelString(u"="), orderKey)) return 0;
    if (!header.Open(TableName()) || !header.MoveFirst()) return 0;
    header.SetValue(kelString(u"PaymentsTotal"), kelString(total, 2));
    // Update hands back the row's key and number; neither is needed here.
    kelString key, nativeId;
    return header.Update(key, nativeId);
}
