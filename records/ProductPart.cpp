#include "records/ProductPart.h"

#include "records/RecordOperations.h"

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
        {u"ProductID", u"SerialNumber"}};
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
    if (other.FindBySerialNumber(SerialNumber) && !other.ProductID.equalsIgnoreCase(ProductID)) {
        error = u"This Serial Number is assigned to another product";
        return 0;
    }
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
    if (productKey.isEmpty() || serialNumber.isEmpty()) return 1;
    SqlStatement statement(u"UPDATE ProductPart SET IsInStock = ");
    statement.appendText(kelString(inStock ? u"Y" : u"N"))
        .append(u" WHERE ProductID = ")
        .appendText(productKey)
        .append(u" AND SerialNumber = ")
        .appendText(serialNumber);
    return ExecuteRecordStatement(statement);
}
