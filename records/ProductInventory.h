// One receipt of goods: how many units of which product came from which supplier, at what cost, on
// which invoice and date, with or without a purchase order. Saving a receipt moves the product's stock
// at once, by the whole units of its quantity; an edited receipt first takes back what its stored row
// booked, on the product it was booked to. Remove leaves the stock to the next rebuild; RemoveWithStock
// takes the receipt's units back at once. Each is one transaction (the caller's, when one is open), and
// what an edit or a removal takes back is the row as stored when it claimed it, so that two stations
// working on the same receipt book it once.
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

    ProductInventory();
    static kelString TableName() { return kelString(u"ProductInventory"); }
    static const RecordTable<ProductInventory>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Writes the row, then moves the stock: a new receipt adds its whole units; an edited one takes back
    // the stored quantity from the stored product and adds the new quantity to the current product.
    // 1 when the row is written and the stock moved; else 0 with the database's error
    // (removedElsewhereText for a receipt that is gone), nothing of the save stored and the record as
    // it was.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    // Deletes the receipt for good and takes the whole units it booked off its product's stock, in one
    // transaction; with followOrder, the units also come off its purchase order's lines of the product
    // (PurchaseOrderDetail::DistributeReceivedQuantity). 1 when all is done; else 0 with the error text
    // and nothing changed (removedElsewhereText when another station removed it first).
    static int32_t RemoveWithStock(const kelString& key, kelString& error, bool followOrder = false);
    // The stored receipt's quantity changed to the given one: the stock moves by the difference, and
    // its purchase order's lines of the product follow by the same units. One transaction; 0 with the
    // error text and nothing changed.
    static int32_t ChangeQuantity(const kelString& key, int32_t quantity, kelString& error);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
