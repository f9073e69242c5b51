#include "records/Product.h"

#include "records/RecordClaim.h"
#include "records/RecordOperations.h"

const RecordTable<Product>& Product::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Product> table{
        {
            {u"Sku", &Product::Sku, Varchar, 40},
            {u"IsSerialized", &Product::IsSerialized, Varchar, 1},
            {u"ImportedProductID", &Product::ImportedProductID, Varchar, 40},
            {u"CategoryID", &Product::CategoryID, Varchar, 40},
            {u"DepartmentID", &Product::DepartmentID, Varchar, 40},
            {u"IsServiceProduct", &Product::IsServiceProduct, Varchar, 1},
            {u"IsRentalProduct", &Product::IsRentalProduct, Varchar, 1},
            {u"IsCombo", &Product::IsCombo, Varchar, 1},
            {u"CommissionRate", &Product::CommissionRate, Decimal, 0},
            {u"IsTaxExempt", &Product::IsTaxExempt, Varchar, 1},
            {u"VATIncluded", &Product::VATIncluded, Varchar, 1},
            {u"VATAmount", &Product::VATAmount, Decimal, 0},
            {u"ProductCost", &Product::ProductCost, Decimal, 0},
            {u"Price", &Product::Price, Decimal, 0},
            {u"WholesalePrice", &Product::WholesalePrice, Decimal, 0},
            {u"ReturnPrice", &Product::ReturnPrice, Decimal, 0},
            {u"InitialInventory", &Product::InitialInventory, Decimal, 0},
            // Sales, receipts and returns move it through UpdateStock; the rebuild recomputes it.
            {u"CurrentInventory", &Product::CurrentInventory, Decimal, 0, u"", ColumnForm::Plain,
             ColumnWrite::OnInsert},
            {u"MinimumInventory", &Product::MinimumInventory, Decimal, 0},
            {u"MaximumInventory", &Product::MaximumInventory, Decimal, 0},
            {u"ReorderLevel", &Product::ReorderLevel, Decimal, 0},
            {u"Name", &Product::Name, Varchar, 50},
            {u"ManufacturerSku", &Product::ManufacturerSku, Varchar, 30},
            {u"Size", &Product::Size, Varchar, 10},
            {u"Color", &Product::Color, Varchar, 20},
            {u"Make", &Product::Make, Varchar, 20},
            {u"Weight", &Product::Weight, Varchar, 20},
            {u"Style", &Product::Style, Varchar, 20},
            {u"ReleaseDate", &Product::ReleaseDate, Varchar, 10},
            {u"BackgroundColor", &Product::BackgroundColor, Varchar, 15, u"0,0,0"},
            {u"ForegroundColor", &Product::ForegroundColor, Varchar, 15, u"0,0,0"},
            {u"ProductOption", &Product::ProductOption, Varchar, 40},
            {u"Picture", &Product::Picture, Varchar, 40},
            {u"IsConsignment", &Product::IsConsignment, Varchar, 1},
            {u"SortOrder", &Product::SortOrder, Decimal, 0},
            {u"RentalDurationLength", &Product::RentalDurationLength, Decimal, 0},
            {u"RentalDurationPeriod", &Product::RentalDurationPeriod, Varchar, 10},
        },
        {u"Name", u"Sku", u"CategoryID", u"DepartmentID", u"SortOrder"},
        // Every Sku scanned or typed at the counter is looked up, and parts of Skus and names searched.
        {u"Sku"},
        {u"Sku", u"Name"}};
    return table;
}

Product::Product() { Reset(); }

int32_t Product::Reset() { return ResetRecord(*this); }

int32_t Product::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    if (CommissionRate < 0 || CommissionRate > 100) CommissionRate = 0;
    return 1;
}

int32_t Product::Save(kelString& error) {
    if (Sku.isEmpty()) {
        error = u"Sku is not set";
        return 0;
    }
    if (Name.isEmpty()) {
        error = u"Product name is not set";
        return 0;
    }
    if (CategoryID.isEmpty()) {
        error = u"Category is not set";
        return 0;
    }
    Product holder;
    if (holder.FindBySku(Sku) && !holder.keluid.equalsIgnoreCase(keluid)) {
        error = u"This sku is already assigned to another product";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t Product::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t Product::FindBySku(const kelString& sku) { return FindRecord(*this, {{u"Sku", sku}}); }

int32_t Product::FindByImportedProductID(const kelString& importedId) {
    return FindRecord(*this, {{u"ImportedProductID", importedId}});
}

int32_t Product::FindByName(const kelString& name) { return FindRecord(*this, {{u"Name", name}}); }

int32_t Product::CreateTable(IDatabase& database) { return CreateRecordTable<Product>(database); }

int32_t Product::ChangeSku(const kelString& productKey, const kelString& oldSku, const kelString& newSku,
                           kelString& error) {
    if (productKey.isEmpty()) {
        error = u"Product ID cannot be blank";
        return 0;
    }
    if (oldSku.isEmpty()) {
        error = u"Old Sku cannot be blank";
        return 0;
    }
    if (newSku.isEmpty()) {
        error = u"New Sku cannot be blank";
        return 0;
    }
    Product holder;
    if (holder.FindBySku(newSku) && !holder.keluid.equalsIgnoreCase(productKey)) {
        error = u"This new sku is already assigned to another product";
        return 0;
    }
    SqlStatement statement(u"UPDATE Product SET Sku = ");
    statement.appendText(newSku)
        .append(u" WHERE Sku = ")
        .appendText(oldSku)
        .append(u" AND keluid = ")
        .appendText(productKey);
    return ExecuteRecordStatement(statement, error);
}

int32_t Product::UpdateStock(const kelString& productKey, const kelString& serialNumber, int32_t quantity,
                             kelString& error) {
    if (quantity == 0) return 1;
    if (!serialNumber.isEmpty()) {
        // A serial-numbered unit is in or out of stock; the count follows at the next rebuild. When the
        // flag cannot be written the count is left alone too, so that a failed move changes nothing.
        SqlStatement statement(u"UPDATE ProductPart SET IsInStock = ");
        statement.appendText(kelString(quantity >= 0 ? u"Y" : u"N"))
            .append(u" WHERE SerialNumber = ")
            .appendText(serialNumber)
            .append(u" AND ProductID = ")
            .appendText(productKey);
        return ExecuteRecordStatement(statement, error);
    }
    SqlStatement statement(u"UPDATE Product SET CurrentInventory = COALESCE(CurrentInventory, 0) + ");
    statement.appendNumber(kelString(static_cast<long>(quantity))).append(u" WHERE keluid = ").appendText(productKey);
    return ExecuteMoveStatement(statement, stockGoneText, error);
}
