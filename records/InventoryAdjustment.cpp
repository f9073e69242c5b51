/*
 * Stores manual stock corrections through the shared record templates. Save is the only method
 * with rules of its own: it needs a product and a quantity of at least one unit in either
 * direction.
 */
#include "records/InventoryAdjustment.h"

#include "records/RecordOperations.h"

const RecordTable<InventoryAdjustment>& InventoryAdjustment::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<InventoryAdjustment> table{
        {
            {u"ProductID", &InventoryAdjustment::ProductID, Varchar, 40},
            {u"EnteredBy", &InventoryAdjustment::EnteredBy, Varchar, 40},
            {u"AdjustmentReason", &InventoryAdjustment::AdjustmentReason, Varchar, 80},
            {u"AdjustmentQuantity", &InventoryAdjustment::AdjustmentQuantity, Decimal, 0},
        },
        {u"ProductID"}};
    return table;
}

InventoryAdjustment::InventoryAdjustment() { Reset(); }

int32_t InventoryAdjustment::Reset() { return ResetRecord(*this); }

int32_t InventoryAdjustment::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t InventoryAdjustment::Save(kelString& error) {
    if (ProductID.isEmpty()) {
        error = u"ProductID is not set";
        return 0;
    }
    // Refuses everything strictly between -1 and 1: 0 and 0.5 are turned away, while 1, -1 and 2.5
    // pass. A caller that allows fractions of a unit has to expect this error.
    if (AdjustmentQuantity > -1 && AdjustmentQuantity < 1) {
        error = u"Adjustment Quantity is not set";
        return 0;
    }
    // EnteredBy and AdjustmentReason are not checked, so either may reach SaveRecord empty.
    return SaveRecord(*this, error);
}

int32_t InventoryAdjustment::Remove(const kelString& key) { return RemoveRecord<InventoryAdjustment>(key); }

int32_t InventoryAdjustment::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t InventoryAdjustment::CreateTable(IDatabase& database) {
    return CreateRecordTable<InventoryAdjustment>(database);
}
