#include "records/Returns.h"

#include <cmath>

#include "db/ReadOnlyCursor.h"
#include "records/LinePricing.h"
#include "records/LiveAdjustments.h"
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

double Returns::CreditedAmount() const { return LineTotalToCents(Amounts()); }

Returns Returns::FromRow(ReadOnlyCursor& row) {
    Returns item;
    for (const RecordColumn<Returns>& column : ColumnTable().columns)
        ReadStoredText(item, column, row.GetValue(kelString(column.name)), column.form);
    return item;
}

int32_t Returns::SumRows(const SqlStatement& rows, double& credited, double& beforeTaxes) {
    credited = beforeTaxes = 0;
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, rows)) return 0;
    while (cursor.FetchNext()) {
        // A return is a document of one line: its figures to the cent, its credit their sum.
        kelOrderAmounts worth;
        const kelLineAmounts returned = worth.addLine(FromRow(cursor).Amounts());
        credited += returned.total;
        beforeTaxes += returned.base - returned.discount;
    }
    return 1;
}

namespace {

int32_t wholeUnits(double quantity) { return static_cast<int32_t>(std::trunc(quantity)); }

// What a stored or new return row does to the books, or (sign -1) undoes.
int32_t book(const Returns& row, int32_t sign, kelString& error) {
    return AdjustCustomerBalance(row.CustomerID, -sign * row.CreditedAmount(), error) &&
           AdjustProductInventory(row.ProductID, row.SerialNumber, sign * wholeUnits(row.Quantity), error);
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
    if (keluid.isEmpty()) {
        if (!InsertRecordRow(TableName(), values, key, number, error) || !book(*this, 1, error))
            return refused();
    } else {
        Returns stored;
        if (!ClaimRecord(stored, keluid, nullptr, error)) return refused();
        if (!UpdateRecordRow(TableName(), keluid, values, number, error)) return refused();
        // The stored row's effects are taken back where they were booked: its customer, its product.
        if (!book(stored, -1, error) || !book(*this, 1, error)) return refused();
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

int32_t Returns::Remove(const kelString& key, kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    Returns stored;
    if (!ClaimRecord(stored, key, removedElsewhereText, error) || !DeleteClaimedRow(TableName(), key, error) ||
        !book(stored, -1, error))
        return 0;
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
