/*
 * Fills order lines from products or stored rows, prices them, and changes stored lines directly.
 * Pricing takes one path: the line's members are turned into a kelLine, which ComputeLineAmounts
 * works out. The static writers do not touch a line held in memory: each works on the database
 * inside its own RecordTransaction, and a return before the commit leaves the change uncommitted.
 * The query texts for waiting lines share their condition and index name with the column table, so
 * these must change together.
 */
#include "records/OrderDetail.h"

#include "db/ReadOnlyCursor.h"
#include "records/LinePricing.h"
#include "records/Product.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"
#include "records/TaxRate.h"

const RecordTable<OrderDetail>& OrderDetail::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<OrderDetail> table{
        {
            {u"CustomerID", &OrderDetail::CustomerID, Varchar, 40},
            {u"EmployeeID", &OrderDetail::EmployeeID, Varchar, 40},
            {u"OrderID", &OrderDetail::OrderID, Varchar, 40},
            {u"ProductID", &OrderDetail::ProductID, Varchar, 40},
            {u"Sku", &OrderDetail::Sku, Varchar, 40},
            {u"SerialNumber", &OrderDetail::SerialNumber, Varchar, 30},
            {u"CategoryID", &OrderDetail::CategoryID, Varchar, 40},
            {u"Name", &OrderDetail::Name, Varchar, 60},
            {u"OrderQuantity", &OrderDetail::OrderQuantity, Decimal, 0},
            {u"ShippedQuantity", &OrderDetail::ShippedQuantity, Decimal, 0},
            // Counted by the returns and the kitchen behind the order's back (relative statements):
            // a save of the order writes them when it adds the line, never over them.
            {u"ReturnedQuantity", &OrderDetail::ReturnedQuantity, Decimal, 0, u"", ColumnForm::Plain,
             ColumnWrite::OnInsert},
            {u"FullfilledQuantity", &OrderDetail::FullfilledQuantity, Decimal, 0, u"", ColumnForm::Plain,
             ColumnWrite::OnInsert},
            {u"OrderQuantityPrintedToKitchen", &OrderDetail::OrderQuantityPrintedToKitchen, Decimal, 0},
            {u"UnitPrice", &OrderDetail::UnitPrice, Decimal, 0},
            {u"OptionsPricePerUnit", &OrderDetail::OptionsPricePerUnit, Decimal, 0},
            {u"VATAmountPerUnit", &OrderDetail::VATAmountPerUnit, Decimal, 0},
            {u"Tax1Amount", &OrderDetail::Tax1Amount, Decimal, 0},
            {u"Tax1Rate", &OrderDetail::Tax1Rate, Decimal, 0},
            {u"Tax2Amount", &OrderDetail::Tax2Amount, Decimal, 0},
            {u"Tax2Rate", &OrderDetail::Tax2Rate, Decimal, 0},
            {u"Tax3Amount", &OrderDetail::Tax3Amount, Decimal, 0},
            {u"Tax3Rate", &OrderDetail::Tax3Rate, Decimal, 0},
            {u"DiscountRate", &OrderDetail::DiscountRate, Decimal, 0},
            {u"DiscountAmount", &OrderDetail::DiscountAmount, Decimal, 0},
            {u"SeatOrCheckNo", &OrderDetail::SeatOrCheckNo, Varchar, 10},
            {u"IsTaxExempt", &OrderDetail::IsTaxExempt, Varchar, 1, u"N"},
            {u"VATIncluded", &OrderDetail::VATIncluded, Varchar, 1, u"N"},
            {u"ProductCost", &OrderDetail::ProductCost, Decimal, 0},
            {u"CommissionAmount", &OrderDetail::CommissionAmount, Decimal, 0},
            {u"RentalStartDateTime", &OrderDetail::RentalStartDateTime, Varchar, 20},
        },
        {u"OrderID", u"ProductID", u"Sku", u"SerialNumber", u"Name", u"CustomerID"},
        {},
        {},
        // The lines the kitchen has not fully prepared, in the order the kitchen monitor lists them.
        {{u"waiting", u"lastupdatetime", OrderDetail::waitingCondition, OrderDetail::serverWaitingCondition}}};
    return table;
}

// Asks by the index name given in ColumnTable; a rename there has to be made here and in
// WaitingTerm too. With no database the hint is empty.
kelString OrderDetail::WaitingIndexHint() {
    IDatabase* database = GetDatabase();
    return database == nullptr ? kelString() : database->PartialIndexHint(TableName(), kelString(u"waiting"));
}

// The alias is joined on as given, so it must bring its own dot. With no stored share, 2 units at
// 10.00 plus 1.50 of options at 10 percent give 2 * 11.50 * 10 / 100.0 = 2.30, unrounded. A stored
// 0.00 counts as a share and is used as it is; only NULL falls back to the rate. Returned units
// are not taken off the base.
kelString OrderDetail::DiscountTerm(const kelString& alias) {
    const kelString base = kelString(u"COALESCE(") + alias + u"OrderQuantity, 0) * (COALESCE(" + alias +
                           u"UnitPrice, 0) + COALESCE(" + alias + u"OptionsPricePerUnit, 0))";
    // 100.0: columns of whole numbers would otherwise divide as integers.
    return kelString(u"(CASE WHEN ") + alias + u"DiscountAmount IS NULL THEN " + base + u" * COALESCE(" + alias +
           u"DiscountRate, 0) / 100.0 ELSE " + alias + u"DiscountAmount END)";
}

kelString OrderDetail::WaitingTerm() {
    IDatabase* database = GetDatabase();
    if (database == nullptr) return kelString(waitingCondition);
    return database->PartialIndexTerm(TableName(), kelString(u"waiting"), kelString(waitingCondition));
}

int32_t OrderDetail::Load(int32_t recordsetId) {
    // A row of an older table without the flag columns is an untaxed-as-configured line, not the
    // flags of whatever line this object held before.
    IsTaxExempt = false;
    VATIncluded = false;
    // The result is not looked at and Load gives 1 regardless, so the caller makes sure of the row
    // first, as FindByKeluid does with MoveFirst.
    LoadRecordColumns(*this, recordsetId);
    if (DiscountRate < 0 || DiscountRate > 100) DiscountRate = 0;
    return 1;
}

// The line is overwritten only once a row is found: after a 0 it still holds what it held before.
int32_t OrderDetail::FindByKeluid(const kelString& key) {
    RecordRecordset recordset;
    if (!recordset.AddFilter(kelString(u"keluid"), kelString(u"="), key)) return 0;
    if (!recordset.Open(TableName()) || !recordset.MoveFirst()) return 0;
    return Load(recordset.Id());
}

int32_t OrderDetail::CreateTable(IDatabase& database) { return CreateRecordTable<OrderDetail>(database); }

// Leaves the line's own key, its order, customer and employee, its kitchen counts and its options
// alone, so it can also refill a line already in use. The price, quantity, flags and rates must
// all be in place before ComputeAmounts, which reads them back through AsLine.
void OrderDetail::SetFromProduct(const Product& product, double quantity, double optionsPricePerUnit,
                                 double discountRate) {
    CategoryID = product.CategoryID;
    Sku = product.Sku;
    Name = product.Name;
    ProductID = product.keluid;
    SerialNumber = kelString();
    OrderQuantity = quantity;
    ShippedQuantity = quantity;
    ReturnedQuantity = 0;
    UnitPrice = product.Price;
    IsTaxExempt = product.IsTaxExempt;
    VATIncluded = product.VATIncluded;
    OptionsPricePerUnit = optionsPricePerUnit;
    DiscountRate = discountRate;
    VATAmountPerUnit = 0;
    // Cleared first because the branches below fill only what applies: an exempt line, a
    // VAT-included line or a failed LoadCurrent must not keep the rates of the product held
    // before.
    Tax1Rate = Tax2Rate = Tax3Rate = 0;
    Tax1Amount = Tax2Amount = Tax3Amount = 0;
    ProductCost = 0;
    CommissionAmount = 0;
    RentalStartDateTime = kelString();
    // A taxed line carries either the VAT inside its price or the three rates on top of it, not
    // both; an exempt line carries neither.
    if (!IsTaxExempt) {
        if (VATIncluded) {
            VATAmountPerUnit = product.VATAmount;
        } else {
            TaxRate current;
            if (current.LoadCurrent()) {
                Tax1Rate = current.Tax1Rate.toDouble();
                Tax2Rate = current.Tax2Rate.toDouble();
                Tax3Rate = current.Tax3Rate.toDouble();
            }
        }
    }
    // Receives the discount only because ComputeAmounts hands one back; DiscountAmount is not
    // written here.
    double discount = 0;
    ComputeAmounts(DiscountRate, Tax1Amount, Tax2Amount, Tax3Amount, discount);
}

kelLine OrderDetail::AsLine() const {
    kelLine line = PricedLine(*this, OrderQuantity);
    // PricedLine copies only the price columns and the given quantity, so the returned units are
    // added here; without this the amounts would be worked out as if nothing had come back.
    line.returnedQuantity = ReturnedQuantity;
    return line;
}

kelLineAmounts OrderDetail::Amounts() const { return ComputeLineAmounts(AsLine()); }

// Prices a copy, so a caller can try a rate without storing it. The results may be the line's own
// members, as SetFromProduct passes them: the amounts are complete before the first one is
// written.
int32_t OrderDetail::ComputeAmounts(double discountRate, double& tax1, double& tax2, double& tax3,
                                    double& discount) const {
    kelLine line = AsLine();
    line.discountRate = discountRate;
    const kelLineAmounts amounts = ComputeLineAmounts(line);
    tax1 = amounts.tax1;
    tax2 = amounts.tax2;
    tax3 = amounts.tax3;
    discount = amounts.discount;
    return 1;
}

namespace {

// The active lines whose column holds the value, at the first: 1; 0 with removedElsewhereText when
// there is none, or with the database's error.
int32_t openStoredLines(RecordRecordset& lines, const char16_t* column, const kelString& value, kelString& error) {
    // A refused filter or a failed open is the database's error; an open that finds no row is a
    // line removed meanwhile. The two texts let the caller tell them apart.
    if (!lines.AddFilter(kelString(column), kelString(u"="), value) || !lines.Open(OrderDetail::TableName())) {
        error = DatabaseErrorText();
        return 0;
    }
    if (lines.MoveFirst()) return 1;
    error = removedElsewhereText;
    return 0;
}

} // namespace

int32_t OrderDetail::SetEmployeeForOrder(const kelString& orderKey, const kelString& employeeKey,
                                         kelString& error) {
    RecordRecordset lines;
    if (!openStoredLines(lines, u"OrderID", orderKey, error)) return 0;
    // Begun only after the lines are found, so an order without lines starts no transaction. If
    // the third line is refused, the first two go back to their old employee, since Commit is
    // never reached.
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // openStoredLines already stands on the first line, so the loop writes before it moves; moving
    // first would skip that line.
    int32_t row = 1;
    while (row) {
        lines.SetValue(kelString(u"EmployeeID"), employeeKey);
        kelString key, nativeId;
        if (!lines.Update(key, nativeId)) {
            error = DatabaseErrorText();
            return 0;
        }
        row = lines.MoveNext();
    }
    // The order's rows changed outside its save: a screen holding it as it was saves no more over it.
    return MoveRecordRevision(u"OrderHeader", orderKey, error) && transaction.Commit(error);
}

int32_t OrderDetail::SetEmployee(const kelString& lineKey, const kelString& employeeKey, kelString& error) {
    RecordRecordset line;
    if (!openStoredLines(line, u"keluid", lineKey, error)) return 0;
    kelString orderKey;
    // The caller gives only the line's key, while the revision to move is the order's, so the
    // order's key is taken from the row here.
    line.GetValue(kelString(u"OrderID"), orderKey);
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    line.SetValue(kelString(u"EmployeeID"), employeeKey);
    kelString key, nativeId;
    if (!line.Update(key, nativeId)) {
        error = DatabaseErrorText();
        return 0;
    }
    return MoveRecordRevision(u"OrderHeader", orderKey, error) && transaction.Commit(error);
}

// With 3 ordered and 2 fulfilled, a press stores 3; at the next press 3 < 3 fails, the update
// matches no row and the count stays 3.
int32_t OrderDetail::CountFulfilled(const kelString& lineKey, int32_t& ordered, int32_t& fulfilled) {
    // An empty count reads as 0; the stored decimals are whole numbers here. Only SQLite keeps an empty
    // text in a number column, and a server in strict mode refuses a write that compares one with it.
    IDatabase* database = GetDatabase();
    const bool sqlite = database != nullptr && database->GetDialect() == dialectSqlite;
    const kelString count(sqlite ? u"COALESCE(NULLIF(FullfilledQuantity,''),0)" : u"COALESCE(FullfilledQuantity,0)");
    // Anything but N or n counts as active, NULL included. Only the read asks for it: a press on a
    // retired line is written, then the read finds no row and the uncommitted count is dropped.
    const kelString active(u"(isactive IS NULL OR UPPER(isactive) <> 'N')");
    RecordTransaction transaction;
    if (!transaction.IsBegun()) return 0;
    // Written before anything is read: what is read then is the count as stored after it.
    SqlStatement press(kelString(u"UPDATE OrderDetail SET FullfilledQuantity = ") + count + u" + 1 WHERE keluid = ");
    press.appendText(lineKey).append(kelString(u" AND ") + count + u" < OrderQuantity");
    if (!ExecuteRecordStatement(press)) return 0;
    SqlStatement query(kelString(u"SELECT OrderQuantity, ") + count + u" FROM OrderDetail WHERE keluid = ");
    query.appendText(lineKey).append(kelString(u" AND ") + active).append(LockingReadClause());
    {
        // The braces end the cursor's life before the commit below.
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return 0;
        ordered = cursor.GetValueAt(0).toInt();
        fulfilled = cursor.GetValueAt(1).toInt();
    }
    // Both counts are already filled in when the commit fails, so a caller may use them only after
    // a 1.
    return transaction.Commit();
}

kelString OrderDetail::OneUnitText(const kelString& name, const kelString& serialNumber) {
    return kelString(u"\"") + name + u" (SN: " + serialNumber +
           u")\" is one unit: a serial-numbered item cannot be sold or rented twice. Another serial number is "
           u"another line.";
}

// Serials match without regard to case or outer spaces, product keys without regard to case. One
// unit of "ab1 " and one of "AB1" on the same product add up to 2 and are refused under the first
// line's name; a single line of 2 is refused as well.
kelString OrderDetail::SerialUnitsRefusal(const std::vector<OrderDetail>& lines) {
    // Takes its text by value, so trimming does not alter the serial held in the line.
    auto trimmed = [](kelString text) { return text.trim(); };
    for (size_t i = 0; i < lines.size(); ++i) {
        const kelString serial = trimmed(lines[i].SerialNumber);
        if (serial.isEmpty()) continue;
        double units = lines[i].OrderQuantity;
        // Looks only at later lines: a pair was already added up from its earlier line.
        for (size_t j = i + 1; j < lines.size(); ++j)
            if (lines[j].ProductID.equalsIgnoreCase(lines[i].ProductID) &&
                trimmed(lines[j].SerialNumber).equalsIgnoreCase(serial))
                units += lines[j].OrderQuantity;
        if (units > 1) return OneUnitText(lines[i].Name, serial);
    }
    return kelString();
}
