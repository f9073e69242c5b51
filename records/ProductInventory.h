// One receipt of goods: how many units of which product came from which supplier, at what cost, on
// which invoice and date, with or without a purchase order. Saving a receipt moves the product's stock
// at once, by the whole units of its quantity; an edited receipt first takes back what its stored row
// booked, on the product it was booked to. Remove leaves the stock to the next rebuild; RemoveWithStock
// takes the receipt's units back at once.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class ProductInventory {
public:
    kelString keluid;
    kelString NativeID;
    kelString ProductID;
    kelString PurchaseOrderID;
    kelString SupplierID;
    kelString SupplierInvoiceNo;
    kelString ShipmentDate;
    double Cost = 0;
    // Negative receipts are accepted.
    double Quantity = 0;
    // Not columns: what the stored row has booked to the stock, the quantity and the product it went
    // to, as of the last load or save. Reset leaves them; the next update takes them back.
    double LoadedQuantity = 0;
    kelString LoadedProductID;

    ProductInventory();
    static kelString TableName() { return kelString(u"ProductInventory"); }
    static const RecordTable<ProductInventory>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Writes the row, then moves the stock: a new receipt adds its whole units; an edited one takes back
    // the loaded quantity from the loaded product and adds the new quantity to the current product.
    // 1 when the row is written and the stock moved. 0 when the row could not be written (nothing
    // moved), or when it was written and a stock move was refused: then the error text holds the
    // database's message, the record's keluid is set and the Loaded members say what is booked, so
    // that saving again books the rest; a caller in a transaction rolls it back instead.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    // Deletes the receipt for good and takes the whole units it booked off its product's stock, in one
    // transaction. 1 when both are done; else 0 with the error text and nothing changed (an unknown key
    // gives "Error retrieving the selected item information from the database").
    static int32_t RemoveWithStock(const kelString& key, kelString& error);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
