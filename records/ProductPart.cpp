/*
 * Keeps the serial-numbered units of products and the links other tables hold to them. Those links
 * are the serial number itself, mostly together with the product's key, so Rename has to rewrite
 * them along with the unit, and RemoveWithConsignment deletes the consignment row along with it.
 * Both work in one transaction. IsNamedBySales looks through the same sales tables that Rename
 * updates.
 */
#include "records/ProductPart.h"

#include <array>

#include "records/Consignment.h"
#include "records/OrderDetail.h"
#include "records/OrderFullfilment.h"
#include "records/ProductRentalHistory.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"
#include "records/Returns.h"

namespace {

// The tables whose rows name a unit by its product and serial number.
std::array<kelString, 3> salesTables() {
    // Rename and IsNamedBySales both loop over this list, so a table added here is covered by
    // both. It needs the columns ProductID and SerialNumber, and the array size must grow with it.
    return {OrderDetail::TableName(), Returns::TableName(), OrderFullfilment::TableName()};
}

}  // namespace

const RecordTable<ProductPart>& ProductPart::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<ProductPart> table{
        {
            {u"ProductID", &ProductPart::ProductID, Varchar, 40},
            {u"SerialNumber", &ProductPart::SerialNumber, Varchar, 30},
            {u"IsInStock", &ProductPart::IsInStock, Varchar, 1, u"Y"},
            {u"IsConsignment", &ProductPart::IsConsignment, Varchar, 1},
            {u"RentalStartDateTime", &ProductPart::RentalStartDateTime, Varchar, 20},
            {u"RentalLastReturnDateTime", &ProductPart::RentalLastReturnDateTime, Varchar, 20},
            {u"RentedByCustomerID", &ProductPart::RentedByCustomerID, Varchar, 40},
        },
        {u"ProductID", u"SerialNumber", u"RentedByCustomerID"}};
    return table;
}

ProductPart::ProductPart() { Reset(); }

int32_t ProductPart::Reset() { return ResetRecord(*this); }

int32_t ProductPart::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t ProductPart::Save(kelString& error) {
    if (SerialNumber.isEmpty()) {
        error = u"SerialNumber is not set";
        return 0;
    }
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    ProductPart other;
    // This lookup goes by the number alone and catches a unit of another product. With "A1" stored
    // for product P, saving "A1" for product Q stops here.
    if (other.FindBySerialNumber(SerialNumber) && !other.ProductID.equalsIgnoreCase(ProductID)) {
        error = u"This Serial Number is assigned to another product";
        return 0;
    }
    // The second lookup stays within the product and catches a duplicate there. A stored unit that
    // finds itself has the same key and passes; a new unit has an empty key, so a hit refuses it.
    if (other.FindByProductIDAndSerialNumber(ProductID, SerialNumber) && !other.keluid.equalsIgnoreCase(keluid)) {
        error = u"This Serial Number already exists for this product";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t ProductPart::Remove(const kelString& key) { return RemoveRecord<ProductPart>(key); }

int32_t ProductPart::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t ProductPart::FindBySerialNumber(const kelString& serialNumber) {
    return FindRecord(*this, {{u"SerialNumber", serialNumber}});
}

int32_t ProductPart::FindByProductIDAndSerialNumber(const kelString& productKey, const kelString& serialNumber) {
    return FindRecord(*this, {{u"ProductID", productKey}, {u"SerialNumber", serialNumber}});
}

int32_t ProductPart::CreateTable(IDatabase& database) { return CreateRecordTable<ProductPart>(database); }

int32_t ProductPart::SetInStock(const kelString& productKey, const kelString& serialNumber, bool inStock) {
    // A line without a serial number has no unit to mark, which counts as success so that the
    // caller can go on.
    if (productKey.isEmpty() || serialNumber.isEmpty()) return 1;
    // The row is changed directly in the database; a ProductPart object loaded earlier keeps its
    // old IsInStock.
    SqlStatement statement(u"UPDATE ProductPart SET IsInStock = ");
    statement.appendText(kelString(inStock ? u"Y" : u"N"))
        .append(u" WHERE ProductID = ")
        .appendText(productKey)
        .append(u" AND SerialNumber = ")
        .appendText(serialNumber);
    return ExecuteRecordStatement(statement);
}

int32_t ProductPart::Rename(const kelString& newSerialNumber, kelString& error) {
    if (keluid.isEmpty()) {
        error = u"Error retrieving the selected part record from the database";
        return 0;
    }
    // The old number comes from this object, not from the database. It must still be the stored
    // one when Rename is called, or the updates below look for the wrong rows.
    const kelString oldSerialNumber = SerialNumber;
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // The copy is saved first, so an empty or already used number is refused before another table
    // is touched. This object keeps the old number until the commit has succeeded.
    ProductPart renamed = *this;
    renamed.SerialNumber = newSerialNumber;
    if (!renamed.Save(error)) return 0;
    // Builds the same update for each table; byProduct narrows it to this unit's product. The
    // references to the locals are fine because the lambda is used only within this call.
    auto renameIn = [&](const kelString& table, bool byProduct) {
        SqlStatement update(kelString(u"UPDATE ") + table + u" SET SerialNumber = ");
        update.appendText(newSerialNumber).append(u" WHERE SerialNumber = ").appendText(oldSerialNumber);
        if (byProduct) update.append(u" AND ProductID = ").appendText(ProductID);
        return ExecuteRecordStatement(update, error) != 0;
    };
    for (const kelString& table : salesTables()) {
        if (!renameIn(table, true)) return 0;
    }
    // The rental history is the one table updated without the product condition: renaming "A1" to
    // "B2" changes each history row that holds "A1".
    if (!renameIn(Consignment::TableName(), true) || !renameIn(ProductRentalHistory::TableName(), false)) return 0;
    if (!transaction.Commit(error)) return 0;
    *this = renamed;
    return 1;
}

int32_t ProductPart::IsNamedBySales(const kelString& productKey, const kelString& serialNumber) {
    for (const kelString& table : salesTables()) {
        SqlStatement query(kelString(u"SELECT COUNT(*) AS Named FROM ") + table + u" WHERE ProductID = ");
        query.appendText(productKey).append(u" AND SerialNumber = ").appendText(serialNumber);
        ReadOnlyCursor cursor;
        // A table that cannot be read counts as naming the unit, so a database error cannot make a
        // sold unit look unused.
        if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return 1;
        if (cursor.GetValue(u"Named").toLong() > 0) return 1;
    }
    return 0;
}

int32_t ProductPart::RemoveWithConsignment(kelString& error) const {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // The consignment row is found by product and serial number, so this object must hold the
    // stored values of both.
    SqlStatement consignment(kelString(u"DELETE FROM ") + Consignment::TableName() + u" WHERE ProductID = ");
    consignment.appendText(ProductID).append(u" AND SerialNumber = ").appendText(SerialNumber);
    if (!ExecuteRecordStatement(consignment, error)) return 0;
    // Remove reports no error text of its own, so the text is fetched from the database here,
    // before the transaction object goes out of scope. Leaving without a commit also brings the
    // consignment row back.
    if (!Remove(keluid)) {
        if (IDatabase* database = GetDatabase()) database->GetLastError(error);
        return 0;
    }
    return transaction.Commit(error);
}
