/*
 * Keeps the parts of a combo as one list that is read and rewritten as a whole. LoadForProduct
 * hands the combo's key to the shared record helpers; ReplaceForProduct checks its input first,
 * then deletes and inserts inside one transaction. The column table ties the fields to the
 * database columns.
 */
#include "records/ProductComboItem.h"

#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

const RecordTable<ProductComboItem>& ProductComboItem::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<ProductComboItem> table{
        {
            {u"ProductID", &ProductComboItem::ProductID, Varchar, 40},
            {u"SubProductID", &ProductComboItem::SubProductID, Varchar, 40},
            {u"Quantity", &ProductComboItem::Quantity, Decimal, 0},
        },
        {}};
    return table;
}

ProductComboItem::ProductComboItem() { Reset(); }

int32_t ProductComboItem::CreateTable(IDatabase& database) { return CreateRecordTable<ProductComboItem>(database); }

int32_t ProductComboItem::Reset() { return ResetRecord(*this); }

int32_t ProductComboItem::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t ProductComboItem::LoadForProduct(const kelString& productKey, std::vector<ProductComboItem>& out) {
    return LoadRecords(u"ProductID", productKey, out);
}

int32_t ProductComboItem::ReplaceForProduct(const kelString& productKey, std::vector<ProductComboItem>& items,
                                            kelString& error) {
    if (productKey.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    // All parts are checked before the transaction opens, so a bad last part costs no database
    // work. An empty list passes and leaves the combo without parts.
    for (const ProductComboItem& item : items) {
        if (item.SubProductID.isEmpty()) {
            error = u"Item ID is not set";
            return 0;
        }
    }
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // The delete has to run before the inserts: the new rows carry the same ProductID and would be
    // deleted with the old ones.
    SqlStatement remove(kelString(u"DELETE FROM ") + TableName() + u" WHERE ProductID = ");
    remove.appendText(productKey);
    if (!ExecuteRecordStatement(remove, error)) return 0;
    // The inserts fill in keys on a copy, so after a failure the caller's list is still as it was
    // passed in.
    std::vector<ProductComboItem> written = items;
    for (ProductComboItem& item : written) {
        item.ProductID = productKey;
        if (!InsertRecord(item, error)) return 0;
    }
    if (!transaction.Commit(error)) return 0;
    items = written;
    return 1;
}
