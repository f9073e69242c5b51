/*
 * Prices layaway items, stores them and keeps their paid total in step with their payments. Save
 * works out ItemTotal from the item's own figures, while PaymentsTotal is recounted from the
 * OrderPayment rows by UpdatePaymentsTotal. TakePayment joins the two: it compares a payment with
 * the difference, saves it and has the total recounted, all in one transaction. The methods that
 * touch payments claim the item's row first, and that shared claim is what makes stations take
 * turns on an item.
 */
#include "records/Layaway.h"

#include "core/kelLineAmounts.h"
#include "db/ReadOnlyCursor.h"
#include "records/OrderPayment.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

const RecordTable<Layaway>& Layaway::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Layaway> table{{
                                                {u"CustomerID", &Layaway::CustomerID, Varchar, 40},
                                                {u"EmployeeID", &Layaway::EmployeeID, Varchar, 40},
                                                {u"ProductID", &Layaway::ProductID, Varchar, 40},
                                                {u"Sku", &Layaway::Sku, Varchar, 40},
                                                {u"CategoryID", &Layaway::CategoryID, Varchar, 40},
                                                {u"Name", &Layaway::Name, Varchar, 60},
                                                {u"OrderQuantity", &Layaway::OrderQuantity, Decimal, 0},
                                                {u"UnitPrice", &Layaway::UnitPrice, Decimal, 0},
                                                {u"DiscountRate", &Layaway::DiscountRate, Decimal, 0},
                                                {u"VATAmountPerUnit", &Layaway::VATAmountPerUnit, Decimal, 0},
                                                {u"Tax1Amount", &Layaway::Tax1Amount, Decimal, 0},
                                                {u"Tax1Rate", &Layaway::Tax1Rate, Decimal, 0},
                                                {u"Tax2Amount", &Layaway::Tax2Amount, Decimal, 0},
                                                {u"Tax2Rate", &Layaway::Tax2Rate, Decimal, 0},
                                                {u"Tax3Amount", &Layaway::Tax3Amount, Decimal, 0},
                                                {u"Tax3Rate", &Layaway::Tax3Rate, Decimal, 0},
                                                {u"IsTaxExempt", &Layaway::IsTaxExempt, Varchar, 1},
                                                {u"VATIncluded", &Layaway::VATIncluded, Varchar, 1},
                                                // Kept by the item's payments (UpdatePaymentsTotal): a save of the item
                                                // writes it when it places the item, never over it.
                                                {u"PaymentsTotal", &Layaway::PaymentsTotal, Decimal, 0, u"",
                                                 ColumnForm::Plain, ColumnWrite::OnInsert},
                                                {u"ItemTotal", &Layaway::ItemTotal, Decimal, 0},
                                            },
                                            {u"CustomerID", u"Sku", u"ProductID", u"Name"}};
    return table;
}

Layaway::Layaway() { Reset(); }

int32_t Layaway::Reset() { return ResetRecord(*this); }

int32_t Layaway::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    // A rate outside the range would distort the price at the next Save. The correction is made in
    // memory only: a stored 150 reads as 0 and stays 150 in the row until the item is saved.
    if (DiscountRate < 0 || DiscountRate > 100) DiscountRate = 0;
    return 1;
}

int32_t Layaway::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

// Inserts when keluid is empty and updates otherwise. The checks stop at the first failure, before
// any member is changed.
int32_t Layaway::Save(kelString& error) {
    if (Sku.isEmpty()) {
        error = u"Sku is invalid";
        return 0;
    }
    if (ProductID.isEmpty()) {
        error = u"Product ID is ivalid";
        return 0;
    }
    if (!(OrderQuantity > 0)) {
        error = u"Quantity cannot be zero";
        return 0;
    }
    // The base and its discount as every other line is priced; the tax amounts are the item's own.
    kelLine line;
    // Only the figures that shape the base price and discount are copied; the tax rates are left
    // out because the item's tax amounts replace the computed ones below.
    line.quantity = OrderQuantity;
    line.unitPrice = UnitPrice;
    line.taxExempt = IsTaxExempt ? 1 : 0;
    line.vatIncluded = VATIncluded ? 1 : 0;
    line.vatPerUnit = VATAmountPerUnit;
    line.discountRate = DiscountRate;
    kelLineAmounts amounts = ComputeLineAmounts(line);
    // Set after ComputeLineAmounts, which returns the whole structure and would otherwise
    // overwrite them.
    amounts.tax1 = Tax1Amount;
    amounts.tax2 = Tax2Amount;
    amounts.tax3 = Tax3Amount;
    // Marks the first tax as already inside the price. Two units at 10.00 with a 10 percent
    // discount and a Tax1Amount of 1.44 come to 19.44, but to 18.00 when VAT is included.
    amounts.includedVat = VATIncluded && !IsTaxExempt ? Tax1Amount : 0;
    // A document of one line, to the cent as the row stores it, so that the record and its row agree.
    ItemTotal = LineTotalToCents(amounts);

    // Collected only now because the list takes the record's values, ItemTotal among them. The
    // write kind matters too: PaymentsTotal is marked OnInsert, so an update made from an old copy
    // of the item cannot undo payments taken since.
    ColumnValueList values = RecordValues(*this, {}, keluid.isEmpty() ? RecordWrite::Insert : RecordWrite::Update);
    if (EmployeeID.isEmpty()) {
        for (ColumnValue& value : values) {
            // Fills in the list that is written, not the member, so the object still shows that no
            // employee was given.
            if (value.column.equalsIgnoreCase(u"EmployeeID")) value.value = CurrentEmployeeKey();
        }
    }
    // The key and number go into locals first. If the write fails, a new item keeps its empty
    // keluid, and a second Save inserts it instead of updating a row that does not exist.
    kelString key = keluid, number;
    const int32_t written = keluid.isEmpty() ? InsertRecordRow(TableName(), values, key, number, error)
                                             : UpdateRecordRow(TableName(), keluid, values, number, error);
    if (!written) return 0;
    keluid = key;
    NativeID = number;
    return 1;
}

int32_t Layaway::CreateTable(IDatabase& database) { return CreateRecordTable<Layaway>(database); }

// Counts from the rows rather than adding a difference to the old total, so running it twice gives
// the same result, and it serves after a payment is added, changed or deleted.
int32_t Layaway::UpdatePaymentsTotal(const kelString& itemKey, kelString& error) {
    // The argument lets this join a transaction that is already open, as TakePayment needs; the
    // recount then stands or falls with the payment.
    RecordTransaction transaction(true);
    if (!transaction.IsBegun(error)) return 0;
    int64_t found = 0;
    if (!ClaimRecordRows(TableName(), {{u"keluid", itemKey}}, found, error)) return 0;
    if (found == 0) {
        error = u"The layaway item is no longer stored";
        return 0;
    }
    // A payment with no isactive value counts as active; only 'N' takes it out.
    SqlStatement payments(u"SELECT PaymentAmount FROM OrderPayment WHERE LayawayItemID = ");
    payments.appendText(itemKey)
        .append(u" AND (isactive IS NULL OR isactive <> 'N') AND ")
        .append(OrderPayment::CountedTerm())
        .append(LockingReadClause());
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, payments)) {
        error = cursor.GetLastError();
        return 0;
    }
    // Added in cents, as the rounding rule counts them, so that the total stays whole cents.
    int64_t cents = 0;
    while (cursor.FetchNext()) cents += ToCents(cursor.GetValueAt(0).toDouble());
    cursor.Close();
    SqlStatement write(u"UPDATE Layaway SET PaymentsTotal = ");
    // Three payments of 33.33 add up to 9999 cents and are written as 99.99, with no drift from
    // adding fractions.
    write.appendNumber(kelString(static_cast<double>(cents) / 100, 2)).append(u" WHERE keluid = ").appendText(itemKey);
    if (!ExecuteRecordStatement(write, error)) return 0;
    return transaction.Commit(error);
}

int32_t Layaway::TakePayment(const kelString& itemKey, OrderPayment& payment, kelString& error) {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // Reads the item again under the claim instead of trusting a caller's copy, whose
    // PaymentsTotal may be old.
    Layaway stored;
    if (!ClaimRecord(stored, itemKey, u"The layaway item is no longer stored", error)) return 0;
    const double left = stored.ItemTotal - stored.PaymentsTotal;
    // With an ItemTotal of 100 and 60 paid, 40 is left: 40.00 is taken, and 40.01 is refused
    // because it is 0.01 over.
    if (payment.PaymentAmount - left > overpaymentTolerance) {
        error = kelString(u"The payment exceeds the remaining balance of ") + kelString(left, 2);
        return 0;
    }
    payment.LayawayItemID = stored.keluid;
    // Saves a copy, so the caller's payment takes on what Save filled in only after the commit.
    // The item key set just above stays on it even when the save fails.
    OrderPayment written = payment;
    // The order is fixed: the recount reads stored rows, so the payment must be saved first, and
    // the commit comes last so that a failure in either leaves neither behind.
    if (!written.Save(error) || !UpdatePaymentsTotal(stored.keluid, error) || !transaction.Commit(error)) return 0;
    payment = written;
    return 1;
}

int32_t Layaway::Remove(const kelString& itemKey, kelString& error) {
    error = kelString();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // Needs only the claim and not the item's contents, so no record is loaded. A missing row ends
    // here with the removed-elsewhere text.
    if (!ClaimRecordRow(TableName(), itemKey, removedElsewhereText, error)) return 0;
    // The payments as stored once the item is claimed, not the total shown: a payment is taken only
    // with the item claimed (TakePayment).
    // One voided at the card gateway paid nothing.
    SqlStatement payments(u"SELECT COUNT(*) FROM OrderPayment WHERE LayawayItemID = ");
    // Uses the same conditions as the recount in UpdatePaymentsTotal, so a payment that adds
    // nothing to the total does not block the deletion either.
    payments.appendText(itemKey).append(u" AND (isactive IS NULL OR isactive <> 'N') AND ").append(OrderPayment::CountedTerm());
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, payments)) {
        error = cursor.GetLastError();
        return 0;
    }
    const int64_t paid = cursor.FetchNext() ? cursor.GetValueAt(0).toInt64() : 0;
    cursor.Close();
    // Goes by the number of payments, not their sum, so payments that cancel out, such as 20 and
    // -20, still keep the item.
    if (paid > 0) {
        error = u"Payments have already been made on this layway item, you must delete the payments first before "
                u"you may delete this item";
        return 0;
    }
    // The commit is reached only when the delete succeeded.
    return DeleteClaimedRow(TableName(), itemKey, error) && transaction.Commit(error);
}
