#include "records/Returns.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "db/ReadOnlyCursor.h"
#include "records/LinePricing.h"
#include "records/LiveAdjustments.h"
#include "records/OrderHeader.h"
#include "records/OrderDetail.h"
#include "records/ProductPart.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

const RecordTable<Returns>& Returns::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Returns> table{
        {
            {u"CustomerID", &Returns::CustomerID, Varchar, 40},
            {u"EmployeeID", &Returns::EmployeeID, Varchar, 40},
            {u"ProductID", &Returns::ProductID, Varchar, 40},
            {u"SerialNumber", &Returns::SerialNumber, Varchar, 40},
            {u"InvoiceItemID", &Returns::InvoiceItemID, Varchar, 40},
            {u"ReturnsBatchID", &Returns::ReturnsBatchID, Varchar, 40},
            {u"Quantity", &Returns::Quantity, Decimal, 0},
            {u"UnitPrice", &Returns::UnitPrice, Decimal, 0},
            {u"OptionsPricePerUnit", &Returns::OptionsPricePerUnit, Decimal, 0},
            {u"VATAmountPerUnit", &Returns::VATAmountPerUnit, Decimal, 0},
            {u"Tax1Rate", &Returns::Tax1Rate, Decimal, 0},
            {u"Tax2Rate", &Returns::Tax2Rate, Decimal, 0},
            {u"Tax3Rate", &Returns::Tax3Rate, Decimal, 0},
            {u"DiscountRate", &Returns::DiscountRate, Decimal, 0},
            {u"IsTaxExempt", &Returns::IsTaxExempt, Varchar, 1, u"N"},
            {u"VATIncluded", &Returns::VATIncluded, Varchar, 1, u"N"},
        },
        {u"CustomerID", u"EmployeeID", u"ProductID", u"SerialNumber", u"InvoiceItemID", u"ReturnsBatchID",
         // The day a return was taken, which the day's totals range it by.
         u"CreatedDate"}};
    return table;
}

Returns::Returns() { Reset(); }

int32_t Returns::Reset() { return ResetRecord(*this); }

int32_t Returns::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    if (DiscountRate < 0 || DiscountRate > 100) DiscountRate = 0;
    return 1;
}

int32_t Returns::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t Returns::CreateTable(IDatabase& database) { return CreateRecordTable<Returns>(database); }

kelLineAmounts Returns::Amounts() const {
    return ComputeLineAmounts(PricedLine(*this, Quantity));
}

Returns Returns::FromRow(ReadOnlyCursor& row) {
    Returns item;
    item.keluid = row.GetValue(u"keluid");
    item.NativeID = row.GetValue(u"NativeID");
    for (const RecordColumn<Returns>& column : ColumnTable().columns)
        ReadStoredText(item, column, row.GetValue(kelString(column.name)), column.form);
    return item;
}

namespace {

const char16_t activeReturn[] = u"COALESCE(isactive, '') <> 'N'";

bool flagSet(const kelString& text) { return text.equalsIgnoreCase(u"Y"); }

// Runs "<head> IN (?, ...)<tail>" over the keys, a few hundred at a time, and hands each row on.
template <class Take>
int32_t eachRowOfKeys(const kelString& head, const std::vector<kelString>& keys, const kelString& tail, Take take) {
    constexpr size_t chunk = 400;
    for (size_t from = 0; from < keys.size(); from += chunk) {
        SqlStatement query(head + u" IN (");
        for (size_t i = from; i < keys.size() && i < from + chunk; ++i)
            query.append(i == from ? u"" : u", ").appendText(keys[i]);
        query.append(u")").append(tail);
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query)) return 0;
        while (cursor.FetchNext())
            take(cursor);
    }
    return 1;
}

// What an order line charged (rule 4's shares, whole cents) and its units.
struct ChargedLine {
    double quantity = 0;
    kelLineAmounts charged;
};
using ChargedLines = std::map<kelString, ChargedLine, kelString::LessIgnoreCase>;

kelLineAmounts chargedFigures(double base, bool vatLine, double tax1, double tax2, double tax3, double discount) {
    kelLineAmounts figures;
    if (!(base > 0)) return figures;
    figures.base = RoundToCents(base);
    figures.tax1 = RoundToCents(tax1);
    figures.includedVat = vatLine ? figures.tax1 : 0;
    figures.tax2 = RoundToCents(tax2);
    figures.tax3 = RoundToCents(tax3);
    figures.discount = RoundToCents(discount);
    figures.total = figures.base + (figures.tax1 - figures.includedVat) + figures.tax2 + figures.tax3 - figures.discount;
    return figures;
}

// The lines of orders stored before the lines kept their discount share: their figures as their order
// is priced when loaded (OrderHeader: rule 7 keeps the total such an order was stored with). Plain
// reads: the order's header is not claimed here, and an operation claims it before its lines.
int32_t chargeAsLoaded(const std::vector<kelString>& orderKeys, ChargedLines& lines) {
    for (const kelString& orderKey : orderKeys) {
        OrderHeader order;
        SqlStatement header(u"SELECT OrderTotal, GratuityAmount, SurchargeAmount FROM OrderHeader WHERE keluid = ");
        header.appendText(orderKey);
        {
            ReadOnlyCursor row;
            if (!OpenRecordCursor(row, header)) return 0;
            if (!row.FetchNext()) continue;
            order.OrderTotal = row.GetValueAt(0).toDouble();
            order.GratuityAmount = row.GetValueAt(1).toDouble();
            order.SurchargeAmount = row.GetValueAt(2).toDouble();
        }
        // In the order the document loads them, which its shares follow.
        SqlStatement rows(u"SELECT * FROM OrderDetail WHERE OrderID = ");
        rows.appendText(orderKey).append(u" ORDER BY NativeID");
        {
            ReadOnlyCursor cursor;
            if (!OpenRecordCursor(cursor, rows)) return 0;
            while (cursor.FetchNext()) {
                OrderDetail line;
                line.keluid = cursor.GetValue(u"keluid");
                for (const RecordColumn<OrderDetail>& column : OrderDetail::ColumnTable().columns)
                    ReadStoredText(line, column, cursor.GetValue(kelString(column.name)), column.form);
                order.lines.push_back(line);
            }
        }
        order.KeepStoredTotal();
        order.ShareLineAmounts();
        for (const OrderDetail& line : order.lines) {
            auto held = lines.find(line.keluid);
            if (held == lines.end()) continue;
            held->second.charged = chargedFigures(line.Amounts().base, line.VATIncluded && !line.IsTaxExempt,
                                                  line.Tax1Amount, line.Tax2Amount, line.Tax3Amount,
                                                  line.DiscountAmount);
        }
    }
    return 1;
}

// The figures of the order lines with the keys, as they charged them: their stored shares, or for a
// line stored without its discount share, its share as its order is priced when loaded. A key without
// a line is left out.
int32_t chargedLines(const std::vector<kelString>& keys, ChargedLines& lines) {
    std::vector<kelString> olderOrders;
    const int32_t read = eachRowOfKeys(
        kelString(u"SELECT keluid, OrderID, OrderQuantity, UnitPrice, OptionsPricePerUnit, Tax1Amount, Tax2Amount, "
                  u"Tax3Amount, DiscountAmount, IsTaxExempt, VATIncluded FROM OrderDetail WHERE keluid"),
        keys, kelString(), [&](ReadOnlyCursor& row) {
            ChargedLine& line = lines[row.GetValueAt(0)];
            line.quantity = row.GetValueAt(2).toDouble();
            const double base = line.quantity * (row.GetValueAt(3).toDouble() + row.GetValueAt(4).toDouble());
            const bool vatLine = flagSet(row.GetValueAt(10)) && !flagSet(row.GetValueAt(9));
            kelString discount = row.GetValueAt(8);
            if (discount.trim().isEmpty()) {
                const kelString order = row.GetValueAt(1);
                if (std::none_of(olderOrders.begin(), olderOrders.end(),
                                 [&](const kelString& k) { return k.equalsIgnoreCase(order); }))
                    olderOrders.push_back(order);
            }
            line.charged = chargedFigures(base, vatLine, row.GetValueAt(5).toDouble(), row.GetValueAt(6).toDouble(),
                                          row.GetValueAt(7).toDouble(), discount.toDouble());
        });
    return read && chargeAsLoaded(olderOrders, lines);
}

// The active returns of the lines with the keys, as the running shares count them: per line, in the
// order they were taken (by NativeID), with their units.
struct LineReturn {
    int64_t number = 0;
    kelString key;
    double units = 0;
};
using LineReturns = std::map<kelString, std::vector<LineReturn>, kelString::LessIgnoreCase>;

int32_t returnsOfLines(const std::vector<kelString>& keys, LineReturns& returns) {
    const int32_t read = eachRowOfKeys(
        kelString(u"SELECT NativeID, keluid, InvoiceItemID, Quantity FROM Returns WHERE ") + activeReturn +
            u" AND InvoiceItemID",
        keys, HeldLockingReadClause(), [&](ReadOnlyCursor& row) {
            returns[row.GetValueAt(2)].push_back({row.GetValueAt(0).toInt64(), row.GetValueAt(1),
                                                  row.GetValueAt(3).toDouble()});
        });
    for (auto& [line, taken] : returns)
        std::sort(taken.begin(), taken.end(),
                  [](const LineReturn& a, const LineReturn& b) { return a.number < b.number; });
    return read;
}

// Rule 5: a return priced as a document of its own line.
kelLineAmounts ownWorth(const Returns& row) {
    kelOrderAmounts worth;
    return worth.addLine(row.Amounts());
}

// The units of the line's active returns taken before the return with the number; except is never
// counted.
double unitsBefore(const std::vector<LineReturn>& taken, int64_t number, const kelString& except) {
    double units = 0;
    for (const LineReturn& other : taken) {
        if (other.number >= number || other.key.equalsIgnoreCase(except)) continue;
        units += other.units;
    }
    return units;
}

// A number after every stored one: the return counted as the last of its line's.
constexpr int64_t lastNumber = INT64_MAX;

kelLineAmounts creditOf(const Returns& row, const ChargedLines& lines, const LineReturns& returns, int64_t number,
                        const kelString& except) {
    const auto line = lines.find(row.InvoiceItemID);
    if (row.InvoiceItemID.isEmpty() || line == lines.end()) return ownWorth(row);
    static const std::vector<LineReturn> none;
    const auto taken = returns.find(row.InvoiceItemID);
    const double before = unitsBefore(taken == returns.end() ? none : taken->second, number, except);
    // More units back than the line sold (rows of an older program): priced on their own.
    if (before + row.Quantity > line->second.quantity + 1e-9) return ownWorth(row);
    return ReturnedShare(line->second.charged, line->second.quantity, before, row.Quantity);
}

// The credits of the rows, each at its place among its line's active returns, the return with the key
// except counted nowhere.
int32_t creditRows(std::vector<Returns>& rows, const kelString& except, std::vector<ReturnCredit>& credits) {
    std::vector<kelString> lineKeys;
    for (const Returns& row : rows)
        if (!row.InvoiceItemID.isEmpty()) lineKeys.push_back(row.InvoiceItemID);
    std::sort(lineKeys.begin(), lineKeys.end(), kelString::LessIgnoreCase());
    lineKeys.erase(std::unique(lineKeys.begin(), lineKeys.end(),
                               [](const kelString& a, const kelString& b) { return a.equalsIgnoreCase(b); }),
                   lineKeys.end());
    ChargedLines lines;
    LineReturns returns;
    if (!lineKeys.empty() && (!chargedLines(lineKeys, lines) || !returnsOfLines(lineKeys, returns))) return 0;
    for (Returns& row : rows) {
        const int64_t number = row.NativeID.toInt64();
        credits.push_back({row, creditOf(row, lines, returns, number > 0 ? number : lastNumber, except)});
    }
    return 1;
}

// The return's credit as the last of its line's returns: what booking it moves (and what taking it back
// moves), so that the line's returns together always credit the running share of all their units.
int32_t bookedCredit(const Returns& row, const kelString& ownKey, double& credit) {
    credit = 0;
    if (row.InvoiceItemID.isEmpty()) {
        credit = ownWorth(row).total;
        return 1;
    }
    ChargedLines lines;
    LineReturns returns;
    const std::vector<kelString> key{row.InvoiceItemID};
    if (!chargedLines(key, lines) || !returnsOfLines(key, returns)) return 0;
    credit = creditOf(row, lines, returns, lastNumber, ownKey).total;
    return 1;
}

}  // namespace

int32_t Returns::CreditRows(const SqlStatement& rows, std::vector<ReturnCredit>& credits, int32_t limit) {
    credits.clear();
    std::vector<Returns> read;
    {
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, rows)) return 0;
        while ((limit < 0 || static_cast<int32_t>(read.size()) < limit) && cursor.FetchNext())
            read.push_back(FromRow(cursor));
    }
    return creditRows(read, kelString(), credits);
}

int32_t Returns::SumRows(const SqlStatement& rows, double& credited, double& beforeTaxes) {
    credited = beforeTaxes = 0;
    std::vector<ReturnCredit> credits;
    if (!CreditRows(rows, credits)) return 0;
    int64_t creditedCents = 0, beforeTaxesCents = 0;
    for (const ReturnCredit& credit : credits) {
        creditedCents += ToCents(credit.worth.total);
        beforeTaxesCents += ToCents(credit.worth.base) - ToCents(credit.worth.discount);
    }
    credited = static_cast<double>(creditedCents) / 100;
    beforeTaxes = static_cast<double>(beforeTaxesCents) / 100;
    return 1;
}

namespace {

int32_t wholeUnits(double quantity) { return static_cast<int32_t>(std::trunc(quantity)); }

// What a stored or new return row does to the books, or (sign -1) undoes: its credit as the last of
// its line's returns, the row with the key aside.
int32_t book(const Returns& row, const kelString& key, int32_t sign, kelString& error) {
    double credit = 0;
    if (!bookedCredit(row, key, credit)) {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    return AdjustCustomerBalance(row.CustomerID, -sign * credit, error) &&
           AdjustProductInventory(row.ProductID, row.SerialNumber, sign * wholeUnits(row.Quantity), error);
}

// The order line claimed before any of its returns (records/RecordClaim.h, rule 6), when the return has
// one: its returns are counted, added and taken back one station at a time.
int32_t claimLine(const kelString& lineKey, kelString& error) {
    if (lineKey.isEmpty()) return 1;
    int64_t found = 0;
    return ClaimRecordRows(OrderDetail::TableName(), {{u"keluid", lineKey}}, found, error);
}

}  // namespace

int32_t Returns::Save(kelString& error) {
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    const kelString takenBackBy = EmployeeID;
    EmployeeID = CurrentEmployeeKey();
    ColumnValueList values = RecordValues(*this);
    // A return saved again without its batch keeps the batch it belongs to.
    if (ReturnsBatchID.isEmpty()) DropColumnValue(values, u"ReturnsBatchID");

    kelString key = keluid, number;
    auto refused = [&] {
        EmployeeID = takenBackBy;
        return 0;
    };
    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return refused();
    if (!claimLine(InvoiceItemID, error)) return refused();
    const LockingReads claimed;
    if (keluid.isEmpty()) {
        if (!InsertRecordRow(TableName(), values, key, number, error) || !book(*this, key, 1, error))
            return refused();
    } else {
        Returns stored;
        if (!ClaimRecord(stored, keluid, removedElsewhereText, error)) return refused();
        if (!claimLine(stored.InvoiceItemID, error)) return refused();
        if (!UpdateRecordRow(TableName(), keluid, values, number, error)) return refused();
        // The stored row's effects are taken back where they were booked: its customer, its product.
        if (!book(stored, keluid, -1, error) || !book(*this, keluid, 1, error)) return refused();
    }
    if (!SerialNumber.isEmpty() && !ProductPart::SetInStock(ProductID, SerialNumber, true)) {
        GetDatabase()->GetLastError(error);
        return refused();
    }
    if (!transaction.Commit(error)) return refused();
    keluid = key;
    NativeID = number;
    return 1;
}

Returns Returns::FromOrderLine(const OrderDetail& line, const kelString& batchKey, double quantity) {
    Returns item;
    item.ReturnsBatchID = batchKey;
    item.CustomerID = line.CustomerID;
    item.EmployeeID = CurrentEmployeeKey();
    item.ProductID = line.ProductID;
    item.SerialNumber = line.SerialNumber;
    item.InvoiceItemID = line.keluid;
    item.Quantity = quantity;
    item.UnitPrice = line.UnitPrice;
    item.OptionsPricePerUnit = line.OptionsPricePerUnit;
    item.VATAmountPerUnit = line.VATAmountPerUnit;
    item.Tax1Rate = line.Tax1Rate;
    item.Tax2Rate = line.Tax2Rate;
    item.Tax3Rate = line.Tax3Rate;
    item.DiscountRate = line.DiscountRate;
    item.IsTaxExempt = line.IsTaxExempt;
    item.VATIncluded = line.VATIncluded;
    return item;
}

int32_t Returns::ReturnOrderLine(const kelString& lineKey, const kelString& batchKey, int32_t quantity,
                                 kelString& error) {
    if (quantity <= 0) return 0;
    RecordTransaction transaction;
    if (!transaction.IsBegun()) {
        error = u"Error saving the returned item";
        return 0;
    }
    // The claim: the line's returned quantity rises only while it stays within what was ordered, so
    // that two stations returning the same line cannot take back more than was sold between them.
    const kelString units(static_cast<long>(quantity));
    SqlStatement returned(u"UPDATE OrderDetail SET ReturnedQuantity = COALESCE(ReturnedQuantity, 0) + ");
    returned.appendNumber(units)
        .append(u" WHERE keluid = ")
        .appendText(lineKey)
        .append(u" AND COALESCE(ReturnedQuantity, 0) + ")
        .appendNumber(units)
        .append(u" <= OrderQuantity");
    int64_t claimed = 0;
    if (!ExecuteRecordStatement(returned, error, claimed)) return 0;
    OrderDetail line;
    if (!line.FindByKeluid(lineKey)) {
        error = kelString(u"Error loading order item for id ") + lineKey;
        return 0;
    }
    if (claimed == 0) {
        error = u"The quantity you have entered exceeds the maximum quantity allowed to be returned for this item";
        return 0;
    }
    Returns item = FromOrderLine(line, batchKey, quantity);
    if (!item.Save(error)) return 0;
    return transaction.Commit(error);
}

namespace {

// What a removal of the return moves besides itself: the credits of the returns taken after it on its
// line (rule 6), so the batches of the line's returns and its own, and the lines of those batches'
// returns, each claimed before any return (a refund against a batch claims its lines first too).
// Plain reads, to know what to claim: a return's line and batch never change.
int32_t movedByRemoval(const Returns& row, std::vector<kelString>& batches, std::vector<kelString>& lines) {
    const auto add = [](std::vector<kelString>& keys, const kelString& key) {
        if (!key.isEmpty() && std::none_of(keys.begin(), keys.end(), [&](const kelString& k) {
                return k.equalsIgnoreCase(key);
            }))
            keys.push_back(key);
    };
    add(batches, row.ReturnsBatchID);
    add(lines, row.InvoiceItemID);
    const kelString active = kelString(u" AND ") + activeReturn;
    if (!row.InvoiceItemID.isEmpty() &&
        !eachRowOfKeys(kelString(u"SELECT ReturnsBatchID FROM Returns WHERE InvoiceItemID"), {row.InvoiceItemID},
                       active, [&](ReadOnlyCursor& r) { add(batches, r.GetValueAt(0)); }))
        return 0;
    if (!batches.empty() &&
        !eachRowOfKeys(kelString(u"SELECT InvoiceItemID FROM Returns WHERE ReturnsBatchID"), batches, active,
                       [&](ReadOnlyCursor& r) { add(lines, r.GetValueAt(0)); }))
        return 0;
    std::sort(batches.begin(), batches.end(), kelString::LessIgnoreCase());
    std::sort(lines.begin(), lines.end(), kelString::LessIgnoreCase());
    return 1;
}

// Whether every batch's refunds stay within what its returns credit once the return with the key is
// gone; 0 with the amounts in the error when one would not. Locking reads, after the claims.
int32_t refundsStayCovered(const std::vector<kelString>& batches, const kelString& key, kelString& error) {
    for (const kelString& batch : batches) {
        SqlStatement remaining(kelString(u"SELECT * FROM Returns WHERE ") + activeReturn + u" AND ReturnsBatchID = ");
        remaining.appendText(batch).append(u" AND keluid <> ").appendText(key);
        remaining.append(HeldLockingReadClause());
        std::vector<Returns> rows;
        {
            ReadOnlyCursor cursor;
            if (!OpenRecordCursor(cursor, remaining)) return 0;
            while (cursor.FetchNext())
                rows.push_back(Returns::FromRow(cursor));
        }
        std::vector<ReturnCredit> credits;
        if (!creditRows(rows, key, credits)) return 0;
        int64_t credited = 0;
        for (const ReturnCredit& credit : credits)
            credited += ToCents(credit.worth.total);
        SqlStatement refunds(
            u"SELECT SUM(RefundAmount) FROM Refund WHERE (isactive IS NULL OR isactive <> 'N') AND ReturnsBatchID = ");
        refunds.appendText(batch).append(HeldLockingReadClause());
        int64_t refunded = 0;
        {
            ReadOnlyCursor cursor;
            if (!OpenRecordCursor(cursor, refunds)) return 0;
            if (cursor.FetchNext()) refunded = ToCents(cursor.GetValueAt(0).toDouble());
        }
        if (refunded > credited) {
            const auto money = [](int64_t cents) { return kelString(static_cast<double>(cents) / 100, 2); };
            error = kelString(u"This return cannot be deleted: ") + money(refunded) +
                    u" has been refunded against receipt " + batch + u", and without it its returns would credit only " +
                    money(credited) + u". Delete or lower the refunds first";
            return 0;
        }
    }
    return 1;
}

}  // namespace

int32_t Returns::Remove(const kelString& key, kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    Returns found;
    if (!found.FindByKeluid(key)) {
        error = removedElsewhereText;
        return 0;
    }
    std::vector<kelString> batches, lines;
    if (!movedByRemoval(found, batches, lines)) {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    for (const kelString& line : lines)
        if (!claimLine(line, error)) return 0;
    for (const kelString& batch : batches) {
        int64_t claimed = 0;
        if (!ClaimRecordRows(TableName(), {{u"ReturnsBatchID", batch}}, claimed, error)) return 0;
    }
    Returns stored;
    if (!ClaimRecord(stored, key, removedElsewhereText, error)) return 0;
    const LockingReads claimed;
    if (!refundsStayCovered(batches, key, error)) {
        if (error.isEmpty())
            if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    if (!DeleteClaimedRow(TableName(), key, error) || !book(stored, key, -1, error)) return 0;
    if (!stored.InvoiceItemID.isEmpty()) {
        const kelString units(static_cast<long>(wholeUnits(stored.Quantity)));
        SqlStatement line(u"UPDATE OrderDetail SET ReturnedQuantity = CASE WHEN COALESCE(ReturnedQuantity, 0) > ");
        line.appendNumber(units)
            .append(u" THEN COALESCE(ReturnedQuantity, 0) - ")
            .appendNumber(units)
            .append(u" ELSE 0 END WHERE keluid = ")
            .appendText(stored.InvoiceItemID);
        if (!ExecuteRecordStatement(line, error)) return 0;
    }
    return transaction.Commit(error);
}
