// One item that the business sells, rents or performs as a service, found by its key, its SKU or its
// name. Its stock count is kept by the bookkeeping (UpdateStock, the rebuild), not by saving the
// record: a save writes the count only when it inserts the product.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Product {
public:
    kelString keluid;
    kelString NativeID;
    kelString ImportedProductID;
    kelString Sku;
    bool IsSerialized = false;
    kelString CategoryID;
    kelString DepartmentID;
    bool IsServiceProduct = false;
    bool IsRentalProduct = false;
    bool IsCombo = false;
    bool IsTaxExempt = false;
    bool VATIncluded = false;
    double CommissionRate = 0;
    double VATAmount = 0;
    double ProductCost = 0;
    double Price = 0;
    double WholesalePrice = 0;
    double ReturnPrice = 0;
    double InitialInventory = 0;
    double CurrentInventory = 0;
    double MinimumInventory = 0;
    double MaximumInventory = 0;
    double ReorderLevel = 0;
    kelString Name;
    kelString ManufacturerSku;
    kelString Size;
    kelString Color;
    kelString Make;
    kelString Weight;
    kelString Style;
    kelString ReleaseDate;
    kelColor BackgroundColor;
    kelColor ForegroundColor;
    kelString ProductOption;
    kelString Picture;
    bool IsConsignment = false;
    int32_t SortOrder = 0;
    int32_t RentalDurationLength = 0;
    kelString RentalDurationPeriod;

    Product();
    static kelString TableName() { return kelString(u"Product"); }
    static const RecordTable<Product>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindBySku(const kelString& sku);
    int32_t FindByImportedProductID(const kelString& importedId);
    int32_t FindByName(const kelString& name);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // Renames the product's SKU where it still is the old one; the lines of orders, quotes, layaways
    // and purchase orders keep the SKU they copied. 1 when the statement ran (also when it matched no
    // row); 0 with a message or the database's error.
    static int32_t ChangeSku(const kelString& productKey, const kelString& oldSku, const kelString& newSku,
                             kelString& error);
    // Moves stock by a whole quantity: with a serial number, that unit's in-stock flag ("N" for a
    // negative quantity, else "Y") and not the count; without one, the product's count. A quantity of 0
    // changes nothing. 1 when the statement ran; 0 with the database's error, and then nothing changed.
    // A count whose product row is gone is no move: 0 with stockGoneText.
    static int32_t UpdateStock(const kelString& productKey, const kelString& serialNumber, int32_t quantity,
                               kelString& error);
    static constexpr const char16_t* stockGoneText =
        u"A product of this record is no longer in the database, so its stock cannot be moved; nothing was saved";
};
