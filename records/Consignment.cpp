/*
 * Stores who owns goods held on consignment, through the shared record templates and one static
 * column table. Save does the real work: it requires a product and an owner, then uses one of the
 * two finders to refuse a row that clashes with an existing one.
 */
#include "records/Consignment.h"

#include "records/RecordOperations.h"

const RecordTable<Consignment>& Consignment::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Consignment> table{
        {
            {u"ProductID", &Consignment::ProductID, Varchar, 40},
            {u"SerialNumber", &Consignment::SerialNumber, Varchar, 30},
            {u"OwnerName", &Consignment::OwnerName, Varchar, 50},
            {u"OwnerIdentification", &Consignment::OwnerIdentification, Varchar, 40},
            {u"MinimumSellingPrice", &Consignment::MinimumSellingPrice, Decimal, 0},
        },
        {u"ProductID", u"SerialNumber", u"OwnerName"}};
    return table;
}

Consignment::Consignment() { Reset(); }

int32_t Consignment::Reset() { return ResetRecord(*this); }

int32_t Consignment::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t Consignment::Save(kelString& error) {
    if (ProductID.isEmpty()) {
        error = u"Product ID is not set";
        return 0;
    }
    if (OwnerName.isEmpty()) {
        error = u"Owner Name is not set";
        return 0;
    }
    // One consignment per unit; one for the whole product only while the product has none at all.
    Consignment other;
    // Without a serial number the search goes by product alone, so a row for unit "A1" already
    // blocks a consignment of the whole product. With serial number "A2" both fields must match,
    // and the row for "A1" is no obstacle.
    const int32_t found = SerialNumber.isEmpty() ? other.FindByProductID(ProductID)
                                                 : other.FindByProductIDAndSerialNumber(ProductID, SerialNumber);
    // Saving an existing consignment again finds its own row, which the keluid comparison lets
    // through.
    if (found && !other.keluid.equalsIgnoreCase(keluid)) {
        error = u"The specified Product is already on consignment";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t Consignment::Remove(const kelString& key) { return RemoveRecord<Consignment>(key); }

// Takes no account of the serial number: the row found may cover the whole product or just one
// unit, so a caller that needs to know must look at SerialNumber.
int32_t Consignment::FindByProductID(const kelString& productKey) {
    return FindRecord(*this, {{u"ProductID", productKey}});
}

int32_t Consignment::FindByProductIDAndSerialNumber(const kelString& productKey, const kelString& serialNumber) {
    return FindRecord(*this, {{u"ProductID", productKey}, {u"SerialNumber", serialNumber}});
}

int32_t Consignment::CreateTable(IDatabase& database) { return CreateRecordTable<Consignment>(database); }
