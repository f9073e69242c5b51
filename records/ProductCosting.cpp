/*
 * Stores the cost items of a product and guards them on the way in. Save checks the required
 * fields, then uses FindByProductIDAndDescription to refuse a second item with the same
 * description, and only then hands the record to the shared save helper.
 */
#include "records/ProductCosting.h"

#include "records/RecordOperations.h"

const RecordTable<ProductCosting>& ProductCosting::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<ProductCosting> table{
        {
            {u"ProductID", &ProductCosting::ProductID, Varchar, 40},
            {u"Description", &ProductCosting::Description, Varchar, 80},
            {u"Quantity", &ProductCosting::Quantity, Decimal, 0},
            {u"Cost", &ProductCosting::Cost, Decimal, 0},
        },
        {u"ProductID"}};
    return table;
}

ProductCosting::ProductCosting() { Reset(); }

int32_t ProductCosting::Reset() { return ResetRecord(*this); }

int32_t ProductCosting::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t ProductCosting::Save(kelString& error) {
    if (ProductID.isEmpty()) {
        error = u"ProductID is not set";
        return 0;
    }
    if (Description.isEmpty()) {
        error = u"Description is not set";
        return 0;
    }
    // The limit itself is refused: 0.01, zero and negative quantities fail, 0.02 passes.
    if (Quantity <= 0.01) {
        error = u"Quantity is not set";
        return 0;
    }
    // The lookup fills a separate object, so the values about to be saved are not overwritten. A
    // stored item finds itself here, and the key comparison lets it through; a new item has no key
    // yet, so a hit on a stored row refuses it.
    ProductCosting other;
    if (other.FindByProductIDAndDescription(ProductID, Description) && !other.keluid.equalsIgnoreCase(keluid)) {
        error = u"This description already exists for this product";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t ProductCosting::Remove(const kelString& key) { return RemoveRecord<ProductCosting>(key); }

int32_t ProductCosting::FindByProductIDAndDescription(const kelString& productKey, const kelString& description) {
    return FindRecord(*this, {{u"ProductID", productKey}, {u"Description", description}});
}

int32_t ProductCosting::CreateTable(IDatabase& database) { return CreateRecordTable<ProductCosting>(database); }
