// OrderHeader::Save and the bookkeeping that goes with it (the rules stand at the top of
// OrderHeader.h).
#include <cmath>
#include <map>

#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "records/LiveAdjustments.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/ProductPart.h"
#include "records/RecordClaim.h"
#include "records/RecordDocument.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"
#include "records/Returns.h"

namespace {

int32_t wholeUnits(double quantity) { return static_cast<int32_t>(std::trunc(quantity)); }

// Money as it is stored and booked: two decimals, half away from zero.
double cents(double amount) { return kelString(amount, 2).toDouble(); }

// What the save needs of a line's product, looked up once per product and save.
struct ProductFacts {
    bool found = false;
    // A serial-numbered or rental product moves its units, not its count.
    bool movesUnits = false;
    bool rental = false;
    double commissionRate = 0;
    double cost = 0;
};

class ProductFactsCache {
public:
    // The active products of the keys, read in one query; a key without one is not found.
    int32_t read(const std::vector<kelString>& keys) {
        SqlStatement query(u"SELECT keluid, IsSerialized, IsRentalProduct, CommissionRate, ProductCost FROM Product "
                           u"WHERE (isactive IS NULL OR isactive <> 'N') AND keluid IN (");
        int32_t asked = 0;
        for (const kelString& key : keys) {
            if (key.isEmpty() || facts.count(key)) continue;
            facts.emplace(key, ProductFacts());
            query.append(asked++ ? u",": u"").appendText(key);
        }
        if (asked == 0) return 1;
        query.append(u")");
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query)) return 0;
        while (cursor.FetchNext()) {
            ProductFacts& product = facts[cursor.GetValueAt(0)];
            product.found = true;
            const bool serialized = cursor.GetValueAt(1).equalsIgnoreCase(u"Y");
            product.rental = cursor.GetValueAt(2).equalsIgnoreCase(u"Y");
            product.movesUnits = serialized || product.rental;
            // As Product::Load reads it: a rate outside 0 to 100 is none.
            const double rate = cursor.GetValueAt(3).toDouble();
            product.commissionRate = rate < 0 || rate > 100 ? 0 : rate;
            product.cost = cursor.GetValueAt(4).toDouble();
        }
        return 1;
    }
    const ProductFacts& of(const kelString& productKey) {
        static const ProductFacts none;
        auto known = facts.find(productKey);
        return known != facts.end() ? known->second : none;
    }

private:
    std::map<kelString, ProductFacts, kelString::LessIgnoreCase> facts;
};

bool sameUnit(const OrderDetail& a, const OrderDetail& b) {
    return a.ProductID.equalsIgnoreCase(b.ProductID) && a.SerialNumber.equalsIgnoreCase(b.SerialNumber);
}

// A payment handed to the save that is the stored one unchanged: same tender, same references, same
// amount, and the stored day when it carries one.
bool sameTender(const PaymentInfo& given, const OrderPayment& stored) {
    return given.PaymentType.equalsIgnoreCase(stored.PaymentType) &&
           given.PaymentReferenceNo.compareTo(stored.PaymentReferenceNo) == 0 &&
           given.GatewayTransactionID.compareTo(stored.GatewayTransactionID) == 0 &&
           given.GatewayAuthorizationCode.compareTo(stored.GatewayAuthorizationCode) == 0 &&
           cents(given.PaymentAmount) == cents(stored.PaymentAmount) &&
           (given.PaymentDate.isEmpty() || given.PaymentDate.compareTo(stored.PaymentDate) == 0);
}

bool sameRefund(const Refund& given, const Refund& stored) {
    return given.PaymentType.equalsIgnoreCase(stored.PaymentType) && given.Note.compareTo(stored.Note) == 0 &&
           cents(given.RefundAmount) == cents(stored.RefundAmount);
}

// One save of one order: the key it is stored under, what was stored before, and the bookkeeping
// gathered on the way. Every step answers 0 with the reason in the error text, and the caller's
// transaction then undoes them all.
class OrderWriter {
    OrderHeader& order;
    kelString& error;

public:
    OrderWriter(OrderHeader& document, kelString& errorText)
        : order(document), error(errorText), key(document.keluid) {}

    kelString key;
    kelString number;
    bool isStored() const { return stored; }

    // The stored header's customer and total, and the stored lines, of an order saved before. The
    // header is claimed first, so that two stations saving the same order take their turns and each
    // books against what the other stored; then it must still be the version the document holds.
    int32_t readStored() {
        if (order.keluid.isEmpty()) return 1;
        stored = true;
        // Lines written under a header that is gone would belong to no order.
        const char16_t* gone =
            u"This order is no longer in the database (it was deleted or deactivated) and cannot be saved";
        if (!ClaimRecordRow(OrderHeader::TableName(), key, gone, error)) return 0;
        const LockingReads claimed;
        {
            RecordRecordset header;
            if (!header.AddFilter(kelString(u"keluid"), kelString(u"="), key)) return 0;
            if (!header.Open(OrderHeader::TableName())) return databaseError(header);
            if (!header.MoveFirst()) {
                error = gone;
                return 0;
            }
            kelString total, status;
            header.GetValue(kelString(u"CustomerID"), storedCustomer);
            header.GetValue(kelString(u"OrderTotal"), total);
            header.GetValue(kelString(u"OrderStatus"), status);
            storedTotal = cents(total.toDouble());
            // A void took the sale back for good; saving it again would book it a second time.
            if (status.equalsIgnoreCase(u"Voided")) {
                error = u"This order has been voided (at this or another station) and cannot be saved";
                return 0;
            }
        }
        if (!ClaimLoadedRevision(OrderHeader::TableName(), key, order.Revision, gone, error)) return 0;
        if (!LoadRecords(u"OrderID", key, storedLines)) return databaseError();
        return 1;
    }

    // Each line of the document that stands for a stored line takes from it what other work records
    // there; the lines' tax and discount amounts are their shares of the order's figures.
    void mergeStoredLines() {
        matches.assign(order.lines.size(), -1);
        std::vector<bool> taken(storedLines.size(), false);
        const bool fulfilment = GetSoftware()->IsOrderFulfillment() != 0;
        for (size_t i = 0; i < order.lines.size(); ++i) {
            OrderDetail& line = order.lines[i];
            if (!line.keluid.isEmpty()) {
                for (size_t j = 0; j < storedLines.size(); ++j) {
                    if (!taken[j] && storedLines[j].keluid.equalsIgnoreCase(line.keluid)) {
                        taken[j] = true;
                        matches[i] = static_cast<int32_t>(j);
                        break;
                    }
                }
            }
            const OrderDetail* was =
                matches[i] >= 0 ? &storedLines[static_cast<size_t>(matches[i])] : nullptr;
            if (was) {
                line.ReturnedQuantity = was->ReturnedQuantity;
                line.FullfilledQuantity = was->FullfilledQuantity;
                if (line.VATAmountPerUnit == 0) line.VATAmountPerUnit = was->VATAmountPerUnit;
            }
            if (!fulfilment) {
                line.ShippedQuantity = line.OrderQuantity;
            } else if (was && was->ShippedQuantity > line.ShippedQuantity) {
                // What was shipped has left; a document rebuilt from the screen does not know it.
                line.ShippedQuantity = was->ShippedQuantity;
            }
        }
        order.ShareLineAmounts();
        storedKept = std::move(taken);
    }

    int32_t writeHeader() {
        const ColumnValueList values = RecordValues(order);
        if (!stored) return InsertRecordRow(OrderHeader::TableName(), values, key, number, error);
        if (UpdateRecordRow(OrderHeader::TableName(), key, values, number, error)) return 1;
        return databaseError();
    }

    int32_t writeLines() {
        std::vector<kelString> productKeys;
        for (const OrderDetail& line : storedLines) productKeys.push_back(line.ProductID);
        for (const OrderDetail& line : order.lines) productKeys.push_back(line.ProductID);
        if (!products.read(productKeys)) return databaseError();
        // The stored lines' shipped units go back into stock first.
        for (const OrderDetail& was : storedLines)
            moveStock(was, wholeUnits(was.ShippedQuantity));
        for (size_t j = 0; j < storedLines.size(); ++j) {
            if (storedKept[j]) continue;
            SqlStatement options(u"DELETE FROM OrderDetailOption WHERE OrderDetailID = ");
            options.appendText(storedLines[j].keluid);
            SqlStatement gone(u"DELETE FROM OrderDetail WHERE keluid = ");
            gone.appendText(storedLines[j].keluid);
            if (!ExecuteRecordStatement(options, error) || !ExecuteRecordStatement(gone, error)) return 0;
        }
        RecordRecordset appended;
        bool appending = false;
        for (size_t i = 0; i < order.lines.size(); ++i) {
            OrderDetail& line = order.lines[i];
            const ProductFacts& product = products.of(line.ProductID);
            line.OrderID = key;
            line.CustomerID = order.CustomerID;
            if (line.EmployeeID.isEmpty()) line.EmployeeID = CurrentEmployeeKey();
            const double sold = line.UnitPrice * line.OrderQuantity;
            line.CommissionAmount =
                product.commissionRate >= 0.01
                    ? product.commissionRate * (sold - line.DiscountRate * sold / 100) / 100
                    : 0;
            line.ProductCost = product.cost;
            const ColumnValueList values =
                RecordValues(line, {}, matches[i] >= 0 ? RecordWrite::Update : RecordWrite::Insert);
            if (matches[i] >= 0) {
                kelString lineNumber;
                if (!UpdateRecordRow(OrderDetail::TableName(), line.keluid, values, lineNumber, error)) {
                    return databaseError();
                }
                line.NativeID = lineNumber;
            } else {
                if (!appending && !appended.OpenForAppend(OrderDetail::TableName())) return databaseError();
                appending = true;
                kelString lineKey, lineNumber;
                if (!InsertRecordRow(appended, values, lineKey, lineNumber, error)) return 0;
                line.keluid = lineKey;
                line.NativeID = lineNumber;
            }
            moveStock(line, -wholeUnits(line.ShippedQuantity));
        }
        for (const auto& [productKey, quantity] : stockMoves) {
            if (!AdjustProductInventory(productKey, kelString(), quantity, error)) return 0;
        }
        return moveUnits();
    }

    // What the returns against the stored lines credited, each by its key, before the lines are
    // written; and once they are, the change of each credit booked on its customer's balance. A line
    // whose figures the save changed (a new price, a new discount, an earlier line removed) changes
    // what its returns' units' shares are worth (rule 6 of core/kelLineAmounts), and a return whose
    // line left the order is priced on its own: the balance follows, as a rebuild counts it.
    int32_t readReturnCredits() {
        if (!stored || storedLines.empty()) return 1;
        return creditsOfReturns(creditsBefore);
    }
    int32_t bookReturnCredits() {
        if (creditsBefore.empty()) return 1;
        std::vector<ReturnCredit> after;
        if (!creditsOfReturns(after)) return 0;
        for (const ReturnCredit& now : after) {
            for (const ReturnCredit& was : creditsBefore) {
                if (!was.row.keluid.equalsIgnoreCase(now.row.keluid)) continue;
                const int64_t change = ToCents(now.worth.total) - ToCents(was.worth.total);
                if (change != 0 &&
                    !AdjustCustomerBalance(now.row.CustomerID, -static_cast<double>(change) / 100, error))
                    return 0;
            }
        }
        return 1;
    }

    // The order's total, booked once on the customer's balance.
    int32_t bookBalance() {
        const double total = cents(order.OrderTotal);
        if (stored && storedCustomer.equalsIgnoreCase(order.CustomerID)) {
            return AdjustCustomerBalance(order.CustomerID, total - storedTotal, error);
        }
        if (stored && !AdjustCustomerBalance(storedCustomer, -storedTotal, error)) return 0;
        return AdjustCustomerBalance(order.CustomerID, total, error);
    }

    int32_t writePayments(const std::vector<PaymentInfo>& payments) {
        std::vector<OrderPayment> before;
        if (stored) {
            if (!LoadRecords(u"OrderID", key, before)) return databaseError();
            for (const OrderPayment& payment : before) {
                if (!AdjustCustomerBalance(payment.CustomerID, OrderPayment::OnAccount(payment), error)) return 0;
            }
            SqlStatement gone(u"DELETE FROM OrderPayment WHERE OrderID = ");
            gone.appendText(key);
            if (!ExecuteRecordStatement(gone, error)) return 0;
        }
        std::vector<bool> used(before.size(), false);
        const kelString today = textDateToday();
        for (const PaymentInfo& given : payments) {
            OrderPayment payment;
            static_cast<PaymentInfo&>(payment) = given;
            payment.OrderID = key;
            payment.LayawayItemID = kelString();
            payment.CustomerID = order.CustomerID;
            payment.PaymentDate = today;
            kelString takenBy = CurrentEmployeeKey();
            for (size_t j = 0; j < before.size(); ++j) {
                if (!used[j] && sameTender(given, before[j])) {
                    used[j] = true;
                    payment.PaymentDate = before[j].PaymentDate;
                    takenBy = before[j].EmployeeID;
                    break;
                }
            }
            if (!payment.SaveAs(takenBy, error)) return 0;
        }
        return 1;
    }

    int32_t writeRefunds(const std::vector<Refund>& refunds) {
        std::vector<Refund> before;
        if (stored) {
            if (!LoadRecords(u"OrderID", key, before)) return databaseError();
            for (const Refund& refund : before) {
                if (!AdjustCustomerBalance(refund.CustomerID, -refund.RefundAmount, error)) return 0;
            }
            SqlStatement gone(u"DELETE FROM Refund WHERE OrderID = ");
            gone.appendText(key);
            if (!ExecuteRecordStatement(gone, error)) return 0;
        }
        std::vector<bool> used(before.size(), false);
        const kelString today = textDateToday();
        for (const Refund& given : refunds) {
            Refund refund;
            refund.OrderID = key;
            refund.CustomerID = order.CustomerID;
            refund.PaymentType = given.PaymentType;
            refund.Note = given.Note;
            refund.RefundAmount = given.RefundAmount;
            refund.RefundDate = today;
            for (size_t j = 0; j < before.size(); ++j) {
                if (!used[j] && sameRefund(given, before[j])) {
                    used[j] = true;
                    refund.RefundDate = before[j].RefundDate;
                    refund.EmployeeID = before[j].EmployeeID;
                    refund.ReturnsBatchID = before[j].ReturnsBatchID;
                    break;
                }
            }
            if (!refund.Save(error)) return 0;
        }
        return 1;
    }

    int32_t setRevision(int32_t revision) {
        SqlStatement statement(u"UPDATE OrderHeader SET Revision = ?");
        statement.appendParameters({SqlParameter::fromInteger(revision)}).append(u" WHERE keluid = ").appendText(key);
        return ExecuteRecordStatement(statement, error);
    }

private:
    bool stored = false;
    std::vector<ReturnCredit> creditsBefore;
    kelString storedCustomer;
    double storedTotal = 0;
    std::vector<OrderDetail> storedLines;
    std::vector<bool> storedKept;
    // For each line of the document, the stored line it stands for, or -1.
    std::vector<int32_t> matches;
    ProductFactsCache products;
    std::map<kelString, int32_t, kelString::LessIgnoreCase> stockMoves;

    int32_t databaseError() {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    // The active returns against the stored lines, with their credits; the lines are claimed (readStored).
    int32_t creditsOfReturns(std::vector<ReturnCredit>& credits) {
        const LockingReads claimed;
        SqlStatement returns(u"SELECT * FROM Returns WHERE COALESCE(isactive, '') <> 'N' AND InvoiceItemID IN (");
        for (size_t j = 0; j < storedLines.size(); ++j)
            returns.append(j == 0 ? u"" : u", ").appendText(storedLines[j].keluid);
        returns.append(u")").append(LockingReadClause());
        return Returns::CreditRows(returns, credits) ? 1 : databaseError();
    }
    int32_t databaseError(RecordRecordset& recordset) {
        recordset.Database().GetLastError(error);
        return 0;
    }

    // A product's count follows the line's shipped units; units of serial-numbered and rental
    // products move one by one (moveUnits), and a product that is not found moves nothing.
    void moveStock(const OrderDetail& line, int32_t quantity) {
        const ProductFacts& product = products.of(line.ProductID);
        if (!product.found || product.movesUnits || quantity == 0) return;
        stockMoves[line.ProductID] += quantity;
    }

    int32_t updateUnit(const kelString& productKey, const kelString& serialNumber, bool inStock,
                       const kelString& rentalStart, const kelString& renter, bool rental) {
        ProductPart unit;
        if (!unit.FindByProductIDAndSerialNumber(productKey, serialNumber)) return 1;
        unit.IsInStock = inStock;
        if (rental) {
            unit.RentalStartDateTime = rentalStart;
            unit.RentedByCustomerID = renter;
        }
        return UpdateRecord(unit, error, {u"IsInStock", u"RentalStartDateTime", u"RentedByCustomerID"})
                   ? 1
                   : databaseError();
    }

    // A unit put on the order leaves stock (a rental unit goes out to the customer); a unit whose line
    // left the order comes back with its rental cleared. A unit that stays on the order is left as
    // other work (a return, a rental's return) may have set it.
    int32_t moveUnits() {
        for (const OrderDetail& was : storedLines) {
            if (was.SerialNumber.isEmpty()) continue;
            bool stillOnOrder = false;
            for (const OrderDetail& line : order.lines)
                stillOnOrder = stillOnOrder || sameUnit(line, was);
            if (stillOnOrder) continue;
            if (!updateUnit(was.ProductID, was.SerialNumber, true, kelString(), kelString(), true)) return 0;
        }
        for (size_t i = 0; i < order.lines.size(); ++i) {
            const OrderDetail& line = order.lines[i];
            if (line.SerialNumber.isEmpty()) continue;
            bool wasOnOrder = false;
            for (const OrderDetail& was : storedLines)
                wasOnOrder = wasOnOrder || sameUnit(line, was);
            if (wasOnOrder) continue;
            const bool rental = products.of(line.ProductID).rental;
            if (!updateUnit(line.ProductID, line.SerialNumber, false, line.RentalStartDateTime,
                            line.CustomerID, rental)) {
                return 0;
            }
        }
        return 1;
    }
};

}  // namespace

int32_t OrderHeader::Save(const std::vector<PaymentInfo>& payments, const std::vector<Refund>& refunds,
                          int32_t savePayments, int32_t saveRefunds, kelString& error) {
    return SaveDocument(payments, refunds, savePayments, saveRefunds, false, error);
}

int32_t OrderHeader::SaveInOpenTransaction(const std::vector<PaymentInfo>& payments, const std::vector<Refund>& refunds,
                                           int32_t savePayments, int32_t saveRefunds, kelString& error) {
    return SaveDocument(payments, refunds, savePayments, saveRefunds, true, error);
}

int32_t OrderHeader::SaveDocument(const std::vector<PaymentInfo>& payments, const std::vector<Refund>& refunds,
                                  int32_t savePayments, int32_t saveRefunds, bool joinOpen, kelString& error) {
    error = kelString();
    if (OrderDate.length() != 8) {
        error = u"Invalid Order Date";
        return 0;
    }
    if (CustomerID.isEmpty()) {
        error = u"CustomerID not set";
        return 0;
    }
    if (!CheckWholeQuantities(error)) return 0;
    if (OrderType.isEmpty()) OrderType = u"DineIn";
    if (OrderStatus.isEmpty()) OrderStatus = u"New";
    error = OrderDetail::SerialUnitsRefusal(lines);
    if (!error.isEmpty()) return 0;
    RecordTransaction transaction(joinOpen);
    if (!transaction.IsBegun(error)) return 0;

    OrderWriter writer(*this, error);
    if (!writer.readStored()) return 0;
    writer.mergeStoredLines();
    double subtotal = 0, taxes = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    if (ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total)) OrderTotal = total;
    if (!payments.empty()) {
        PaymentsTotal = 0;
        for (const PaymentInfo& payment : payments)
            if (OrderPayment::Counts(payment)) PaymentsTotal += payment.PaymentAmount;
    }
    if (!refunds.empty()) {
        RefundsTotal = 0;
        for (const Refund& refund : refunds)
            RefundsTotal += refund.RefundAmount;
    }

    if (!writer.readReturnCredits() || !writer.writeHeader() || !writer.writeLines() || !writer.bookBalance() ||
        !writer.bookReturnCredits())
        return 0;
    if (savePayments && !writer.writePayments(payments)) return 0;
    if (saveRefunds && !writer.writeRefunds(refunds)) return 0;
    // The claim moved a stored order's revision by one; each refund's save moved it again, as for a
    // refund stored from the returns counter. This save counts once.
    const int32_t revision = writer.isStored() ? Revision + 1 : 0;
    if (saveRefunds && !refunds.empty() && !writer.setRevision(revision)) return 0;
    // A new order's lines have no options stored yet: only theirs are written.
    if (writer.isStored() ? !SaveOptions(writer.key, error) : !InsertLineOptions(*this, writer.key, error)) return 0;
    if (!transaction.Commit(error)) return 0;
    keluid = writer.key;
    NativeID = writer.number;
    Revision = revision;
    return 1;
}

int32_t OrderHeader::SaveOptions(const kelString& orderKey, kelString& error) {
    if (orderKey.isEmpty()) {
        error = u"saveOrderDetailOptions: Order ID not set";
        return 0;
    }
    // By the lines' keys, which the options table has its index on.
    SqlStatement stored(u"DELETE FROM OrderDetailOption WHERE OrderDetailID IN "
                        u"(SELECT keluid FROM OrderDetail WHERE OrderID = ");
    stored.appendText(orderKey).append(u")");
    if (!ExecuteRecordStatement(stored, error)) return 0;
    return InsertLineOptions(*this, orderKey, error);
}
